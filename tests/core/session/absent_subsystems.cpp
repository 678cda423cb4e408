// Stand-ins, for the tests, of the match, multiplayer and hub classes that the game does not have yet. Every
// definition is weak, so that the real one wins wherever it exists. What they keep (the role, the balls of
// the scoreboard) works; anything sent or shown goes nowhere.
#include "engine/director.h"
#include "hub/popups/unlocked_featured_layer.h"
#include "hub/room/game_room_layer.h"
#include "match/rules/board_manager.h"
#include "match/rules/game_engine.h"
#include "multiplayer/connection.h"
#include "multiplayer/relay_manager.h"

#define STAND_IN [[gnu::weak]]

STAND_IN GameEngine::GameEngine() {}
STAND_IN GameEngine& GameEngine::Instance() {
    static GameEngine engine;
    return engine;
}
STAND_IN void GameEngine::purgeGameEngine() {
    Instance() = GameEngine();
}

STAND_IN BoardManager& BoardManager::Instance() {
    static BoardManager board;
    return board;
}
STAND_IN void BoardManager::purgeBoardManager() {
    Instance() = BoardManager();
}
STAND_IN void BoardManager::record(Side side, int runs, bool extra) {
    if (extra) {
        of(side).extras.push_back(runs);
    } else {
        of(side).balls.push_back(runs);
        of(side).ballsFaced += 1;
    }
}
STAND_IN int BoardManager::lastEntry(Side side, bool extra) const {
    const auto& entries = extra ? of(side).extras : of(side).balls;
    return entries.empty() ? 0 : entries.back();
}
STAND_IN int BoardManager::total(Side side) const {
    int runs = 0;
    for (const int ball : of(side).balls) {
        runs += ball > 0 ? ball : 0;
    }
    for (const int extra : of(side).extras) {
        runs += extra;
    }
    return runs;
}
STAND_IN int BoardManager::currentOver(Side side) const {
    return static_cast<int>(of(side).balls.size()) / kBallsPerOver;
}
STAND_IN int BoardManager::wickets(Side side) const {
    int out = 0;
    for (const int ball : of(side).balls) {
        out += ball < 0 ? 1 : 0;
    }
    return out;
}

STAND_IN Connection& Connection::sharedInstance() {
    static Connection overlay;
    return overlay;
}
STAND_IN void Connection::addConnectionNode(std::string_view message, ConnectionType type) {
    m_message = std::string(message);
    m_type = type;
    m_shown = true;
}
STAND_IN void Connection::removeConnectionNode(ConnectionRemoval) {
    m_shown = false;
}
STAND_IN void Connection::Loading() {}
STAND_IN void Connection::changeUIColor() {}
STAND_IN void Connection::resetTournamentTimers() {}
STAND_IN void Connection::unscheduleTournamentTimers() {}
STAND_IN void Connection::updateTournamentTimers() {}
STAND_IN void Connection::backKeyEvent() {}
STAND_IN void Connection::schedule_fetchLBData(float) {}
STAND_IN void Connection::schedule_fetchLBData_tournamnet(float) {}
STAND_IN bool Connection::onTouchBegan(const engine::Touch&) {
    return false;
}
STAND_IN void Connection::onTouchMoved(const engine::Touch&) {}
STAND_IN void Connection::onTouchEnded(const engine::Touch&) {}
STAND_IN void Connection::onTouchCancelled(const engine::Touch&) {}
STAND_IN void Connection::onBackKey() {}

STAND_IN std::shared_ptr<engine::Scene> GameRoomLayer::scene() {
    return nullptr;
}
STAND_IN void GameRoomLayer::onAddResponse(bool) {}

STAND_IN std::shared_ptr<UnLockedFeaturedLayer> UnLockedFeaturedLayer::create() {
    return std::make_shared<UnLockedFeaturedLayer>();
}
STAND_IN void UnLockedFeaturedLayer::Loading(Unlock, int) {}

STAND_IN RelayManager::RelayManager() {}
STAND_IN RelayManager& RelayManager::sharedInstance() {
    static RelayManager relay;
    return relay;
}
STAND_IN void RelayManager::ConnectClient(const std::string&) {}
STAND_IN void RelayManager::RecoverConnection(int, const std::string&) {}
STAND_IN void RelayManager::CreateRoom(const std::string&, const std::string&, int,
                                       const Relay::Properties&) {}
STAND_IN void RelayManager::JoinRoom(const std::string&) {}
STAND_IN void RelayManager::JoinRoomWithProperties(const Relay::Properties&) {}
STAND_IN void RelayManager::SubscribeRoom(const std::string&) {}
STAND_IN void RelayManager::unsubscribeRoom(const std::string&) {}
STAND_IN void RelayManager::LeaveRoom() {}
STAND_IN void RelayManager::LeaveRoom(const std::string&) {}
STAND_IN void RelayManager::deleteroom(const std::string&) {}
STAND_IN void RelayManager::LockProperties(const Relay::Properties&) {}
STAND_IN void RelayManager::GetLiveRoomInfo(const std::string&) {}
STAND_IN void RelayManager::GetLiveUserInfo(const std::string&) {}
STAND_IN void RelayManager::SetCustomUserData(const std::string&, const std::string&) {}
STAND_IN void RelayManager::BroadCastScore(const std::string&) {}
STAND_IN void RelayManager::SendChat(const std::string&) {}
STAND_IN void RelayManager::sendPrivateChat(const std::string&, const std::string&) {}
STAND_IN void RelayManager::onConnectDone(int, int) {}
STAND_IN void RelayManager::onDisconnectDone(int) {}
STAND_IN void RelayManager::onCreateRoomDone(const Relay::room_struct&) {}
STAND_IN void RelayManager::onJoinRoomDone(const Relay::room_struct&) {}
STAND_IN void RelayManager::onSubscribeRoomDone(const Relay::room_struct&) {}
STAND_IN void RelayManager::onLeaveRoomDone(const Relay::room_struct&) {}
STAND_IN void RelayManager::onDeleteRoomDone(const Relay::room_struct&) {}
STAND_IN void RelayManager::onGetLiveRoomInfoDone(const Relay::liveroom_struct&) {}
STAND_IN void RelayManager::onUpdatePropertyDone(const Relay::liveroom_struct&) {}
STAND_IN void RelayManager::onLockPropertiesDone(int) {}
STAND_IN void RelayManager::onGetLiveUserInfoDone(const Relay::liveuser_struct&) {}
STAND_IN void RelayManager::onSetCustomUserInfoDone(const Relay::liveuser_struct&) {}
STAND_IN void RelayManager::onUserJoinedRoom(const Relay::room_struct&, const std::string&) {}
STAND_IN void RelayManager::onUserLeftRoom(const Relay::room_struct&, const std::string&) {}
STAND_IN void RelayManager::onUserPaused(const std::string&, const std::string&, bool) {}
STAND_IN void RelayManager::onUserResumed(const std::string&, const std::string&, bool) {}
STAND_IN void RelayManager::onUpdatePeersReceived(std::string_view, bool) {}
STAND_IN void RelayManager::onChatReceived(const Relay::chat_struct&) {}
STAND_IN void RelayManager::onPrivateChatReceived(const std::string&, const std::string&) {}
