// The game's own road to a live opponent, against the project's relay on loopback: the manager signs in,
// finds no room and makes one, and a second player, a client of its own in this process, joins it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <services/server.h>

#include "core/session/game_session.h"
#include "engine/director.h"
#include "engine/json.h"
#include "engine/settings.h"
#include "multiplayer/client/recorder.h"
#include "multiplayer/data_buffer_manager.h"
#include "multiplayer/data_transfer.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/screens/global_layer.h"
#include "relay_fixture.h"

namespace {

using Relay::testing::Recorder;

// Up before the game's fixture, whose manager reads the installation's settings when it is made.
class RelayUp {
protected:
    RelayUp() {
        std::string pattern = testing::TempDir() + "live-room-XXXXXX";
        m_dir = mkdtemp(pattern.data());
        services::Options options;
        options.dataDir = m_dir;
        options.port = 0;
        m_server = std::make_unique<services::Server>(options);
        std::ifstream file(m_server->clientConfigPath());
        std::stringstream text;
        text << file.rdbuf();
        m_config = text.str();
        engine::setDeployment(engine::parseJson(m_config).value_or(engine::Value{}));
    }
    ~RelayUp() {
        m_server.reset();
        std::filesystem::remove_all(m_dir);
    }

    std::filesystem::path m_dir;
    std::unique_ptr<services::Server> m_server;
    std::string m_config;
};

class LiveRoom : protected RelayUp, public relay_test::MultiplayerTest {
protected:
    LiveRoom() {
        m_layer = GlobalLayer::create();
        engine::director::setNotificationNode(m_layer);
        const Relay::ClientSettings settings{Relay::getJSONString("app_key", m_config),
                                             Relay::getJSONString("secret_key", m_config),
                                             "",
                                             Relay::getJSONString("lookup_url", m_config),
                                             "1.0",
                                             Relay::getJSONInt("port", m_config)};
        m_opponent = std::make_shared<Relay::Client>(settings);
        heard.listenTo(*m_opponent);
    }

    // Runs the game's frames, and the opponent's, until `done` holds; false after a few seconds.
    bool until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            advance(engine::kUpdateSeconds);
            m_opponent->update(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool heardStart(const std::string& start) {
        return until([&] { return !heard.find(start).empty(); });
    }

    std::shared_ptr<GlobalLayer> m_layer;
    std::shared_ptr<Relay::Client> m_opponent;
    Recorder heard;
};

TEST_F(LiveRoom, TheGameMeetsAPlayerExchangesAndRecoversItsLink) {
    RelayManager& relay = RelayManager::sharedInstance();
    GameSession& session = GameSession::sharedInstance();
    session.gameMode = GameMode::RandomPlayer;
    relay.ConnectClient(relay_test::kOwnId);
    m_opponent->connect("U2");
    ASSERT_TRUE(until([&] { return relay.connected && heard.saw("connect 0 0"); }));
    EXPECT_EQ(relay.getCurrentConnectionCode(), Relay::Result::kSuccess);

    // No room yet: the game makes one and waits in it.
    relay.JoinRoomWithRandomPlayer();
    ASSERT_TRUE(until([&] { return !relay.currentRoomId.empty(); }));
    const std::string roomId = relay.currentRoomId;
    m_opponent->joinRoomWithProperties(session.getAndroidRoomproperties());
    ASSERT_TRUE(heardStart("joinRoom " + roomId));
    m_opponent->subscribeRoom(roomId);
    ASSERT_TRUE(until([&] { return session.opponentKind == OpponentKind::Live; }));
    EXPECT_EQ(session.roomStatus, "NotAvailable");
    EXPECT_TRUE(relay.joinedRoom);

    // Match messages both ways, each signed with its sender.
    m_opponent->sendUpdate(R"( {"Id":"ack","case": 2};U2)");
    ASSERT_TRUE(until(
        [] { return DataTransfer::Instance().getAcknowledgementRecieved(DataTransfer::kBatsmanReady); }));
    DataTransfer::Instance().sendAcknowledge(DataTransfer::kBowlerReady);
    ASSERT_TRUE(heardStart(R"(update  {"Id":"ack","case": 1};U1)"));

    // Private chat, once the handshake has named the opponent.
    session.opponent.userId = "U2";
    m_opponent->sendPrivateChat(relay_test::kOwnId, "3;well bowled");
    ASSERT_TRUE(until([&] { return !session.chat.received.empty(); }));
    EXPECT_EQ(session.chat.received.back(), "well bowled");
    relay.sendPrivateChat("U2", "3;thanks");
    ASSERT_TRUE(heardStart("private U1 3;thanks"));

    // In the match, a silent link is given up, recovered with the same session and room, and the logs'
    // counts go to the opponent.
    session.sceneState = SceneState::Match;
    const int session_id = relay.keptSessionId;
    for (int tick = 0; tick < 5; ++tick)
        Relay::Client::getInstance()->sendKeepAlive();
    ASSERT_TRUE(until([&] { return relay.getCurrentConnectionCode() == Relay::Result::kLostRecoverable; }));
    ASSERT_TRUE(heardStart("paused U1 " + roomId));
    advance(10.5f); // the recovery timer
    ASSERT_TRUE(until([&] { return relay.getCurrentConnectionCode() == Relay::Result::kRecovered; }));
    EXPECT_EQ(Relay::Client::getInstance()->getSessionID(), session_id);
    EXPECT_TRUE(relay.connected);
    ASSERT_TRUE(heardStart("resumed U1 " + roomId));
    ASSERT_TRUE(heardStart(R"(update  {"Id":"hs","rc": 1,"sc": 1};U1)"));
    EXPECT_EQ(relay.currentRoomId, roomId);
}

} // namespace
