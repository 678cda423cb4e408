// The hub's per-frame update and its back key.
#include "core/bridges/ads.h"
#include "core/bridges/helper_and.h"
#include "core/bridges/kestro_helper.h"
#include "core/constants/node_tags.h"
#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "core/session/game_session.h"
#include "core/ui/widgets.h"
#include "hub/popups/exit_layer.h"
#include "hub/room/game_room_layer.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/screens/invite_fb_friends_layer.h"

namespace {

constexpr float kPulseSeconds = 0.3f;

// Shorthand for the shared menu data, whose flags carry requests between the hub and its popups.
MenuDataManager& menu() {
    return MenuDataManager::sharedInstance();
}

// The cast yields null both for a missing child and for a node that is not a widget, so callers
// can pass a childOrNull result straight in.
void setShown(const engine::NodePtr& node, bool shown) {
    if (auto widget = std::dynamic_pointer_cast<engine::Widget>(node)) {
        setActive(*widget, shown);
    }
}

} // namespace

// Serves requests left as flags in the shared menu and session data. One-shot flags are cleared as
// they are served, or the same request would run again on the next frame.
void GameRoomLayer::update(float /*seconds*/) {
    if (menu().getIsNeedToShowVideoAd()) {
        menu().setIsNeedToShowVideoAd(false);
        if (POKKTVideoHelper::getIsAdavailable()) {
            POKKTVideoHelper::playVideoAd();
        } else {
            KestroHelper::sharedInstance().showPopUpAd();
        }
        // An ad request takes up the whole frame; labels, panels and slides wait for the next one.
        return;
    }
    initLabelData();
    // This flag is not cleared here, so while it stays set both panels are hidden again on each
    // frame that gets this far, even if a transition has just shown them.
    if (menu().hidePanelsForTutorial) {
        m_roomPanel->setVisible(false);
        m_gameSelection->setVisible(false);
    }
    // Four steps of 0.3 s make a pulse of 1.2 s that ends at scale 1. Clearing the flag keeps the
    // sequence from being started again on top of itself.
    if (menu().pulseCoinLabel) {
        panel("top_right")
            ->child("totalcoinlabel")
            ->runAction(
                engine::sequence({engine::scaleTo(kPulseSeconds, 1.2f), engine::scaleTo(kPulseSeconds, 0.5f),
                                  engine::scaleTo(kPulseSeconds, 1.2f), engine::scaleTo(kPulseSeconds, 1)}));
        menu().pulseCoinLabel = false;
    }

    GameSession& session = GameSession::sharedInstance();
    const auto invitations = panel("top_left")->childOrNull("invitationbtn");
    if (auto button = std::dynamic_pointer_cast<engine::Widget>(invitations)) {
        const int waiting = static_cast<int>(session.challenges.received.size());
        setLabelText(*button, "noinvitation", std::to_string(waiting));
        setActive(*button, waiting >= 1);
        if (session.challenges.isNew) {
            // Eight hops of 0.2 s each, 1.6 s in all. Up and down cancel out, so the button ends
            // where it began.
            button->runAction(engine::repeat(
                engine::sequence({engine::moveBy(0.1f, {0, 10}), engine::moveBy(0.1f, {0, -10})}), 8));
            session.challenges.isNew = false;
        }
    }
    m_tournamentPanel->setVisible(session.gameMode == GameMode::Tournament);
    actOnSlideState();

    RelayManager& relay = RelayManager::sharedInstance();
    if (menu().getCurrentState() != MenuState::Lobby && relay.joinedRoom) {
        relay.LeaveRoom();
        // Cleared at once so that LeaveRoom is not called again on the next frame.
        relay.joinedRoom = false;
    }
    if (!isTouchEnabled()) {
        addTouchDelegate(kMenuTouchPriority, false);
    }
}

void GameRoomLayer::actOnSlideState() {
    const auto right = panel("bottom_right");
    switch (menu().hubSlideState) {
        // At rest the buttons are set anew on each call: the shop beside the mode choice, and one
        // of the two leaderboards beside the rooms, picked by game mode.
        case SlideState::Idle: {
            const bool rooms = menu().roomListShown;
            const bool tournament = GameSession::sharedInstance().gameMode == GameMode::Tournament;
            setShown(right->childOrNull("shop_btn"), !rooms);
            setShown(right->childOrNull("leaderboardBtn"), rooms && !tournament);
            setShown(right->childOrNull("leaderboardBtn_tounament"), rooms && tournament);
            break;
        }
        case SlideState::EnteredFromRight:
        case SlideState::EnteredFromLeft:
            slidePanelsAside(menu().hubSlideState == SlideState::EnteredFromRight);
            // Back to Idle in the same call, so one request starts one slide.
            menu().hubSlideState = SlideState::Idle;
            break;
        case SlideState::Closed:
            bringPanelsBack();
            menu().hubSlideState = SlideState::Idle;
            break;
    }
}

// Any further child blocks the key, so a second press while the exit confirmation is open does
// nothing.
void GameRoomLayer::onBackKey() {
    if (children().size() != 1 || InviteFBFriendsLayer::sharedInstance().isVisible() ||
        menu().getIsSecondLayerAdded()) {
        return;
    }
    if (menu().roomListShown) {
        // Must change before the two calls below: switchBtWExitandBackBTn reads it to choose
        // between the exit and back buttons.
        menu().roomListShown = false;
        switchBtWExitandBackBTn();
        switchLayerFromRoomToSelection();
        return;
    }
    if (auto covered = childByTag(node_tag::kCoveredScreen)) {
        covered->setVisible(false);
    }
    MediaPlayer::playSFXButton();
    const auto exit = panel("bottom_right")->child("exitBtn");
    auto confirmation = ExitLayer::create();
    confirmation->Loading(exit->worldPosition(), MenuState::ExitConfirmation);
    addChild(confirmation);
    switchBtWExitandBackBTn();
}

void GameRoomLayer::backKeyEvent() {
    onBackKey();
}
