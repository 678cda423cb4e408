// The profile card and the two edit screens it leads to: the figures shown, a flag chosen and a shirt worn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/profile/flag_selection_layer.h"
#include "hub/profile/tshirt_selection_layer.h"
#include "hub/profile/user_profile_layer.h"
#include "screen_fixture.h"

namespace {

// Each test starts on an empty scene, where the screens are added directly as children. That is
// what lets onScene() tell which screen has replaced which.
class ProfileScreensTest : public MenuScreenTest {
protected:
    ProfileScreensTest() {
        engine::director::replaceScene(engine::make<engine::Scene>());
        advance(0.1f);
    }
    // Gives the first direct child of the running scene that has the type, or null. A screen
    // opened over the hub is a child of the hub and is not found this way.
    template <class T>
    static std::shared_ptr<T> onScene() {
        for (const engine::NodePtr& child : engine::director::runningScene().children()) {
            if (auto found = std::dynamic_pointer_cast<T>(child)) {
                return found;
            }
        }
        return nullptr;
    }
    // Suits the screens that need nothing but create(). The profile card also needs a call to
    // Loading, so the tests build it themselves.
    template <class T>
    std::shared_ptr<T> open() {
        auto screen = T::create();
        engine::director::runningScene().addChild(screen);
        advance(0.5f);
        return screen;
    }
    static std::string text(const engine::Node& parent, std::string_view path) {
        return parent.child<engine::Label>(path)->text();
    }
};

// The figures are set in the shared profile before Loading, which works out the derived ones and
// writes the corrected values back to the profile.
TEST_F(ProfileScreensTest, TheCardShowsThePlayersFigures) {
    preparePlayer(5000);
    UserProfile& profile = UserProfile::sharedInstance();
    profile.user.name = "Asha Venkataraghavan";
    profile.user.setflagPath("NZ");
    profile.gamePoints = 1234;
    profile.tournamentsWon4P = 2;
    profile.tournamentsWon8P = -3; // an old save's negative count
    profile.tournamentsPlayed = 5;
    profile.matchesWon = 7;
    profile.matchesPlayed = 10;
    profile.winStreak = 3;
    profile.totalRuns = 99999;
    profile.wickets = 12;

    auto card = UserProfileLayer::create();
    engine::director::runningScene().addChild(card);
    card->Loading({100, 100});
    advance(0.6f);
    shoot("profile");
    const auto root = card->find("rootpanel");
    EXPECT_EQ(text(*root, "playernamelabel"), "Asha Venkataraghavan");
    EXPECT_EQ(text(*root, "totalcoins"), "^5000");
    // The order is that of valuelabel0 to valuelabel6. The negative count is taken as 0, so the
    // tournaments come to 2 + 0 won of 5 played, and 7 wins in 10 matches give 70%.
    const std::vector<std::string> figures = {"1234", "2/5", "7/10", "70%", "3", "99999", "12"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(text(*root, "valuelabel" + std::to_string(i)), figures[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(profile.successPercent, 70);
    EXPECT_EQ(profile.tournamentsWon8P, 0);
    EXPECT_FALSE(root->child("flag_img")->children().empty()) << "the flag is shown";

    // Two wins in three matches round down.
    profile.matchesWon = 2;
    profile.matchesPlayed = 3;
    auto again = UserProfileLayer::create();
    engine::director::runningScene().addChild(again);
    again->Loading({100, 100});
    advance(0.1f);
    EXPECT_EQ(text(*again->find("rootpanel"), "valuelabel3"), "66%");
    // The second card lies over the first and would stand in the way of the tap that follows.
    again->removeFromParent();

    // The edit panel opens from its button and hides it; the back key then closes both.
    tap(*root->child("Button_94"));
    advance(0.4f);
    shoot("profile_edit");
    EXPECT_FALSE(root->child("Button_94")->isVisible());
    const auto edit = card->find("profile_edit");
    EXPECT_TRUE(edit->isVisible());
    // One press has to close the panel and the card together, and also clear the flag that says a
    // second layer is open, which the last check reads.
    runtime->backKey();
    advance(0.6f);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_TRUE(card->isClosing());
    EXPECT_FALSE(MenuDataManager::sharedInstance().getIsSecondLayerAdded());
}

// Choosing a flag has two steps. A tap only marks the choice and opens the confirmation; the
// profile and the squad change on yes alone.
TEST_F(ProfileScreensTest, AConfirmedFlagIsRecordedAndResetsTheSquad) {
    preparePlayer(100);
    UserProfile::sharedInstance().user.setflagPath("IND");
    GameSession& session = GameSession::sharedInstance();
    // The name serves as a tracer: it survives as long as the squad is left alone and disappears
    // when a new one is drawn.
    session.squad.front().name = "Marker";
    auto screen = open<FlagSelectionLayer>();
    shoot("flag_choice");
    const auto grid = screen->find("flags");
    EXPECT_TRUE(grid->child("IND/select_flag")->isVisible());
    EXPECT_FALSE(grid->child("AUS/select_flag")->isVisible());

    // Cancel changes nothing.
    tap(*grid->child("AUS/AUS"));
    EXPECT_EQ(screen->chosenFlag(), "AUS");
    // 944 is the tag of the confirmation popup, so a null for it means that the popup is gone.
    ASSERT_NE(screen->childByTag(944), nullptr) << "the confirmation";
    advance(0.3f);
    shoot("flag_confirmation");
    tap(*screen->childByTag(944)->find("cancel_button_0"));
    EXPECT_EQ(screen->childByTag(944), nullptr);
    EXPECT_EQ(UserProfile::sharedInstance().user.getflagPath(), "IND");
    EXPECT_EQ(session.squad.front().name, "Marker");

    // Yes records the flag, marks it and draws a new squad.
    tap(*grid->child("AUS/AUS"));
    advance(0.3f);
    tap(*screen->childByTag(944)->find("yes_button_0"));
    EXPECT_EQ(UserProfile::sharedInstance().user.getflagPath(), "AUS");
    EXPECT_TRUE(grid->child("AUS/select_flag")->isVisible());
    EXPECT_FALSE(grid->child("IND/select_flag")->isVisible());
    EXPECT_TRUE(grid->child("IND/bg")->isVisible());
    EXPECT_EQ(screen->childByTag(944), nullptr);
    EXPECT_EQ(session.squad.size(), 11u);
    // All eleven are searched, since a new draw could have moved the old member to another place.
    for (const TeamStruct& member : session.squad) {
        EXPECT_NE(member.name, "Marker");
    }

    // Back leads to a fresh profile with its edit panel open, showing the new flag.
    tap(*screen->find("exit_btn"));
    advance(0.8f);
    const auto profile = onScene<UserProfileLayer>();
    ASSERT_NE(profile, nullptr);
    EXPECT_FALSE(profile->find("Button_94")->isVisible());
    EXPECT_TRUE(profile->find("profile_edit")->isVisible());
    EXPECT_EQ(onScene<FlagSelectionLayer>(), nullptr);
}

// Positions and ids differ because no shirt has the id 1: position 0 is id 0, and each later
// position p is id p + 1. The result lists ids, owned ones first, and keeps the order of positions
// within both groups. Owning position 5 therefore moves id 6 up behind id 0, and with only
// position 0 locked, id 0 goes last.
TEST(ShirtSlots, OwnedShirtsComeFirstByPosition) {
    std::array<bool, kShirtCount> owned{};
    owned[0] = true;
    EXPECT_EQ(shirtSlotOrder(owned), (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    owned[5] = true;
    EXPECT_EQ(shirtSlotOrder(owned), (std::vector<int>{0, 6, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14}));
    owned.fill(true);
    owned[0] = false;
    EXPECT_EQ(shirtSlotOrder(owned), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0}));
}

TEST_F(ProfileScreensTest, AnOwnedShirtIsWornByItsPositionsId) {
    preparePlayer(100);
    GameSession& session = GameSession::sharedInstance();
    session.clearInventory();
    // The second argument is the position, not the id, and the third the number of sessions.
    // Owning positions 0 and 5 gives the slots the ids 0, 6, 2 and so on.
    session.addItemToInventory(1, 0, 1, 2);
    session.addItemToInventory(1, 5, 1, 2); // position 5 is the shirt with the id 6
    UserProfile::sharedInstance().user.setTShirtID(0);
    auto screen = open<TShirtSelectionLayer>();
    shoot("shirt_choice");
    EXPECT_TRUE(screen->slot(0)->child("shirts_select")->isVisible()) << "the worn shirt is highlighted";
    // The tag carries the shirt's id, which is what a tap records. Slot 1 shows id 6 on the normal
    // background, slot 2 the locked id 2 on the grey one.
    EXPECT_EQ(screen->slot(1)->child("shirts_select")->tag(), 6);
    EXPECT_TRUE(screen->slot(1)->child("bg")->isVisible());
    EXPECT_EQ(screen->slot(2)->child("shirts_select")->tag(), 2);
    EXPECT_TRUE(screen->slot(2)->child("bg_gray")->isVisible());

    // No confirmation here, unlike the flags: the tap changes the worn shirt and moves the
    // highlight at once.
    tap(*screen->slot(1)->child("shirts_select"));
    EXPECT_EQ(UserProfile::sharedInstance().user.getTShirtID(), 6);
    EXPECT_TRUE(screen->slot(1)->child("shirts_select")->isVisible());
    EXPECT_FALSE(screen->slot(0)->child("shirts_select")->isVisible());

    // A locked shirt only tells where to get it.
    tap(*screen->slot(2)->child("shirts_select"));
    EXPECT_EQ(UserProfile::sharedInstance().user.getTShirtID(), 6);
    EXPECT_EQ(toasts, std::vector<std::string>{"Unlock At Shop"});

    runtime->backKey();
    advance(0.8f);
    const auto profile = onScene<UserProfileLayer>();
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->find("profile_edit")->isVisible());
}

} // namespace

namespace {

// Runs the whole round trip with the hub alive underneath. The same hub object must still be there
// at the end, so none of the screens may replace the scene.
TEST_F(ProfileScreensTest, FromTheHubToTheFlagChoiceAndBack) {
    preparePlayer(100);
    UserProfile::sharedInstance().matchesPlayed = 1; // before any feature notice
    UserProfile::sharedInstance().user.setflagPath("IND");
    auto hub = openHub();
    ASSERT_TRUE(hub);
    tap(*hub->panel("bottom_left")->child("profileBtn"));
    advance(0.8f);
    // The card was added last and is a child of the hub, so it is taken from the end of the hub's
    // children.
    auto profile = std::dynamic_pointer_cast<UserProfileLayer>(hub->children().back());
    ASSERT_NE(profile, nullptr) << "the profile opens over the hub";
    shoot("hub_profile");

    tap(*profile->find("Button_94"));
    advance(0.4f);
    tap(*profile->find("flag_btn"));
    advance(0.8f);
    EXPECT_TRUE(MenuDataManager::sharedInstance().getIsSecondLayerAdded());
    const auto flags = onScene<FlagSelectionLayer>();
    ASSERT_NE(flags, nullptr);
    tap(*flags->find("flags")->child("ENG/ENG"));
    advance(0.3f);
    tap(*flags->childByTag(944)->find("yes_button_0"));
    // The back key must do the same as the exit button in the test above: return to a fresh card
    // with its edit panel open.
    runtime->backKey();
    advance(0.8f);

    // This time the card is a direct child of the scene and no longer of the hub, so onScene()
    // finds it.
    const auto back = onScene<UserProfileLayer>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(onScene<FlagSelectionLayer>(), nullptr);
    EXPECT_EQ(UserProfile::sharedInstance().user.getflagPath(), "ENG");
    shoot("profile_after_flag");
    // The edit panel is open; its dimmed background, above the sheet, closes it, and the back button closes
    // the card.
    tap(engine::Vec2{320, 800});
    advance(0.4f);
    EXPECT_TRUE(back->find("Button_94")->isVisible());
    tap(*back->find("backbutton"));
    advance(0.8f);
    EXPECT_EQ(onScene<UserProfileLayer>(), nullptr);
    EXPECT_FALSE(MenuDataManager::sharedInstance().getIsSecondLayerAdded());
    EXPECT_EQ(engine::director::runningScene().childByTag<GameRoomLayer>(node_tag::kHub), hub);
}

} // namespace
