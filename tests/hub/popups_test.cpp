// The hub's popups as built from the default pack, in a runtime with no window: the reward popups pay once,
// the exit confirmation closes the game, and the hub shows its waiting notices one after another.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backend/parse_manager.h"
#include "backend/social/session.h"
#include "core/constants/node_tags.h"
#include "core/constants/notifications.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "core/tables/table_managers.h"
#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/files.h"
#include "engine/java.h"
#include "engine/notifications.h"
#include "engine/runtime.h"
#include "engine/ui.h"
#include "engine/widget.h"
#include "hub/hub_fixture.h"
#include "hub/popups/daily_reward_layer.h"
#include "hub/popups/exit_layer.h"
#include "hub/popups/fb_reward_layer.h"
#include "hub/popups/rating_layer.h"
#include "hub/popups/unlocked_featured_layer.h"
#include "hub/popups/update_now_layer.h"
#include "hub/room/game_room_layer.h"
#include "multiplayer/client/records.h"
#include "multiplayer/relay_manager.h"

namespace {

// Each test starts on an empty scene, with the shared coin account at zero, the network reported
// as absent and closeApp replaced by a counter. A test can therefore press the button that closes
// the game and go on to check how often the phone was asked to.
class HubPopupsTest : public HubFixture {
protected:
    HubPopupsTest() : HubFixture("popups") {
        // No network, as a phone that was never asked would report.
        network = false;
        // "()V" is the JNI signature for no arguments and no result, so the handler gives back an
        // empty Value. It captures this, and so may only be called while the fixture is alive.
        engine::java::define("com/util/Helper", "closeApp", "()V", [this](const engine::ValueList&) {
            ++closes;
            return engine::Value();
        });
        // show() adds to whatever scene is running, so there has to be one before the first popup.
        // The tests that need the whole hub replace this scene with the hub's own.
        engine::director::replaceScene(engine::make<engine::Scene>());
        advance(0.1f);
        coins().setCurrencyValue(0);
    }
    // The phone's calls reach the count of closes, which goes before the base's destructor runs.
    ~HubPopupsTest() override { runtime.reset(); }

    // What went missing of these popups' own content; sounds come with another part.
    static std::vector<std::string> ownProblems() { return hubProblems(); }
    // Returns the shared account itself, not a balance, so one helper serves both to reset the
    // coins and to read them. The daily reward may pay in another currency and looks up its
    // account by the row instead.
    static CGameEconomyManager& coins() { return GameEconomyInfo::sharedEconomyinfo().coins(); }

    // The advance lets the popup finish arriving before a test works out where its buttons are. A
    // centre taken during the slide could miss the button by the time of the tap.
    void show(const engine::NodePtr& popup) {
        engine::director::runningScene().addChild(popup);
        advance(1);
    }

    // GoogleTest builds a new fixture for each test, so the count starts at zero without a reset.
    int closes = 0;
};

// The day count is an index from zero while the panels are numbered from one. Day 2 therefore pays
// rows[2] and is drawn in panel_3, with panel_1 already collected and panel_4 still to come.
TEST_F(HubPopupsTest, TheDailyRewardPaysTheDayOnce) {
    const auto& rows = DataManager::sharedDataManager().getDailyRewardDataMgrVector();
    ASSERT_GE(rows.size(), 5u);
    MenuDataManager::sharedInstance().setDayCount(2);
    const DailyRewardStruct& today = rows[2];
    // The account follows the currency of the day's row, which need not be coins. It starts at
    // zero so that the balance afterwards is exactly what was paid.
    CGameEconomyManager& account = *GameEconomyInfo::sharedEconomyinfo().getEconomyInstance(today.currency);
    account.setCurrencyValue(0);

    auto calendar = DailyRewardLayer::create();
    show(calendar);
    shoot("daily_reward");
    EXPECT_EQ(ownProblems(), std::vector<std::string>{});
    const auto panel = calendar->children().front()->find("panel_3");
    EXPECT_TRUE(calendar->children().front()->find("panel_1")->child("collected_img")->isVisible());
    EXPECT_FALSE(calendar->children().front()->find("panel_4")->child("collected_img")->isVisible());
    const auto button = panel->child("collect_btn");
    ASSERT_TRUE(button->isVisible());
    // The point is worked out once, while the button is in place, and used for both taps. The
    // second tap then lands where a hurried player's would, whatever has become of the button
    // since.
    const engine::Vec2 at = centreOf(*button);

    tap(at);
    EXPECT_EQ(account.getCurrencyValue(), today.amount);
    tap(at);
    runtime->backKey();
    advance(1);
    EXPECT_EQ(account.getCurrencyValue(), today.amount) << "a second tap or the back key pays nothing more";
    EXPECT_EQ(calendar->parent(), nullptr) << "the calendar has closed";
}

// The first pass presses the button before the back key, the second uses the back key alone. Both
// ways must pay the same sum, because closing the popup by either one collects the reward.
TEST_F(HubPopupsTest, TheLogInRewardPaysTenThousandOnceEvenWithTheBackKeyDuringTheSlide) {
    for (const bool withButton : {true, false}) {
        // Both values have to be set again in each pass: the first one leaves the state at
        // kSocialRewardGiven and the account full, so the second would otherwise have nothing due
        // and a wrong starting balance.
        MenuDataManager::sharedInstance().setFBRewardState(kSocialRewardDue);
        coins().setCurrencyValue(0);
        auto reward = FBRewardLayer::create();
        show(reward);
        shoot("login_reward");
        EXPECT_EQ(ownProblems(), std::vector<std::string>{});
        if (withButton) {
            tap(centreOf(*reward->children().front()->find("play_btn")));
        }
        // The two back keys are one update apart, so the second comes while the popup is still on
        // its way out. If a closing popup accepted it, the balance would be twice
        // kSocialRewardCoins.
        runtime->backKey();
        advance(engine::kUpdateSeconds);
        runtime->backKey();
        advance(1);
        EXPECT_EQ(coins().getCurrencyValue(), MenuDataManager::kSocialRewardCoins)
            << "button first: " << withButton;
        EXPECT_EQ(MenuDataManager::sharedInstance().getFBRewardState(), kSocialRewardGiven);
        EXPECT_EQ(reward->parent(), nullptr);
    }
}

// One button has two outcomes, chosen by the relay's connection code. Without a connection the tap
// itself closes the game; with one, the tap only starts the disconnection, and the close follows
// when the removal notice arrives.
TEST_F(HubPopupsTest, QuittingFromTheHubClosesTheGame) {
    GameSession::sharedInstance().sceneState = SceneState::Hub;
    RelayManager& relay = RelayManager::sharedInstance();

    // With no live connection it closes at once.
    relay.setCurrentConnectionCode(Relay::Result::kUnableToConnect);
    auto exit = ExitLayer::create();
    exit->Loading({560, 60}, MenuState::ExitConfirmation);
    show(exit);
    shoot("exit_hub");
    EXPECT_EQ(ownProblems(), std::vector<std::string>{});
    const auto panel = exit->children().front()->find("rootpanel");
    // The extra text leav_test belongs to leaving a match, so it stays hidden here; the match test
    // below expects it to be shown.
    EXPECT_FALSE(panel->child("leav_test")->isVisible());
    EXPECT_EQ(panel->child<engine::Label>("label")->text(), "Exit");
    tap(centreOf(*panel->child("yes_button_0")));
    EXPECT_EQ(closes, 1);
    exit->removeFromParent(); // a phone would have closed the game
    advance(0.1f);

    // With one it waits for the disconnection, which the overlay announces.
    relay.setCurrentConnectionCode(Relay::Result::kSuccess);
    auto waiting = ExitLayer::create();
    waiting->Loading({560, 60}, MenuState::ExitConfirmation);
    show(waiting);
    const auto waitingPanel = waiting->children().front()->find("rootpanel");
    tap(centreOf(*waitingPanel->child("yes_button_0")));
    // Still the one close of the first half: the tap has asked for the disconnection and nothing
    // more.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(waitingPanel->child<engine::Label>("label_0_0")->text(), "Disconnecting...");
    // The test posts the notice itself, in place of a finished disconnection. The count is read
    // with no advance in between, so the popup has to close the game while the notice is being
    // delivered.
    engine::notifications::post(notification::kRemoveLayer);
    EXPECT_EQ(closes, 2);
}

// The back key must also put the menu state back to Hub, since opening the confirmation moved it
// away. In the match half the session's current UID selects the theme, and the widgets of each
// theme share its number as a suffix.
TEST_F(HubPopupsTest, CancelOrBackKeyKeepTheGameAndInAMatchTheGroundsThemeIsUsed) {
    GameSession& session = GameSession::sharedInstance();
    session.sceneState = SceneState::Hub;
    auto exit = ExitLayer::create();
    exit->Loading({560, 60}, MenuState::ExitConfirmation);
    show(exit);
    runtime->backKey();
    advance(1);
    EXPECT_EQ(exit->parent(), nullptr);
    EXPECT_EQ(MenuDataManager::sharedInstance().getCurrentState(), MenuState::Hub);
    EXPECT_EQ(closes, 0);

    session.sceneState = SceneState::Match;
    session.setCurrentUID(2);
    auto leave = ExitLayer::create();
    leave->Loading({640, 480}, MenuState::LeaveConfirmation);
    show(leave);
    shoot("exit_match_theme_2");
    const auto panel = leave->children().front()->find("rootpanel");
    EXPECT_EQ(panel->child<engine::Label>("label")->text(), "Leave");
    EXPECT_TRUE(panel->child("leav_test")->isVisible());
    // Four themes with three widgets each lie on top of one another in the layout. Visibility and
    // touch are checked separately, because a hidden button that still took touches could swallow
    // the tap meant for the one on show.
    for (int variant = 0; variant < 4; ++variant) {
        for (const char* prefix : {"img_", "yes_button_", "cancel_button_"}) {
            const auto widget = panel->child<engine::Widget>(prefix + std::to_string(variant));
            EXPECT_EQ(widget->isVisible(), variant == 2) << prefix << variant;
            EXPECT_EQ(widget->isTouchable(), variant == 2) << prefix << variant;
        }
    }
    tap(centreOf(*panel->child("cancel_button_2")));
    advance(1);
    EXPECT_EQ(leave->parent(), nullptr);
    // The session is shared by the whole program, and other tests here tap the buttons with the
    // suffix 0, so the theme has to go back.
    session.setCurrentUID(0);
}

// The tournament's leave confirmation borrows this layout and shows its hidden backdrop, which was missing.
TEST_F(HubPopupsTest, TheExitLayoutHoldsTheBackdropThatTheTournamentShows) {
    const engine::WidgetPtr layout = engine::loadLayout("exit screen.ExportJson");
    ASSERT_TRUE(layout);
    // findOrNull is used so that a missing backdrop fails the assertion by name, before the next
    // line goes through the pointer.
    const auto backdrop = layout->findOrNull("Panel_225_0");
    ASSERT_TRUE(backdrop);
    EXPECT_FALSE(backdrop->isVisible());
    EXPECT_TRUE(layout->findOrNull("rootpanel"));
    EXPECT_EQ(engine::takeProblems(), std::vector<std::string>{});
}

// The streak and the leaving flag are checked before the clock moves, so both must change in the
// tap itself. The change of scene may take up to the second that follows, and the game must not be
// closed on the way.
TEST_F(HubPopupsTest, LeavingAMatchReturnsToTheHubAndEndsTheStreak) {
    GameSession& session = GameSession::sharedInstance();
    session.sceneState = SceneState::Match;
    session.gameMode = GameMode::RandomPlayer;
    // Cleared first, so that the true found after the tap can only come from this popup and not
    // from earlier use of the shared session.
    session.setisLeavingRoom(false);
    UserProfile::sharedInstance().winStreak = 4;
    auto leave = ExitLayer::create();
    leave->Loading({640, 480}, MenuState::LeaveConfirmation);
    show(leave);
    tap(centreOf(*leave->children().front()->find("rootpanel")->child("yes_button_0")));
    EXPECT_EQ(UserProfile::sharedInstance().winStreak, 0);
    EXPECT_TRUE(session.getisLeavingRoom());
    advance(1);
    EXPECT_NE(engine::director::runningScene().childByTag(node_tag::kHub), nullptr);
    EXPECT_EQ(closes, 0);
}

// Five kinds of unlock share four panels: a room and a tournament opened by coins both use
// "random". For each kind exactly one panel may be visible.
TEST_F(HubPopupsTest, TheUnlockNoticesShowTheirPanelAndToastWhenQueued) {
    struct Case {
        Unlock kind;
        const char* panel;
    };
    for (const Case& each : {Case{Unlock::Buddies, "buddy"}, Case{Unlock::SocialPlay, "facebook"},
                             Case{Unlock::RoomByCoins, "random"}, Case{Unlock::RoomByRuns, "runs"},
                             Case{Unlock::TournamentByCoins, "random"}}) {
        // Emptied in each pass, so the expected count of one belongs to this notice. Loading
        // raises the toast, before the notice has been added to any scene.
        toasts.clear();
        auto notice = UnLockedFeaturedLayer::create();
        notice->Loading(each.kind, 1);
        EXPECT_EQ(toasts.size(), 1u) << "the toast comes when it is queued";
        const auto root = notice->children().front()->find("rootpanel");
        for (const char* name : {"buddy", "facebook", "random", "runs"}) {
            // The name is turned into a std::string because comparing two const char pointers
            // would compare addresses, not letters.
            EXPECT_EQ(root->child(name)->isVisible(), std::string(name) == each.panel) << name;
        }
        if (each.kind == Unlock::RoomByRuns) {
            show(notice);
            shoot("unlocked_room_by_runs");
            EXPECT_NE(root->child("runs")->child<engine::Label>("text_0")->text().find("to unlock "),
                      std::string::npos);
        }
    }
    EXPECT_EQ(ownProblems(), std::vector<std::string>{});
}

TEST_F(HubPopupsTest, TheRatingPromptRecordsTheRatingAndTheUpdatePromptNeverCloses) {
    // The handler below holds a reference to this local, so nothing may request an update once the
    // test body has returned.
    int updates = 0;
    engine::java::define("com/brelmomobile/parse/ParseHelper", "updateToLatestVersion", "()V",
                         [&updates](const engine::ValueList&) {
                             ++updates;
                             return engine::Value();
                         });
    MenuDataManager::sharedInstance().rated = 0;
    auto rating = RatingLayer::create();
    show(rating);
    shoot("rating");
    tap(centreOf(*rating->children().front()->find("update_btn")));
    advance(1);
    EXPECT_EQ(MenuDataManager::sharedInstance().rated, 1);
    EXPECT_EQ(rating->parent(), nullptr);

    // The pack offers version 2.1 against a local 1.0. The label checked below takes the offered
    // number, and its text ends in a space that the comparison includes.
    ParseManager::sharedInstance().loadVersionData(
        R"({"AppVersion":[{"APP_VERSION":"2.1","APP_VERSION_LOCAL":"1.0"}]})");
    auto update = UpDateNowLayer::create();
    show(update);
    shoot("update");
    EXPECT_EQ(update->children().front()->find<engine::Label>("versionnumber")->text(), "V 2.1 ");
    // Unlike the reward popups, this one stays up and goes on working: two taps on the same point
    // make two requests, and neither they nor the back key may take it off the scene.
    const engine::Vec2 button = centreOf(*update->children().front()->find("update_btn"));
    tap(button);
    tap(button);
    runtime->backKey();
    advance(1);
    EXPECT_EQ(updates, 2) << "one request a press";
    EXPECT_NE(update->parent(), nullptr) << "nothing closes it";
    EXPECT_EQ(ownProblems(), std::vector<std::string>{});
}

// Follows the queue from start to end. Both notices are queued when the hub opens, one is shown,
// and closing it brings up the next until the queue is empty.
TEST_F(HubPopupsTest, TheHubShowsItsWaitingNoticesOneAfterAnother) {
    prepareQuietHub();
    GameSession& session = GameSession::sharedInstance();
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    // No notice has been announced yet, and a day has passed, but the calendar has nothing left to pay.
    menu.announcedNotices.clear();
    menu.setDayCount(4);
    // The saved time is set back by 2 x 86400 = 172800 seconds, two whole days, so it is the day
    // count of 4 and not the date that keeps the calendar away.
    menu.setDailysavedTime(MenuDataManager::getCurrentTimeTicks() - 2 * 86400);
    UserProfile::sharedInstance().matchesPlayed = 4;

    engine::director::replaceScene(GameRoomLayer::scene());
    advance(2);
    auto hub = engine::director::runningScene().childByTag<GameRoomLayer>(node_tag::kHub);
    ASSERT_TRUE(hub);
    // Finds the notice now on show. One that is closing can still be a child of the hub while it
    // slides away, and without the isClosing check it would be taken for the next one.
    const auto shownNotice = [&hub]() -> std::shared_ptr<UnLockedFeaturedLayer> {
        for (const engine::NodePtr& child : hub->children()) {
            if (auto notice = std::dynamic_pointer_cast<UnLockedFeaturedLayer>(child);
                notice && !notice->isClosing()) {
                return notice;
            }
        }
        return nullptr;
    };
    auto first = shownNotice();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->kind(), Unlock::Buddies);
    // The notice on show has already left the queue, so one of the two remains. Both toasts are
    // there all the same, because they come on queueing and not on showing.
    EXPECT_EQ(session.pendingPopups.size(), 1u) << "the social-play notice waits its turn";
    EXPECT_EQ(toasts, (std::vector<std::string>{"Buddy Unlocked !", "Facebook unlocked!"}));
    shoot("hub_notice_buddies");

    tap(centreOf(*first->children().front()->find("back")));
    advance(2);
    auto second = shownNotice();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->kind(), Unlock::SocialPlay);
    tap(centreOf(*second->children().front()->find("back")));
    advance(2);
    EXPECT_EQ(shownNotice(), nullptr);
    EXPECT_TRUE(session.pendingPopups.empty()) << "no calendar is queued on day " << menu.getDayCount();
    // An empty queue alone would not prove it, since a calendar already on show would have left
    // the queue; the hub's children are searched as well.
    for (const engine::NodePtr& child : hub->children()) {
        EXPECT_EQ(std::dynamic_pointer_cast<DailyRewardLayer>(child), nullptr);
    }
    EXPECT_EQ(menu.announcedNotices, (IntList{1, 2})) << "each is announced once";
}

// Three session reports go to the same hub in turn. The first two must leave it running with
// testimg hidden; only the third may show testimg and change the scene.
TEST_F(HubPopupsTest, OnlyARealLogOutOrAnInGameLogInLeavesForTheStartUp) {
    using social::facebook::Session;
    prepareQuietHub();
    GameSession& session = GameSession::sharedInstance();
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    RelayManager::sharedInstance().setCurrentConnectionCode(Relay::Result::kUnableToConnect);
    engine::director::replaceScene(GameRoomLayer::scene());
    advance(2);
    auto hub = engine::director::runningScene().childByTag<GameRoomLayer>(node_tag::kHub);
    ASSERT_TRUE(hub);
    const auto testimg = hub->layout()->child("testimg");

    // A share opens the session without the log-in flag: an "opening" report is no log-out.
    menu.setActionFBLogin(false);
    // Setting the session's state does not by itself stand for a report here, so the test calls
    // the hub's handler by hand after each change.
    Session::initActiveSession(Session::State::OPENING, "app", {});
    hub->onSessionStateChanged();
    advance(0.5f);
    EXPECT_FALSE(testimg->isVisible());
    // Comparing with the hub kept from the start also catches a hub that was left and built anew,
    // which a check for null would let through.
    EXPECT_EQ(engine::director::runningScene().childByTag(node_tag::kHub), hub);

    // A failed log-in offers the log-in-failed popup and leaves the hub usable.
    Session::initActiveSession(Session::State::CLOSED_LOGIN_FAILED, "app", {});
    hub->onSessionStateChanged();
    advance(0.5f);
    EXPECT_FALSE(testimg->isVisible());
    EXPECT_EQ(engine::director::runningScene().childByTag(node_tag::kHub), hub);

    // A log-in from the game saves first, and with the service down it does not wait for a disconnection.
    GameDataUtil::sharedInstance().saveGateOpen = true;
    EXPECT_FALSE(std::filesystem::exists(engine::files::writablePath() + save_file::kMain));
    menu.setActionFBLogin(true);
    session.setFBUser(false);
    Session::initActiveSession(Session::State::OPENED, "app", {});
    hub->onSessionStateChanged();
    EXPECT_TRUE(testimg->isVisible()) << "the forced loading view";
    advance(1);
    EXPECT_TRUE(std::filesystem::exists(engine::files::writablePath() + save_file::kMain));
    EXPECT_TRUE(menu.getCalledFromInGame());
    EXPECT_EQ(engine::director::runningScene().childByTag(node_tag::kHub), nullptr)
        << "the start-up screen runs";
    // The gate and the in-game flag live in shared objects and would carry over into later tests.
    GameDataUtil::sharedInstance().saveGateOpen = false;
    menu.setCalledFromInGame(false);
}

// Six items fill the upper row with four and leave two for the lower. Item n gets n + 2 sessions,
// so item 0 has 2, the figure read back after the redraw.
TEST_F(HubPopupsTest, ActiveItemsFillTwoRowsAndAWatchedVideoPays) {
    GameSession& session = GameSession::sharedInstance();
    session.resetSelectedPlayersList();
    session.resetTeamData();
    session.squadLoaded = true;
    session.inventory.clear();
    session.rewardInventory.clear();
    for (int item = 0; item < 6; ++item) {
        session.addItemToInventory(kMatchItemCategory, item, item + 2, kMatchItemSlot);
    }
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    menu.setIsFirstLauch(1);
    // Both notices count as announced and the daily time is set to now, so no popup covers the hub
    // while its rows and hints are checked.
    menu.announcedNotices = {1, 2};
    menu.setDailysavedTime(MenuDataManager::getCurrentTimeTicks());
    UserProfile::sharedInstance().matchesPlayed = 1;
    engine::director::replaceScene(GameRoomLayer::scene());
    advance(2);
    auto hub = engine::director::runningScene().childByTag<GameRoomLayer>(node_tag::kHub);
    ASSERT_TRUE(hub);
    shoot("hub_items_and_hints");

    // Counts direct children only. The rows mark an item with the tag 123 and its remaining
    // sessions with 124, so equal counts mean that each item has its label.
    const auto countTagged = [](const engine::Node& row, int tag) {
        int count = 0;
        for (const engine::NodePtr& child : row.children()) {
            count += child->tag() == tag ? 1 : 0;
        }
        return count;
    };
    const auto upper = hub->layout()->find("row_up");
    const auto lower = hub->layout()->find("row_down");
    EXPECT_EQ(countTagged(*upper, 123), 4);
    EXPECT_EQ(countTagged(*lower, 123), 2);
    EXPECT_EQ(countTagged(*upper, 124), 4) << "each item shows its sessions left";
    hub->displayShopItems();
    EXPECT_EQ(countTagged(*upper, 123), 4) << "a redraw replaces the last one";
    // The arguments run item, slot, category here, while addItemToInventory takes category, item,
    // sessions, slot.
    EXPECT_EQ(session.getItemActiveSession(0, kMatchItemSlot, kMatchItemCategory), 2)
        << "reading spends nothing";
    EXPECT_FALSE(hub->layout()->find("shop_btn")->child("bg")->isVisible()) << "no reward waits";

    EXPECT_FALSE(hub->layout()->find<engine::Widget>("trophy_btn")->isTouchable())
        << "inert outside tournament mode";
    // A new player is shown where to tap.
    EXPECT_TRUE(hub->layout()->find("gameselection")->child("hand")->isVisible());

    const int before = coins().getCurrencyValue();
    // The payout is read from the second row of the reward table, so a change in the pack's
    // figures does not break the test; at() throws if the row is absent.
    const int payout = CRewardDataManager::sharedDataManager().getRewardDataMgrVector().at(1).coins;
    hub->onAddResponse(false);
    advance(1);
    EXPECT_EQ(coins().getCurrencyValue(), before) << "a dismissed video pays nothing";
    hub->onAddResponse(true);
    // The coins come with a delay: nothing after 0.4 seconds, the full payout by 0.6. Checking
    // both sides shows that the payment is neither immediate nor lost.
    advance(0.4f);
    EXPECT_EQ(coins().getCurrencyValue(), before);
    advance(0.2f);
    EXPECT_EQ(coins().getCurrencyValue(), before + payout);
    session.inventory.clear();
}

} // namespace
