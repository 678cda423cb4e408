// The one client of the multiplayer service: it keeps the link and sends the requests; answers and
// notifications come back through the listeners, from its per-frame update on the main thread.
#pragma once

#include <string>
#include <vector>

#include "multiplayer/client/listeners.h"

namespace Relay {

class Client {
public:
    // Creates the one client on first use; a later call changes nothing.
    static void initialize(const std::string& appKey, const std::string& secretKey, const std::string& host);
    // None before initialize.
    static Client* getInstance();

    void setConnectionRequestListener(ConnectionRequestListener* listener);
    void setLobbyRequestListener(LobbyRequestListener* listener);
    void setNotificationListener(NotificationListener* listener);
    void setChatRequestListener(ChatRequestListener* listener);
    void setRoomRequestListener(RoomRequestListener* listener);
    void setZoneRequestListener(ZoneRequestListener* listener);
    void setRecoveryAllowance(int seconds);

    void connect(const std::string& userName);
    void recoverConnectionWithSessionID(int sessionId, const std::string& userName);
    void disconnect();
    int getSessionID() const;

    void createRoom(const std::string& name, const std::string& owner, int maxUsers,
                    const Properties& properties);
    void joinRoom(const std::string& roomId);
    void subscribeRoom(const std::string& roomId);
    void unsubscribeRoom(const std::string& roomId);
    void leaveRoom(const std::string& roomId);
    void deleteRoom(const std::string& roomId);
    void sendChat(const std::string& text);
    void sendUpdate(const unsigned char* bytes, int count);
    void getOnlineUsers();
    void getLiveUserInfo(const std::string& userName);
    void getLiveRoomInfo(const std::string& roomId);
    void setCustomUserData(const std::string& userName, const std::string& text);
    void updateRoomProperties(const std::string& roomId, const Properties& properties,
                              const std::vector<std::string>& removeNames);
    void joinRoomWithProperties(const Properties& properties);
    void sendPrivateChat(const std::string& userName, const std::string& text);
    void lockProperties(const Properties& properties);
};

} // namespace Relay
