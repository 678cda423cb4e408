/*
 * Turns the player's progress into waiting popups, hint hands and video pay, and a change of the
 * social session into a restart. showRatingScreen fills the pendingPopups queue in GameSession,
 * and DisplayUnlockedFeatureIDs moves one popup per call from there onto the hub. Delayed and
 * repeated work runs on the hub's own keyed timers. A log-in or log-out covers the hub with the
 * loading screen and keeps asking for the restart until it is granted.
 */
#include "hub/notices/hub_notices.h"

#include "backend/screens/login_failed_layer.h"
#include "backend/social/session.h"
#include "core/bridges/ads.h"
#include "core/bridges/kestro_helper.h"
#include "core/constants/node_tags.h"
#include "core/menu/menu_data_manager.h"
#include "core/menu/notice_rules.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "core/tables/table_managers.h"
#include "core/ui/social_restart.h"
#include "core/ui/widgets.h"
#include "core/util/visible_rect.h"
#include "engine/director.h"
#include "engine/settings.h"
#include "fmt/format.h"
#include "hub/popups/daily_reward_layer.h"
#include "hub/popups/fb_reward_layer.h"
#include "hub/popups/rating_layer.h"
#include "hub/popups/unlocked_featured_layer.h"
#include "hub/squad/team_layer.h"
#include "hub/startup/step_machine.h"
#include "multiplayer/relay_manager.h"
#include "tutorial/confirm_tutorial_layer.h"

using namespace engine;
using social::facebook::Session;

namespace hub_notices {
namespace {

// The keys of its timers.
constexpr char kVideoPayTimer[] = "videoPay";

constexpr float kHintBob = 20;
constexpr float kHintSeconds = 0.2f;
constexpr float kHandMargin = 20;
// The room's hint hand stands level with the room's Play button, where on a narrow phone it covers the card's
// edge rather than the card's figures.
constexpr float kRoomHandDrop = 140;
constexpr float kRewardDelay = 1;
constexpr float kVideoCheckSeconds = 1;
constexpr float kVideoPayDelay = 0.5f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kSpinSeconds = 1;
// A zero-based index, so the reward table needs at least two rows before a watched video pays
// anything.
constexpr int kVideoRewardRow = 1;
// Above every popup of the hub, whichever one the log-in was started from.
constexpr int kLoginFailedZOrder = 20;
constexpr char kSplashTimer[] = "toSplash";
constexpr char kVideoTimer[] = "videoCheck";
constexpr char kRewardTimer[] = "loginReward";

MenuDataManager& menu() {
    return MenuDataManager::sharedInstance();
}

bool contains(const IntList& list, Unlock feature) {
    return std::find(list.begin(), list.end(), static_cast<int>(feature)) != list.end();
}

Layer* uiLayer(const WidgetPtr& layout) {
    return layout ? dynamic_cast<Layer*>(layout->parent()) : nullptr;
}

// The settings popup, if one is open: the hub's own, or one that the credits or the controls handed back to,
// which a push puts on the scene itself.
NodePtr openSettings(const Node& hub) {
    if (NodePtr own = hub.childByTag(node_tag::kSettings)) {
        return own;
    }
    return director::runningScene().childByTag(node_tag::kSettings);
}

void setUiTouchable(const WidgetPtr& layout, bool touchable) {
    if (Layer* ui = uiLayer(layout)) {
        touchable ? ui->enableTouch() : ui->disableTouch();
    }
}

NodePtr panel(const WidgetPtr& layout, std::string_view name) {
    NodePtr found = layout ? layout->findOrNull(name) : nullptr;
    return found ? found : layout->child(name);
}

// The feature counts as announced from the moment it is queued, not when the player sees it.
// manageHandnAim, which showRatingScreen runs last, can therefore point at the buddies button
// while the notice is still up or waiting.
NodePtr queuedFeatureNotice(Unlock kind) {
    auto notice = UnLockedFeaturedLayer::create();
    notice->Loading(kind, -1);
    menu().announcedNotices.push_back(static_cast<int>(kind));
    return notice;
}

void stopHand(Node& hand) {
    hand.stopAllActions();
    hand.setVisible(false);
}

void disconnectAndMoveToSplash(CricketLayer& hub) {
    if (social_restart::disconnectAndMoveToSplash()) {
        hub.unschedule(kSplashTimer);
    }
}

} // namespace

// Collects the facts, lets planNotices choose the notices and their order, and appends a popup for
// each behind those already waiting. The popups are created here, but only the first in the queue
// is shown at the end.
void showRatingScreen(CricketLayer& hub, const WidgetPtr& layout) {
    MenuDataManager& state = menu();
    NoticeInputs inputs;
    inputs.matchesPlayed = UserProfile::sharedInstance().matchesPlayed;
    inputs.announced = state.announcedNotices;
    inputs.openSquad = state.getOpenMyTeam();
    inputs.dailyDue = state.updateDailyRewardTime();
    inputs.dayCount = state.getDayCount();
    inputs.calendarRows =
        static_cast<int>(DataManager::sharedDataManager().getDailyRewardDataMgrVector().size());
    inputs.ratingCheckPending = state.ratingCheckPending;
    inputs.tapControl = GameSession::sharedInstance().getPlayerControl() == BattingControl::Tap;
    inputs.tapLessonStatus = state.getbtnTutorialStatus();

    auto& pending = GameSession::sharedInstance().pendingPopups;
    for (const HubNotice notice : planNotices(inputs)) {
        switch (notice) {
            case HubNotice::BuddiesUnlocked: pending.push_back(queuedFeatureNotice(Unlock::Buddies)); break;
            case HubNotice::SocialPlayUnlocked:
                pending.push_back(queuedFeatureNotice(Unlock::SocialPlay));
                break;
            case HubNotice::Squad: {
                state.setOpenMyTeam(false);
                if (Layer* ui = uiLayer(layout)) {
                    ui->disableTouch();
                    ui->setVisible(false);
                }
                auto squad = TeamLayer::create();
                // Stored on the node because DisplayUnlockedFeatureIDs reads the z-order and tag
                // back from it when it adds the popup.
                squad->setZOrder(1);
                squad->setTag(node_tag::kSquad);
                pending.push_back(squad);
                break;
            }
            case HubNotice::DailyReward: pending.push_back(DailyRewardLayer::create()); break;
            case HubNotice::TapLessonOffer: {
                auto offer = ConfirmTutorialLayer::create();
                offer->Loading(0);
                pending.push_back(offer);
                break;
            }
            case HubNotice::Rating:
                pending.push_back(RatingLayer::create());
                state.hubSlideState = SlideState::EnteredFromRight;
                state.ratingCheckPending = false;
                break;
        }
    }
    DisplayUnlockedFeatureIDs(hub, layout);
    manageHandnAim(layout);
}

// Shows at most one popup per call: with three waiting, the first goes onto the hub and two stay
// queued. An empty queue leaves the touch state and the slide state as they are and just stops the
// timer.
void DisplayUnlockedFeatureIDs(CricketLayer& hub, const WidgetPtr& layout) {
    auto& pending = GameSession::sharedInstance().pendingPopups;
    if (!pending.empty()) {
        menu().hubSlideState = SlideState::EnteredFromRight;
        setUiTouchable(layout, false);
        NodePtr next = pending.front();
        pending.erase(pending.begin());
        hub.addChild(next, next->zOrder(), next->tag());
    }
    hub.unschedule(kNextNoticeTimer);
}

void viewTutorail(const WidgetPtr& layout) {
    const auto modePanel = panel(layout, "gameselection");
    const auto roomHand = panel(layout, "roompanel")->child("hand");
    // Places the hand by the screen's right edge: with an origin of 0, a width of 720 and a hand
    // 100 wide, x is 720 - 100 - 20 = 600.
    roomHand->setPosition(
        {VisibleRect::origin().x + VisibleRect::width() - roomHand->size().width - kHandMargin,
         VisibleRect::center().y - kRoomHandDrop});
    const auto modeHand = modePanel->child("hand");
    const auto friends = modePanel->child<Widget>("fbfriendbtn");
    friends->setVisible(true);
    // The limit itself still counts as new: the hands and the deselected look of the friends
    // button last through kSocialPlayAfterMatches matches and go with the next.
    if (UserProfile::sharedInstance().matchesPlayed <= kSocialPlayAfterMatches) {
        stopHand(*modeHand);
        modeHand->setVisible(true);
        bobForever(*modeHand, {0, kHintBob}, kHintSeconds);
        stopHand(*roomHand);
        roomHand->setVisible(true);
        bobForever(*roomHand, {kHintBob, 0}, kHintSeconds);
        friends->child("dselected_bg")->setVisible(true);
        friends->child("button")->setVisible(false);
    } else {
        stopHand(*modeHand);
        stopHand(*roomHand);
        friends->child("dselected_bg")->setVisible(false);
        setActive(*friends->child<Widget>("button"), true);
    }
}

// The buddies hand shows only between two events: the feature has been announced and the player
// has not yet tried it. It starts from hidden each time, so a feature tried since the last call
// loses its hand.
void manageHandnAim(const WidgetPtr& layout) {
    const auto buddyHand = panel(layout, "buddyBtn")->child("hand");
    stopHand(*buddyHand);
    if (NodePtr socialHand = panel(layout, "gameselection")->childOrNull("hand_fb")) {
        socialHand->setVisible(false);
    }
    const MenuDataManager& state = menu();
    if (contains(state.announcedNotices, Unlock::Buddies) &&
        !contains(state.triedFeatures, Unlock::Buddies)) {
        buddyHand->setVisible(true);
        bobForever(*buddyHand, {0, kHintBob}, kHintSeconds);
    }
}

// The state is checked here, so no timer starts without a reward, and again in showFBRewardScreen,
// because it may change during the second's wait.
void showFBReward(CricketLayer& hub) {
    if (menu().getFBRewardState() != kSocialRewardDue) {
        return;
    }
    hub.scheduleOnce(kRewardTimer, kRewardDelay, [&hub] { showFBRewardScreen(hub); });
}

void showFBRewardScreen(CricketLayer& hub) {
    if (menu().getFBRewardState() == kSocialRewardDue) {
        hub.addChild(FBRewardLayer::create());
    }
}

// Polls once a second and keeps the button dark and untouchable until a video is available. The
// first success stops the timer, so the button no longer follows the availability until this is
// called again, as onAddResponse does after a video.
void scheduleVedioAddCheck(CricketLayer& hub, const WidgetPtr& layout) {
    auto button = std::dynamic_pointer_cast<Widget>(panel(layout, "video_add_btn"));
    hub.schedule(kVideoTimer, kVideoCheckSeconds, [&hub, button] {
        const bool available = POKKTVideoHelper::getIsAdavailable();
        if (button) {
            button->setBright(available);
            button->setTouchable(available);
        }
        if (available) {
            hub.unschedule(kVideoTimer);
        }
    });
}

void onDelayEndedVedio(const WidgetPtr& layout) {
    const auto& rewards = CRewardDataManager::sharedDataManager().getRewardDataMgrVector();
    if (rewards.size() <= kVideoRewardRow) {
        return;
    }
    CGameEconomyManager& coins = GameEconomyInfo::sharedEconomyinfo().coins();
    coins.EarnCurrency(rewards[kVideoRewardRow].coins);
    auto label = panel(layout, "totalcoinlabel");
    if (auto text = std::dynamic_pointer_cast<Label>(label)) {
        text->setText(fmt::format("^{}", coins.getCurrencyValue()));
    }
    // The label may have a scale of its own, so it is kept for the last step. The four steps of
    // 0.3 seconds make a pulse of 1.2 seconds.
    const float scale = label->scale();
    label->runAction(sequence({scaleTo(kPulseSeconds, 1.2f), scaleTo(kPulseSeconds, 0.5f),
                               scaleTo(kPulseSeconds, 1.2f), scaleTo(kPulseSeconds, scale)}));
}

// Touch returns and the check for the next video starts whether or not this one was watched; only
// the coins depend on it. The payment waits half a second, and its timer holds the layout by
// shared pointer until then.
void onAddResponse(CricketLayer& hub, const WidgetPtr& layout, bool watched) {
    setUiTouchable(layout, true);
    if (watched) {
        hub.scheduleOnce(kVideoPayTimer, kVideoPayDelay, [layout] { onDelayEndedVedio(layout); });
    }
    scheduleVedioAddCheck(hub, layout);
}

void fbLogin() {
    social_restart::fbLogin();
}

// An open session during a log-in, or a closed one outside it, leads to the restart; a session
// closed during a log-in brings the failure popup instead. A session that opens with no log-in
// under way is just recorded in the settings.
void onSessionStateChanged(CricketLayer& hub, const WidgetPtr& layout) {
    const Session* session = Session::getActiveSession();
    if (!session) {
        return;
    }
    const bool open = session->isOpened();
    if (open) {
        settings::set(kSocialMarkKey, static_cast<int>(SocialMark::SessionOpened));
    }
    const bool loggingIn = menu().getActionFBLogin();
    // Only a real log-out reaches the start-up's clean-up, which erases the guest's saves: a report that the
    // session is opening, or that a log-in failed, is not one.
    const bool loggedOut = session->getState() == Session::State::CLOSED && !loggingIn;
    if ((open && loggingIn) || loggedOut) {
        KestroHelper::sharedInstance().hideDiscoveryItem();
        GameSession& game = GameSession::sharedInstance();
        // With a user already held, a further report of the open session does not start the
        // restart again.
        if (open && game.getFBUser()) {
            return;
        }
        addForceLoadingScreen(hub, layout, true);
        game.loginInProgress = false;
        hub.schedule(kSplashTimer, 0, [&hub] { disconnectAndMoveToSplash(hub); });
    } else if (session->isClosed()) {
        if (const NodePtr settingsPopup = openSettings(hub)) {
            settingsPopup->removeFromParent(true);
            // As its own close would: the notice then comes over the bare hub.
            menu().setCurrentState(MenuState::Hub);
        }
        hub.addChild(LoginFailedLayer::create(), kLoginFailedZOrder);
        // The button becomes touchable again for another log-in; a layout without it is passed
        // over, and the popup is shown all the same.
        if (auto friends = std::dynamic_pointer_cast<Widget>(
                panel(layout, "gameselection")->childOrNull("fbfriendbtn"))) {
            if (auto button = std::dynamic_pointer_cast<Widget>(friends->childOrNull("button"))) {
                button->setTouchable(true);
            }
        }
    }
}

void addForceLoadingScreen(CricketLayer& hub, const WidgetPtr& layout, bool shown) {
    auto cover = std::dynamic_pointer_cast<Widget>(panel(layout, "testimg"));
    auto spinner = panel(layout, "circularloading");
    auto settingsPopup = std::dynamic_pointer_cast<Layer>(openSettings(hub));
    setUiTouchable(layout, !shown);
    if (cover) {
        setActive(*cover, shown);
    }
    // Stopped first in both cases, or a second call with true would add another endless rotation
    // to the first.
    spinner->stopAllActions();
    spinner->setVisible(shown);
    if (shown) {
        spinner->runAction(repeatForever(rotateBy(kSpinSeconds, 360)));
    }
    if (settingsPopup) {
        // Blocking the hub's ui layer does not reach the settings popup, which hangs on the hub or
        // the scene, so its child layers are switched one by one.
        for (const NodePtr& child : settingsPopup->children()) {
            if (auto* widgets = dynamic_cast<Layer*>(child.get())) {
                shown ? widgets->disableTouch() : widgets->enableTouch();
            }
        }
    }
}

} // namespace hub_notices
