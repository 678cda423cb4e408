// How the multiplayer client reports answers and notifications. Every call comes on the main thread; a
// request that cannot be sent is answered before the call that made it returns.
#pragma once

#include <string_view>

#include "multiplayer/client/records.h"

namespace Relay {

class ConnectionRequestListener {
public:
    virtual void onConnectDone(int /*result*/, int /*reasonCode*/) {}
    virtual void onDisconnectDone(int /*result*/) {}
    virtual void onInitUDPDone(int /*result*/) {}

protected:
    ~ConnectionRequestListener() = default;
};

class LobbyRequestListener {
public:
    virtual void onJoinLobbyDone(const lobby_struct&) {}
    virtual void onLeaveLobbyDone(const lobby_struct&) {}
    virtual void onSubscribeLobbyDone(const lobby_struct&) {}
    virtual void onUnsubscribeLobbyDone(const lobby_struct&) {}
    virtual void onGetLiveLobbyInfoDone(const livelobby_struct&) {}

protected:
    ~LobbyRequestListener() = default;
};

// The bytes of an update are valid only during the call.
class NotificationListener {
public:
    virtual void onRoomCreated(const room_struct&) {}
    virtual void onRoomDestroyed(const room_struct&) {}
    virtual void onUserLeftRoom(const room_struct&, const std::string& /*user*/) {}
    virtual void onUserJoinedRoom(const room_struct&, const std::string& /*user*/) {}
    virtual void onUserLeftLobby(const lobby_struct&, const std::string& /*user*/) {}
    virtual void onUserJoinedLobby(const lobby_struct&, const std::string& /*user*/) {}
    virtual void onChatReceived(const chat_struct&) {}
    virtual void onPrivateChatReceived(const std::string& /*sender*/, const std::string& /*text*/) {}
    virtual void onUpdatePeersReceived(std::string_view /*bytes*/, bool /*overUdp*/) {}
    virtual void onPrivateUpdateReceived(const std::string& /*sender*/, std::string_view /*bytes*/,
                                         bool /*overUdp*/) {}
    virtual void onUserChangeRoomProperty(const room_struct&, const std::string& /*sender*/,
                                          const Properties& /*properties*/, const Properties& /*locked*/) {}
    virtual void onUserPaused(const std::string& /*user*/, const std::string& /*locationId*/,
                              bool /*isLobby*/) {}
    virtual void onUserResumed(const std::string& /*user*/, const std::string& /*locationId*/,
                               bool /*isLobby*/) {}
    virtual void onGameStarted(const std::string& /*sender*/, const std::string& /*roomId*/,
                               const std::string& /*nextTurn*/) {}
    virtual void onGameStopped(const std::string& /*sender*/, const std::string& /*roomId*/) {}
    virtual void onMoveCompleted(const move_struct&) {}
    virtual void onNextTurnRequest(const std::string& /*lastTurn*/) {}

protected:
    ~NotificationListener() = default;
};

class RoomRequestListener {
public:
    virtual void onSubscribeRoomDone(const room_struct&) {}
    virtual void onUnsubscribeRoomDone(const room_struct&) {}
    virtual void onJoinRoomDone(const room_struct&) {}
    virtual void onLeaveRoomDone(const room_struct&) {}
    virtual void onGetLiveRoomInfoDone(const liveroom_struct&) {}
    virtual void onSetCustomRoomDataDone(const liveroom_struct&) {}
    virtual void onUpdatePropertyDone(const liveroom_struct&) {}
    virtual void onLockPropertiesDone(int /*result*/) {}
    virtual void onUnlockPropertiesDone(int /*result*/) {}

protected:
    ~RoomRequestListener() = default;
};

class ZoneRequestListener {
public:
    virtual void onCreateRoomDone(const room_struct&) {}
    virtual void onDeleteRoomDone(const room_struct&) {}
    virtual void onGetAllRoomsDone(const liveresult_struct&) {}
    virtual void onGetOnlineUsersDone(const liveresult_struct&) {}
    virtual void onGetLiveUserInfoDone(const liveuser_struct&) {}
    virtual void onSetCustomUserInfoDone(const liveuser_struct&) {}
    virtual void onGetMatchedRoomsDone(const matchedroom_struct&) {}

protected:
    ~ZoneRequestListener() = default;
};

class ChatRequestListener {
public:
    virtual void onSendChatDone(int /*result*/) {}
    virtual void onSendPrivateChatDone(int /*result*/) {}

protected:
    ~ChatRequestListener() = default;
};

class UpdateRequestListener {
public:
    virtual void onSendUpdateDone(int /*result*/) {}
    virtual void onSendPrivateUpdateDone(int /*result*/) {}

protected:
    ~UpdateRequestListener() = default;
};

class TurnBasedRoomRequestListener {
public:
    virtual void onStartGameDone(int /*result*/) {}
    virtual void onStopGameDone(int /*result*/) {}
    virtual void onSendMoveDone(int /*result*/) {}
    virtual void onGetMoveHistoryDone(int /*result*/, const std::vector<move_struct>&) {}
    virtual void onSetNextTurnDone(int /*result*/) {}

protected:
    ~TurnBasedRoomRequestListener() = default;
};

} // namespace Relay
