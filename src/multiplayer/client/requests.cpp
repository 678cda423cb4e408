#include <cJSON.h>
#include <engine/pending_work.h>

#include <memory>

#include "multiplayer/client/client.h"

namespace Relay {
namespace {

// A request payload: a compact JSON object, members in the order they are added.
class Payload {
public:
    Payload() : m_json(cJSON_CreateObject(), cJSON_Delete) {}
    Payload& text(const char* key, const std::string& value) {
        cJSON_AddStringToObject(m_json.get(), key, value.c_str());
        return *this;
    }
    Payload& number(const char* key, int value) {
        cJSON_AddNumberToObject(m_json.get(), key, value);
        return *this;
    }
    Payload& flag(const char* key, bool value) {
        cJSON_AddBoolToObject(m_json.get(), key, value);
        return *this;
    }
    std::string str() const {
        const std::unique_ptr<char, void (*)(void*)> printed(cJSON_PrintUnformatted(m_json.get()),
                                                             cJSON_free);
        return printed ? printed.get() : "";
    }

private:
    std::unique_ptr<cJSON, void (*)(cJSON*)> m_json;
};

std::string primaryLobby() {
    return Payload().flag("isPrimary", true).str();
}

std::string roomPayload(const std::string& roomId) {
    return Payload().text("id", roomId).str();
}

// A private update: the name's length in one byte, the name, then the bytes.
std::string privateUpdate(const std::string& userName, std::string_view bytes) {
    std::string payload(1, static_cast<char>(userName.size()));
    return payload.append(userName).append(bytes);
}

constexpr std::size_t kMaxNameByte = 255;
constexpr int kMoveHistoryCount = 5;

} // namespace

bool Client::canSend() const {
    return m_state == ConnectionState::Connected && m_tcp;
}

bool Client::sendRequest(int code, std::string_view payload) {
    m_sentSinceTick = false;
    if (!m_tcp) {
        return false;
    }
    if (!m_tcp->send(buildRequestFrame(code, payload, static_cast<std::uint32_t>(m_sessionId)))) {
        loseSocket();
        return false;
    }
    ++m_awaitedAnswers;
    engine::expectInput(m_tcp->descriptor());
    return true;
}

void Client::joinLobby() {
    if (!canSend()) {
        if (m_lobby)
            m_lobby->onJoinLobbyDone({.result = Result::kNotConnected});
        return;
    }
    sendRequest(RequestCode::kJoinLobby, primaryLobby());
}

void Client::subscribeLobby() {
    if (!canSend()) {
        if (m_lobby)
            m_lobby->onSubscribeLobbyDone({.result = Result::kNotConnected});
        return;
    }
    sendRequest(RequestCode::kSubscribeLobby, primaryLobby());
}

void Client::unsubscribeLobby() {
    if (!canSend()) {
        if (m_lobby)
            m_lobby->onUnsubscribeLobbyDone({.result = Result::kNotConnected});
        return;
    }
    sendRequest(RequestCode::kUnsubscribeLobby, primaryLobby());
}

void Client::leaveLobby() {
    if (!canSend()) {
        if (m_lobby)
            m_lobby->onLeaveLobbyDone({.result = Result::kNotConnected});
        return;
    }
    sendRequest(RequestCode::kLeaveLobby, primaryLobby());
}

void Client::getLiveLobbyInfo() {
    if (!canSend()) {
        if (m_lobby)
            m_lobby->onGetLiveLobbyInfoDone({.result = Result::kNotConnected});
        return;
    }
    sendRequest(RequestCode::kGetLobbyInfo, primaryLobby());
}

void Client::createRoom(const std::string& name, const std::string& owner, int maxUsers) {
    if (!canSend()) {
        if (m_zone)
            m_zone->onCreateRoomDone({.result = Result::kNotConnected});
        return;
    }
    sendRequest(RequestCode::kCreateRoom,
                Payload().text("name", name).text("owner", owner).number("maxUsers", maxUsers).str());
}

void Client::createRoom(const std::string& name, const std::string& owner, int maxUsers,
                        const Properties& properties) {
    createTurnRoom(name, owner, maxUsers, properties, 0);
}

void Client::createTurnRoom(const std::string& name, const std::string& owner, int maxUsers,
                            const Properties& properties, int turnTime) {
    if (!canSend()) {
        if (m_zone)
            m_zone->onCreateRoomDone({.result = Result::kNotConnected});
        return;
    }
    const std::string text = propertiesText(properties);
    if (text.size() > kMaxPropertiesBytes) {
        if (m_zone)
            m_zone->onCreateRoomDone({.result = Result::kPropertiesTooLong});
        return;
    }
    sendRequest(RequestCode::kCreateRoom, Payload()
                                              .text("name", name)
                                              .text("owner", owner)
                                              .number("maxUsers", maxUsers)
                                              .text("properties", text)
                                              .number("turnTime", turnTime)
                                              .flag("inox", true)
                                              .str());
}

void Client::joinRoom(const std::string& roomId) {
    if (!canSend()) {
        if (m_room)
            m_room->onJoinRoomDone({.result = Result::kNotConnected});
        return;
    }
    sendRequest(RequestCode::kJoinRoom, roomPayload(roomId));
}

void Client::subscribeRoom(const std::string& roomId) {
    if (!canSend()) {
        if (m_room)
            m_room->onSubscribeRoomDone({.result = Result::kNotConnected});
        return;
    }
    sendRequest(RequestCode::kSubscribeRoom, roomPayload(roomId));
}

void Client::unsubscribeRoom(const std::string& roomId) {
    if (!canSend()) {
        if (m_room)
            m_room->onUnsubscribeRoomDone({.result = Result::kNotConnected});
        return;
    }
    sendRequest(RequestCode::kUnsubscribeRoom, roomPayload(roomId));
}

void Client::leaveRoom(const std::string& roomId) {
    if (!canSend()) {
        if (m_room)
            m_room->onLeaveRoomDone({.result = Result::kNotConnected});
        return;
    }
    sendRequest(RequestCode::kLeaveRoom, roomPayload(roomId));
}

void Client::deleteRoom(const std::string& roomId) {
    if (!canSend()) {
        if (m_zone)
            m_zone->onDeleteRoomDone({.result = Result::kNotConnected});
        return;
    }
    sendRequest(RequestCode::kDeleteRoom, roomPayload(roomId));
}

void Client::sendChat(const std::string& text) {
    const int refusal = !canSend()                    ? Result::kNotConnected
                        : text.size() > kMaxChatBytes ? Result::kBadRequest
                                                      : Result::kSuccess;
    if (refusal != Result::kSuccess) {
        if (m_chat)
            m_chat->onSendChatDone(refusal);
        return;
    }
    sendRequest(RequestCode::kChat, Payload().text("chat", text).str());
}

void Client::sendPrivateChat(const std::string& userName, const std::string& text) {
    const int refusal = !canSend()                    ? Result::kNotConnected
                        : text.size() > kMaxChatBytes ? Result::kBadRequest
                                                      : Result::kSuccess;
    if (refusal != Result::kSuccess) {
        if (m_chat)
            m_chat->onSendPrivateChatDone(refusal);
        return;
    }
    sendRequest(RequestCode::kPrivateChat, Payload().text("to", userName).text("chat", text).str());
}

void Client::sendUpdate(std::string_view bytes) {
    const int refusal = !canSend()                       ? Result::kNotConnected
                        : bytes.size() > kMaxUpdateBytes ? Result::kBadRequest
                                                         : Result::kSuccess;
    if (refusal != Result::kSuccess) {
        if (m_update)
            m_update->onSendUpdateDone(refusal);
        return;
    }
    sendRequest(RequestCode::kUpdatePeers, bytes);
}

void Client::sendPrivateUpdate(const std::string& userName, std::string_view bytes) {
    // The name's length travels in one byte.
    const int refusal = !canSend() ? Result::kNotConnected
                        : bytes.size() > kMaxUpdateBytes || userName.size() > kMaxNameByte
                            ? Result::kBadRequest
                            : Result::kSuccess;
    if (refusal != Result::kSuccess) {
        if (m_update)
            m_update->onSendPrivateUpdateDone(refusal);
        return;
    }
    sendRequest(RequestCode::kPrivateUpdate, privateUpdate(userName, bytes));
}

void Client::sendUdpUpdate(std::string_view bytes) {
    if (m_udp && bytes.size() <= kMaxUpdateBytes)
        m_udp->send(buildRequestFrame(RequestCode::kUpdatePeers, bytes,
                                      static_cast<std::uint32_t>(m_sessionId), Channel::Udp));
}

void Client::sendPrivateUdpUpdate(const std::string& userName, std::string_view bytes) {
    if (m_udp && bytes.size() <= kMaxUpdateBytes && userName.size() <= kMaxNameByte)
        m_udp->send(buildRequestFrame(RequestCode::kPrivateUpdate, privateUpdate(userName, bytes),
                                      static_cast<std::uint32_t>(m_sessionId), Channel::Udp));
}

void Client::getAllRooms() {
    if (!canSend()) {
        if (m_zone)
            m_zone->onGetAllRoomsDone({Result::kNotConnected, {}});
        return;
    }
    sendRequest(RequestCode::kGetRooms, {});
}

void Client::getOnlineUsers() {
    if (!canSend()) {
        if (m_zone)
            m_zone->onGetOnlineUsersDone({Result::kNotConnected, {}});
        return;
    }
    sendRequest(RequestCode::kGetUsers, {});
}

void Client::getLiveUserInfo(const std::string& userName) {
    if (!canSend()) {
        if (m_zone)
            m_zone->onGetLiveUserInfoDone({.result = Result::kNotConnected});
        return;
    }
    sendRequest(RequestCode::kGetUserInfo, Payload().text("name", userName).str());
}

void Client::getLiveRoomInfo(const std::string& roomId) {
    if (!canSend()) {
        if (m_room)
            m_room->onGetLiveRoomInfoDone({.result = Result::kNotConnected});
        return;
    }
    sendRequest(RequestCode::kGetRoomInfo, roomPayload(roomId));
}

void Client::setCustomRoomData(const std::string& roomId, const std::string& text) {
    if (!canSend()) {
        if (m_room)
            m_room->onSetCustomRoomDataDone({.result = Result::kNotConnected});
        return;
    }
    sendRequest(RequestCode::kSetRoomData, Payload().text("id", roomId).text("data", text).str());
}

void Client::setCustomUserData(const std::string& userName, const std::string& text) {
    if (!canSend()) {
        if (m_zone)
            m_zone->onSetCustomUserInfoDone({.result = Result::kNotConnected});
        return;
    }
    sendRequest(RequestCode::kSetUserData, Payload().text("name", userName).text("data", text).str());
}

void Client::updateRoomProperties(const std::string& roomId, const Properties& properties,
                                  const std::vector<std::string>& removed) {
    if (!canSend()) {
        if (m_room)
            m_room->onUpdatePropertyDone({.result = Result::kNotConnected});
        return;
    }
    sendRequest(RequestCode::kUpdateRoomProperties, Payload()
                                                        .text("id", roomId)
                                                        .text("addOrUpdate", propertiesText(properties))
                                                        .text("remove", joinList(removed))
                                                        .str());
}

void Client::joinRoomWithProperties(const Properties& properties) {
    if (!canSend()) {
        if (m_room)
            m_room->onJoinRoomDone({.result = Result::kNotConnected});
        return;
    }
    sendRequest(RequestCode::kJoinRoomWithProperties,
                Payload().text("properties", propertiesText(properties)).str());
}

void Client::getRoomWithProperties(const Properties& properties) {
    if (!canSend()) {
        if (m_zone)
            m_zone->onGetMatchedRoomsDone({Result::kNotConnected, {}});
        return;
    }
    sendRequest(RequestCode::kGetRoomWithProperties,
                Payload().text("properties", propertiesText(properties)).str());
}

void Client::sendMove(const std::string& moveData, const std::string& nextTurn) {
    if (!canSend()) {
        if (m_turn)
            m_turn->onSendMoveDone(Result::kNotConnected);
        return;
    }
    sendRequest(RequestCode::kMove, Payload().text("moveData", moveData).text("nextTurn", nextTurn).str());
}

void Client::lockProperties(const Properties& properties) {
    if (!canSend()) {
        if (m_room)
            m_room->onLockPropertiesDone(Result::kNotConnected);
        return;
    }
    sendRequest(RequestCode::kLockProperties,
                Payload().text("lockProperties", propertiesText(properties)).str());
}

void Client::unlockProperties(const std::vector<std::string>& names) {
    if (!canSend()) {
        if (m_room)
            m_room->onUnlockPropertiesDone(Result::kNotConnected);
        return;
    }
    sendRequest(RequestCode::kUnlockProperties, Payload().text("unlockProperties", joinList(names)).str());
}

void Client::joinRoomInUserRange(int minUsers, int maxUsers, bool maxPreferred) {
    if (!canSend()) {
        if (m_room)
            m_room->onJoinRoomDone({.result = Result::kNotConnected});
        return;
    }
    sendRequest(RequestCode::kJoinRoomInRange, Payload()
                                                   .number("minUsers", minUsers)
                                                   .number("maxUsers", maxUsers)
                                                   .flag("maxPreferred", maxPreferred)
                                                   .str());
}

void Client::getRoomsInUserRange(int minUsers, int maxUsers) {
    if (!canSend()) {
        if (m_zone)
            m_zone->onGetMatchedRoomsDone({Result::kNotConnected, {}});
        return;
    }
    sendRequest(RequestCode::kGetRoomsInRange,
                Payload().number("minUsers", minUsers).number("maxUsers", maxUsers).str());
}

void Client::startGame(bool isDefaultLogic, const std::string& nextTurn) {
    if (!canSend()) {
        if (m_turn)
            m_turn->onStartGameDone(Result::kNotConnected);
        return;
    }
    sendRequest(RequestCode::kStartGame,
                Payload().flag("isDefaultLogic", isDefaultLogic).text("nextTurn", nextTurn).str());
}

void Client::stopGame() {
    if (!canSend()) {
        if (m_turn)
            m_turn->onStopGameDone(Result::kNotConnected);
        return;
    }
    sendRequest(RequestCode::kStopGame, {});
}

void Client::getMoveHistory() {
    if (!canSend()) {
        if (m_turn)
            m_turn->onGetMoveHistoryDone(Result::kNotConnected, {});
        return;
    }
    sendRequest(RequestCode::kMoveHistory, Payload().number("count", kMoveHistoryCount).str());
}

void Client::setNextTurn(const std::string& userName) {
    if (!canSend()) {
        if (m_turn)
            m_turn->onSetNextTurnDone(Result::kNotConnected);
        return;
    }
    sendRequest(RequestCode::kSetNextTurn, Payload().text("nextTurn", userName).str());
}

} // namespace Relay
