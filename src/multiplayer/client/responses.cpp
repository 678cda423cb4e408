#include <cJSON.h>

#include <algorithm>
#include <memory>

#include "multiplayer/client/client.h"

namespace Relay {
namespace {

liveroom_struct liveRoom(const response_struct& response) {
    const std::string_view payload = response.payload;
    return {buildRoomData(payload, response.resultCode), getJSONString("data", payload),
            splitList(getJSONString("usernames", payload)), getJSONProperties("properties", payload),
            response.resultCode};
}

liveuser_struct liveUser(const response_struct& response) {
    const std::string_view payload = response.payload;
    return {getJSONString("name", payload), getJSONString("locationId", payload),
            getJSONString("custom", payload), response.resultCode};
}

// Rooms as the members of one object, each named by its room id.
matchedroom_struct matchedRooms(const response_struct& response) {
    matchedroom_struct matched{response.resultCode, {}};
    const std::unique_ptr<cJSON, void (*)(cJSON*)> json(
        cJSON_ParseWithLength(response.payload.data(), response.payload.size()), cJSON_Delete);
    if (!cJSON_IsObject(json.get()))
        return matched;
    for (const cJSON* room = json->child; room; room = room->next) {
        const std::unique_ptr<char, void (*)(void*)> text(cJSON_PrintUnformatted(room), cJSON_free);
        room_struct record = buildRoomData(text ? text.get() : "", response.resultCode);
        record.roomId = room->string ? room->string : "";
        matched.rooms.push_back(std::move(record));
    }
    return matched;
}

std::vector<move_struct> moveHistory(const response_struct& response) {
    std::vector<move_struct> moves;
    if (response.resultCode != Result::kSuccess)
        return moves;
    const std::unique_ptr<cJSON, void (*)(cJSON*)> json(
        cJSON_ParseWithLength(response.payload.data(), response.payload.size()), cJSON_Delete);
    const cJSON* history =
        cJSON_IsObject(json.get()) ? cJSON_GetObjectItemCaseSensitive(json.get(), "history") : nullptr;
    const cJSON* list = cJSON_IsArray(history) ? history : nullptr;
    const cJSON* move = nullptr;
    cJSON_ArrayForEach(move, list) {
        const auto text = [&](const char* key) {
            const char* value = cJSON_GetStringValue(cJSON_GetObjectItemCaseSensitive(move, key));
            return std::string(value ? value : "");
        };
        if (cJSON_IsObject(move))
            moves.push_back({text("sender"), text("moveData"), text("nextTurn"), text("id")});
    }
    return moves;
}

} // namespace

void Client::handleResponse(const response_struct& response) {
    m_awaitedAnswers = std::max(0, m_awaitedAnswers - 1);
    const int result = response.resultCode;
    const std::string_view payload = response.payload;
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
                m_lobby->onGetLiveLobbyInfoDone({buildRoomData(payload, result),
                                                 getJSONString("data", payload),
                                                 splitList(getJSONString("usernames", payload)), result});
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
                m_room->onGetLiveRoomInfoDone(liveRoom(response));
            return;
        case RequestCode::kSetRoomData:
            if (m_room)
                m_room->onSetCustomRoomDataDone(liveRoom(response));
            return;
        case RequestCode::kUpdateRoomProperties: {
            liveroom_struct live = liveRoom(response);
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
                m_zone->onGetAllRoomsDone({result, splitList(getJSONString("ids", payload))});
            return;
        case RequestCode::kGetUsers:
            if (m_zone)
                m_zone->onGetOnlineUsersDone({result, splitList(getJSONString("names", payload))});
            return;
        case RequestCode::kGetUserInfo:
            if (m_zone)
                m_zone->onGetLiveUserInfoDone(liveUser(response));
            return;
        case RequestCode::kSetUserData:
            if (m_zone)
                m_zone->onSetCustomUserInfoDone(liveUser(response));
            return;
        case RequestCode::kGetRoomsByNumber:
        case RequestCode::kGetRoomWithProperties:
        case RequestCode::kGetRoomsInRange:
            if (m_zone)
                m_zone->onGetMatchedRoomsDone(matchedRooms(response));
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
                m_turn->onGetMoveHistoryDone(result, moveHistory(response));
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
    const std::string_view payload = notify.payload;
    const int code = notify.updateType;
    if (overUdp && code != NotifyCode::kUpdatePeers && code != NotifyCode::kPrivateUpdate)
        return;
    switch (code) {
        case NotifyCode::kRoomCreated: m_notify->onRoomCreated(buildRoomData(payload, 0)); return;
        case NotifyCode::kRoomDestroyed: m_notify->onRoomDestroyed(buildRoomData(payload, 0)); return;
        case NotifyCode::kUserJoinedLobby:
            m_notify->onUserJoinedLobby(buildLobbyData(payload, 0), getJSONString("user", payload));
            return;
        case NotifyCode::kUserLeftLobby:
            m_notify->onUserLeftLobby(buildLobbyData(payload, 0), getJSONString("user", payload));
            return;
        case NotifyCode::kUserJoinedRoom:
            m_notify->onUserJoinedRoom(buildRoomData(payload, 0), getJSONString("user", payload));
            return;
        case NotifyCode::kUserLeftRoom:
            m_notify->onUserLeftRoom(buildRoomData(payload, 0), getJSONString("user", payload));
            return;
        case NotifyCode::kChat:
            m_notify->onChatReceived({getJSONString("chat", payload), getJSONString("sender", payload),
                                      getJSONInt("locid", payload), getJSONBool("isLocationLobby", payload)});
            return;
        case NotifyCode::kUpdatePeers:
            // An update carries at least its sender's name; an empty one says nothing.
            if (!payload.empty())
                m_notify->onUpdatePeersReceived(payload, overUdp);
            return;
        case NotifyCode::kRoomPropertyChange:
            m_notify->onUserChangeRoomProperty(buildRoomData(payload, 0), getJSONString("sender", payload),
                                               getJSONProperties("properties", payload),
                                               getJSONProperties("lockProperties", payload));
            return;
        case NotifyCode::kPrivateChat:
            m_notify->onPrivateChatReceived(getJSONString("sender", payload), getJSONString("chat", payload));
            return;
        case NotifyCode::kMoveCompleted:
            m_notify->onMoveCompleted({getJSONString("sender", payload), getJSONString("moveData", payload),
                                       getJSONString("nextTurn", payload), getJSONString("id", payload)});
            return;
        case NotifyCode::kUserPaused:
            m_notify->onUserPaused(getJSONString("user", payload), getJSONString("id", payload),
                                   getJSONBool("isLobby", payload));
            return;
        case NotifyCode::kUserResumed:
            m_notify->onUserResumed(getJSONString("user", payload), getJSONString("id", payload),
                                    getJSONBool("isLobby", payload));
            return;
        case NotifyCode::kGameStarted:
            m_notify->onGameStarted(getJSONString("sender", payload), getJSONString("id", payload),
                                    getJSONString("nextTurn", payload));
            return;
        case NotifyCode::kGameStopped:
            m_notify->onGameStopped(getJSONString("sender", payload), getJSONString("id", payload));
            return;
        case NotifyCode::kPrivateUpdate: {
            // The sender's name is exactly as long as its length byte says; a payload shorter than that
            // is rubbish.
            if (payload.empty())
                return;
            const std::size_t nameBytes = static_cast<unsigned char>(payload[0]);
            if (payload.size() < 1 + nameBytes)
                return;
            m_notify->onPrivateUpdateReceived(std::string(payload.substr(1, nameBytes)),
                                              payload.substr(1 + nameBytes), overUdp);
            return;
        }
        case NotifyCode::kNextTurnRequest:
            m_notify->onNextTurnRequest(getJSONString("lastTurn", payload));
            return;
        default: return;
    }
}

} // namespace Relay
