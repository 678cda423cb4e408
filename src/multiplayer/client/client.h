// The game's one client of the multiplayer service: it signs in, keeps the link alive, notices a loss and
// recovers the session, sends the requests and hands every answer and notification to its listeners. It is
// driven by the engine every frame on the main thread; only connecting runs on a short-lived worker, and no
// frame ever waits on the network.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <engine/node.h>

#include "multiplayer/client/listeners.h"
#include "multiplayer/client/socket.h"
#include "multiplayer/client/wire.h"

namespace Relay {

enum class ConnectionState {
    Connected = 0,
    Connecting = 1,
    Disconnected = 2,
    Disconnecting = 3,
    Recovering = 4
};
enum class SocketState { Connecting = 1, Up = 2, Failed = 3 };

// How the service is reached; the game takes it from the installation's settings.
struct ClientSettings {
    std::string appKey;
    std::string secretKey;
    std::string host;      // dotted IPv4; empty to look it up
    std::string lookupUrl; // ends in "/lookup"
    std::string version;   // the client version that the log-in signs
    int port = 12346;
};

class Client final : public engine::Node {
public:
    static constexpr int kDefaultPort = 12346;
    static constexpr float kKeepAliveInterval = 2.0f;
    static constexpr int kMaxUnansweredKeepAlives = 2;
    // Keep-alives start with the log-in's answer, so until then only this stands between a silent service and
    // a client that waits for ever.
    static constexpr double kLogInSeconds = 10;
    static constexpr std::size_t kReadBytes = 4096;
    static constexpr std::size_t kDatagramBytes = 2048;
    static constexpr std::size_t kMaxChatBytes = 511;
    static constexpr std::size_t kMaxUpdateBytes = 999;
    static constexpr std::size_t kMaxPropertiesBytes = 2047;

    // The first call makes the one client from the keys, the host and the installation's look-up address,
    // port and version; later calls change nothing.
    static void initialize(const std::string& appKey, const std::string& secretKey, const std::string& host);
    static Client* getInstance();

    // A client of its own, for a program that speaks as several players.
    explicit Client(ClientSettings settings);
    ~Client() override;

    void setConnectionRequestListener(ConnectionRequestListener* listener) { m_connection = listener; }
    void setLobbyRequestListener(LobbyRequestListener* listener) { m_lobby = listener; }
    void setNotificationListener(NotificationListener* listener) { m_notify = listener; }
    void setChatRequestListener(ChatRequestListener* listener) { m_chat = listener; }
    void setRoomRequestListener(RoomRequestListener* listener) { m_room = listener; }
    void setZoneRequestListener(ZoneRequestListener* listener) { m_zone = listener; }
    void setTurnBasedRoomRequestListener(TurnBasedRoomRequestListener* listener) { m_turn = listener; }
    void setUpdateRequestListener(UpdateRequestListener* listener) { m_update = listener; }
    // Whether the game holds a current room; an answer to a property update for no room is dropped while
    // it says no.
    void setRoomHeldProbe(std::function<bool()> probe) { m_roomHeld = std::move(probe); }

    void setRecoveryAllowance(int seconds) { m_recoveryAllowance = seconds; }
    void setGeo(const std::string& geo);

    void connect(const std::string& userName);
    void recoverConnection();
    void recoverConnectionWithSessionID(int sessionId, const std::string& userName);
    void disconnect();
    int getSessionID() const { return m_sessionId; }
    int getState() const { return static_cast<int>(m_state); }
    void setState(int state) { m_state = static_cast<ConnectionState>(state); }
    const std::string& getUserName() const { return m_userName; }

    void initUDP();

    // Requests; each answers its listener later, or at once when it cannot be sent.
    void joinLobby();
    void subscribeLobby();
    void unsubscribeLobby();
    void leaveLobby();
    void getLiveLobbyInfo();
    void createRoom(const std::string& name, const std::string& owner, int maxUsers);
    void createRoom(const std::string& name, const std::string& owner, int maxUsers,
                    const Properties& properties);
    void createTurnRoom(const std::string& name, const std::string& owner, int maxUsers,
                        const Properties& properties, int turnTime);
    void joinRoom(const std::string& roomId);
    void subscribeRoom(const std::string& roomId);
    void unsubscribeRoom(const std::string& roomId);
    void leaveRoom(const std::string& roomId);
    void deleteRoom(const std::string& roomId);
    void sendChat(const std::string& text);
    void sendUpdate(std::string_view bytes);
    void sendUpdate(const unsigned char* bytes, int count) {
        sendUpdate(std::string_view(reinterpret_cast<const char*>(bytes), count > 0 ? count : 0));
    }
    void sendPrivateUpdate(const std::string& userName, std::string_view bytes);
    void sendUdpUpdate(std::string_view bytes);
    void sendPrivateUdpUpdate(const std::string& userName, std::string_view bytes);
    void getAllRooms();
    void getOnlineUsers();
    void getLiveUserInfo(const std::string& userName);
    void getLiveRoomInfo(const std::string& roomId);
    void setCustomRoomData(const std::string& roomId, const std::string& text);
    void setCustomUserData(const std::string& userName, const std::string& text);
    void updateRoomProperties(const std::string& roomId, const Properties& properties,
                              const std::vector<std::string>& removed);
    void joinRoomWithProperties(const Properties& properties);
    void getRoomWithProperties(const Properties& properties);
    void sendPrivateChat(const std::string& userName, const std::string& text);
    void sendMove(const std::string& moveData, const std::string& nextTurn);
    void lockProperties(const Properties& properties);
    void unlockProperties(const std::vector<std::string>& names);
    void joinRoomInUserRange(int minUsers, int maxUsers, bool maxPreferred);
    void getRoomsInUserRange(int minUsers, int maxUsers);
    void startGame(bool isDefaultLogic, const std::string& nextTurn);
    void stopGame();
    void getMoveHistory();
    void setNextTurn(const std::string& userName);

    // The per-frame step: picks up a finished connect, reads the sockets once and reports a loss.
    void update(float seconds) override;
    // The keep-alive tick, every 2 s while connected.
    void sendKeepAlive();

private:
    struct Attempt;

    void startAttempt();
    void adoptAttempt();
    // The worker's steps: look the host up when it is not known, connect, and send the log-in.
    static void threadConnect(Attempt& attempt);
    static bool connectSocket(Attempt& attempt, Utility::Socket& socket);
    static void socketConnectionCallback(Attempt& attempt, std::unique_ptr<Utility::Socket> socket,
                                         bool connected);
    void checkMessages();
    void readDatagram();
    void loseSocket();
    bool awaitsLogIn() const;
    void scheduleKeepAlive();
    void stopKeepAlive();
    void reportConnect(int result, int reason);

    bool canSend() const;
    bool sendRequest(int code, std::string_view payload);
    void socketNewMsgCallback(std::string_view bytes);
    void handleResponse(const response_struct& response);
    void handleAuthResponse(const response_struct& response);
    void handleNotify(const notify_struct& notify, bool overUdp);
    void handleUdpResponse(const response_struct& response);

    ClientSettings m_settings;
    std::string m_geo;
    std::string m_userName;
    ConnectionState m_state = ConnectionState::Disconnected;
    SocketState m_socketState = SocketState::Failed;
    int m_sessionId = 0;
    int m_recoveryAllowance = 60;
    bool m_sentSinceTick = false; // set by a tick, cleared by every send
    unsigned char m_unansweredKeepAlives = 0;
    bool m_lookupFailed = false;
    int m_awaitedAnswers = 0;
    double m_logInDeadline = 0; // while the log-in has no answer
    std::unique_ptr<Utility::Socket> m_tcp;
    std::unique_ptr<Utility::UdpSocket> m_udp;
    FrameDecoder m_decoder;
    std::shared_ptr<Attempt> m_attempt; // the connect under way, owned with its worker

    ConnectionRequestListener* m_connection = nullptr;
    LobbyRequestListener* m_lobby = nullptr;
    NotificationListener* m_notify = nullptr;
    ChatRequestListener* m_chat = nullptr;
    RoomRequestListener* m_room = nullptr;
    ZoneRequestListener* m_zone = nullptr;
    TurnBasedRoomRequestListener* m_turn = nullptr;
    UpdateRequestListener* m_update = nullptr;
    std::function<bool()> m_roomHeld;
};

// The host look-up: one blocking GET of the look-up address. The HTTP status, 500 when there was no
// answer; the host is filled from an "address" first member.
int lookupHost(const std::string& lookupUrl, const std::string& appKey, const std::string& geo,
               std::string& host);

} // namespace Relay
