/*
 * Finds the opponent: asks the relay service for a room, or seats a tournament's computer player
 * without one. manageRelayConnection is built to be called repeatedly and settles on its first
 * lines whether anything is left to do. m_matchmakingPending is its latch: it stays set while the
 * connection is not ready and is cleared just before the one request goes out. tournamentWaitEnded
 * sets it again for a computer seat, so that the next call fills that seat.
 */
#include "core/constants/notifications.h"
#include "core/constants/texts.h"
#include "core/session/game_session.h"
#include "core/util/random.h"
#include "engine/notifications.h"
#include "engine/value.h"
#include "match/lobby/loading_layer.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/screens/connection.h"
#include "tournament/tournament.h"

namespace {
constexpr char kRandomRoom[] = "PrivateRoom";
constexpr char kFriendRoom[] = "PublicRoom";

bool tournamentOpponentIsComputer() {
    return GameSession::sharedInstance().gameMode == GameMode::Tournament &&
           Tournament::sharedInstance().opponentRecord.computer;
}
} // namespace

// Leaves only when a room id is held, so calling it without a room does nothing.
void LoadingLayer::scheduleLeaveRoom() {
    RelayManager& relay = RelayManager::sharedInstance();
    if (!relay.currentRoomId.empty()) {
        relay.LeaveRoom();
    }
}

void LoadingLayer::manageRelayConnection() {
    GameSession& session = GameSession::sharedInstance();
    if (session.opponentKind == OpponentKind::Live) {
        session.TrasferData();
        return;
    }
    if (session.opponentKind == OpponentKind::Computer) {
        return;
    }
    if (session.gameMode == GameMode::RandomPlayer) {
        // This call may itself settle on an opponent, so the kind is checked again before a room
        // is requested.
        session.updateAITimer();
        if (session.opponentKind != OpponentKind::None) {
            return;
        }
    }
    RelayManager& relay = RelayManager::sharedInstance();
    const int code = relay.getCurrentConnectionCode();
    // While the connection is not ready, its message takes the status line and the request stays
    // pending for a later call. A computer opponent in a tournament needs no relay and is let
    // through.
    if (code != Relay::Result::kSuccess && code != Relay::Result::kRecovered && m_matchmakingPending &&
        !tournamentOpponentIsComputer()) {
        setRematchBtnText(Connection::sharedInstance().message());
        return;
    }
    if (!m_matchmakingPending || session.getisConnectedTOAI() || !relay.currentRoomId.empty()) {
        return;
    }
    // Cleared before the request, so that later calls do not ask for a second room.
    m_matchmakingPending = false;
    switch (session.gameMode) {
        case GameMode::RandomPlayer:
            // The service matches rooms on this text: a random-player room never says "PublicRoom".
            session.roomPrivacy = kRandomRoom;
            relay.JoinRoomWithRandomPlayer();
            break;
        case GameMode::Friend:
            session.roomPrivacy = kFriendRoom;
            // The host of a challenge creates the room and the guest joins it by the invited id.
            // That id is cleared once used; an accepted challenge without one ends in the notice
            // that the invitation has expired.
            if (session.startKind != StartKind::AcceptedChallenge) {
                relay.CreateRoom();
            } else if (!session.invitedRoomId.empty()) {
                relay.JoinRoom(session.invitedRoomId);
                session.invitedRoomId.clear();
            } else {
                engine::notifications::post(notification::kChangeScene,
                                            engine::Value(texts::kInvitationExpired));
            }
            break;
        case GameMode::Tournament: {
            const TGAMEPLAYER& seat = Tournament::sharedInstance().opponentRecord;
            if (seat.computer) {
                stopSearchAnimation();
                // The session's opponent must be filled before initOpponentUI, which reads name,
                // photo and flag from it.
                session.opponent.name = seat.name;
                session.opponent.saveUserPhotoPath(seat.photo);
                session.opponent.setflagPath(seat.flag);
                session.opponent.setTShirtID(seat.shirtId);
                initOpponentUI();
                session.opponentKind = OpponentKind::Computer;
                session.computerStep = ComputerStep::Waiting;
                rng::seedWithTimeSquared();
                // A roll from 1 to 99.
                session.opponentToss = 1 + rng::below(99);
                session.setAIRole();
                // Goes straight to the toss, without the count-up that a live opponent gets.
                tempDelayEnded();
            } else {
                session.opponent.userId = seat.userId;
                // No room is requested here: from the next call on, the Live branch at the top
                // takes over.
                session.opponentKind = OpponentKind::Live;
            }
            break;
        }
        case GameMode::None: break;
    }
}

// For a live opponent this only records that the peer is there and that a rematch is possible.
void LoadingLayer::tournamentWaitEnded() {
    GameSession& session = GameSession::sharedInstance();
    if (tournamentOpponentIsComputer()) {
        m_matchmakingPending = true;
        return;
    }
    session.setCurrentConnectionStatus(ConnectionStatus::PeerHeard);
    session.opponentKind = OpponentKind::Live;
    session.rematchState = RematchState::Possible;
}
