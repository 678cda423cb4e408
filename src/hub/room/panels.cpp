// The play-mode choice and the way the hub's panels make room for one another and for popups.
#include "backend/parse_manager.h"
#include "backend/social/facebook.h"
#include "core/bridges/helper_and.h"
#include "core/bridges/kestro_helper.h"
#include "core/constants/texts.h"
#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/ui/widgets.h"
#include "core/util/lists.h"
#include "core/util/visible_rect.h"
#include "hub/notices/hub_notices.h"
#include "hub/popups/unlocked_featured_layer.h"
#include "hub/room/game_room_layer.h"
#include "hub/room/room_rules.h"
#include "multiplayer/screens/connection.h"

namespace {

// The keys of its timers.
constexpr char kTransitionTimer[] = "transition";

constexpr int kMatchesBeforeFriends = 1; // friends open after the second match
constexpr char kFriendsLocked[] = "It will be Unlocked After 2 Matches";

MenuDataManager& menu() {
    return MenuDataManager::sharedInstance();
}

GameMode mode() {
    return GameSession::sharedInstance().gameMode;
}

// Relative move: where it ends depends on where the node stands when it starts, so the caller must
// know or set the starting position.
engine::Action slide(engine::Vec2 offset) {
    return engine::backOut(engine::moveBy(GameRoomLayer::kSwitchSeconds, offset));
}

// Absolute move: it ends at the same place even if an earlier slide was cut short.
engine::Action slideTo(engine::Vec2 position) {
    return engine::backOut(engine::moveTo(GameRoomLayer::kSwitchSeconds, position));
}

// Keeps each feature in the list at most once, however often its button is pressed.
void noteTried(Unlock feature) {
    IntList& tried = menu().triedFeatures;
    if (!contains(tried, static_cast<int>(feature))) {
        tried.push_back(static_cast<int>(feature));
    }
}

} // namespace

// The overlay keeps to itself on the hub, so the player would be told nothing: the phone says it then.
void GameRoomLayer::showNoNetwork() {
    Connection& overlay = Connection::sharedInstance();
    overlay.addConnectionNode(texts::kNoNetwork, ConnectionType::NoNetwork);
    if (!overlay.isVisible()) {
        HelperAnd::showMessage(texts::kNoNetwork);
    }
}

// Follows the current game mode, so a caller that changes the mode must do so before asking for
// the panel.
engine::WidgetPtr GameRoomLayer::modePanel() const {
    return mode() == GameMode::Tournament ? m_tournamentPanel : m_roomPanel;
}

void GameRoomLayer::randomplayerBtn() {
    if (!HelperAnd::IsNetworkAvailable()) {
        showNoNetwork();
        return;
    }
    // Mode and roomListShown are set before the two calls below because both depend on them: the
    // first picks the corner buttons by them, the second picks the panel by mode.
    GameSession::sharedInstance().gameMode = GameMode::RandomPlayer;
    menu().roomListShown = true;
    switchBtWExitandBackBTn();
    switchLayerFromSelsectionToRoom(kSwitchSeconds);
}

void GameRoomLayer::friendsplayBtn() {
    if (UserProfile::sharedInstance().matchesPlayed <= kMatchesBeforeFriends) {
        HelperAnd::showMessage(kFriendsLocked);
        return;
    }
    MediaPlayer::playSFXButton();
    if (!HelperAnd::IsNetworkAvailable()) {
        showNoNetwork();
        return;
    }
    // Friends play needs both the cached user file and an open session. If either is missing, a
    // login starts instead, the mode and the panels stay as they are, and the button takes no
    // touches until enableButtonTouch(true) runs.
    if (GameDataUtil::sharedInstance().isPlistFileExist(social::facebook::kUserCacheFile) &&
        social::facebook::isSessionOpen()) {
        GameSession::sharedInstance().gameMode = GameMode::Friend;
        menu().roomListShown = true;
        switchBtWExitandBackBTn();
        switchLayerFromSelsectionToRoom(kSwitchSeconds);
    } else {
        GameSession::sharedInstance().loginInProgress = true;
        fbLogin();
        m_gameSelection->child<engine::Widget>("fbfriendbtn")
            ->child<engine::Widget>("button")
            ->setTouchable(false);
    }
    // Reached after entering the rooms and after starting a login, but not when the feature is
    // locked or the network is down.
    noteTried(Unlock::SocialPlay);
}

void GameRoomLayer::tournamentBtnTouchEvent() {
    ParseManager::sharedInstance().getTime();
    GameSession::sharedInstance().gameMode = GameMode::Tournament;
    menu().roomListShown = true;
    switchBtWExitandBackBTn();
    switchLayerFromSelsectionToRoom(kSwitchSeconds);
}

// Moves the mode choice out to the right while the panel of the chosen mode follows it in from the
// left. Both travel the same distance in the same time, so they look like one strip. Touches stay
// off until onTransitionDone.
void GameRoomLayer::switchLayerFromSelsectionToRoom(float seconds) {
    const float width = engine::director::windowSize().width;
    m_gameSelection->runAction(engine::backOut(engine::moveBy(seconds, {width - 0.5f, 0})));
    const auto target = modePanel();
    target->setVisible(true);
    // The move below is relative, so the panel must first be put one window width to the left.
    // With a width of 1000 it starts at -1000, moves by 999.5 and stops at -0.5, wherever it stood
    // before.
    target->setX(-width);
    target->runAction(engine::backOut(engine::moveBy(seconds, {width - 0.5f, 0})));
    enableButtonTouch(false);
    removeTouchDelegate();
    // The delay equals the length of the slide, so touches return when the panels have arrived.
    scheduleOnce(kTransitionTimer, seconds, [this] { onTransitionDone(); });
}

void GameRoomLayer::switchLayerFromRoomToSelection() {
    manageHandnAim();
    const float width = engine::director::windowSize().width;
    const auto target = modePanel();
    target->setVisible(true);
    // The side on which the mode choice waits decides the direction. With a width of 1000, a
    // choice standing at 1499.5 is past 999.5 and moves left by 1000.5; one standing at -500 moves
    // right by 999.5. The room panel takes the same step and leaves on the other side.
    const float step = m_gameSelection->position().x >= width - 0.5f ? -(width + 0.5f) : width - 0.5f;
    m_gameSelection->runAction(slide({step, 0}));
    target->runAction(slide({step, 0}));
    enableButtonTouch(false);
    removeTouchDelegate();
    // bringPanelsBack hides the mode choice while the rooms are shown, so it has to be made
    // visible again here.
    m_gameSelection->setVisible(true);
    scheduleOnce(kTransitionTimer, kSwitchSeconds, [this] { onTransitionDone(); });
    KestroHelper::sharedInstance().setDiscoveryItemPos();
    KestroHelper::sharedInstance().showDiscoveryItem();
}

// Ends a transition by giving back the touches that its start took away. Then, for a player who
// has not finished a match and while the hand hint is on, it makes the room button of the current
// page blink.
void GameRoomLayer::onTransitionDone() {
    enableButtonTouch(true);
    m_ui->enableTouch();
    addTouchDelegate(kMenuTouchPriority, false);
    if (!menu().roomListShown || UserProfile::sharedInstance().matchesPlayed != 0 ||
        !menu().getshowHandTutorailImg()) {
        return;
    }
    const int page = m_pages->currentPage();
    // The page view may have no page at this index; the check must come before the index is used
    // below.
    if (!isIndexOf(m_pages->pages(), page)) {
        return;
    }
    // Searches by the name that initPageView gave the button, so both places must build it with
    // roomButtonName.
    const auto holder = m_pages->pages()[static_cast<std::size_t>(page)]->findOrNull(roomButtonName(page));
    if (!holder) {
        return;
    }
    if (auto selection = holder->findOrNull("selection")) {
        selection->setVisible(true);
        // Blinks between opacity 127 and 225 every 0.4 s, with no end of its own.
        selection->runAction(
            engine::repeatForever(engine::sequence({engine::fadeTo(0.2f, 127), engine::fadeTo(0.2f, 225)})));
    }
}

// Switches touches for the corner buttons, the friends button, the room pages and the whole UI
// layer together, so that no tap or swipe lands in the middle of a slide.
void GameRoomLayer::enableButtonTouch(bool enabled) {
    for (const char* path : {"bottom_right/leaderboardBtn", "bottom_right/shop_btn", "bottom_left/profileBtn",
                             "bottom_left/settingsBtn", "bottom_right/exitBtn", "top_left/freeCoinBtn",
                             "top_right/coin_btn", "bottom_right/back_btn", "bottom_center/event_tutorial"}) {
        // A hidden button would still take touches from the one shown in its place; only the free-coin
        // button is meant to, since its collect art lies beneath it.
        auto button =
            std::dynamic_pointer_cast<engine::Widget>(m_layout->child("game room_0")->childOrNull(path));
        // Switching off reaches hidden buttons too; switching on passes over them. A button shown
        // later therefore needs its touches set by whoever shows it.
        if (button && (!enabled || button->isVisible() || button->name() == "freeCoinBtn")) {
            button->setTouchable(enabled);
        }
    }
    m_gameSelection->child<engine::Widget>("fbfriendbtn")
        ->child<engine::Widget>("button")
        ->setTouchable(enabled);
    m_pages->setTouchable(enabled);
    if (enabled) {
        m_ui->enableTouch();
    } else {
        m_ui->disableTouch();
    }
}

// Sets the corner buttons from roomListShown and the game mode, so both must hold their new values
// before the call. It moves nothing; the slides are started separately.
void GameRoomLayer::switchBtWExitandBackBTn() {
    const auto right = panel("bottom_right");
    const auto left = panel("bottom_left");
    const bool rooms = menu().roomListShown;
    const auto show = [](const engine::NodePtr& node, bool shown) {
        if (auto widget = std::dynamic_pointer_cast<engine::Widget>(node)) {
            setActive(*widget, shown);
        }
    };
    show(right->childOrNull("exitBtn"), !rooms);
    show(right->childOrNull("back_btn"), rooms);
    const bool tournament = mode() == GameMode::Tournament;
    show(left->childOrNull("trophy_btn"), rooms && tournament);
    for (const char* name : {"profileBtn", "settingsBtn"}) {
        show(left->childOrNull(name), !(rooms && tournament));
    }
    show(right->childOrNull("leaderboardBtn"), !(rooms && tournament));
    // True for the tournament rooms and for the mode choice outside tournament mode. In the other
    // two cases event_tutorial is switched on; this method does not switch it off.
    const bool squadKeeps = (rooms && tournament) || (!rooms && !tournament);
    if (!squadKeeps) {
        show(panel("bottom_center")->childOrNull("event_tutorial"), true);
    }
}

// Pushes the corner panels past the visible edges by panelOffset. With an origin of 0, a height of
// 720 and an offset of 200, the top ones go to 920 and the bottom ones to -200. The x position is
// kept.
void GameRoomLayer::moveButtonOutSide() {
    const float top = VisibleRect::origin().y + VisibleRect::height();
    const float bottom = VisibleRect::origin().y;
    const float offset = menu().panelOffset;
    for (const char* name : {"top_left", "top_right"}) {
        const auto corner = panel(name);
        corner->runAction(slideTo({corner->position().x, top + offset}));
    }
    for (const char* name : {"bottom_left", "bottom_right", "bottom_center"}) {
        const auto corner = panel(name);
        corner->runAction(slideTo({corner->position().x, bottom - offset}));
    }
}

// Undoes moveButtonOutSide by sending the panels to the edges themselves, 720 and 0 in the same
// example. Since the targets are absolute, repeated calls add no drift.
void GameRoomLayer::moveButtonsInSide() {
    const float top = VisibleRect::origin().y + VisibleRect::height();
    const float bottom = VisibleRect::origin().y;
    for (const char* name : {"top_left", "top_right"}) {
        const auto corner = panel(name);
        corner->runAction(slideTo({corner->position().x, top}));
    }
    for (const char* name : {"bottom_left", "bottom_right", "bottom_center"}) {
        const auto corner = panel(name);
        corner->runAction(slideTo({corner->position().x, bottom}));
    }
}

// Clears the hub for a popup. Whatever is in the middle goes the way the popup travels: left if it
// comes from the right, otherwise right. Touches stay off until bringPanelsBack.
void GameRoomLayer::slidePanelsAside(bool popupFromRight) {
    HelperAnd::resetKeyPressPrevTime();
    m_ui->disableTouch();
    moveButtonOutSide();
    const float centre = VisibleRect::center().x;
    const float right = VisibleRect::origin().x + VisibleRect::width();
    if (menu().roomListShown) {
        const auto target = modePanel();
        target->runAction(slideTo({popupFromRight ? -right : 640.0f, target->position().y}));
    } else {
        // With a visible width of 1000 from 0, the mode choice goes from its place at 500 to -500
        // or 1500.
        m_gameSelection->runAction(
            slideTo({popupFromRight ? -centre : right + centre, m_gameSelection->position().y}));
    }
    removeTouchDelegate();
}

// The counterpart of slidePanelsAside, run once a popup reports Closed. It returns either the
// rooms or the mode choice, as roomListShown says, and hides the other.
void GameRoomLayer::bringPanelsBack() {
    displayShopItems();
    manageHandnAim();
    m_ui->setVisible(true);
    HelperAnd::resetKeyPressPrevTime();
    if (menu().getCurrentState() != MenuState::Hub) {
        menu().setCurrentState(MenuState::Hub);
    }
    moveButtonsInSide();
    if (menu().roomListShown) {
        const auto target = modePanel();
        target->runAction(slideTo({0, target->position().y}));
        target->setVisible(true);
        m_gameSelection->setVisible(false);
    } else {
        KestroHelper::sharedInstance().setDiscoveryItemPos();
        KestroHelper::sharedInstance().showDiscoveryItem();
        m_gameSelection->runAction(slideTo({VisibleRect::center().x, m_gameSelection->position().y}));
        m_gameSelection->setVisible(true);
        modePanel()->setVisible(false);
    }
    // The slides above take kSwitchSeconds, and the touch delegate dropped by slidePanelsAside
    // comes back when they end.
    scheduleOnce(kTransitionTimer, kSwitchSeconds, [this] { onTransitionDone(); });
    if (!GameSession::sharedInstance().pendingPopups.empty()) {
        m_ui->disableTouch();
        // At 0.6 s the interval is longer than the 0.5 s slide, so the panels have settled before
        // a notice is due.
        schedule(hub_notices::kNextNoticeTimer, 0.6f, [this] { DisplayUnlockedFeatureIDs(); });
    } else {
        m_ui->enableTouch();
    }
}
