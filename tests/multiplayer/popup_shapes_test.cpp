// The multiplayer popups in windows of other shapes than the design's: a squarer one shows less of the
// design's height, a longer one less of its width. Their buttons stay on screen.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../match/layers/layers_fixture.h"
#include "core/notification.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "engine/director.h"
#include "layout_facts.h"
#include "multiplayer/screens/buddy_layer.h"
#include "multiplayer/screens/chat_layer.h"
#include "multiplayer/screens/connection.h"
#include "multiplayer/screens/invitation_recived_layer.h"
#include "multiplayer/screens/invite_fb_friends_layer.h"

namespace {

using engine::Rect;
using engine::Size;

// Every test body runs once for each Size listed at the end of the file. GetParam hands that Size
// to the LayersTest constructor, so the window already has its shape when the body starts.
class PopupShapesTest : public layers_test::LayersTest, public testing::WithParamInterface<Size> {
protected:
    PopupShapesTest() : LayersTest(GetParam()) {}

    // Finds each name below root and holds the four edges of its world box against the visible
    // part of the screen. Half a unit of slack at each edge absorbs rounding from scaling. The
    // names must exist below root, since the result of find is used at once.
    static void expectOnScreen(const engine::Node& root, const std::vector<std::string>& names) {
        const Rect visible = engine::director::visibleRect();
        for (const std::string& name : names) {
            const Rect box = root.find(name)->worldBox();
            EXPECT_GE(box.minX(), visible.minX() - 0.5f) << name;
            EXPECT_LE(box.maxX(), visible.maxX() + 0.5f) << name;
            EXPECT_GE(box.minY(), visible.minY() - 0.5f) << name;
            EXPECT_LE(box.maxY(), visible.maxY() + 0.5f) << name;
        }
    }
};

TEST_P(PopupShapesTest, BuddiesChallengesAndChatKeepTheirButtonsOnScreen) {
    GameSession& session = GameSession::sharedInstance();
    // The profile and the session are shared instances that keep their values between tests, so a
    // test sets what it relies on. A later test lowers this same count to close some rooms.
    UserProfile::sharedInstance().matchesPlayed = 10;
    session.buddies = {{"u1", "Asha", 2.5f}};
    auto buddies = BuddyLayer::create();
    scene->addChild(buddies);
    advance(2.5f);
    expectOnScreen(*buddies, {"backbtn", "selectall", "CheckBox_15", "room_0", "room_7"});
    buddies->removeFromParent();

    // Emptied first, so that the list holds just the one challenge added on the next line.
    session.challenges = {};
    session.addToChallengesReceived("1;u1;Asha;0;room7;v3");
    auto challenges = InvitationRecivedLayer::create();
    scene->addChild(challenges);
    challenges->Loading({320, 480});
    advance(1);
    expectOnScreen(*challenges, {"back_btn_0", "selcet_btn", "cancel_btn"});
    challenges->removeFromParent();

    auto chat = ChatLayer::create();
    scene->addChild(chat);
    advance(1);
    expectOnScreen(*chat, {"hindichat_penal", "englishchat_penal", "custom_chat", "send_btn"});
}

TEST_P(PopupShapesTest, TheInvitePanelAndTheToastStayOnScreen) {
    // The invite layer is a shared instance and not created per test. It has to leave the scene
    // again at the end, so that the next test can add it to its own.
    InviteFBFriendsLayer& invite = InviteFBFriendsLayer::sharedInstance();
    scene->addChild(engine::Node::shared(&invite));
    invite.Loading();
    invite.visibleLayer(true, MenuState::Hub);
    advance(1);
    // Both panels have children named backbtn, invitation and selectall. Searching from each
    // panel, and not from the layer, makes sure that both sets are measured.
    expectOnScreen(*invite.find("Challenge_panel"), {"backbtn", "invitation", "selectall"});
    expectOnScreen(*invite.find("invite_panel"), {"backbtn", "invitation", "selectall", "invite"});
    invite.removeFromParent();

    Notification& toast = Notification::getInstance();
    scene->addChild(engine::Node::shared(&toast));
    toast.show("Asha Challenged You.", 2);
    advance(0.5f);
    const Rect visible = engine::director::visibleRect();
    const Rect box = toast.worldBox();
    // Only the left and right edges are held here; the toast's vertical place is left open.
    EXPECT_GE(box.minX(), visible.minX() - 0.5f);
    EXPECT_LE(box.maxX(), visible.maxX() + 0.5f);
    toast.removeFromParent();
}

TEST_P(PopupShapesTest, ChatBuddiesAndAnEmptyChallengeListReadWholeAndTakeAFinger) {
    GameSession& session = GameSession::sharedInstance();
    auto chat = ChatLayer::create();
    scene->addChild(chat);
    advance(1);
    layout_facts::expectTextsOnScreenAndApart(*chat);
    // The finger-size check applies only where popups are shown at full size. In other shapes it
    // is skipped, while the checks of text and position still run.
    if (layout_facts::popupsAtFullSize()) {
        layout_facts::expectFingerSized(*chat, {"CheckBox_5", "send_btn", "englishchat_penal"});
    }
    // Each phrase stands in the middle of the room its row leaves beside the tick box.
    const auto phrases = chat->find<engine::ListView>("ListView_6");
    // Stops the test here, because front() on an empty list is undefined.
    ASSERT_FALSE(phrases->items().empty());
    const auto row = phrases->items().front()->child("Panel_2");
    const engine::Rect phrase = row->child("text")->worldBox();
    const engine::Rect tick = row->child("CheckBox_5")->worldBox();
    // The distance from the row's left edge to the phrase's centre must match the distance from
    // that centre to the tick box. In a row 400 wide starting at 0, with the tick box at 340, a
    // centre at 170 gives 170 on both sides, and up to 20 of difference passes.
    EXPECT_NEAR(phrase.center().x - row->worldBox().minX(), tick.minX() - phrase.center().x,
                0.05f * row->worldBox().size.width);
    chat->removeFromParent();

    // Too few matches yet: a padlock stands on each closed room, with no number showing through it.
    UserProfile::sharedInstance().matchesPlayed = 1;
    // One match and no runs leave room_7 closed and room_0 open, so the list shows both kinds of
    // room at once.
    UserProfile::sharedInstance().totalRuns = 0;
    auto buddies = BuddyLayer::create();
    scene->addChild(buddies);
    advance(2.5f);
    layout_facts::expectTextsOnScreenAndApart(*buddies);
    if (layout_facts::popupsAtFullSize()) {
        layout_facts::expectFingerSized(*buddies, {"selectall", "room_0", "room_7", "backbtn"});
    }
    layout_facts::expectScreenCovered(*buddies);
    const auto closed = buddies->find("room_7");
    EXPECT_TRUE(closed->child("lock")->isVisible());
    EXPECT_FALSE(closed->child("room_no")->isVisible());
    // The open room is the counterpart: its number still shows, so the hidden number on room_7
    // comes from the lock and not from numbers missing everywhere.
    EXPECT_TRUE(buddies->find("room_0")->child("room_no")->isVisible());
    buddies->removeFromParent();

    // No friends at all: the lists say so.
    session.buddies = {};
    InviteFBFriendsLayer& invite = InviteFBFriendsLayer::sharedInstance();
    scene->addChild(engine::Node::shared(&invite));
    invite.Loading();
    invite.visibleLayer(true, MenuState::Hub);
    advance(1);
    for (const char* panel : {"Challenge_panel", "invite_panel"}) {
        const auto note = invite.find(panel)->childOrNull("empty_note");
        // A missing note ends the test with the panel's name, before the next line would use a
        // null pointer.
        ASSERT_TRUE(note) << panel;
        EXPECT_TRUE(note->isVisible()) << panel;
    }
    // Whatever the window's shape, the friend lists hide the hub entirely.
    layout_facts::expectScreenCovered(invite);
    // Both panels lie in the same layer, so the texts of the rear one would count as overlapping
    // the front one's. Only the panel with the higher z-order is checked; when both are equal,
    // that is invite_panel.
    layout_facts::expectTextsOnScreenAndApart(*invite.find(
        invite.find("Challenge_panel")->zOrder() > invite.find("invite_panel")->zOrder() ? "Challenge_panel"
                                                                                         : "invite_panel"));
    invite.removeFromParent();
}

TEST_P(PopupShapesTest, TheConnectionOverlaysExitIsOnScreenInAMatch) {
    // Set before the overlay is loaded and shown, so that it meets a running match from its first
    // call on.
    GameSession::sharedInstance().sceneState = SceneState::Match;
    Connection& overlay = Connection::sharedInstance();
    overlay.Loading();
    scene->addChild(engine::Node::shared(&overlay));
    overlay.addConnectionNode("Waiting for Opponent...", ConnectionType::WaitingForOpponent);
    advance(1);
    expectOnScreen(overlay, {"exit button_0", "connectionstatus", "img_0"});
    overlay.removeFromParent();
}

// Height over width is 1.5, about 1.33 and about 2.17, so both a squarish window and a long one
// are covered.
INSTANTIATE_TEST_SUITE_P(Shapes, PopupShapesTest,
                         testing::Values(Size{640, 960}, Size{768, 1024}, Size{540, 1170}),
                         [](const testing::TestParamInfo<Size>& shape) {
                             // Gives names such as Shapes/640x960. Test names may hold only
                             // letters, digits and underscores, so a size with a fraction would
                             // not do here.
                             return fmt::format("{}x{}", shape.param.width, shape.param.height);
                         });

} // namespace
