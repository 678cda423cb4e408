// The game's one door to the multiplayer service: it makes the requests, and turns the service's answers and
// notifications into actions of the session or, while one is on, of the tournament.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "multiplayer/client/listeners.h"

// What the service last said about the link, the opponent's or the player's own.
enum class RelayConnectionCode {
    None = 0,
    OpponentPaused = 1,
    OpponentResumed = 2,
    OwnLinkLost = 3,
    OwnLinkRecovered = 4
};

class RelayManager final : public Relay::ConnectionRequestListener,
                           public Relay::RoomRequestListener,
                           public Relay::NotificationListener,
                           public Relay::ZoneRequestListener,
                           public Relay::LobbyRequestListener,
                           public Relay::ChatRequestListener {
public:
    // The connection code until the service has answered for the first time.
    static constexpr int kNoAnswerYet = -1;

    static RelayManager& sharedInstance();

    void ConnectClient(const std::string& userId);
    void DisconnectClient();
    void RecoverConnection(int sessionId, const std::string& userId);

    // Creates a one-against-one room with the session's room properties.
    void CreateRoom();
    void CreateRoom(const std::string& name, const std::string& owner, int maxUsers,
                    const Relay::Properties& properties);
    void JoinRoom(const std::string& roomId);
    void JoinRoomWithRandomPlayer();
    void JoinRoomWithProperties(const Relay::Properties& properties);
    void SubscribeRoom(const std::string& roomId);
    void unsubscribeRoom(const std::string& roomId);
    // Leaves the current room, if there is one.
    void LeaveRoom();
    void LeaveRoom(const std::string& roomId);
    void deleteroom(const std::string& roomId);
    void LockProperties(const Relay::Properties& properties);
    // Publishes the session's room properties for the current room.
    void updateRoomProperties();

    void GetLiveRoomInfo(const std::string& roomId);
    // In a tournament the question joins the tournament's user-query list; getliveUserInfo only asks.
    void GetLiveUserInfo(const std::string& userId);
    void getliveUserInfo(const std::string& userId);
    void SetCustomUserData(const std::string& userId, const std::string& text);
    void getOnlinUsers();

    // Sends a text to the others in the room, signed with the player's user id.
    void BroadCastScore(const std::string& text);
    // Room chat; in a tournament, a record to every live seat.
    void SendChat(const std::string& text);
    void sendPrivateChat(const std::string& userId, const std::string& text);
    // Tells every buddy that the player, under this name, is online.
    void announceOnline(const std::string& name);

    // Told of each text as it goes to the client: the recipient of a private chat, or empty for a peer
    // update.
    std::function<void(const std::string& recipient, const std::string& text)> onTextSent;

    // The last connect result (Relay::Result), or kNoAnswerYet.
    int getCurrentConnectionCode() const { return m_connectionCode; }
    void setCurrentConnectionCode(int code) { m_connectionCode = code; }
    // Whether that result was a new or a recovered session.
    bool isLinkUp() const {
        return m_connectionCode == Relay::Result::kSuccess || m_connectionCode == Relay::Result::kRecovered;
    }
    RelayConnectionCode getRelayConnectionCode() const { return m_relayConnectionCode; }
    void setRelayConnectionCode(RelayConnectionCode code) { m_relayConnectionCode = code; }
    int getbadRequestCount() const { return m_badRequestCount; }
    void setbadRequestCount(int count) { m_badRequestCount = count; }

    bool getIsTournamentEnable() const { return m_tournamentEnabled; }
    void setIsTournamentEnable(bool enabled) { m_tournamentEnabled = enabled; }
    bool getIsTournamentGameplayEnable() const { return m_tournamentGameplayEnabled; }
    void setIsTournamentGameplayEnable(bool enabled) { m_tournamentGameplayEnabled = enabled; }

    // One question of a screen about whether a user, or a room, is there.
    struct PresenceCheck {
        bool pending = false; // asked, and not answered yet
        bool answered = false;
        bool online = false;
    };
    PresenceCheck userCheck;
    PresenceCheck roomCheck;

    std::string currentRoomId; // the one-against-one room the player is in, empty when none
    bool connected = false;    // set by a successful connect or recovery
    bool joinedRoom = false;   // a join succeeded, and no leave has since
    int keptSessionId = 0;     // of the last successful connect; a recovery asks for it
    int recoveryAttempts = 0;

    void onConnectDone(int result, int reasonCode) override;
    void onDisconnectDone(int result) override;
    void onCreateRoomDone(const Relay::room_struct& room) override;
    void onJoinRoomDone(const Relay::room_struct& room) override;
    void onSubscribeRoomDone(const Relay::room_struct& room) override;
    void onLeaveRoomDone(const Relay::room_struct& room) override;
    void onDeleteRoomDone(const Relay::room_struct& room) override;
    void onGetLiveRoomInfoDone(const Relay::liveroom_struct& live) override;
    void onUpdatePropertyDone(const Relay::liveroom_struct& live) override;
    void onLockPropertiesDone(int result) override;
    void onGetLiveUserInfoDone(const Relay::liveuser_struct& user) override;
    void onSetCustomUserInfoDone(const Relay::liveuser_struct& user) override;
    void onUserJoinedRoom(const Relay::room_struct& room, const std::string& user) override;
    void onUserLeftRoom(const Relay::room_struct& room, const std::string& user) override;
    void onUserPaused(const std::string& user, const std::string& locationId, bool isLobby) override;
    void onUserResumed(const std::string& user, const std::string& locationId, bool isLobby) override;
    void onUpdatePeersReceived(std::string_view bytes, bool overUdp) override;
    void onChatReceived(const Relay::chat_struct& chat) override;
    void onPrivateChatReceived(const std::string& sender, const std::string& text) override;

private:
    RelayManager();
    void CreateRelayClient();

    bool tournamentOwnsRooms() const;
    bool betweenTournamentMatches() const;
    void sendChallenges(const std::string& roomId);
    void awaitOpponent(const Relay::liveroom_struct& live);
    void checkRoomAfterReconnect(const Relay::liveroom_struct& live);
    void checkOwnPlaceAfterReconnect(const Relay::liveuser_struct& user);
    void readChallenge(const std::string& sender, const std::string& text);
    void readBuddyNotice(const std::string& sender, const std::string& name);
    void askForChallenges();

    int m_connectionCode = kNoAnswerYet;
    RelayConnectionCode m_relayConnectionCode = RelayConnectionCode::None;
    int m_badRequestCount = 0;
    bool m_tournamentEnabled = false;
    bool m_tournamentGameplayEnabled = false;
    bool m_inRoom = false;      // a join was asked, and no leave has been answered since
    std::string m_updateBuffer; // the last peer update, as sent
    std::optional<double> m_challengesAskedAt;
};
