// The manager's requests: what the rest of the game asks of the service.
#include "multiplayer/relay_manager.h"

#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/util/single_instance.h"
#include "core/util/text.h"
#include "engine/settings.h"
#include "multiplayer/client/client.h"
#include "multiplayer/rules/private_chat.h"
#include "tournament/tournament.h"

namespace {

// How long the service keeps a lost session for a recovery.
constexpr int kRecoveryAllowanceSeconds = 60;
// One-against-one rooms.
constexpr int kMatchRoomSeats = 2;

// The result can be null, which is why each request tests it and then does nothing.
Relay::Client* client() {
    return Relay::Client::getInstance();
}

const std::string& ownUserId() {
    return UserProfile::sharedInstance().user.userId;
}

} // namespace

RelayManager& RelayManager::sharedInstance() {
    // The constructor is private, so the instance is made by a lambda inside this member function;
    // std::make_shared could not reach the constructor.
    static SingleInstance<RelayManager> manager(
        [] { return std::shared_ptr<RelayManager>(new RelayManager()); });
    return manager.get();
}

RelayManager::RelayManager() {
    CreateRelayClient();
}

void RelayManager::CreateRelayClient() {
    const engine::Value& deployment = engine::deployment();
    // Must run before the first client() call below, which fetches the instance set up here.
    Relay::Client::initialize(deployment["app_key"].asString(), deployment["secret_key"].asString(), "");
    Relay::Client* relay = client();
    // Without a client the manager still exists: its requests go nowhere, and no listener is
    // registered.
    if (relay == nullptr) {
        return;
    }
    relay->setRecoveryAllowance(kRecoveryAllowanceSeconds);
    relay->setConnectionRequestListener(this);
    relay->setZoneRequestListener(this);
    relay->setRoomRequestListener(this);
    relay->setNotificationListener(this);
    relay->setLobbyRequestListener(this);
}

// Both conditions count: a tournament can be enabled while the player is in another mode, and the
// room answers then belong to the one-against-one flow.
bool RelayManager::tournamentOwnsRooms() const {
    return m_tournamentEnabled && GameSession::sharedInstance().gameMode == GameMode::Tournament;
}

// While this holds, the handlers for live room info, a user leaving and a user resuming stop after
// informing the tournament, so nothing meant for a match touches the session.
bool RelayManager::betweenTournamentMatches() const {
    return GameSession::sharedInstance().gameMode == GameMode::Tournament && !m_tournamentGameplayEnabled;
}

void RelayManager::ConnectClient(const std::string& userId) {
    // A new connect starts the count of recoveries afresh; RecoverConnection leaves it alone.
    recoveryAttempts = 0;
    if (Relay::Client* relay = client()) {
        relay->connect(userId);
    }
}

void RelayManager::DisconnectClient() {
    if (Relay::Client* relay = client()) {
        relay->disconnect();
    }
}

void RelayManager::RecoverConnection(int sessionId, const std::string& userId) {
    if (Relay::Client* relay = client()) {
        relay->recoverConnectionWithSessionID(sessionId, userId);
    }
}

void RelayManager::CreateRoom() {
    // The player's id serves as both the room's name and its owner.
    CreateRoom(ownUserId(), ownUserId(), kMatchRoomSeats,
               GameSession::sharedInstance().getAndroidRoomproperties());
}

void RelayManager::CreateRoom(const std::string& name, const std::string& owner, int maxUsers,
                              const Relay::Properties& properties) {
    if (Relay::Client* relay = client()) {
        relay->createRoom(name, owner, maxUsers, properties);
    }
}

void RelayManager::JoinRoom(const std::string& roomId) {
    // Clears a give-up left from an earlier search; otherwise onJoinRoomDone would leave the new
    // room as soon as it was joined.
    GameSession::sharedInstance().setisLeavingRoom(false);
    // Set on asking, not on success. It stays set after a failed join until a leave answer clears
    // it.
    m_inRoom = true;
    if (Relay::Client* relay = client()) {
        relay->joinRoom(roomId);
    }
}

// The room found is known only from the answer. If there is none, onJoinRoomDone creates a room
// with these same session properties.
void RelayManager::JoinRoomWithRandomPlayer() {
    JoinRoomWithProperties(GameSession::sharedInstance().getAndroidRoomproperties());
}

void RelayManager::JoinRoomWithProperties(const Relay::Properties& properties) {
    if (Relay::Client* relay = client()) {
        relay->joinRoomWithProperties(properties);
    }
}

void RelayManager::SubscribeRoom(const std::string& roomId) {
    if (Relay::Client* relay = client()) {
        relay->subscribeRoom(roomId);
    }
}

void RelayManager::unsubscribeRoom(const std::string& roomId) {
    if (Relay::Client* relay = client()) {
        relay->unsubscribeRoom(roomId);
    }
}

void RelayManager::LeaveRoom() {
    // An empty id means that there is nothing to leave, so callers needn't check first.
    if (!currentRoomId.empty()) {
        LeaveRoom(currentRoomId);
    }
}

// Only asks: currentRoomId and joinedRoom change when the answers arrive, so the delete that
// follows can still use the id.
void RelayManager::LeaveRoom(const std::string& roomId) {
    if (Relay::Client* relay = client()) {
        relay->leaveRoom(roomId);
    }
}

void RelayManager::deleteroom(const std::string& roomId) {
    if (Relay::Client* relay = client()) {
        relay->deleteRoom(roomId);
    }
}

void RelayManager::LockProperties(const Relay::Properties& properties) {
    if (Relay::Client* relay = client()) {
        relay->lockProperties(properties);
    }
}

void RelayManager::updateRoomProperties() {
    if (Relay::Client* relay = client()) {
        relay->updateRoomProperties(currentRoomId, GameSession::sharedInstance().getAndroidRoomproperties(),
                                    {});
    }
}

void RelayManager::GetLiveRoomInfo(const std::string& roomId) {
    // Reset before asking, so that a screen waiting on roomCheck can't take an earlier answer for
    // this one. The caller sets pending and liveRoomQuery itself.
    roomCheck.answered = false;
    if (Relay::Client* relay = client()) {
        relay->getLiveRoomInfo(roomId);
    }
}

void RelayManager::GetLiveUserInfo(const std::string& userId) {
    if (GameSession::sharedInstance().gameMode == GameMode::Tournament) {
        // Queued before the request goes out, since onGetLiveUserInfoDone takes the front entry as
        // the user this answer is about.
        Tournament::sharedInstance().userQueries.push_back(userId);
    }
    userCheck.answered = false;
    getliveUserInfo(userId);
}

void RelayManager::getliveUserInfo(const std::string& userId) {
    if (Relay::Client* relay = client()) {
        relay->getLiveUserInfo(userId);
    }
}

void RelayManager::SetCustomUserData(const std::string& userId, const std::string& text) {
    if (Relay::Client* relay = client()) {
        relay->setCustomUserData(userId, text);
    }
}

void RelayManager::getOnlinUsers() {
    if (Relay::Client* relay = client()) {
        relay->getOnlineUsers();
    }
}

void RelayManager::BroadCastScore(const std::string& text) {
    // The id goes last because onUpdatePeersReceived takes the final field as the sender. For user
    // "u17" the text "12;4" is sent as "12;4;u17".
    m_updateBuffer = text + ";" + ownUserId();
    if (onTextSent) {
        // An empty recipient marks a peer update. The hook runs before the client is looked up, so
        // it hears of the text even when there is no client.
        onTextSent({}, m_updateBuffer);
    }
    if (Relay::Client* relay = client()) {
        // The client gets a pointer into m_updateBuffer. As a member it outlives this call, but
        // the next BroadCastScore overwrites it.
        relay->sendUpdate(reinterpret_cast<const unsigned char*>(m_updateBuffer.data()),
                          static_cast<int>(m_updateBuffer.size()));
    }
}

void RelayManager::SendChat(const std::string& text) {
    if (GameSession::sharedInstance().gameMode == GameMode::Tournament) {
        const Tournament& tournament = Tournament::sharedInstance();
        // Wrapped once, so every seat gets the same record. Each copy goes through
        // sendPrivateChat, which holds it back while the link is down.
        const std::string wrapped = tournament.envelope(text);
        for (const std::string& userId : tournament.liveUserIds()) {
            sendPrivateChat(userId, wrapped);
        }
        return;
    }
    if (Relay::Client* relay = client()) {
        relay->sendChat(text);
    }
}

void RelayManager::sendPrivateChat(const std::string& userId, const std::string& text) {
    // Lets callers loop over seats or buddies without filtering out those that have no id.
    if (userId.empty()) {
        return;
    }
    // Stands before the onTextSent call, so a held text isn't reported as sent. Only tournament
    // chats are held; in other modes the text goes to the client whatever the link's state.
    if (GameSession::sharedInstance().gameMode == GameMode::Tournament && !isLinkUp()) {
        // The tournament sends these again when the link is back.
        Tournament::sharedInstance().pendingPrivateChats.emplace_back(userId, text);
        return;
    }
    if (onTextSent) {
        onTextSent(userId, text);
    }
    if (Relay::Client* relay = client()) {
        relay->sendPrivateChat(userId, text);
    }
}

void RelayManager::announceOnline(const std::string& name) {
    // Built once before the loop, as the notice is the same for every buddy.
    const std::string text =
        private_chat::onlineNotice(ownUserId(), name, GameSession::sharedInstance().getAvgAbilityOFTeam());
    for (const BuddyStruct& buddy : GameSession::sharedInstance().buddies) {
        sendPrivateChat(buddy.userId, text);
    }
}
