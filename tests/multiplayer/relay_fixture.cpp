#include "relay_fixture.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "core/application.h"
#include "core/profile/user_profile.h"
#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/files.h"
#include "hub/popups/exit_layer.h"
#include "hub/squad/team_layer.h"
#include "multiplayer/client/client.h"
#include "multiplayer/invite_fb_friends_layer.h"

// Stand-ins, for these tests, of the service client and of the screens that the game does not have yet. They
// are weak, so that the real ones win wherever they exist.
#define STAND_IN [[gnu::weak]]

namespace relay_test {

int ClientLog::count(const std::string& request) const {
    return static_cast<int>(std::count(requests.begin(), requests.end(), request));
}

ClientLog& client() {
    static ClientLog log;
    return log;
}

MultiplayerTest::MultiplayerTest() {
    engine::clock::freezeAt(1'774'872'000);
    std::string pattern = testing::TempDir() + "relay-XXXXXX";
    m_folder = mkdtemp(pattern.data());
    engine::RuntimeOptions options;
    options.writableFolder = m_folder;
    options.headless = true;
    m_runtime = std::make_unique<engine::Runtime>(options);
    engine::files::setAssetRoot(
        (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "pack").string());
    installSearchPaths();
    UserProfile::sharedInstance().user.userId = kOwnId;
    client().clear();
}

MultiplayerTest::~MultiplayerTest() {
    m_runtime.reset();
    std::filesystem::remove_all(m_folder);
}

void MultiplayerTest::TearDown() {
    const std::vector<std::string> problems = engine::takeProblems();
    EXPECT_TRUE(problems.empty()) << problems.front();
}

void MultiplayerTest::advance(float seconds) {
    for (; seconds > 1e-4f; seconds -= engine::kUpdateSeconds) {
        engine::clock::advance(engine::kUpdateSeconds);
        m_runtime->advance(engine::kUpdateSeconds);
    }
}

} // namespace relay_test

namespace Relay {

namespace {
Client*& standIn() {
    static Client* client = nullptr;
    return client;
}
void ask(const char* request) {
    relay_test::client().requests.emplace_back(request);
}
} // namespace

STAND_IN void Client::initialize(const std::string&, const std::string&, const std::string&) {
    if (standIn() == nullptr) {
        standIn() = new Client();
    }
}
STAND_IN Client* Client::getInstance() {
    return standIn();
}
STAND_IN void Client::setConnectionRequestListener(ConnectionRequestListener*) {}
STAND_IN void Client::setLobbyRequestListener(LobbyRequestListener*) {}
STAND_IN void Client::setNotificationListener(NotificationListener*) {}
STAND_IN void Client::setChatRequestListener(ChatRequestListener*) {}
STAND_IN void Client::setRoomRequestListener(RoomRequestListener*) {}
STAND_IN void Client::setZoneRequestListener(ZoneRequestListener*) {}
STAND_IN void Client::setRecoveryAllowance(int) {}
STAND_IN void Client::connect(const std::string&) {
    ask("connect");
}
STAND_IN void Client::recoverConnectionWithSessionID(int, const std::string&) {
    ask("recover");
}
STAND_IN void Client::disconnect() {
    ask("disconnect");
}
STAND_IN int Client::getSessionID() const {
    return relay_test::client().sessionId;
}
STAND_IN void Client::createRoom(const std::string&, const std::string&, int, const Properties&) {
    ask("createRoom");
}
STAND_IN void Client::joinRoom(const std::string&) {
    ask("joinRoom");
}
STAND_IN void Client::subscribeRoom(const std::string&) {
    ask("subscribeRoom");
}
STAND_IN void Client::unsubscribeRoom(const std::string&) {
    ask("unsubscribeRoom");
}
STAND_IN void Client::leaveRoom(const std::string&) {
    ask("leaveRoom");
}
STAND_IN void Client::deleteRoom(const std::string&) {
    ask("deleteRoom");
}
STAND_IN void Client::sendChat(const std::string&) {
    ask("sendChat");
}
STAND_IN void Client::sendUpdate(const unsigned char* bytes, int count) {
    relay_test::client().updates.emplace_back(reinterpret_cast<const char*>(bytes),
                                              static_cast<std::size_t>(count));
}
STAND_IN void Client::getOnlineUsers() {
    ask("getOnlineUsers");
}
STAND_IN void Client::getLiveUserInfo(const std::string&) {
    ask("getLiveUserInfo");
}
STAND_IN void Client::getLiveRoomInfo(const std::string&) {
    ask("getLiveRoomInfo");
}
STAND_IN void Client::setCustomUserData(const std::string&, const std::string& text) {
    relay_test::client().requests.push_back("setCustomUserData " + text);
}
STAND_IN void Client::updateRoomProperties(const std::string&, const Properties&,
                                           const std::vector<std::string>&) {
    ask("updateRoomProperties");
}
STAND_IN void Client::joinRoomWithProperties(const Properties&) {
    ask("joinRoomWithProperties");
}
STAND_IN void Client::sendPrivateChat(const std::string& userName, const std::string& text) {
    relay_test::client().privateChats.emplace_back(userName, text);
}
STAND_IN void Client::lockProperties(const Properties&) {
    ask("lockProperties");
}

} // namespace Relay

STAND_IN void ExitLayer::removeIngameLayer() {}
STAND_IN void InviteFBFriendsLayer::refreshFriendInfo() {}

STAND_IN bool TeamLayer::init() {
    return true;
}
STAND_IN void TeamLayer::update(float) {}
STAND_IN void TeamLayer::onBackKey() {}
STAND_IN void TeamLayer::updateEnergyFillers() {}
STAND_IN void TeamLayer::scheduleNormalPlayerSearch() {}
STAND_IN void TeamLayer::scheduleStarPlayerSearch() {}
