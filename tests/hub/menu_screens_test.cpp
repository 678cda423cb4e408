// The free-coins, settings and credits screens, opened from the hub by real touches in a runtime with no
// window.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backend/screens/phone_number_layer.h"
#include "backend/social/facebook.h"
#include "backend/social/session.h"
#include "core/bridges/ads.h"
#include "core/constants/node_tags.h"
#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/tables/table_managers.h"
#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/files.h"
#include "engine/java.h"
#include "engine/notifications.h"
#include "engine/runtime.h"
#include "engine/scroll_view.h"
#include "engine/ui.h"
#include "hub/free_coins/free_coin_layer.h"
#include "hub/hub_fixture.h"
#include "hub/popups/exit_layer.h"
#include "hub/profile/tshirt_selection_layer.h"
#include "hub/room/game_room_layer.h"
#include "hub/settings/about_layer.h"
#include "hub/settings/settings_layer.h"
#include "multiplayer/relay_manager.h"
#include "tutorial/controls_select_layer.h"
#include "tutorial/tutorial_layer.h"

namespace {

using social::facebook::Session;

// Returns the first direct child of type T, or null. It does not look deeper, so a screen added to
// the scene is not found from the hub; where either place will do, the tests ask both.
template <class T>
std::shared_ptr<T> childOfType(const engine::Node& parent) {
    for (const engine::NodePtr& child : parent.children()) {
        if (auto found = std::dynamic_pointer_cast<T>(child)) {
            return found;
        }
    }
    return nullptr;
}

// The same search as a plain yes or no, in a form that the table of function pointers further down
// can hold.
template <class T>
bool holds(const engine::Node& parent) {
    return childOfType<T>(parent) != nullptr;
}

// The phone's log-in and video calls only count here. The tests play the phone's part afterwards,
// calling onVideoDismissed() or setting the session's state themselves, so they decide when an
// answer comes.
class MenuScreensTest : public HubFixture {
protected:
    MenuScreensTest() : HubFixture("menus") { preparePhone(); }
    // The phone's calls count into members of this fixture.
    ~MenuScreensTest() override { runtime.reset(); }

    // As the game comes back after it was closed.
    void start() {
        // The phone's methods are defined again after the relaunch, so that the new run counts
        // like the first. The counters themselves go on from where they were.
        relaunch();
        preparePhone();
    }

    // A phone with a video to show and a social log-in that the test counts.
    void preparePhone() {
        engine::java::define("com/util/POKKTVideoHelper", "isVedioADAvailable", "()Z",
                             [](const engine::ValueList&) { return engine::Value(true); });
        engine::java::define("com/util/POKKTVideoHelper", "playVideoAd", "()V",
                             [this](const engine::ValueList&) {
                                 ++videos;
                                 return engine::Value();
                             });
        engine::java::define("com/social/facebook/Session", "open", "(Z[Ljava/lang/String;II)V",
                             [this](const engine::ValueList&) {
                                 ++opens;
                                 return engine::Value();
                             });
        // The phone closes the session and tells the game, as the social package's facade does.
        engine::java::define("com/social/facebook/Session", "close", "()V", [](const engine::ValueList&) {
            // The state changes before the notification goes out, so a listener that asks the
            // session finds it closed already.
            Session::getActiveSession()->updateState(Session::State::CLOSED, {});
            engine::notifications::post(social::facebook::FacebookLoginStatusChangedNotification);
            return engine::Value();
        });
    }

    // Hides the fixture's openHub() and ends by calling it. The match count and the relay's failed
    // connection are set first, so that the hub is built with them in place.
    std::shared_ptr<GameRoomLayer> openHub() {
        prepareQuietHub();
        UserProfile::sharedInstance().matchesPlayed = 3;
        RelayManager::sharedInstance().setCurrentConnectionCode(Relay::Result::kUnableToConnect);
        return HubFixture::openHub();
    }
    // Null when the tap put no settings among the hub's own children, so callers check the result.
    // Settings that hang on the scene, as after the credits, have to be looked up by type instead.
    std::shared_ptr<SettingsLayer> openSettings(GameRoomLayer& hub) {
        tap(*hub.layout()->find("settingsBtn"));
        advance(1);
        return hub.childByTag<SettingsLayer>(node_tag::kSettings);
    }
    // What went missing of these screens' own layouts.
    static std::vector<std::string> ownProblems() {
        std::vector<std::string> own;
        for (const std::string& problem : engine::takeProblems()) {
            for (const char* mine : {"free coin", "settingScreen", "about_screen"}) {
                if (problem.find(mine) != std::string::npos) {
                    own.push_back(problem);
                    // One match is enough: without the break, a problem that names two of these
                    // layouts would be listed twice.
                    break;
                }
            }
        }
        return own;
    }
    static engine::NodePtr rootPanelOf(const engine::Node& screen) {
        for (const engine::NodePtr& child : screen.children()) {
            if (auto panel = child->findOrNull("rootpanel")) {
                return panel;
            }
        }
        return nullptr;
    }
    static int coins() { return GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue(); }

    int videos = 0;
    int opens = 0;
};

TEST(FreeCoinRules, CountdownBarAndInvitation) {
    // Minutes are the largest unit, so a whole hour reads 60m 0s; 61 s is one minute and one
    // second.
    EXPECT_EQ(free_coins::countdownText(61), " Collect in 1m 1s");
    EXPECT_EQ(free_coins::countdownText(3600), " Collect in 60m 0s");
    // The share of the hour gone by, with a started percent counted as whole: at 3599 one second
    // of 3600 is 0.03 percent and gives 1, while at 36 it is 3564 of 3600, exactly 99.
    for (const auto& [seconds, percent] :
         std::vector<std::pair<int, int>>{{3600, 0}, {3599, 1}, {36, 99}, {0, 100}}) {
        EXPECT_EQ(free_coins::bonusPercent(seconds), percent) << seconds;
    }
    // The first argument is the host of the shop link, the second its referrer. Only the link is
    // searched for, so the words around it may change.
    const std::string text = free_coins::invitationText("store.test", "obj42");
    EXPECT_NE(text.find("https://store.test/store/apps/details?id=com.brelmomobile.cricket&referrer=obj42"),
              std::string::npos);
}

// The coins are checked as running totals: 99,999,000, then plus the bonus, then plus one video. A
// payment made twice, or after the close, shows up in the next total.
TEST_F(MenuScreensTest, FreeCoinsPayOnceAndAnEarlyCloseCancelsTheVideo) {
    auto hub = openHub();
    ASSERT_TRUE(hub);
    GameEconomyInfo::sharedEconomyinfo().coins().setCurrencyValue(99'999'000);
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    menu.bonusCountdown = 0;
    const int bonus = CRewardDataManager::sharedDataManager().coinsFor(Reward::HourlyBonus);
    const int video = CRewardDataManager::sharedDataManager().coinsFor(Reward::Video);
    // With a reward of 0 a total could not tell one payment from two or from none.
    ASSERT_GT(bonus, 0);
    ASSERT_GT(video, 0);

    const auto opener = hub->layout()->find("freeCoinBtn");
    tap(*opener);
    advance(1.2f);
    auto screen = childOfType<FreeCoinLayer>(*hub);
    ASSERT_TRUE(screen);
    shoot("free_coins_due");
    const auto rootPanel = rootPanelOf(*screen);
    ASSERT_TRUE(rootPanel);
    const auto bonusButton = rootPanel->child<engine::Widget>("freecoinBtn");
    EXPECT_EQ(screen->labelMode(), free_coins::BonusLabel::Collectable);
    EXPECT_FALSE(bonusButton->isVisible()) << "the collect art shows through";

    // The hidden button still takes the tap that collects, once.
    tap(*bonusButton);
    // The tap pays and also winds the countdown up to kBonusPeriod. With the countdown running,
    // the second tap leaves the coins as they are.
    EXPECT_EQ(coins(), 99'999'000 + bonus);
    EXPECT_EQ(menu.bonusCountdown, MenuDataManager::kBonusPeriod);
    tap(*bonusButton);
    EXPECT_EQ(coins(), 99'999'000 + bonus);
    EXPECT_TRUE(bonusButton->isVisible());
    EXPECT_EQ(bonusButton->child<engine::Label>("collectlabel")->text(), " Collect in 60m 0s");
    advance(1.3f);
    shoot("free_coins_countdown");

    // A watched video pays one second after the card is dismissed, and the button waits for another video.
    const auto videoButton = rootPanel->child<engine::Widget>("videoBtn");
    // Payment is timed from the dismissal, not from this tap: nothing yet at 0.9 s, paid by 1.1 s.
    tap(*videoButton);
    EXPECT_EQ(videos, 1);
    POKKTVideoHelper::onVideoDismissed();
    advance(0.9f);
    EXPECT_EQ(coins(), 99'999'000 + bonus);
    advance(0.2f);
    EXPECT_EQ(coins(), 99'999'000 + bonus + video);
    EXPECT_FALSE(videoButton->isTouchable());
    EXPECT_EQ(videoButton->child<engine::Label>("packname")->text(), "No video available");
    tap(*videoButton);
    EXPECT_EQ(videos, 1);

    // Closed within the second, the screen leaves the next video unpaid.
    screen->OnPokktVideoAvailable();
    tap(*videoButton);
    EXPECT_EQ(videos, 2);
    POKKTVideoHelper::onVideoDismissed();
    advance(0.5f);
    runtime->backKey();
    // The key came 0.5 s after the dismissal, and these 2 s run well past the moment of payment.
    // The test still holds the closed screen, so its destructor has not run: the closing itself
    // has to cancel the payment and clear the ad listener.
    advance(2);
    EXPECT_EQ(coins(), 99'999'000 + bonus + video);
    EXPECT_EQ(POKKTVideoHelper::getAdListener(), nullptr);
    EXPECT_EQ(childOfType<FreeCoinLayer>(*hub), nullptr);
    EXPECT_EQ(childOfType<ExitLayer>(*hub), nullptr) << "the key closed only the screen in front";

    // The hub opens it again, and its own button closes it.
    tap(*opener);
    advance(1.2f);
    screen = childOfType<FreeCoinLayer>(*hub);
    ASSERT_TRUE(screen);
    for (const engine::NodePtr& child : screen->children()) {
        if (auto back = child->findOrNull("back Button")) {
            tap(*back);
        }
    }
    advance(1.5f);
    EXPECT_EQ(childOfType<FreeCoinLayer>(*hub), nullptr);
    EXPECT_EQ(ownProblems(), std::vector<std::string>{});
}

TEST_F(MenuScreensTest, TheSoundSettingSurvivesARestart) {
    // Both go on first because the button is a switch for the two together: the tap below has to
    // start from on to end at off.
    MediaPlayer::sharedInstance().setSoundEnabled(true);
    MediaPlayer::sharedInstance().setMusicEnabled(true);
    auto hub = openHub();
    ASSERT_TRUE(hub);
    auto settings = openSettings(*hub);
    ASSERT_TRUE(settings);
    shoot("settings");
    auto sound = rootPanelOf(*settings)->child("soundBtn");
    EXPECT_TRUE(sound->child("soundon")->isVisible());
    tap(*sound);
    EXPECT_FALSE(MediaPlayer::sharedInstance().isSoundEnabled());
    EXPECT_FALSE(MediaPlayer::sharedInstance().isMusicEnabled());
    EXPECT_TRUE(sound->child("soundoff")->isVisible());
    EXPECT_FALSE(sound->child("soundon")->isVisible());

    // Closed by the back key, the settings leave the hub and its buttons as they were.
    MenuDataManager::sharedInstance().setIsSecondLayerAdded(true);
    runtime->backKey();
    advance(1);
    EXPECT_EQ(hub->childByTag(node_tag::kSettings), nullptr);
    // The flag was set by hand before the key, so false here means that the closing cleared it.
    EXPECT_FALSE(MenuDataManager::sharedInstance().getIsSecondLayerAdded());

    // The held nodes are let go before the runtime, so that none of them outlives it.
    hub.reset();
    sound.reset();
    settings.reset();
    runtime.reset();
    start();
    // Asked before a hub or settings screen is up: the saved choice has to be in force from the
    // start, not just once the settings are opened.
    EXPECT_FALSE(MediaPlayer::sharedInstance().isSoundEnabled());
    hub = openHub();
    ASSERT_TRUE(hub);
    settings = openSettings(*hub);
    ASSERT_TRUE(settings);
    sound = rootPanelOf(*settings)->child("soundBtn");
    EXPECT_TRUE(sound->child("soundoff")->isVisible());
    tap(*sound);
    EXPECT_TRUE(MediaPlayer::sharedInstance().isSoundEnabled());
    EXPECT_TRUE(MediaPlayer::sharedInstance().isMusicEnabled());

    // Its own button closes it too.
    tap(*rootPanelOf(*settings)->child("back Button"));
    advance(1);
    EXPECT_EQ(hub->childByTag(node_tag::kSettings), nullptr);
    EXPECT_NE(openSettings(*hub), nullptr) << "the hub still opens it";
    EXPECT_EQ(ownProblems(), std::vector<std::string>{});
}

TEST_F(MenuScreensTest, LogInAndLogOutFromTheSettings) {
    GameSession& game = GameSession::sharedInstance();
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    // The session is created but not open, and is set up before the settings are opened, which
    // then offer the log-in and hide the log-out.
    Session::initActiveSession(Session::State::CREATED, "app", {});
    auto hub = openHub();
    ASSERT_TRUE(hub);
    auto settings = openSettings(*hub);
    ASSERT_TRUE(settings);
    auto login = rootPanelOf(*settings)->child<engine::Widget>("fb_loging");
    EXPECT_TRUE(login->isVisible());
    EXPECT_FALSE(rootPanelOf(*settings)->child("logout_btn")->isVisible());
    tap(*login);
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(menu.getActionFBLogin()) << "marked as a log-in, so no report of it erases the saves";
    // The phone has not answered yet. The button takes no touch meanwhile, so a second tap cannot
    // start another log-in.
    EXPECT_FALSE(login->isTouchable());
    runtime->backKey();
    advance(1);

    // With the session open, the log-out closes it and the start-up screen runs again.
    Session::initActiveSession(Session::State::OPENED, "app", {});
    // The user flag and the open session are both in place before the settings are opened afresh;
    // these then show the log-out instead of the log-in.
    game.setFBUser(true);
    settings = openSettings(*hub);
    ASSERT_TRUE(settings);
    auto logout = rootPanelOf(*settings)->child<engine::Widget>("logout_btn");
    EXPECT_TRUE(logout->isVisible());
    EXPECT_FALSE(rootPanelOf(*settings)->child("fb_loging")->isVisible());
    shoot("settings_logged_in");
    // The tap carries the whole log-out: the phone's close marks the session closed and posts the
    // change, and the flags are checked without a further wait. The hub has to be gone 2 s later.
    tap(*logout);
    EXPECT_FALSE(menu.getActionFBLogin());
    EXPECT_FALSE(game.getFBUser());
    EXPECT_TRUE(Session::getActiveSession()->isClosed());
    advance(2);
    EXPECT_EQ(engine::director::runningScene().childByTag(node_tag::kHub), nullptr)
        << "the start-up screen runs";
    EXPECT_TRUE(menu.getCalledFromInGame());
    // Taken back by hand, so that the mark does not stay set in the shared menu data.
    menu.setCalledFromInGame(false);
}

TEST_F(MenuScreensTest, TheCreditsScrollAndLeadBackToTheSettings) {
    auto hub = openHub();
    ASSERT_TRUE(hub);
    auto settings = openSettings(*hub);
    ASSERT_TRUE(settings);
    // Despite its name this button opens the credits; the tutorial has a button of its own,
    // "tutorial".
    tap(*rootPanelOf(*settings)->child("tutorial_0"));
    advance(1);
    auto about = childOfType<AboutLayer>(*hub);
    ASSERT_TRUE(about);
    EXPECT_TRUE(MenuDataManager::sharedInstance().getIsSecondLayerAdded());
    auto list = rootPanelOf(*about)->child<engine::ListView>("about_list");
    EXPECT_FLOAT_EQ(list->container().size().height, AboutLayer::kCreditsHeight);
    shoot("credits");
    // Noted once the screen has had its second to open. The 10 s that follow bring no touch, so a
    // different offset is the list's own doing.
    const float start = list->offset().y;
    advance(10);
    EXPECT_NE(list->offset().y, start) << "it scrolls by itself";
    shoot("credits_scrolled");

    runtime->backKey();
    advance(1.5f);
    EXPECT_EQ(childOfType<AboutLayer>(*hub), nullptr);
    // The fresh settings popup is pushed in over the whole scene.
    settings = childOfType<SettingsLayer>(engine::director::runningScene());
    ASSERT_TRUE(settings) << "a fresh settings popup";
    shoot("settings_again");
    runtime->backKey();
    advance(1.5f);
    EXPECT_EQ(childOfType<SettingsLayer>(engine::director::runningScene()), nullptr);
    // Looked for under both parents, since settings can hang on the scene as well as on the hub.
    EXPECT_EQ(childOfType<SettingsLayer>(*hub), nullptr);
    EXPECT_NE(openSettings(*hub), nullptr) << "the hub still opens it";
    EXPECT_EQ(ownProblems(), std::vector<std::string>{});
}

// Each hand-over removes the settings and puts its screen in their place.
TEST_F(MenuScreensTest, TheSettingsHandOverToTheirScreens) {
    // Pairs a settings button with the check for the screen it leads to, so a new hand-over needs
    // one more row and no new steps.
    struct Case {
        const char* button;
        bool (*shows)(const engine::Node& parent);
    };
    const std::vector<Case> cases = {
        {"edit_btn", holds<PhoneNumberLayer>},
        {"game_selection", holds<ControlsSelectLayer>},
        {"flagBtn", holds<TShirtSelectionLayer>},
        {"tutorial", holds<TutorialLayer>},
    };
    // Each pass opens the hub anew, as the pass before ended with another screen in front.
    for (const Case& each : cases) {
        auto hub = openHub();
        ASSERT_TRUE(hub);
        auto settings = openSettings(*hub);
        ASSERT_TRUE(settings) << each.button;
        tap(*rootPanelOf(*settings)->child(each.button));
        advance(1.5f);
        EXPECT_EQ(childOfType<SettingsLayer>(*hub), nullptr) << each.button;
        EXPECT_TRUE(each.shows(*hub) || each.shows(engine::director::runningScene())) << each.button;
        shoot(std::string("from_settings_") + each.button);
    }
    // Marks that the hand-overs leave in the shared data, checked once after all the passes. The
    // second is taken back below so that it does not stay set.
    EXPECT_EQ(MenuDataManager::sharedInstance().getcontrolsCalledFrom(), 1);
    EXPECT_TRUE(GameSession::sharedInstance().getFromSetting());
    GameSession::sharedInstance().setFromSetting(false);
    EXPECT_EQ(ownProblems(), std::vector<std::string>{});
}

// The control choice goes back to the settings, and closing those brings the hub's buttons back on screen;
// it once left the hub with every button pushed off it.
TEST_F(MenuScreensTest, TheControlChoiceLeadsBackThroughTheSettingsToTheHub) {
    auto hub = openHub();
    ASSERT_TRUE(hub);
    // Measured before the settings open: the place where the button must be again, within one unit
    // each way, after the whole round trip.
    const engine::Vec2 exitAt = centreOf(*hub->layout()->find("exitBtn"));
    auto settings = openSettings(*hub);
    ASSERT_TRUE(settings);
    tap(*rootPanelOf(*settings)->child("game_selection"));
    advance(1.5f);
    auto choice = childOfType<ControlsSelectLayer>(*hub);
    ASSERT_TRUE(choice);
    tap(*choice->find<engine::Node>("exit_btn"));
    advance(1.5f);
    // The test's own pointer keeps the layer alive, so the question is whether it still runs, not
    // whether it exists.
    EXPECT_FALSE(choice->isRunning());
    settings = childOfType<SettingsLayer>(*hub);
    // The settings may come back on the hub or on the scene, and the test accepts either.
    if (!settings) {
        settings = childOfType<SettingsLayer>(engine::director::runningScene());
    }
    ASSERT_TRUE(settings) << "the settings again";
    runtime->backKey();
    advance(1.5f);
    EXPECT_EQ(childOfType<SettingsLayer>(*hub), nullptr);
    const engine::Vec2 exitNow = centreOf(*hub->layout()->find("exitBtn"));
    EXPECT_NEAR(exitNow.x, exitAt.x, 1);
    EXPECT_NEAR(exitNow.y, exitAt.y, 1);
    EXPECT_EQ(ownProblems(), std::vector<std::string>{});
}

} // namespace
