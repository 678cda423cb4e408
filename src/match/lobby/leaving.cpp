/*
 * Takes the player out of the lobby or the result screen. The back key and the back button meet in
 * backKeyEvent, which settles the session, chooses an ad and calls removeLayer; that picks the
 * event room, the tournament scene or the hub. Two flags, m_leaving and m_removing, keep each
 * stage from running twice, and Loading clears both when the screen is set up again.
 */
#include "backend/parse_manager.h"
#include "core/bridges/kestro_helper.h"
#include "core/constants/notifications.h"
#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/util/visible_rect.h"
#include "engine/director.h"
#include "hub/room/game_room_layer.h"
#include "match/lobby/loading_layer.h"
#include "multiplayer/screens/chat_layer.h"
#include "tournament/event_manger.h"
#include "tournament/events/event_room_layer.h"
#include "tournament/screens/tournament_layer.h"
#include "tournament/tournament.h"

namespace {
constexpr float kPanelSeconds = 0.5f;
constexpr float kSceneSeconds = 0.5f;
constexpr int kMatchesBeforeVideoAd = 5;
} // namespace

void LoadingLayer::onBackKey() {
    // In an online tournament the back key does nothing, not even close the chat.
    if (inTournament() && !Tournament::sharedInstance().offline) {
        return;
    }
    // An open chat takes the key press: it closes, and the player stays.
    if (const auto chat = childByTag<ChatLayer>(kChatTag)) {
        chat->removeLayer();
        return;
    }
    setBackKeyEnabled(false);
    backKeyEvent();
}

void LoadingLayer::backBtnCallBack() {
    MediaPlayer::playSFXButton();
    backKeyEvent();
}

void LoadingLayer::backKeyEvent() {
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    removeTouchDelegate();
    GameSession& session = GameSession::sharedInstance();
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    // A rematch has no tournament match behind it to concede.
    if (inTournament() && session.startKind != StartKind::Rematch) {
        tournamentLeaving();
    }
    menu.hubSlideState = SlideState::Idle;
    session.checkUnlockedRoomsFrmCoins();
    showHandTutorail(false);
    const int played = UserProfile::sharedInstance().matchesPlayed;
    // The video ad is for a result screen after an even count above 5: 6 or 8 matches ask for it,
    // while 5 or 7, or leaving from the lobby, bring the pop-up ad.
    if (played > kMatchesBeforeVideoAd && m_state == MenuState::Result && played % 2 == 0) {
        menu.setIsNeedToShowVideoAd(true);
    } else {
        KestroHelper::sharedInstance().showPopUpAd();
    }
    m_touchGroup->disableTouch();
    session.opponent.resetInfo();
    // Set by Loading for a result screen; clearing it keeps the save callback to one request per
    // result.
    if (m_resultEntered) {
        ParseManager::sharedInstance().setSaveDataCallback();
        m_resultEntered = false;
    }
    session.setisLeavingRoom(true);
    removeLayer();
}

// Undoes the slide of layerTransitionEnded, back to the height where alignUI first put the panels.
void LoadingLayer::raiseTopPanels() {
    const float y = VisibleRect::top().y + MenuDataManager::sharedInstance().panelOffset;
    m_topLeft->runAction(engine::backOut(engine::moveTo(kPanelSeconds, {m_topLeft->position().x, y})));
    m_topRight->runAction(engine::backOut(engine::moveTo(kPanelSeconds, {m_topRight->position().x, y})));
}

void LoadingLayer::removeLayer() {
    if (m_removing) {
        return;
    }
    // A kRemoveLayer notification comes here directly, without backKeyEvent, so this stage needs a
    // guard of its own.
    m_removing = true;
    stopObserving(notification::kRemoveLayer);
    stopObserving(notification::kChangeScene);
    const EventManger& events = EventManger::sharedInstance();
    // Tested before the tournament, so an event match goes to the event room even in tournament
    // mode.
    if (events.eventMatch) {
        auto room = EventRoomLayer::build();
        removeWithAction(MenuState::EventRoom, CloseKind::PushLeft, m_layout, room,
                         {-VisibleRect::right().x, 0});
    } else if (inTournament()) {
        engine::director::replaceScene(TournamentLayer::scene(), engine::Transition::SlideInFromRight,
                                       kSceneSeconds);
    } else {
        returnToHub();
    }
    raiseTopPanels();
}

void LoadingLayer::returnToHub() {
    removeWithAction(MenuState::Hub, CloseKind::PushLeft, m_layout, GameRoomLayer::create(),
                     {-VisibleRect::right().x, 0});
}

// Goes to the hub whatever the game mode; notifyUpdateMessage schedules it for an expired
// invitation.
void LoadingLayer::session_removeLayer() {
    stopObserving(notification::kRemoveLayer);
    stopObserving(notification::kChangeScene);
    returnToHub();
    raiseTopPanels();
}
