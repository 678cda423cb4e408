// The manager's side of the service's answers and notifications: the one-against-one room, the opponent's
// presence and the peer texts. While a tournament runs, its engine hears of them first.
#include <algorithm>

#include "backend/social_manager.h"
#include "core/constants/notifications.h"
#include "core/constants/protocol.h"
#include "core/constants/texts.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/util/text.h"
#include "engine/notifications.h"
#include "multiplayer/client/client.h"
#include "multiplayer/connection_overlay.h"
#include "multiplayer/data_buffer_manager.h"
#include "multiplayer/data_transfer.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/rules/peer_text.h"
#include "tournament/tournament.h"

namespace {

constexpr int kMatchRoomSeats = 2;
// Within this many seconds of the saved time an empty room means that the opponent left; later, that the
// link timed out.
constexpr unsigned kOpponentLeftSeconds = 59;

const std::string& ownUserId() {
    return UserProfile::sharedInstance().user.userId;
}

bool succeeded(int result) {
    return result == Relay::Result::kSuccess;
}

// The session's opponent, when the user is that opponent and not the player.
bool isOpponent(const std::string& user) {
    const std::string& opponent = GameSession::sharedInstance().opponent.userId;
    // With no opponent set this is false for everyone, so an empty user id can't match an empty
    // opponent id.
    return !opponent.empty() && user == opponent && user != ownUserId();
}

} // namespace

// The session id is stored before anyone hears of the result, so the overlay and the tournament
// can already read the new keptSessionId. Any result but kSuccess, a recovered session included,
// leaves the earlier id in place.
void RelayManager::onConnectDone(int result, int /*reasonCode*/) {
    if (result == Relay::Result::kSuccess) {
        if (const Relay::Client* relay = Relay::Client::getInstance()) {
            keptSessionId = relay->getSessionID();
        }
    }
    if (FacebookListener* overlay = SocialManager::sharedObject().getFacebookDelegate()) {
        overlay->onConnectionDone(result);
    }
    if (m_tournamentEnabled) {
        Tournament::sharedInstance().onConnectDone(result);
    }
}

void RelayManager::onDisconnectDone(int /*result*/) {
    connected = false;
    connection_overlay::get().removeConnectionNode(ConnectionRemoval::Disconnected);
    GameSession::sharedInstance().disconnectState = DisconnectState::Done;
}

// Outside the tournament a successful join runs on through SubscribeRoom, onSubscribeRoomDone and
// GetLiveRoomInfo to awaitOpponent. The normal path doesn't set currentRoomId here; the subscribe
// answer does.
void RelayManager::onJoinRoomDone(const Relay::room_struct& room) {
    if (tournamentOwnsRooms()) {
        Tournament::sharedInstance().onJoinRoomDone(room.result, room.roomId, room.name);
        return;
    }
    GameSession& session = GameSession::sharedInstance();
    const bool joined = succeeded(room.result) && !room.roomId.empty();
    if (session.getisLeavingRoom()) {
        // The player gave up the search before the answer came.
        if (joined) {
            // Outside a tournament onLeaveRoomDone deletes the room that currentRoomId names, so
            // the id has to be stored before leaving. Otherwise the delete would go out for an
            // empty or an earlier id.
            currentRoomId = room.roomId;
            LeaveRoom(room.roomId);
        }
        // Cleared after a failed join too: the search then ends here, without the CreateRoom
        // fallback below.
        session.setisLeavingRoom(false);
    } else if (joined) {
        joinedRoom = true;
        SubscribeRoom(room.roomId);
    } else if (session.gameMode == GameMode::Friend) {
        // A friend match hangs on the one room of the invitation, so a failed join ends it with a
        // notice instead of opening another room.
        engine::notifications::post(notification::kChangeScene, engine::Value(texts::kInvitationExpired));
    } else {
        // When no room could be joined the player becomes the host: onCreateRoomDone joins the new
        // room, and its answer comes back to this method.
        CreateRoom();
    }
}

void RelayManager::onCreateRoomDone(const Relay::room_struct& room) {
    // The flag alone decides here, whatever the game mode. Join and subscribe answers go to the
    // tournament only if the mode is Tournament as well.
    if (m_tournamentEnabled) {
        Tournament::sharedInstance().onCreateRoomDone(room.result, room.roomId, room.name);
        return;
    }
    if (!succeeded(room.result) || room.roomId.empty()) {
        return;
    }
    // The creator takes his seat by an ordinary join, so host and guest follow the same path from
    // here. In a friend match the challenges carry this room's id, which is known only now.
    JoinRoom(room.roomId);
    if (GameSession::sharedInstance().gameMode == GameMode::Friend) {
        sendChallenges(room.roomId);
    }
}

void RelayManager::onSubscribeRoomDone(const Relay::room_struct& room) {
    if (tournamentOwnsRooms()) {
        Tournament::sharedInstance().onSubscribeRoomDone(room.result, room.roomId, room.name);
        return;
    }
    if (!succeeded(room.result)) {
        return;
    }
    // Set before the question goes out, because onGetLiveRoomInfoDone picks its handler by this
    // value alone.
    GameSession::sharedInstance().liveRoomQuery = RoomQuery::AwaitOpponent;
    GetLiveRoomInfo(room.roomId);
    if (!m_tournamentEnabled) {
        // From here on LeaveRoom() and updateRoomProperties() act on this room. While a tournament
        // is enabled the id stays out of currentRoomId.
        currentRoomId = room.roomId;
    }
}

// With the tournament enabled in Tournament mode the flags are reset and nothing is deleted; in
// any other mode the flags are reset and the room is deleted; in Tournament mode without the
// tournament enabled nothing happens. A failed leave keeps joinedRoom but still clears m_inRoom.
void RelayManager::onLeaveRoomDone(const Relay::room_struct& room) {
    const bool tournamentMode = GameSession::sharedInstance().gameMode == GameMode::Tournament;
    if (m_tournamentEnabled || !tournamentMode) {
        if (succeeded(room.result)) {
            joinedRoom = false;
        }
        m_inRoom = false;
    }
    if (!tournamentMode) {
        // Asked whatever the leave's result. currentRoomId must keep its value up to this point;
        // onDeleteRoomDone is what clears it.
        deleteroom(currentRoomId);
    }
}

void RelayManager::onDeleteRoomDone(const Relay::room_struct& /*room*/) {
    if (m_tournamentEnabled) {
        return; // the tournament deletes only its stale lobbies, and waits for no answer
    }
    // This is the last step of leaving a one-against-one room: LeaveRoom, onLeaveRoomDone,
    // deleteroom, then here. An overlay shown on the way is closed with RoomGone, whether or not
    // the delete succeeded.
    GameSession::sharedInstance().rematchState = RematchState::NotPossible;
    connection_overlay::get().removeConnectionNode(ConnectionRemoval::RoomGone);
    currentRoomId.clear();
}

void RelayManager::onGetLiveRoomInfoDone(const Relay::liveroom_struct& live) {
    // The tournament gets a look at the answer but doesn't consume it: during a tournament match
    // the session's own query below is served as well.
    if (m_tournamentEnabled) {
        Tournament::sharedInstance().onGetLiveRoomInfoDone(live.result, live.room.roomId, live.room.name,
                                                           live.users, live.properties);
    }
    if (betweenTournamentMatches()) {
        return;
    }
    GameSession& session = GameSession::sharedInstance();
    // The answer doesn't say why it was asked for, so liveRoomQuery is the only link to the
    // question. It holds one purpose at a time; a new one replaces the old.
    switch (session.liveRoomQuery) {
        case RoomQuery::AwaitOpponent: awaitOpponent(live); break;
        case RoomQuery::AfterReconnection: checkRoomAfterReconnect(live); break;
        case RoomQuery::OnlineCheck:
            roomCheck.answered = true;
            // A successful answer counts as online, even if the room has no users.
            roomCheck.online = succeeded(live.result);
            roomCheck.pending = false;
            session.liveRoomQuery = RoomQuery::None;
            break;
        case RoomQuery::None: break;
    }
}

void RelayManager::awaitOpponent(const Relay::liveroom_struct& live) {
    if (!succeeded(live.result)) {
        return; // the lobby's own timer falls back to the computer
    }
    if (live.users.size() != kMatchRoomSeats) {
        // liveRoomQuery stays AwaitOpponent on this path, so the next answer returns here. With 1
        // user in the room the question is repeated; with 2 the match goes on.
        GetLiveRoomInfo(live.room.roomId);
        return;
    }
    GameSession& session = GameSession::sharedInstance();
    if (session.opponentKind == OpponentKind::Computer) {
        // The second player came after the session had switched to the computer, so the room is
        // given up and the running game stays as it is.
        LeaveRoom();
    } else {
        session.setCurrentConnectionStatus(ConnectionStatus::PeerHeard);
        session.opponentKind = OpponentKind::Live;
        session.rematchState = RematchState::Possible;
        // Has to come before updateRoomProperties, which takes no values of its own and publishes
        // the session's properties.
        session.roomStatus = room_property::kNotAvailable;
        // updateRoomProperties writes to currentRoomId, so an answer about some other room must
        // not trigger it.
        if (live.room.roomId == currentRoomId) {
            updateRoomProperties(); // so that nobody else joins
        }
    }
    session.liveRoomQuery = RoomQuery::None;
}

void RelayManager::checkRoomAfterReconnect(const Relay::liveroom_struct& live) {
    GameSession& session = GameSession::sharedInstance();
    // Cleared first because the method has several exits. A full room needs nothing more: both
    // players are still seated.
    session.liveRoomQuery = RoomQuery::None;
    if (live.users.size() == kMatchRoomSeats) {
        return;
    }
    session.rematchState = RematchState::NotPossible;
    const std::string& roomId = live.room.roomId;
    // A fresh session (not a recovered one) ends the player's old one on the service, and with it his seat
    // in the match room: a room short of a player then tells of his own lost link, not of the opponent
    // leaving, who is told that the player left.
    const bool ownSeatLost = session.sceneState == SceneState::Match &&
                             session.opponentKind != OpponentKind::Computer &&
                             m_connectionCode == Relay::Result::kSuccess;
    // With a kept session and the player's own seat intact, the short room can only mean that the
    // opponent has gone, and the session handles it like a leave. In a live match with a fresh
    // session ownSeatLost is true, so the overlay branch below runs instead.
    if (session.keptSession && !ownSeatLost) {
        session.checkConnectToAI_OnUserLeft(session.opponent.userId, roomId);
    } else if (session.sceneState == SceneState::Match) {
        if (session.opponentKind != OpponentKind::Computer) {
            const auto away = static_cast<unsigned>(MenuDataManager::getCurrentTimeTicks() -
                                                    MenuDataManager::sharedInstance().getsavedTime());
            ConnectionOverlay& overlay = connection_overlay::get();
            // At 59 seconds away the text is still that the opponent left, at 60 it is the
            // timeout. A lost seat of one's own gives the timeout at once, however short the
            // absence.
            if (!ownSeatLost && away <= kOpponentLeftSeconds) {
                overlay.addConnectionNode(texts::kOpponentLeft, ConnectionType::OpponentLeft);
            } else {
                overlay.addConnectionNode(texts::kConnectionTimeOut, ConnectionType::TimedOut);
            }
            if (session.gameMode == GameMode::Tournament) {
                // No delete answer closes the overlay in a tournament: close it as the tournament's own waits
                // do.
                LeaveRoom(Tournament::sharedInstance().currentRoomId);
                overlay.removeConnectionNode(ConnectionRemoval::RoomGone);
                return;
            }
        }
    } else {
        session.checkConnectToAI_OnUserLeft(session.opponent.userId, roomId);
    }
    // An answer without a room id falls back on currentRoomId. Outside a tournament this leave
    // leads to the delete answer that closes the overlay shown above.
    if (roomId.empty()) {
        LeaveRoom();
    } else {
        LeaveRoom(roomId);
    }
}

void RelayManager::onUpdatePropertyDone(const Relay::liveroom_struct& live) {
    if (m_tournamentEnabled) {
        Tournament::sharedInstance().UpdatePropertyDone(live.result);
    }
}

void RelayManager::onLockPropertiesDone(int result) {
    if (m_tournamentEnabled) {
        Tournament::sharedInstance().onLockPropertiesDone(result);
    }
}

void RelayManager::onGetLiveUserInfoDone(const Relay::liveuser_struct& user) {
    GameSession& session = GameSession::sharedInstance();
    if (tournamentOwnsRooms()) {
        auto& queries = Tournament::sharedInstance().userQueries;
        if (!queries.empty()) {
            // Answers are paired with questions by order alone: the oldest queued id belongs to
            // this answer, which also gives a failed answer its user. The id is copied because
            // pop_front destroys the queued string.
            const std::string asked = queries.front();
            queries.pop_front();
            Tournament::sharedInstance().onGetLiveUserInfoDone(user.result, asked, user.customData);
        }
    }
    // Guards the two cases that leave a room: the answer must be about the player himself and name
    // the place where he is seated.
    const bool ownRoom = succeeded(user.result) && user.name == ownUserId() && !user.locationId.empty();
    switch (session.liveUserQuery) {
        case UserQuery::LeaveStaleRoom:
            if (ownRoom) {
                // Stored so that the delete following the leave answer hits this stale room, not
                // the one remembered before.
                currentRoomId = user.locationId;
                unsubscribeRoom(user.locationId);
                LeaveRoom(user.locationId);
            }
            break;
        case UserQuery::AfterReconnection:
            if (ownRoom) {
                checkOwnPlaceAfterReconnect(user);
            }
            break;
        case UserQuery::OnlineCheck:
            userCheck.answered = true;
            userCheck.online = succeeded(user.result);
            userCheck.pending = false;
            break;
        case UserQuery::JoinFriendsRoom:
            // The answer is about the friend, so ownRoom doesn't apply. A friend who is offline or
            // in no room leaves the player to open one and wait there.
            if (succeeded(user.result) && !user.locationId.empty()) {
                JoinRoom(user.locationId);
            } else {
                CreateRoom();
            }
            break;
        case UserQuery::None: return;
    }
    // Reached by each case but None, also when the answer led to nothing, so a later answer isn't
    // read for this purpose again.
    session.liveUserQuery = UserQuery::None;
}

void RelayManager::checkOwnPlaceAfterReconnect(const Relay::liveuser_struct& user) {
    const GameSession& session = GameSession::sharedInstance();
    const SceneState scene = session.sceneState;
    // In the Hub the seat is always given up; in a random-player game it is given up in scenes
    // before or after the match; against the computer, in any scene but Tournament. A live
    // opponent in the Match scene keeps the player seated.
    const bool leave = scene != SceneState::Tournament &&
                       (scene == SceneState::Hub ||
                        (scene != SceneState::Match && session.gameMode == GameMode::RandomPlayer) ||
                        session.opponentKind == OpponentKind::Computer);
    if (leave) {
        currentRoomId = user.locationId;
        LeaveRoom(user.locationId);
    }
}

void RelayManager::onSetCustomUserInfoDone(const Relay::liveuser_struct& user) {
    if (m_tournamentEnabled) {
        Tournament::sharedInstance().onSetCustomUserInfoDone(user.result);
    }
}

void RelayManager::onUserJoinedRoom(const Relay::room_struct& room, const std::string& user) {
    if (m_tournamentEnabled) {
        Tournament::sharedInstance().onUserJoinedRoom(room.roomId, user);
    }
}

void RelayManager::onUserLeftRoom(const Relay::room_struct& room, const std::string& user) {
    if (m_tournamentEnabled) {
        Tournament::sharedInstance().onUserLeftRoom(room.roomId, user);
    }
    if (betweenTournamentMatches()) {
        return;
    }
    GameSession& session = GameSession::sharedInstance();
    const bool tournamentMode = session.gameMode == GameMode::Tournament;
    // Outside a tournament an empty currentRoomId means the room was already given up, so the
    // notice is late and is dropped. In a tournament others may leave too, and only the opponent's
    // going ends the match.
    if (user == ownUserId() || (!tournamentMode && currentRoomId.empty()) ||
        (tournamentMode && !isOpponent(user))) {
        return;
    }
    LeaveRoom();
    // Ruled out before the session reacts to the leave, so its handling already sees that no
    // rematch is possible.
    session.rematchState = RematchState::NotPossible;
    session.checkConnectToAI_OnUserLeft(user, room.roomId);
}

void RelayManager::onUserPaused(const std::string& user, const std::string& /*locationId*/,
                                bool /*isLobby*/) {
    if (m_tournamentEnabled) {
        Tournament::sharedInstance().onUserPaused();
    }
    if (isOpponent(user)) {
        m_relayConnectionCode = RelayConnectionCode::OpponentPaused;
        GameSession::sharedInstance().checkConnectToAI_OnUserPaused();
    }
    DataBufferManager::Instance().setHS_LOCK(true);
}

void RelayManager::onUserResumed(const std::string& user, const std::string& /*locationId*/,
                                 bool /*isLobby*/) {
    if (m_tournamentEnabled) {
        Tournament::sharedInstance().onUserResumed();
    }
    // The tournament was told above in any case; only the match handling is limited to the
    // opponent and to a match in progress.
    if (betweenTournamentMatches() || !isOpponent(user)) {
        return;
    }
    GameSession& session = GameSession::sharedInstance();
    m_relayConnectionCode = RelayConnectionCode::OpponentResumed;
    session.resendUserProfileData();
    connection_overlay::get().removeConnectionNode(ConnectionRemoval::OpponentResumed);
    session.setexternalUserPausedValue(false);
}

void RelayManager::onUpdatePeersReceived(std::string_view bytes, bool /*overUdp*/) {
    std::vector<std::string> fields = peer_text::fields(bytes);
    if (fields.empty()) {
        return; // no sender to check
    }
    // BroadCastScore appends the sender's id as the last field. From "12;4;u17" the sender is
    // "u17", and the message joined again below is "12;4".
    const std::string sender = fields.back();
    fields.pop_back();
    GameSession& session = GameSession::sharedInstance();
    if (session.gameMode == GameMode::Tournament &&
        sender != Tournament::sharedInstance().opponentRecord.userId) {
        return;
    }
    // Drops the player's own texts and those of strangers. While the session has no opponent id, a
    // text from anyone else passes.
    if (sender == ownUserId() || (!session.opponent.userId.empty() && session.opponent.userId != sender)) {
        return;
    }
    // Once the computer has taken over, a late text must not turn the opponent back into a live
    // one, as the lines below would do.
    if (session.opponentKind == OpponentKind::Computer) {
        return;
    }
    const std::string message = UtilHelper::join(fields, ";");
    session.setCurrentConnectionStatus(ConnectionStatus::PeerHeard);
    session.opponentKind = OpponentKind::Live;
    DataTransfer::Instance().onDataRecieved(message);
    session.setRecivedMessage(message, sender);
}

void RelayManager::onChatReceived(const Relay::chat_struct& chat) {
    // Outside a tournament room chat has no effect; the match itself talks through peer updates.
    if (m_tournamentEnabled) {
        Tournament::sharedInstance().onChatReceived(chat.chat, chat.sender);
    }
}
