// The connection overlay while the player's own link stays lost in a match: every failed recovery says
// "Reconnecting..." again and the last one "No Network Available", yet the player sees one message and one
// countdown that only goes down, and when it runs out the match is told that it timed out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session/game_session.h"
#include "engine/director.h"
#include "engine/label.h"
#include "match/rules/data_listner.h"
#include "multiplayer/data_transfer.h"
#include "multiplayer/screens/connection.h"
#include "multiplayer/screens/global_layer.h"
#include "relay_fixture.h"

namespace {

struct MatchHears : DataListner {
    void onConnectionState(int overlayType) override { closedWith.push_back(overlayType); }
    std::vector<int> closedWith;
};

class OverlayCountdown : public relay_test::MultiplayerTest {
protected:
    OverlayCountdown() {
        m_layer = GlobalLayer::create();
        engine::director::setNotificationNode(m_layer);
        GameSession& session = GameSession::sharedInstance();
        session.sceneState = SceneState::Match;
        session.gameMode = GameMode::RandomPlayer;
        session.opponentKind = OpponentKind::Live;
        DataTransfer::Instance().setDataDelegate(&match);
    }
    ~OverlayCountdown() override { DataTransfer::Instance().setDataDelegate(nullptr); }

    // The message and the countdown as drawn.
    static std::string drawn(const char* name) {
        const engine::NodePtr found = Connection::sharedInstance().findOrNull(name);
        const auto* label = dynamic_cast<const engine::Label*>(found.get());
        return label && label->isVisible() ? label->text() : std::string();
    }

    std::shared_ptr<GlobalLayer> m_layer;
    MatchHears match;
};

TEST_F(OverlayCountdown, OneMessageOneFallingCountdownThenTheMatchTimesOut) {
    Connection& overlay = Connection::sharedInstance();
    overlay.addConnectionNode("Reconnecting...", ConnectionType::Reconnecting);
    std::vector<int> counts;
    for (int second = 1; second <= 59; ++second) {
        // A failed recovery every ten seconds; the last one gives up for a fresh connect.
        if (second % 10 == 0) {
            overlay.addConnectionNode("Reconnecting...", ConnectionType::Reconnecting);
        }
        if (second == 55) {
            overlay.addConnectionNode("No Network Available", ConnectionType::NoNetwork);
        }
        advance(1.0f);
        EXPECT_EQ(drawn("connectionstatus"), "Reconnecting...") << second;
        counts.push_back(std::stoi(drawn("BitmapLabel_44")));
    }
    for (std::size_t i = 1; i < counts.size(); ++i) {
        EXPECT_EQ(counts[i], counts[i - 1] - 1) << "at second " << i + 1;
    }
    EXPECT_EQ(counts.back(), 1);
    EXPECT_TRUE(match.closedWith.empty());

    advance(1.0f);
    EXPECT_EQ(drawn("connectionstatus"), "Connection TimeOut");
    // A late report changes nothing while the outcome is on show.
    overlay.addConnectionNode("Reconnecting...", ConnectionType::Reconnecting);
    EXPECT_EQ(overlay.message(), "Connection TimeOut");
    advance(3.0f);
    EXPECT_FALSE(overlay.isShown());
    EXPECT_EQ(match.closedWith, std::vector<int>{static_cast<int>(ConnectionType::TimedOut)});
}

TEST_F(OverlayCountdown, AWaitForTheOpponentStillStartsAgainAndEndsNothingByItself) {
    Connection& overlay = Connection::sharedInstance();
    overlay.addConnectionNode("Waiting for Opponent...", ConnectionType::WaitingForOpponent);
    advance(20.0f);
    overlay.addConnectionNode("Waiting for Opponent...", ConnectionType::WaitingForOpponent);
    advance(1.0f);
    EXPECT_EQ(drawn("BitmapLabel_44"), "59");
    advance(70.0f);
    EXPECT_EQ(drawn("connectionstatus"), "Waiting for Opponent...");
    EXPECT_TRUE(match.closedWith.empty());
}

} // namespace
