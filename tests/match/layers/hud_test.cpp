/*
 * Puts GameHUDLayer on a headless scene, calls its setters and reads the result back from widgets
 * found by name. The session and profile singletons are filled in before the layer is created, and
 * tests that need another mode, theme or opponent change them before calling hud(). Pops, name
 * turns, the bowler's card and chat bubbles run on time, so those tests move the runtime on with
 * advance() between checks. Touch tests send raw touches to the runtime, and the last tests repeat
 * the layout checks in windows of several shapes.
 */
#include <fmt/core.h>

#include "core/constants/asset_names.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "layers_fixture.h"
#include "match/layers/control_pins.h"
#include "match/layers/game_hud_layer.h"
#include "match/layers/in_game_popup.h"
#include "match/rules/board_manager.h"
#include "match/rules/game_engine.h"

using namespace engine;
using testing::IsEmpty;

namespace {

// The session outlives a single test, so the constructor sets the mode, opponent and theme again;
// a test may change them without putting them back.
class HudTest : public layers_test::LayersTest {
protected:
    explicit HudTest(Size window = {640, 960}) : LayersTest(window) {
        GameSession& session = GameSession::sharedInstance();
        session.gameMode = GameMode::RandomPlayer;
        session.sceneState = SceneState::Match;
        session.opponentKind = OpponentKind::Computer;
        session.opponent.name = "Mitchell";
        // The buddy test counts from an empty list.
        session.buddies.clear();
        session.setCurrentUID(0);
        UserProfile::sharedInstance().user.name = "Alexandrina Long";
    }

    // The scene keeps the overlay alive, and a test that wants a second one removes the first.
    std::shared_ptr<GameHUDLayer> hud() {
        auto created = GameHUDLayer::create();
        scene->addChild(created);
        return created;
    }

    // The label must exist, since the result of the lookup is dereferenced at once.
    static std::string text(const Node& parent, std::string_view name) {
        return parent.find<Label>(name)->text();
    }

    // All batsmen get the same image number; the tests tell them apart by name, runs and skill.
    static BatsmanStruct batsman(const std::string& name, int runs, float skill) {
        BatsmanStruct batsman;
        batsman.name = name;
        batsman.runs = runs;
        batsman.skill = skill;
        batsman.image = 1;
        return batsman;
    }
};

TEST_F(HudTest, ScoresAndOversShowOnTheirSideAndReachTheSession) {
    const auto overlay = hud();
    const auto& left = *overlay->layout()->child("topLeft");
    const auto& right = *overlay->layout()->child("topRight");
    // The name is cut to ten characters: "Alexandrina Long" becomes "Alexandrin", while the eight
    // of "Mitchell" fit.
    EXPECT_EQ(text(left, "playernamelabel"), "Alexandrin");
    EXPECT_EQ(text(right, "opponentnamelabel"), "Mitchell");
    EXPECT_EQ(text(left, "playerscorelabel"), "0/0");
    // No over has been set yet, so its label stays hidden until setPLayerOver() is called with
    // true.
    EXPECT_FALSE(left.find("overlabel")->isVisible());
    EXPECT_TRUE(left.find("batsman")->isVisible());
    EXPECT_TRUE(right.find("bowler")->isVisible());

    // Runs come first, then wickets, joined as "14/1". The same text has to reach the session,
    // which is checked beside the label.
    overlay->setPlayerScore(14, 1, 4, false, false);
    overlay->setPLayerOver(0, 4, true);
    overlay->setOpponentScore(7, 2, -1, true, false);
    EXPECT_EQ(text(left, "playerscorelabel"), "14/1");
    EXPECT_EQ(GameSession::sharedInstance().getplayerScoreString(), "14/1");
    EXPECT_EQ(text(right, "opponentscorelabel"), "7/2");
    EXPECT_EQ(GameSession::sharedInstance().getOPPScoreString(), "7/2");
    EXPECT_TRUE(left.find("overlabel")->isVisible());
    // Over 0 and ball 4 are joined with a dot.
    EXPECT_EQ(text(left, "overlabel"), "0.4");
    overlay->setOpponentOver(1, 2, true);
    EXPECT_EQ(text(right, "overlabel"), "1.2");
    // The last argument decides whether the label shows; false hides it although new numbers come
    // with it.
    overlay->setOpponentOver(1, 3, false);
    EXPECT_FALSE(right.find("overlabel")->isVisible());
    // Outside a tournament nobody counts the boundaries.
    EXPECT_EQ(BoardManager::Instance().getPlayerFourCount(), 0);

    // The pop ends where it began.
    const float scale = left.find("playerscorelabel")->scale();
    advance(0.25f);
    EXPECT_GT(left.find("playerscorelabel")->scale(), scale);
    // 0.55 seconds have passed in all, enough for the pop to be over.
    advance(0.3f);
    EXPECT_FLOAT_EQ(left.find("playerscorelabel")->scale(), scale);

    overlay->setPlayerRoleImg(1);
    EXPECT_TRUE(left.find("bowler")->isVisible());
    EXPECT_FALSE(left.find("batsman")->isVisible());
    // After 5 the bowler's picture has to go on showing.
    overlay->setPlayerRoleImg(5);
    EXPECT_TRUE(left.find("bowler")->isVisible());
    EXPECT_THAT(takeProblems(), IsEmpty());
}

TEST_F(HudTest, EachThemeHasItsOverlayAndAnUnknownOneWearsTheFirst) {
    // 0 to 3 have overlays of their own; 9 stands for a theme that has none and must load without
    // a reported problem.
    for (const int theme : {0, 1, 2, 3, 9}) {
        GameSession::sharedInstance().setCurrentUID(theme);
        const auto overlay = hud();
        EXPECT_NE(overlay->layout()->childOrNull("topLeft"), nullptr) << theme;
        // Keeps the overlays from piling up in the scene.
        overlay->removeFromParent();
    }
    EXPECT_THAT(takeProblems(), IsEmpty());
}

TEST_F(HudTest, InATournamentEveryScoreCountsItsBoundaries) {
    // Set before hud(), so the overlay is created in a tournament.
    GameSession::sharedInstance().gameMode = GameMode::Tournament;
    GameEngine::Instance().SetCurrentRole(Role::Batting);
    const auto overlay = hud();
    BoardManager& board = BoardManager::Instance();
    // The board is a singleton, so the counts are checked for zero once the overlay stands and
    // before any score is set.
    EXPECT_EQ(board.getPlayerFourCount(), 0);
    overlay->setPlayerScore(4, 0, 4, false, false);
    // The third argument, the runs of this ball, decides what is counted, not the total: 10 runs
    // with a ball of 6 adds one six and no four.
    overlay->setPlayerScore(10, 0, 6, false, false);
    overlay->setOpponentScore(4, 0, 4, false, false);
    EXPECT_EQ(board.getPlayerFourCount(), 1);
    EXPECT_EQ(board.getPlayerSixCount(), 1);
    EXPECT_EQ(board.getOpponentFourCount(), 1);
    EXPECT_EQ(board.getOpponentSixCount(), 0);
}

TEST_F(HudTest, TheOverPanelShowsRunsWicketsAndExtrasAndEmptiesAgain) {
    const auto overlay = hud();
    const auto& over = *overlay->layout()->find("overpanel");
    // The arguments are the ball's place in the over, counted from 1, its runs, and whether they
    // are extras.
    overlay->updateOverPanel(1, 4, false);
    overlay->updateOverPanel(2, -1, false);
    overlay->updateOverPanel(3, 2, true);
    overlay->updateOverPanel(4, -2, true);
    // The panel has six places, so a seventh ball must pass without a reported problem.
    overlay->updateOverPanel(7, 1, false);
    EXPECT_TRUE(over.child("1/img")->isVisible());
    EXPECT_EQ(over.child<Label>("1/runlabel")->text(), "4");
    // A wicket is handed over as -1 and shown as the single character "{".
    EXPECT_EQ(over.child<Label>("2/runlabel")->text(), "{");
    // Extras use the second label with a plus sign, and the ball's picture stays hidden.
    EXPECT_EQ(over.child<Label>("3/runlabel_0")->text(), "+2");
    EXPECT_FALSE(over.child("3/img")->isVisible());
    // -2 marked as an extra gives the same wicket character, but in the label for extras.
    EXPECT_EQ(over.child<Label>("4/runlabel_0")->text(), "{");

    overlay->resetOverPanel();
    for (int ball = 1; ball <= 6; ++ball) {
        for (const char* name : {"img", "runlabel", "runlabel_0"}) {
            EXPECT_FALSE(over.child(fmt::format("{}/{}", ball, name))->isVisible()) << ball << name;
        }
        // The text has to be emptied as well, or the last over's figure would come back when the
        // label is shown again.
        EXPECT_EQ(over.child<Label>(fmt::format("{}/runlabel", ball))->text(), "");
    }
    EXPECT_THAT(takeProblems(), IsEmpty());
}

TEST_F(HudTest, TheStrikerMovesBetweenTheRowsAndItsNameTakesTurnsWithItsStars) {
    const auto overlay = hud();
    const auto& info = *overlay->layout()->find("topLeft")->find("info");
    // The striker is the first argument and his partner the second. The 0 at the end fills the
    // rows on the left side, and the right side stays hidden.
    overlay->switchStrikerUI(batsman("Christopher Lee", 12, 3), batsman("Sam", 3, 2), 0);
    EXPECT_TRUE(info.isVisible());
    EXPECT_FALSE(overlay->layout()->find("topRight")->find("info")->isVisible());
    const auto& first = *info.child("batsman_1");
    const auto& second = *info.child("batsman_2");
    EXPECT_EQ(first.child<Label>("name")->text(), "Christophe");
    // The striker's row begins with the stars in place of the name, while the partner's row simply
    // shows his name.
    EXPECT_FALSE(first.child("name")->isVisible());
    EXPECT_TRUE(first.child("striker")->isVisible());
    EXPECT_TRUE(first.child("starpanel")->isVisible());
    EXPECT_TRUE(second.child("name")->isVisible());
    EXPECT_FALSE(second.child("striker")->isVisible());
    // The picture is a child added under its own tag, which lets resetUI() be checked for its
    // removal below.
    EXPECT_NE(first.child("img")->childByTag(GameHUDLayer::kPictureTag), nullptr);

    overlay->updateBatsmanRecords(batsman("Christopher Lee", 12, 3), batsman("Sam", 3, 2), 0);
    EXPECT_EQ(first.child<Label>("label")->text(), "(12)");
    EXPECT_EQ(second.child<Label>("label")->text(), "(3)");

    // Just past the two seconds after which stars and name change places.
    advance(2.05f);
    EXPECT_TRUE(first.child("name")->isVisible());
    EXPECT_FALSE(first.child("starpanel")->isVisible());

    // After a single the other man is on strike, in the second row.
    overlay->switchStrikerUI(batsman("Sam", 4, 2), batsman("Christopher Lee", 12, 3), 0);
    EXPECT_EQ(second.child<Label>("name")->text(), "Sam");
    EXPECT_TRUE(second.child("striker")->isVisible());
    EXPECT_FALSE(first.child("striker")->isVisible());
    // He has lost the strike, so his row must settle on the name and not stop at the stars.
    EXPECT_TRUE(first.child("name")->isVisible());
    // The records follow the same rows: the striker's 4 runs go to the second row and the 12 stay
    // in the first.
    overlay->updateBatsmanRecords(batsman("Sam", 4, 2), batsman("Christopher Lee", 12, 3), 0);
    EXPECT_EQ(second.child<Label>("label")->text(), "(4)");
    EXPECT_EQ(first.child<Label>("label")->text(), "(12)");
    // Long enough for Sam's stars to have given way to his name, while the partner's name has
    // stayed.
    advance(2.55f);
    EXPECT_TRUE(second.child("name")->isVisible());
    EXPECT_TRUE(first.child("name")->isVisible());

    // Hides the rows and also takes the picture off, so that an old face is not left for the next
    // innings.
    overlay->resetUI();
    EXPECT_FALSE(info.isVisible());
    EXPECT_EQ(first.child("img")->childByTag(GameHUDLayer::kPictureTag), nullptr);
}

TEST_F(HudTest, TheBowlerRowCyclesThroughNameTypeAndStars) {
    const auto overlay = hud();
    BowlerStruct bowler;
    bowler.name = "Fitzgerald Moon";
    bowler.type = BowlerType::LegSpin;
    bowler.skill = 2;
    bowler.wickets = 1;
    bowler.runs = 9;
    BowlerStruct next;
    next.name = "Oliver";
    // Here a 1 fills the left side, where switchStrikerUI() did so with a 0; the number alone does
    // not name a side.
    overlay->switchBowlerUI(bowler, next, 1);
    const auto& info = *overlay->layout()->find("topLeft")->find("info");
    const auto& first = *info.child("batsman_1");
    // The first showing cuts the name to seven characters, "Fitzger"; from the next turn on it is
    // cut to ten, "Fitzgerald".
    EXPECT_EQ(first.child<Label>("name")->text(), "Fitzger");
    EXPECT_FALSE(first.child("starpanel")->isVisible());
    EXPECT_TRUE(first.child("striker")->isVisible());
    EXPECT_EQ(info.child<Label>("batsman_2/name")->text(), "Oliver");

    // The turns last two seconds. The extra 0.05 keeps each check just past a change: full name at
    // 2.05, type at 4.05, stars at 6.05 and the name again at 8.05.
    advance(2.05f);
    EXPECT_EQ(first.child<Label>("name")->text(), "Fitzgerald");
    advance(2);
    EXPECT_EQ(first.child<Label>("name")->text(), "Leg Spin");
    advance(2);
    EXPECT_FALSE(first.child("name")->isVisible());
    EXPECT_TRUE(first.child("starpanel")->isVisible());
    advance(2);
    EXPECT_TRUE(first.child("name")->isVisible());
    EXPECT_EQ(first.child<Label>("name")->text(), "Fitzgerald");

    overlay->updateBowlerRecord(bowler, 1);
    // Wickets come before runs, the reverse of the order in a team's score.
    EXPECT_EQ(first.child<Label>("label")->text(), "(1/9)");
    // Only the current bowler's figures are passed in, so the second row has none to show.
    EXPECT_FALSE(info.child("batsman_2/label")->isVisible());
    EXPECT_THAT(takeProblems(), IsEmpty());
}

TEST_F(HudTest, TheBowlerCardSlidesInAndOut) {
    const auto overlay = hud();
    BowlerStruct bowler;
    // A type given by bare number; the card has to find a text for it, and that is "Fast Bowler".
    bowler.type = static_cast<BowlerType>(9);
    overlay->setPlayerProfile(bowler, 1);
    const auto card = overlay->layout()->child("center_left");
    EXPECT_EQ(card->find<Label>("type")->text(), "Fast Bowler");
    EXPECT_TRUE(card->isVisible());
    // Taken before any time passes, as the place to which the card must return.
    const float start = card->position().x;
    // The card is checked while it is in, to the left of its start, and again after 3.1 seconds,
    // when it must be back.
    advance(1.5f);
    EXPECT_LT(card->position().x, start);
    advance(1.6f);
    EXPECT_FLOAT_EQ(card->position().x, start);
    // Back where it came from, no edge of it is left showing.
    EXPECT_FALSE(card->isVisible());
}

TEST_F(HudTest, ChatBubblesKeepBothListsInStep) {
    const auto overlay = hud();
    const auto own = overlay->layout()->find("topLeft")->find<ListView>("ListView");
    const auto other = overlay->layout()->find("topRight")->find<ListView>("ListView");
    // 0 puts the bubble on the own side and 1 on the opponent's.
    overlay->addElementToChatList(0, "Well played");
    overlay->addElementToChatList(0, "Again!");
    ASSERT_EQ(own->items().size(), 2u);
    // The opponent's list grows too, by a row that is hidden, so row n means the same message in
    // both lists.
    ASSERT_EQ(other->items().size(), 2u);
    EXPECT_EQ(own->items()[1]->find<Label>("text")->text(), "Again!");
    EXPECT_TRUE(own->items()[1]->isVisible());
    EXPECT_FALSE(other->items()[1]->isVisible());
    overlay->addElementToChatList(1, "Thanks");
    // The third message lands at index 2 even though it is the opponent's first, because two
    // hidden rows stand before it.
    EXPECT_EQ(other->items()[2]->find<Label>("text")->text(), "Thanks");
    EXPECT_FALSE(own->items()[2]->isVisible());

    // Read bubbles go, but their rows stay.
    advance(10.1f);
    EXPECT_THAT(own->items()[0]->children(), IsEmpty());
    EXPECT_EQ(own->items().size(), 3u);
    EXPECT_THAT(takeProblems(), IsEmpty());
}

TEST_F(HudTest, TheComputerCannotBeAddedAsABuddyButALivePlayerCan) {
    // Takes the place of the fixture's tap() within this test. The touch begins and ends in one
    // frame, and 0.3 seconds then pass so the card can react before the next tap.
    const auto tap = [this](const Node& widget) {
        runtime->touchBegan(widget.worldBox().center());
        runtime->touchEnded(widget.worldBox().center());
        advance(0.3f);
    };
    GameSession& session = GameSession::sharedInstance();
    const auto overlay = hud();
    const auto& right = *overlay->layout()->child("topRight");
    // Tapping the opponent's name opens the card that holds the buddy button.
    tap(*right.child("name_popup"));
    EXPECT_FALSE(overlay->isProfileClosed(GameHUDLayer::Panel::Opponent));
    tap(*right.find("buddyBtn"));
    EXPECT_THAT(session.buddies, IsEmpty());
    // The card closes by itself.
    advance(1.5f);
    EXPECT_TRUE(overlay->isProfileClosed(GameHUDLayer::Panel::Opponent));
    // The second overlay has the same widgets in the same places, so the first must go or it could
    // take the taps.
    overlay->removeFromParent();

    // Kind and id are set before the new overlay is created, as in the fixture.
    session.opponentKind = OpponentKind::Live;
    session.opponent.userId = "live-7";
    const auto live = hud();
    const auto& panel = *live->layout()->child("topRight");
    tap(*panel.child("name_popup"));
    tap(*panel.find("buddyBtn"));
    // ASSERT protects the access to the first buddy below.
    ASSERT_EQ(session.buddies.size(), 1u);
    EXPECT_EQ(session.buddies[0].userId, "live-7");
}

// Stands for the match scene's own touch handling, which comes after the overlay's widgets.
class SwipeCatcher : public Layer {
public:
    // Returning true claims the touch. Only touches that no widget took before it arrive here, so
    // the number of recorded points tells how many got past the overlay.
    bool onTouchBegan(const Touch& touch) override {
        began.push_back(touch.location);
        return true;
    }
    std::vector<Vec2> began;
};

TEST_F(HudTest, TouchesOutsideItsButtonsReachTheMatch) {
    const auto overlay = hud();
    // Gives the opponent's list a visible row, so the touch there meets a bubble and not just an
    // empty list.
    overlay->addElementToChatList(1, "Good shot!");
    const auto catcher = make<SwipeCatcher>();
    scene->addChild(catcher);
    catcher->enableTouch(10);
    advance(kUpdateSeconds);
    // Two points lie on the chat lists, which must let touches through, and one lies on the open
    // field.
    const Vec2 points[] = {
        overlay->layout()->find("topLeft")->find("ListView")->worldBox().center(),
        overlay->layout()->find("topRight")->find("ListView")->worldBox().center(),
        {320, 300},
    };
    for (const Vec2 point : points) {
        runtime->touchBegan(point);
        runtime->touchEnded(point);
    }
    EXPECT_EQ(catcher->began.size(), 3u);
    // The chat button is the overlay's own.
    const Vec2 chat = overlay->layout()->find("chat_btn")->worldBox().center();
    runtime->touchBegan(chat);
    runtime->touchEnded(chat);
    // Still three: the button has kept this touch from the match.
    EXPECT_EQ(catcher->began.size(), 3u);
}

// The longest phone shows the least of the design's width.
class PhoneHudTest : public HudTest, public testing::WithParamInterface<Size> {
protected:
    // The window takes the shape under test while the design stays at 640 by 960, so only the
    // visible part changes.
    PhoneHudTest() : HudTest(GetParam()) {}

    // The comparisons are strict, so boxes that merely touch do not count: one ending at x 100 and
    // another starting there are apart. World boxes are used because the widgets have different
    // parents.
    static bool overlap(const Node& first, const Node& second) {
        const Rect a = first.worldBox();
        const Rect b = second.worldBox();
        return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
    }
};

TEST_P(PhoneHudTest, NothingOverlapsAndEverythingIsOnScreen) {
    const auto overlay = hud();
    const Node& root = *overlay->layout();
    // Asked for at run time, as it depends on the window's shape.
    const Rect visible = director::visibleRect();
    EXPECT_FALSE(overlap(*root.child("topLeft/name_popup"), *root.child("topRight/name_popup")));
    EXPECT_FALSE(overlap(*root.child("buttom_left/chat_btn"), *root.child("center_bottom/overpanel")));
    for (const char* name :
         {"topLeft/name_popup", "topRight/name_popup", "buttom_left/chat_btn", "center_bottom/overpanel"}) {
        const Rect box = root.child(name)->worldBox();
        // Half a unit of slack on each edge allows for rounding when the layout is scaled and
        // pinned.
        EXPECT_GE(box.minX(), visible.minX() - 0.5f) << name;
        EXPECT_LE(box.maxX(), visible.maxX() + 0.5f) << name;
        EXPECT_GE(box.minY(), visible.minY() - 0.5f) << name;
        EXPECT_LE(box.maxY(), visible.maxY() + 0.5f) << name;
    }
}

TEST_P(PhoneHudTest, TheRowsCardsAndBowlingControlsStayApartAndOnScreen) {
    const auto overlay = hud();
    const Node& root = *overlay->layout();
    const auto controls = make<WidgetLayer>();
    scene->addChild(controls);
    const auto bowling = controls->addLayout(layout_file::kControls);
    // Must run before the boxes are measured, since it moves the controls to their places for this
    // window.
    pinMatchControls(*bowling);
    const auto waiting = InGamePopup::create();
    scene->addChild(waiting);

    const Rect visible = director::visibleRect();
    // The plain pointers stay valid because the layouts own these nodes and the overlay and
    // controls live to the end of the test. The rows must stand before the card in this list, as
    // the exception below looks for them in that order.
    const std::vector<std::pair<std::string, const Node*>> parts = {
        {"own first row", root.child("topLeft/info/batsman_1").get()},
        {"own second row", root.child("topLeft/info/batsman_2").get()},
        {"opponent's first row", root.child("topRight/info/batsman_1").get()},
        {"opponent's second row", root.child("topRight/info/batsman_2").get()},
        {"bowler's card", root.child("center_left/bowler_panel").get()},
        {"power bar", bowling->find("powerBarBoundry").get()},
        {"bowl button", bowling->find("serveBtn").get()},
        {"bowler switch", bowling->find("switch_btn").get()},
    };
    for (const auto& [name, part] : parts) {
        const Rect box = part->worldBox();
        EXPECT_GE(box.minX(), visible.minX() - 0.5f) << name;
        EXPECT_LE(box.maxX(), visible.maxX() + 0.5f) << name;
        EXPECT_GE(box.minY(), visible.minY() - 0.5f) << name;
        EXPECT_LE(box.maxY(), visible.maxY() + 0.5f) << name;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Starting at i + 1 compares each pair once and no part with itself: eight parts make 28
        // pairs, of which the four of a row with the card are left out.
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            // The card comes in over the rows for a moment, in the stands, where it hides no player.
            const bool cardOverRow = parts[i].first.ends_with("row") && parts[j].first == "bowler's card";
            if (!cardOverRow) {
                EXPECT_FALSE(overlap(*parts[i].second, *parts[j].second))
                    << parts[i].first << " and " << parts[j].first;
            }
        }
    }
    // The card of the side that is waited for stands where the bowler's does.
    const Node& card = *waiting->card()->find("bowler_panel");
    for (const char* button : {"serveBtn", "switch_btn"}) {
        EXPECT_FALSE(overlap(card, *bowling->find(button))) << button;
    }
}

// The shapes run from 3:4 (768x1024) through the design's own 2:3 and 9:16 to 6:13, which 540x1170
// and 720x1560 share at different sizes.
INSTANTIATE_TEST_SUITE_P(Shapes, PhoneHudTest,
                         testing::Values(Size{640, 960}, Size{540, 1170}, Size{768, 1024}, Size{720, 1560},
                                         Size{1080, 1920}),
                         [](const testing::TestParamInfo<Size>& shape) {
                             // Gives names such as "540x1170". GoogleTest accepts no dot in a
                             // test's name, so the sizes have to be whole numbers.
                             return fmt::format("{}x{}", shape.param.width, shape.param.height);
                         });

} // namespace
