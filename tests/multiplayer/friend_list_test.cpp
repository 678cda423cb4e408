// The friend lists of the invite panel: the row window, the picture guard, ticking and select-all, and the
// panel itself on the baked pack.
#include "multiplayer/screens/friend_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../match/layers/layers_fixture.h"
#include "backend/social/file_utils.h"
#include "core/menu/menu_data_manager.h"
#include "core/session/game_session.h"
#include "multiplayer/screens/invite_fb_friends_layer.h"

namespace {

// The window is half-open and starts ten rows before the chosen one, but not below 0; it ends
// twenty rows later or at the end of the list. Row 3 of 100 therefore gives 0 to 20, while row 95
// gives 85 to 100, just fifteen rows, because the start is not moved back. An index of 500 in 30
// rows counts as 29 and gives 19 to 30.
TEST(FriendRowWindow, StaysInsideTheList) {
    struct Case {
        int selected, rows, first, last;
    };
    const Case cases[] = {
        {35, 100, 25, 45},                                 // the twenty around the chosen row
        {3, 100, 0, 20},    {0, 100, 0, 20}, {3, 5, 0, 5}, // a short list shows what it has
        {95, 100, 85, 100},                                // never past the end
        {500, 30, 19, 30},                                 // an index from a list that has since shrunk
        {-4, 30, 0, 20},    {7, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto [first, last] = friendRowWindow(c.selected, c.rows);
        EXPECT_EQ(first, c.first) << c.selected << " of " << c.rows;
        EXPECT_EQ(last, c.last) << c.selected << " of " << c.rows;
    }
}

class FriendListTest : public layers_test::LayersTest {
protected:
    FriendListTest() {
        auto ui = engine::make<engine::WidgetLayer>();
        scene->addChild(ui);
        layout = ui->addLayout("invite.ExportJson");
        panel = layout->find<engine::Widget>("Challenge_panel");
        // The callback counts the changes the list reports, which lets a test notice extra
        // notifications as well as missing ones.
        list.attach(*panel, [this] { ++changes; });
    }
    void addRows(int count) {
        for (int i = 0; i < count; ++i) {
            list.add("invite_panel.ExportJson", "id" + std::to_string(i), "Friend " + std::to_string(i));
        }
        // Comes after the last add: the tests rely on it to show the first rows and hide the rest
        // without calling showWindow.
        list.reset();
    }
    engine::CheckBox& box(std::size_t row) {
        // The check box is looked up in the row on each call, and at() throws for a row that does
        // not exist.
        return *list.entries().at(row).row->find<engine::CheckBox>("CheckBox_15");
    }
    engine::CheckBox& selectAll() { return *panel->child<engine::CheckBox>("selectall"); }

    engine::WidgetPtr layout;
    engine::WidgetPtr panel;
    FriendList list;
    int changes = 0;
};

TEST_F(FriendListTest, PictureGuardKeepsRemoteNamesInTheirFolder) {
    const std::string mine = social::utils::FileUtils::getDocumentPath("facebookInvImg/12345_50.jpg");
    std::filesystem::create_directories(std::filesystem::path(mine).parent_path());
    // The folder has to exist first, as a file stream does not create one. The temporary stream
    // closes at the end of the statement, so the picture is on disk before it is looked up.
    std::ofstream(mine) << "jpg";
    EXPECT_EQ(friendPicturePath("12345"), mine);
    // The last key is a harmless name without a picture, so the default image also covers a file
    // that is not there.
    for (const char* key : {"../../evil", "a/b", "..", "", "x\\..\\y", "99999"}) {
        EXPECT_EQ(friendPicturePath(key), "fb_default.jpg") << key;
    }
}

TEST_F(FriendListTest, TickingEveryRowTicksSelectAllAndOneLessUnticksIt) {
    addRows(3);
    for (std::size_t i = 0; i < 3; ++i) {
        // Checked before every tap, so two ticked rows out of three must not be enough.
        EXPECT_FALSE(selectAll().isChecked());
        tap(box(i));
    }
    EXPECT_TRUE(selectAll().isChecked());
    EXPECT_EQ(list.tickedIds(), (std::vector<std::string>{"id0", "id1", "id2"}));
    tap(*list.entries()[1].row->find("name")); // a touch on the row toggles its box
    EXPECT_FALSE(selectAll().isChecked());
    EXPECT_EQ(list.tickedIds(), (std::vector<std::string>{"id0", "id2"}));
    // Three taps on boxes and one on a row. Select-all changing along with them must not be
    // reported as a change of its own.
    EXPECT_EQ(changes, 4);
}

TEST_F(FriendListTest, SelectAllTicksFiftyAtMostAndTheWindowShowsTwenty) {
    addRows(60);
    for (std::size_t i = 0; i < 60; ++i) {
        EXPECT_EQ(list.entries()[i].row->isVisible(), i < 20) << i;
    }
    tap(selectAll());
    // Fifty is more than the twenty visible rows, so ticking reaches hidden ones too, and the last
    // ten stay unticked.
    EXPECT_EQ(list.tickedCount(), 50);
    list.showWindow(35);
    for (std::size_t i = 0; i < 60; ++i) {
        EXPECT_EQ(list.entries()[i].row->isVisible(), i >= 25 && i < 45) << i;
    }
    // Row 59 of 60 gives the window 49 to 60, which makes 48 the last hidden row.
    list.showWindow(59);
    EXPECT_TRUE(list.entries()[59].row->isVisible());
    EXPECT_FALSE(list.entries()[48].row->isVisible());
    // The second tap clears the ticks even though ten rows were never ticked.
    tap(selectAll());
    EXPECT_EQ(list.tickedCount(), 0);
}

TEST_F(FriendListTest, DrawsThePanelWithRows) {
    for (const char* name : {"Asha Rao", "Dev Mehta", "Kiran", "Leela Iyer", "Omar", "Priya Nair", "Ravi",
                             "Sana", "Tara Bose", "Vik"}) {
        list.add("invite_panel.ExportJson", name, name);
    }
    list.reset();
    list.entries()[1].row->find("online")->setVisible(true);
    tap(box(2));
    // Leaves a picture to look at; the test checks that it was saved, not what it shows.
    EXPECT_TRUE(runtime->saveFrame(testing::TempDir() + "invite_rows.png"));
    EXPECT_TRUE(takeProblems().empty());
}

TEST_F(FriendListTest, PanelWithoutPlayingFriendsOpensOnTheInvitationTab) {
    // The local name hides the fixture's panel member, which belongs to a layout loaded
    // separately.
    auto& panel = InviteFBFriendsLayer::sharedInstance();
    // The panel is a singleton and may already hang in a scene, so it is added only when it has no
    // parent.
    if (!panel.parent()) {
        scene->addChild(engine::Node::shared(&panel));
    }
    panel.Loading({640, 480});
    EXPECT_FALSE(panel.isVisible());
    panel.visibleLayer(true, MenuState::SocialFriends);
    // Gives the panel time to open before its state is checked.
    advance(0.6f);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(MenuDataManager::sharedInstance().getCurrentState(), MenuState::SocialFriends);
    const auto invite = panel.find("invite_panel");
    const auto challenge = panel.find("Challenge_panel");
    // Both tabs exist at once, and the one in front is the one with the higher z-order.
    EXPECT_GT(invite->zOrder(), challenge->zOrder());
    EXPECT_TRUE(panel.find("invite")->isVisible());
    EXPECT_FALSE(challenge->child("play")->isVisible());
    EXPECT_TRUE(runtime->saveFrame(testing::TempDir() + "invite_panel.png"));
    panel.onBackKey();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(MenuDataManager::sharedInstance().getCurrentState(), MenuState::Hub);
    // The singleton outlives this test, so it must not stay attached to the test's scene.
    panel.removeFromParent();
    EXPECT_TRUE(takeProblems().empty());
}

} // namespace

namespace {

TEST_F(FriendListTest, ChallengingTickedFriendsQueuesThemInListOrderForAFriendMatch) {
    addRows(4);
    // Row 3 is ticked before row 1, yet id1 comes first in the queue: tickedIds follows the rows,
    // not the order of the taps.
    tap(box(3));
    tap(box(1));
    auto& session = GameSession::sharedInstance();
    // An entry from an earlier challenge must be replaced, not joined by the new ones.
    session.addToChallengesToSend("left-over");
    challengeFriends(list.tickedIds(), layout);
    EXPECT_EQ(session.challenges.toSend, (std::vector<std::string>{"id1", "id3"}));
    EXPECT_EQ(session.gameMode, GameMode::Friend);
    EXPECT_EQ(session.startKind, StartKind::NewMatch);
}

} // namespace
