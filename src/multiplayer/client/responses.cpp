#include <algorithm>

#include "multiplayer/client/client.h"

namespace Relay {
namespace {

liveroom_struct liveRoom(const JsonPayload& payload, int result) {
    return {buildRoomData(payload, result), payload.text("data"), splitList(payload.text("usernames")),
            payload.properties("properties"), result};
}

liveuser_struct liveUser(const JsonPayload& payload, int result) {
    return {payload.text("name"), payload.text("locationId"), payload.text("custom"), result};
}

// Rooms as the members of one object, each named by its room id.
matchedroom_struct matchedRooms(const JsonPayload& payload, int result) {
    matchedroom_struct matched{result, {}};
    for (const auto& [id, room] : payload.objects()) {
        room_struct record = buildRoomData(room, result);
        record.roomId = id;
        matched.rooms.push_back(std::move(record));
    }
    return matched;
}

move_struct moveRecord(const JsonPayload& payload) {
    return {payload.text("sender"), payload.text("moveData"), payload.text("nextTurn"), payload.text("id")};
}

std::vector<move_struct> moveHistory(const JsonPayload& payload, int result) {
    std::vector<move_struct> moves;
    if (result != Result::kSuccess)
        return moves;
    for (const JsonPayload& entry : payload.list("history"))
        moves.push_back(moveRecord(entry));
    return moves;
}

} // namespace

void Client::handleResponse(const response_struct& response) {
    m_awaitedAnswers = std::max(0, m_awaitedAnswers - 1);
    const int result = response.resultCode;
    const JsonPayload payload(response.payload);
    switch (response.requestType) {
        case RequestCode::kAuth: handleAuthResponse(response); return;
        case RequestCode::kKeepAlive:
            // An answer that nobody asked for must not wrap the count.
            if (m_unansweredKeepAlives > 0)
                --m_unansweredKeepAlives;
            return;
        case RequestCode::kJoinLobby:
            if (m_lobby)
                m_lobby->onJoinLobbyDone(buildLobbyData(payload, result));
            return;
        case RequestCode::kSubscribeLobby:
            if (m_lobby)
                m_lobby->onSubscribeLobbyDone(buildLobbyData(payload, result));
            return;
        case RequestCode::kUnsubscribeLobby:
            if (m_lobby)
                m_lobby->onUnsubscribeLobbyDone(buildLobbyData(payload, result));
            return;
        case RequestCode::kLeaveLobby:
            if (m_lobby)
                m_lobby->onLeaveLobbyDone(buildLobbyData(payload, result));
            return;
        case RequestCode::kGetLobbyInfo:
            if (m_lobby)
                m_lobby->onGetLiveLobbyInfoDone({buildRoomData(payload, result), payload.text("data"),
                                                 splitList(payload.text("usernames")), result});
            return;
        case RequestCode::kCreateRoom:
            if (m_zone)
                m_zone->onCreateRoomDone(buildRoomData(payload, result));
            return;
        case RequestCode::kDeleteRoom:
            if (m_zone)
                m_zone->onDeleteRoomDone(buildRoomData(payload, result));
            return;
        case RequestCode::kJoinRoom:
        case RequestCode::kJoinRoomByNumber:
        case RequestCode::kJoinRoomWithProperties:
        case RequestCode::kJoinRoomInRange:
            if (m_room)
                m_room->onJoinRoomDone(buildRoomData(payload, result));
            return;
        case RequestCode::kSubscribeRoom:
            if (m_room)
                m_room->onSubscribeRoomDone(buildRoomData(payload, result));
            return;
        case RequestCode::kUnsubscribeRoom:
            if (m_room)
                m_room->onUnsubscribeRoomDone(buildRoomData(payload, result));
            return;
        case RequestCode::kLeaveRoom:
            if (m_room)
                m_room->onLeaveRoomDone(buildRoomData(payload, result));
            return;
        case RequestCode::kGetRoomInfo:
            if (m_room)
                m_room->onGetLiveRoomInfoDone(liveRoom(payload, result));
            return;
        case RequestCode::kSetRoomData:
            if (m_room)
                m_room->onSetCustomRoomDataDone(liveRoom(payload, result));
            return;
        case RequestCode::kUpdateRoomProperties: {
            liveroom_struct live = liveRoom(payload, result);
            if (live.room.roomId.empty() && m_roomHeld && !m_roomHeld())
                return;
            if (m_room)
                m_room->onUpdatePropertyDone(live);
            return;
        }
        case RequestCode::kLockProperties:
            if (m_room)
                m_room->onLockPropertiesDone(result);
            return;
        case RequestCode::kUnlockProperties:
            if (m_room)
                m_room->onUnlockPropertiesDone(result);
            return;
        case RequestCode::kGetRooms:
            if (m_zone)
                m_zone->onGetAllRoomsDone({result, splitList(payload.text("ids"))});
            return;
        case RequestCode::kGetUsers:
            if (m_zone)
                m_zone->onGetOnlineUsersDone({result, splitList(payload.text("names"))});
            return;
        case RequestCode::kGetUserInfo:
            if (m_zone)
                m_zone->onGetLiveUserInfoDone(liveUser(payload, result));
            return;
        case RequestCode::kSetUserData:
            if (m_zone)
                m_zone->onSetCustomUserInfoDone(liveUser(payload, result));
            return;
        case RequestCode::kGetRoomsByNumber:
        case RequestCode::kGetRoomWithProperties:
        case RequestCode::kGetRoomsInRange:
            if (m_zone)
                m_zone->onGetMatchedRoomsDone(matchedRooms(payload, result));
            return;
        case RequestCode::kChat:
            if (m_chat)
                m_chat->onSendChatDone(result);
            return;
        case RequestCode::kPrivateChat:
            if (m_chat)
                m_chat->onSendPrivateChatDone(result);
            return;
        case RequestCode::kUpdatePeers:
            if (m_update)
                m_update->onSendUpdateDone(result);
            return;
        case RequestCode::kPrivateUpdate:
            if (m_update)
                m_update->onSendPrivateUpdateDone(result);
            return;
        case RequestCode::kStartGame:
            if (m_turn)
                m_turn->onStartGameDone(result);
            return;
        case RequestCode::kStopGame:
            if (m_turn)
                m_turn->onStopGameDone(result);
            return;
        case RequestCode::kMove:
            if (m_turn)
                m_turn->onSendMoveDone(result);
            return;
        case RequestCode::kMoveHistory:
            if (m_turn)
                m_turn->onGetMoveHistoryDone(result, moveHistory(payload, result));
            return;
        case RequestCode::kSetNextTurn:
            if (m_turn)
                m_turn->onSetNextTurnDone(result);
            return;
        default: return;
    }
}

void Client::handleNotify(const notify_struct& notify, bool overUdp) {
    if (!m_notify)
        return;
    const int code = notify.updateType;
    if (overUdp && code != NotifyCode::kUpdatePeers && code != NotifyCode::kPrivateUpdate)
        return;
    // Updates are raw bytes; every other notification is read from its parsed JSON.
    const std::string_view raw = notify.payload;
    const JsonPayload payload(
        code == NotifyCode::kUpdatePeers || code == NotifyCode::kPrivateUpdate ? std::string_view() : raw);
    switch (code) {
        case NotifyCode::kRoomCreated: m_notify->onRoomCreated(buildRoomData(payload, 0)); return;
        case NotifyCode::kRoomDestroyed: m_notify->onRoomDestroyed(buildRoomData(payload, 0)); return;
        case NotifyCode::kUserJoinedLobby:
            m_notify->onUserJoinedLobby(buildLobbyData(payload, 0), payload.text("user"));
            return;
        case NotifyCode::kUserLeftLobby:
            m_notify->onUserLeftLobby(buildLobbyData(payload, 0), payload.text("user"));
            return;
        case NotifyCode::kUserJoinedRoom:
            m_notify->onUserJoinedRoom(buildRoomData(payload, 0), payload.text("user"));
            return;
        case NotifyCode::kUserLeftRoom:
            m_notify->onUserLeftRoom(buildRoomData(payload, 0), payload.text("user"));
            return;
        case NotifyCode::kChat:
            m_notify->onChatReceived({payload.text("chat"), payload.text("sender"), payload.integer("locid"),
                                      payload.flag("isLocationLobby")});
            return;
        case NotifyCode::kUpdatePeers:
            // An update carries at least its sender's name; an empty one says nothing.
            if (!raw.empty())
                m_notify->onUpdatePeersReceived(raw, overUdp);
            return;
        case NotifyCode::kRoomPropertyChange:
            m_notify->onUserChangeRoomProperty(buildRoomData(payload, 0), payload.text("sender"),
                                               payload.properties("properties"),
                                               payload.properties("lockProperties"));
            return;
        case NotifyCode::kPrivateChat:
            m_notify->onPrivateChatReceived(payload.text("sender"), payload.text("chat"));
            return;
        case NotifyCode::kMoveCompleted: m_notify->onMoveCompleted(moveRecord(payload)); return;
        case NotifyCode::kUserPaused:
            m_notify->onUserPaused(payload.text("user"), payload.text("id"), payload.flag("isLobby"));
            return;
        case NotifyCode::kUserResumed:
            m_notify->onUserResumed(payload.text("user"), payload.text("id"), payload.flag("isLobby"));
            return;
        case NotifyCode::kGameStarted:
            m_notify->onGameStarted(payload.text("sender"), payload.text("id"), payload.text("nextTurn"));
            return;
        case NotifyCode::kGameStopped:
            m_notify->onGameStopped(payload.text("sender"), payload.text("id"));
            return;
        case NotifyCode::kPrivateUpdate: {
            // The sender's name is exactly as long as its length byte says; a payload shorter than that
            // is rubbish.
            if (raw.empty())
                return;
            const std::size_t nameBytes = static_cast<unsigned char>(raw[0]);
            if (raw.size() < 1 + nameBytes)
                return;
            m_notify->onPrivateUpdateReceived(std::string(raw.substr(1, nameBytes)),
                                              raw.substr(1 + nameBytes), overUdp);
            return;
        }
        case NotifyCode::kNextTurnRequest: m_notify->onNextTurnRequest(payload.text("lastTurn")); return;
        default: return;
    }
}

} // namespace Relay
