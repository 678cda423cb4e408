#include <gtest/gtest.h>

#include <algorithm>

#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "engine/director.h"
#include "multiplayer/connection.h"
#include "multiplayer/global_layer.h"
#include "multiplayer/relay_manager.h"
#include "relay_fixture.h"
#include "tournament/tournament.h"

namespace {

using relay_test::client;

class Overlays : public relay_test::MultiplayerTest {
protected:
    Overlays() {
        m_layer = GlobalLayer::create();
        engine::director::setNotificationNode(m_layer);
    }
    static engine::Widget& popupWidget(const std::string& path) {
        const auto& overlay = Connection::sharedInstance();
        for (const auto& child : overlay.children()) {
            if (const auto found = child->findOrNull(path.substr(path.rfind('/') + 1))) {
                return dynamic_cast<engine::Widget&>(*found);
            }
        }
        ADD_FAILURE() << "no " << path;
        static engine::Widget missing;
        return missing;
    }

    std::shared_ptr<GlobalLayer> m_layer;
};

TEST_F(Overlays, TheOneSecondTickCountsDownOutsideTheHeldStates) {
    ASSERT_NE(m_layer, nullptr);
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    menu.setCurrentState(MenuState::Hub);
    menu.bonusCountdown = 100;
    advance(3.05f);
    EXPECT_EQ(menu.bonusCountdown, 97);
    menu.setCurrentState(MenuState::TimersHeld);
    advance(2.0f);
    EXPECT_EQ(menu.bonusCountdown, 97);
}

TEST_F(Overlays, ARefusedLogInIsTriedAgainAfterAPause) {
    RelayManager& relay = RelayManager::sharedInstance();
    // A fresh connect clears the attempts; after a long absence the session connects afresh.
    relay.recoveryAttempts = 5;
    MenuDataManager::sharedInstance().setsavedTime(MenuDataManager::getCurrentTimeTicks() - 3600);
    m_layer->onConnectionDone(Relay::Result::kRefused);
    EXPECT_EQ(relay.getCurrentConnectionCode(), Relay::Result::kRefused);
    advance(0.5f);
    EXPECT_EQ(relay.recoveryAttempts, 5);
    advance(3.0f);
    EXPECT_EQ(relay.recoveryAttempts, 0);
}

TEST_F(Overlays, SevenLostLinksInARowGiveUpForAFreshConnect) {
    RelayManager& relay = RelayManager::sharedInstance();
    for (int loss = 1; loss <= 6; ++loss) {
        m_layer->onConnectionDone(Relay::Result::kLostRecoverable);
        EXPECT_EQ(relay.recoveryAttempts, loss);
        EXPECT_EQ(relay.getCurrentConnectionCode(), Relay::Result::kLostRecoverable);
    }
    // A loss without recovery counts as well, and leaves the code as it was.
    relay.setCurrentConnectionCode(Relay::Result::kRecovered);
    m_layer->onConnectionDone(Relay::Result::kNotConnected);
    EXPECT_EQ(relay.recoveryAttempts, 0);
    EXPECT_EQ(relay.getCurrentConnectionCode(), Relay::Result::kRecovered);
    EXPECT_EQ(Connection::sharedInstance().message(), "No Network Available");
}

TEST_F(Overlays, ANewSessionTellsTheBuddiesWithoutSeparatorsInTheName) {
    UserProfile::sharedInstance().user.name = "Dev:One;";
    GameSession::sharedInstance().buddies.push_back({"B1", "Bud", 1.0f});
    m_layer->onConnectionDone(Relay::Result::kSuccess);
    ASSERT_EQ(client().privateChats.size(), 1u);
    EXPECT_EQ(client().privateChats.front().first, "B1");
    EXPECT_TRUE(client().privateChats.front().second.starts_with("4;U1;Dev One ;"))
        << client().privateChats.front().second;
    EXPECT_TRUE(RelayManager::sharedInstance().connected);
    EXPECT_EQ(RelayManager::sharedInstance().getCurrentConnectionCode(), Relay::Result::kSuccess);
}

TEST_F(Overlays, TheCustomDataKeepsLongFieldsWholeAndItsSeparatorsOwn) {
    User player;
    player.name = "Dev:" + std::string(1500, 'n');
    player.saveUserPhotoPath("/photos/" + std::string(900, 'p') + ".jpg");
    player.setflagPath("IND");
    player.setTShirtID(12);
    const std::string data = GlobalLayer::customUserData(player);
    EXPECT_EQ(data, "Dev " + std::string(1500, 'n') + ":/photos/" + std::string(900, 'p') + ".jpg:IND:12");
}

TEST_F(Overlays, TheExitButtonFollowsTheInterfaceThemeNotTheGround) {
    GameSession& session = GameSession::sharedInstance();
    session.sceneState = SceneState::Match;
    session.setcurrentStadium(17);
    Connection& overlay = Connection::sharedInstance();
    for (int theme = 0; theme < 4; ++theme) {
        session.setCurrentUID(theme);
        overlay.addConnectionNode("Waiting for Opponent...", ConnectionType::WaitingForOpponent);
        for (int variant = 0; variant < 4; ++variant) {
            const engine::Widget& exit = popupWidget("exit button_" + std::to_string(variant));
            EXPECT_EQ(exit.isVisible(), variant == theme) << theme << " " << variant;
            EXPECT_EQ(exit.isTouchable(), variant == theme) << theme << " " << variant;
            EXPECT_EQ(popupWidget("img_" + std::to_string(variant)).isVisible(), variant == theme);
        }
    }
    EXPECT_TRUE(overlay.isShown());
    EXPECT_EQ(overlay.currentType(), ConnectionType::WaitingForOpponent);
    // In a match the overlay keeps every touch from the screen below.
    advance(0.6f);
    EXPECT_TRUE(overlay.onTouchBegan(engine::Touch{{5, 5}, {5, 5}, {5, 5}}));
    overlay.onTouchCancelled(engine::Touch{});
}

TEST_F(Overlays, AFinalMessageStaysUntilTheOverlayCloses) {
    GameSession& session = GameSession::sharedInstance();
    session.sceneState = SceneState::Match;
    Connection& overlay = Connection::sharedInstance();
    overlay.addConnectionNode("Opponent Left the Game", ConnectionType::OpponentLeft);
    overlay.addConnectionNode("Reconnecting...", ConnectionType::Reconnecting);
    EXPECT_EQ(overlay.message(), "Opponent Left the Game");
    // A removal during the opening slide waits for its end.
    overlay.removeConnectionNode(ConnectionRemoval::RoomGone);
    EXPECT_TRUE(overlay.isShown());
    advance(1.0f);
    EXPECT_FALSE(overlay.isShown());
    overlay.addConnectionNode("Reconnecting...", ConnectionType::Reconnecting);
    EXPECT_EQ(overlay.message(), "Reconnecting...");
}

} // namespace

namespace {

TEST_F(Overlays, ATournamentOpponentGoneAfterAReconnectionClosesTheOutcome) {
    GameSession& session = GameSession::sharedInstance();
    RelayManager& relay = RelayManager::sharedInstance();
    session.sceneState = SceneState::Match;
    session.gameMode = GameMode::Tournament;
    session.opponentKind = OpponentKind::Live;
    session.keptSession = false;
    session.liveRoomQuery = RoomQuery::AfterReconnection;
    relay.setIsTournamentGameplayEnable(true);
    MenuDataManager::sharedInstance().setsavedTime(MenuDataManager::getCurrentTimeTicks());
    Tournament::sharedInstance().currentRoomId = "match7";

    Relay::liveroom_struct live;
    live.room.roomId = "match7";
    live.users = {relay_test::kOwnId};
    relay.onGetLiveRoomInfoDone(live);
    Connection& overlay = Connection::sharedInstance();
    EXPECT_EQ(overlay.message(), "Opponent Left the Game");
    // No delete answer comes in a tournament: the overlay closes by itself once it has opened.
    advance(1.0f);
    EXPECT_FALSE(overlay.isShown());
    EXPECT_EQ(session.liveRoomQuery, RoomQuery::None);
}

} // namespace
