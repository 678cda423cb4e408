// The hub and the start-up screen as built from the default pack, in a runtime with no window: the widgets
// that the code asks for are there, the room pages page, and a refused room entry spends nothing.
#include <gtest/gtest.h>
#include <stdlib.h>
#include "hub_fixture.h"

#include <filesystem>
#include <memory>
#include <string>

#include "core/constants/node_tags.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/tables/table_managers.h"
#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/files.h"
#include "engine/java.h"
#include "engine/runtime.h"
#include "engine/ui.h"
#include "hub/popups/energy_popup.h"
#include "hub/room/game_room_layer.h"
#include "hub/room/room_rules.h"
#include "hub/startup/logo_layer.h"
#include "hub/startup/splash_layer.h"

namespace {

// The tests drive a screen by taps and advanced time, then read the outcome from the shared
// singletons and the node tree. Problems and toasts are compared as whole lists, so one unexpected
// entry fails the test.
class HubScreenTest : public HubFixture {
protected:
    HubScreenTest() : HubFixture("hub") {}
};

TEST_F(HubScreenTest, TheStartUpScreenShowsItsStatus) {
    engine::director::replaceScene(LogoLayer::scene());
    advance(0.5f);
    shoot("logo");
    advance(3);
    shoot("splash");
    EXPECT_EQ(hubProblems(), std::vector<std::string>{});
}

TEST_F(HubScreenTest, AReturningPlayerArrivesInTheHub) {
    // What the last run saved.
    UserProfile::sharedInstance().user.name = "Asha";
    UserProfile::sharedInstance().user.objectId = "obj-1";
    MenuDataManager::sharedInstance().setIsFirstLauch(1);
    // The gate is open just for this save and shut again before the start-up. Left open, it would
    // make the later check of saveGateOpen pass even if the start-up had not opened it.
    GameDataUtil::sharedInstance().saveGateOpen = true;
    GameDataUtil::sharedInstance().saveData();
    GameDataUtil::sharedInstance().saveGateOpen = false;

    engine::director::replaceScene(LogoLayer::scene());
    // 2.3 s here and 0.1 s after the picture: the hub has to stand in the running scene 2.4 s
    // after the logo scene was set.
    advance(2.3f);
    shoot("splash_completed");
    advance(0.1f);
    ASSERT_NE(engine::director::runningScene().childByTag(node_tag::kHub), nullptr) << "the start-up is over";
    advance(1.5f);
    shoot("hub_after_start");
    EXPECT_TRUE(GameDataUtil::sharedInstance().saveGateOpen);
    EXPECT_EQ(GameSession::sharedInstance().sceneState, SceneState::Hub);
    EXPECT_EQ(hubProblems(), std::vector<std::string>{});
}

TEST_F(HubScreenTest, ThePlayModeChoiceAndTheRooms) {
    prepareRooms(1000);
    auto hub = openHub();
    ASSERT_TRUE(hub);
    shoot("hub");
    EXPECT_EQ(hubProblems(), std::vector<std::string>{});

    tap(centreOf(*hub->layout()->child("gameselection/randomplayerbtn/button")));
    advance(1);
    EXPECT_EQ(GameSession::sharedInstance().gameMode, GameMode::RandomPlayer);
    EXPECT_TRUE(MenuDataManager::sharedInstance().roomListShown);
    EXPECT_TRUE(hub->panel("bottom_right")->child("back_btn")->isVisible());
    shoot("rooms");

    const auto pages = hub->roomPages();
    // There is a page for each row of the room table. The test stops here when the counts differ,
    // as the steps below turn to pages 1, 2 and 3.
    ASSERT_EQ(pages->pages().size(), CRoomDataManager::sharedDataManager().getRoomDataMgrVector().size());
    EXPECT_EQ(pages->currentPage(), 0);
    // 360 units to the left. No time is advanced before the check, so the page number has to
    // change by the time the drag returns. The way back gets a second to come to rest before code
    // moves the pages.
    drag({520, 450}, {160, 450});
    EXPECT_EQ(pages->currentPage(), 1) << "a swipe to the left turns to the next room";
    drag({160, 450}, {520, 450});
    advance(1);
    EXPECT_EQ(pages->currentPage(), 0);
    pages->scrollToPage(2, 0);
    advance(0.5f);
    EXPECT_EQ(pages->currentPage(), 2);
    shoot("room_2_locked");
    pages->scrollToPage(3, 0);
    advance(0.5f);
    shoot("room_3_locked");
    EXPECT_EQ(hubProblems(), std::vector<std::string>{});

    // A popup from the right half pushes the rooms out to the left; its closing brings them back.
    const auto rooms = hub->layout()->child("roompanel");
    // The test itself writes the state that a popup would write. The hub picks it up as time
    // advances, slides the rooms and sets Idle again, so Idle below shows that the request was
    // taken up.
    MenuDataManager::sharedInstance().hubSlideState = SlideState::EnteredFromRight;
    advance(0.7f);
    EXPECT_LT(rooms->position().x, -300);
    EXPECT_EQ(MenuDataManager::sharedInstance().hubSlideState, SlideState::Idle);
    MenuDataManager::sharedInstance().hubSlideState = SlideState::Closed;
    advance(0.7f);
    EXPECT_NEAR(rooms->position().x, 0, 1);

    // The back key leaves the rooms for the play-mode choice.
    runtime->backKey();
    advance(0.7f);
    EXPECT_FALSE(MenuDataManager::sharedInstance().roomListShown);
    EXPECT_NEAR(hub->layout()->child("gameselection")->position().x, 320, 1);
    // Exit and back take turns in this corner: exit shows with the play-mode choice, back with the
    // room list.
    EXPECT_TRUE(hub->panel("bottom_right")->child("exitBtn")->isVisible());
    EXPECT_FALSE(hub->panel("bottom_right")->child("back_btn")->isVisible());
}

// The steps form a chain, each starting from what the last one left: 10 coins, then 100000, then
// 100000 less the third room's price, then amounts around the refill cost. Whoever moves a step
// has to work out the coins, the lock and the toasts again.
TEST_F(HubScreenTest, ARefusedRoomSpendsNothing) {
    prepareRooms(10); // less than the second room's fee
    auto hub = openHub();
    ASSERT_TRUE(hub);
    GameSession& session = GameSession::sharedInstance();
    tap(centreOf(*hub->layout()->child("gameselection/randomplayerbtn/button")));
    advance(1);
    const auto pages = hub->roomPages();

    // Too few coins for the fee.
    pages->scrollToPage(1, 0);
    advance(0.5f);
    const auto room1 = pages->pages()[1]->find(roomButtonName(1));
    const float energyBefore = session.getFilledEnergyPercent();
    tap(centreOf(*room1));
    EXPECT_EQ(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue(), 10);
    EXPECT_FLOAT_EQ(session.getFilledEnergyPercent(), energyBefore);
    // Finding the same hub object under the running scene means that no other scene took its
    // place.
    EXPECT_EQ(engine::director::runningScene().childByTag<GameRoomLayer>(node_tag::kHub), hub) << "no lobby";
    EXPECT_EQ(toasts, std::vector<std::string>{kNotEnoughCoins});

    // A locked room that is not the next one: neither coins nor the lock change.
    pages->scrollToPage(3, 0);
    advance(0.5f);
    // The coins go up first so that the refusal is not about the fee, and the old toast goes so
    // that the list compared below holds this tap's message alone.
    GameEconomyInfo::sharedEconomyinfo().coins().setCurrencyValue(100000);
    toasts.clear();
    tap(centreOf(*pages->pages()[3]->find("lock_btn")));
    EXPECT_EQ(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue(), 100000);
    EXPECT_EQ(session.getUnLockedRoomID(), 1);
    EXPECT_EQ(toasts, std::vector<std::string>{"Unlock Room:'Town Park'  "});

    // The next room is bought at once.
    pages->scrollToPage(2, 0);
    advance(0.5f);
    // Rooms count from 0, so index 2 is the third room. The price is read from the table, which
    // lets the table change without breaking the test.
    const int price = CRoomDataManager::sharedDataManager().getRoomDataMgrVector()[2].unlockCoins;
    tap(centreOf(*pages->pages()[2]->find("lock_btn")));
    EXPECT_EQ(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue(), 100000 - price);
    EXPECT_EQ(session.getUnLockedRoomID(), 2);
    EXPECT_EQ(session.getUnLockedTournamentID(), 0) << "the third room opens the first tournament";
    EXPECT_FALSE(pages->pages()[2]->child("root_panel")->isVisible());

    // Without network a room tap does nothing at all.
    network = false;
    toasts.clear();
    tap(centreOf(*pages->pages()[2]->find(roomButtonName(2))));
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(hub->childByTag(node_tag::kEnergyPopup), nullptr);
    // Back on before the next tap, which would otherwise do nothing and bring up no energy popup.
    network = true;

    // A tired squad: the energy popup, and nothing spent.
    for (TeamStruct& member : session.squad) {
        member.energy = 0;
    }
    tap(centreOf(*pages->pages()[2]->find(roomButtonName(2))));
    advance(0.3f);
    EXPECT_NE(hub->childByTag(node_tag::kEnergyPopup), nullptr);
    // Popup and dimmer are two separate children of the hub, so both are looked for here and both
    // must be gone after the refill.
    EXPECT_NE(hub->childByTag(node_tag::kEnergyDimmer), nullptr);
    EXPECT_EQ(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue(), 100000 - price);
    // A drained squad shows its countdown, but not one that has run out ("0 s").
    const auto timer = hub->panel("bottom_center")->child<engine::Label>("timer");
    // 65 s is one minute and 5 s over, hence "1m 5s". The tick further down takes one second off,
    // leaving 64 s or "1m 4s", and has to bring the label up to date without another call of
    // updateEnergyFiller() from here.
    MenuDataManager::sharedInstance().energyCountdown = 65;
    hub->updateEnergyFiller();
    EXPECT_TRUE(timer->isVisible());
    EXPECT_EQ(timer->text(), "1m 5s");
    // The menu's one-second tick reaches the hub on screen.
    MenuDataManager::sharedInstance().updateBonusCoinGeneration();
    EXPECT_EQ(timer->text(), "1m 4s");
    MenuDataManager::sharedInstance().energyCountdown = 0;
    hub->updateEnergyFiller();
    EXPECT_FALSE(timer->isVisible());
    shoot("energy_popup");

    // Short of the refill by one coin: the toast, and the popup stays.
    const auto popup = hub->childByTag(node_tag::kEnergyPopup);
    // Asked while the squad is still drained, and kept for the two taps below. A cost of 0 would
    // make the first amount -1 and leave nothing to pay, so the test stops in that case.
    const int cost = energyRefillCost();
    ASSERT_GT(cost, 0);
    GameEconomyInfo::sharedEconomyinfo().coins().setCurrencyValue(cost - 1);
    toasts.clear();
    tap(centreOf(*popup->find("Button_19")));
    EXPECT_EQ(toasts, std::vector<std::string>{"Not  Enough Currency"});
    EXPECT_NE(hub->childByTag(node_tag::kEnergyPopup), nullptr);
    EXPECT_EQ(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue(), cost - 1);

    // Exactly the cost: a full squad, no coins left, and the popup gone.
    GameEconomyInfo::sharedEconomyinfo().coins().setCurrencyValue(cost);
    tap(centreOf(*popup->find("Button_19")));
    advance(0.1f);
    EXPECT_EQ(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue(), 0);
    EXPECT_FLOAT_EQ(session.getFilledEnergyPercent(), 100);
    EXPECT_EQ(hub->childByTag(node_tag::kEnergyPopup), nullptr);
    EXPECT_EQ(hub->childByTag(node_tag::kEnergyDimmer), nullptr);
    EXPECT_FALSE(hub->panel("bottom_center")->child("timer")->isVisible())
        << "a full squad shows no countdown";
}

TEST_F(HubScreenTest, FriendsWaitForTheSecondMatchAndTheTournamentChangesTheCorners) {
    prepareRooms(1000);
    // One match played is one short of the two in the toast, so the friends button refuses and the
    // room list stays closed.
    UserProfile::sharedInstance().matchesPlayed = 1;
    auto hub = openHub();
    ASSERT_TRUE(hub);
    tap(centreOf(*hub->layout()->child("gameselection/fbfriendbtn/button")));
    advance(0.6f);
    EXPECT_EQ(toasts, std::vector<std::string>{"It will be Unlocked After 2 Matches"});
    EXPECT_FALSE(MenuDataManager::sharedInstance().roomListShown);

    // In this mode the trophy replaces profile and settings in the left corner, and the
    // tournament's leaderboard button replaces the usual one in the right. The back key has to
    // undo the left swap, or the play-mode choice would come up with no way to the profile and the
    // settings.
    tap(centreOf(*hub->layout()->child("gameselection/tournament_panel/tournament_panel/btn")));
    advance(0.6f);
    EXPECT_EQ(GameSession::sharedInstance().gameMode, GameMode::Tournament);
    EXPECT_TRUE(hub->panel("bottom_left")->child("trophy_btn")->isVisible());
    EXPECT_FALSE(hub->panel("bottom_left")->child("profileBtn")->isVisible());
    EXPECT_FALSE(hub->panel("bottom_left")->child("settingsBtn")->isVisible());
    EXPECT_TRUE(hub->panel("bottom_right")->child("leaderboardBtn_tounament")->isVisible());
    EXPECT_FALSE(hub->panel("bottom_right")->child("leaderboardBtn")->isVisible());

    runtime->backKey();
    advance(0.6f);
    EXPECT_FALSE(hub->panel("bottom_left")->child("trophy_btn")->isVisible());
    EXPECT_TRUE(hub->panel("bottom_left")->child("profileBtn")->isVisible());
    EXPECT_TRUE(hub->panel("bottom_left")->child("settingsBtn")->isVisible());
}

} // namespace
