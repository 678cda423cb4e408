// The tournament engine headless on the baked pack, with this test in the service's place: it answers the
// engine's requests by calling its callbacks, and carries the records that the engine sends back to it.
#include <gtest/gtest.h>

#include <memory>

#include "backend/parse_manager.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/java.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "launch/application.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/screens/connection.h"
#include "platform/engine/headless_runtime.h"
#include "tournament/quiet_view.h"
#include "tournament/tournament.h"

namespace {

using chat_record::wrap;

constexpr char kOwnId[] = "U1";
constexpr char kLobbyId[] = "L1";

// The tournament screen, reduced to the chats and the matches that the engine starts.
class CountingView : public QuietView {
public:
    void showChatPopup(int seat, const std::string& text) override { chats.emplace_back(seat, text); }
    void showMessage(TournamentMessage message) override { messages.push_back(message); }
    void proceedToGamePlay() override { ++matchesStarted; }

    std::vector<std::pair<int, std::string>> chats;
    std::vector<TournamentMessage> messages;
    int matchesStarted = 0;
};

class TournamentEngine : public test_runtime::HeadlessRuntime {
protected:
    TournamentEngine() : HeadlessRuntime("tengine", 1'798'000'000) {
        engine::files::setAssetRoot(test_runtime::packFolder());
        installSearchPaths();
        engine::java::define("com/util/Helper", "isNetworkAvailable", "()Z",
                             [](const engine::ValueList&) { return engine::Value(true); });
        UserProfile::sharedInstance().user.userId = kOwnId;
        UserProfile::sharedInstance().user.name = "Sam";
        GameSession::sharedInstance().gameMode = GameMode::Tournament;
        ParseManager::sharedInstance().setNetworkTime("1798000000000");
        RelayManager::sharedInstance().onTextSent = [this](const std::string& to, const std::string& text) {
            sent.emplace_back(to, text);
        };
        auto scene = engine::make<engine::Scene>();
        engine::director::replaceScene(scene);
        holder = engine::Node::shared(&cup());
        scene->addChild(holder);
        cup().setParentScene(&view);
    }

    ~TournamentEngine() override {
        cup().quitTournament();
        holder->removeFromParent();
        RelayManager::sharedInstance().onTextSent = nullptr;
        RelayManager::sharedInstance().setCurrentConnectionCode(Relay::Result::kSuccess);
        GameSession::sharedInstance().gameMode = GameMode::RandomPlayer;
        engine::java::forgetAll();
        runtime.reset();
        engine::takeProblems();
    }

    static Tournament& cup() { return Tournament::sharedInstance(); }

    // Runs the clock until the bracket has a champion, at most the tournament's whole time.
    int playToTheEnd() {
        for (int second = 0; second < 1200 && cup().bracket.champion() == kNoSeat; ++second) {
            advance(1);
        }
        return cup().bracket.champion();
    }

    // A four-player lobby on the service with these users, as its creator wrote it a few seconds ago.
    void joinLobby(const std::vector<std::string>& users, RoomProperties properties = {}) {
        RelayManager::sharedInstance().setCurrentConnectionCode(Relay::Result::kSuccess);
        cup().prepare(TournamentType::FourPlayer);
        cup().joinTournamentLobby(TournamentType::FourPlayer, false);
        ASSERT_FALSE(cup().offline);
        cup().onJoinRoomDone(0, kLobbyId, kLobbyName);
        if (properties.empty()) {
            properties =
                lobbyProperties(LobbySetup{ParseManager::getNetworkTimeInSec() - 3,
                                           7,
                                           {"R0", "R1", "R2"},
                                           std::vector<ComputerPlan>(4, ComputerPlan{{20, 20, 20}, {}})});
        }
        lobbyRead(users, properties);
    }

    void lobbyRead(const std::vector<std::string>& users, const RoomProperties& properties) {
        cup().onGetLiveRoomInfoDone(0, kLobbyId, kLobbyName, users, properties);
    }

    // Lets the lock run out and the engine lock the lobby, and hands the lock's news to every entrant.
    void lockLobby() {
        advance(21);
        cup().onLockPropertiesDone(0);
        deliverSent();
        ASSERT_FALSE(cup().lobby.open);
    }

    // What the engine sent to this player comes back to it, as the service would bring it.
    void deliverSent() {
        const auto texts = std::exchange(sent, {});
        for (const auto& [to, text] : texts) {
            if (to == kOwnId) {
                cup().onPrivateChatReceived(kOwnId, text);
            }
        }
    }

    engine::NodePtr holder;
    CountingView view;
    std::vector<std::pair<std::string, std::string>> sent;
};

} // namespace

TEST_F(TournamentEngine, TournamentsAfterEachOtherEachFindAChampion) {
    // Every new tournament starts with fresh counters and unused computer identities: the third one would
    // otherwise run out of both: four of them seat more computers than there are identities.
    for (const TournamentType type : {TournamentType::FourPlayer, TournamentType::EightPlayer,
                                      TournamentType::EightPlayer, TournamentType::EightPlayer}) {
        SCOPED_TRACE(static_cast<int>(type));
        cup().prepare(type);
        // Leaving detaches the screen; each tournament has a screen of its own.
        cup().setParentScene(&view);
        cup().joinTournamentLobby(type, true);
        ASSERT_TRUE(cup().offline);
        const int champion = playToTheEnd();
        ASSERT_NE(champion, kNoSeat);
        EXPECT_EQ(cup().bracket.seats[champion].round, cup().bracket.rounds());
        for (const TGAMEROOM& room : cup().bracket.rooms) {
            EXPECT_TRUE(room.isDecided());
        }
        std::vector<std::string> names;
        for (const TGAMEPLAYER& seat : cup().bracket.seats) {
            EXPECT_TRUE(seat.computer || seat.userId == kOwnId);
            names.push_back(seat.name);
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "two entrants share a name";
        cup().quitTournament();
    }
    // The player never played, so each of its matches went to the match clock or to a computer.
    EXPECT_GE(view.matchesStarted, 3);
}

TEST_F(TournamentEngine, RecordsCountOnlyInThisLobbysEnvelopeFromASeatedSender) {
    ASSERT_NO_FATAL_FAILURE(joinLobby({kOwnId, "U2", "U3", "U4"}));
    ASSERT_NO_FATAL_FAILURE(lockLobby());
    Bracket& bracket = cup().bracket;
    ASSERT_EQ(bracket.seats[2].userId, "U2");
    ASSERT_EQ(bracket.seats[3].userId, "U4");

    // Seat 3 (U4) declares itself the winner of room 1 in every wrong way first.
    const std::string record = "CHAT_WINNER_DECLARED:3:0";
    cup().onPrivateChatReceived("U9", wrap(kLobbyId, record));
    cup().onPrivateChatReceived("U4", wrap("L2", record));
    cup().onPrivateChatReceived("U4", record);
    cup().onPrivateChatReceived("U4", record + "^x");
    cup().onPrivateChatReceived("U4", wrap(kLobbyId, "CHAT_WINNER_DECLARED:3:x"));
    cup().onPrivateChatReceived("AI", wrap(kLobbyId, record));
    EXPECT_FALSE(bracket.rooms[1].isDecided());
    EXPECT_EQ(bracket.seats[3].round, 0);

    cup().onPrivateChatReceived("U4", wrap(kLobbyId, record));
    EXPECT_EQ(bracket.rooms[1].winnerSeat, 3);
    // Its opponent's claim that comes after it changes nothing: the first claim that arrives stands.
    cup().onPrivateChatReceived("U2", wrap(kLobbyId, "CHAT_WINNER_DECLARED:2:0"));
    EXPECT_EQ(bracket.rooms[1].winnerSeat, 3);
    EXPECT_EQ(bracket.seats[2].round, 0);

    // A chat line whose text holds the record's own signs keeps its text and its seat.
    cup().onPrivateChatReceived("U2", wrap(kLobbyId, "CHAT_IN_LOBBY|at 3:30 ^_^ | ok:2"));
    ASSERT_EQ(view.chats.size(), 1u);
    EXPECT_EQ(view.chats[0], (std::pair<int, std::string>{2, "at 3:30 ^_^ | ok"}));
    // Nobody speaks for another live player.
    cup().onPrivateChatReceived("U2", wrap(kLobbyId, "CHAT_IN_LOBBY|I give up:1"));
    EXPECT_EQ(view.chats.size(), 1u);
}

TEST_F(TournamentEngine, AForgedLobbyIsLeftForAnOfflineTournament) {
    RoomProperties forged = lobbyProperties(
        LobbySetup{ParseManager::getNetworkTimeInSec(), 7, {"R0", "R1", "R2"}, std::vector<ComputerPlan>(4)});
    forged["STADIUM_ID"] = "25";
    ASSERT_NO_FATAL_FAILURE(joinLobby({kOwnId, "U2"}, forged));
    EXPECT_TRUE(cup().offline);
    EXPECT_NE(playToTheEnd(), kNoSeat);
}

TEST_F(TournamentEngine, OnlyTheFirstLookAtALobbyTestsItsAge) {
    const auto lobbyAged = [](int age) {
        return lobbyProperties(LobbySetup{ParseManager::getNetworkTimeInSec() - age,
                                          3,
                                          {"R0", "R1", "R2"},
                                          std::vector<ComputerPlan>(4, ComputerPlan{{20, 20, 20}, {}})});
    };
    // Found 21 s after it was made: it is given up and the search starts again.
    ASSERT_NO_FATAL_FAILURE(joinLobby({kOwnId}, lobbyAged(21)));
    EXPECT_FALSE(cup().getIsNewTournamentCreated());
    EXPECT_TRUE(cup().lobby.id.empty());
    EXPECT_FALSE(cup().offline);

    cup().onJoinRoomDone(0, kLobbyId, kLobbyName);
    lobbyRead({kOwnId, "U2"}, lobbyAged(8));
    ASSERT_TRUE(cup().getIsNewTournamentCreated());
    EXPECT_EQ(cup().lockCountdown, 12) << "the lock counts from the lobby's making";
    EXPECT_EQ(cup().bracket.rooms[2].id, "R2");

    // The player's own lobby grows older than 20 s while it waits, and is kept.
    advance(11);
    lobbyRead({kOwnId, "U2"}, lobbyAged(25));
    EXPECT_TRUE(cup().getIsNewTournamentCreated());
    EXPECT_EQ(cup().lobby.id, kLobbyId);
    EXPECT_FALSE(cup().offline);
}

TEST_F(TournamentEngine, AnOpponentWhoLeavesGivesAWalkoverAndNobodyIsHeldBack) {
    ASSERT_NO_FATAL_FAILURE(joinLobby({kOwnId, "U2", "U3", "U4"}));
    ASSERT_NO_FATAL_FAILURE(lockLobby());
    ASSERT_EQ(cup().ownSeat, 0);
    ASSERT_EQ(cup().bracket.seats[1].userId, "U3");

    // The player joins room 0 and both players are in: the countdown to the match runs.
    advance(6);
    cup().onJoinRoomDone(0, "R0", "TR-0");
    cup().onGetLiveRoomInfoDone(0, "R0", "TR-0", {kOwnId, "U3"}, matchRoomProperties(0));
    advance(1.5f);
    ASSERT_TRUE(cup().isMatchStarting());

    // The opponent leaves the room: the player goes through, and nothing holds it on the screen any more.
    cup().onUserLeftRoom("R0", "U3");
    deliverSent();
    EXPECT_EQ(cup().bracket.rooms[0].winnerSeat, 0);
    EXPECT_EQ(cup().ownRound, 1);
    EXPECT_FALSE(cup().isMatchStarting());
    EXPECT_EQ(view.matchesStarted, 0);

    // The other players learn it from the record, once.
    const std::string declared = wrap(kLobbyId, "CHAT_WINNER_DECLARED:0:0");
    cup().onPrivateChatReceived(kOwnId, declared);
    EXPECT_EQ(cup().bracket.seats[0].round, 1);
}

TEST_F(TournamentEngine, AnOpponentWhoStaysAwayHasLostBeforeThePlayerLeavesTheRoom) {
    ASSERT_NO_FATAL_FAILURE(joinLobby({kOwnId, "U2", "U3", "U4"}));
    ASSERT_NO_FATAL_FAILURE(lockLobby());
    advance(6);
    cup().onJoinRoomDone(0, "R0", "TR-0");
    cup().onGetLiveRoomInfoDone(0, "R0", "TR-0", {kOwnId, "U3"}, matchRoomProperties(0));
    advance(11);
    ASSERT_EQ(view.matchesStarted, 1);

    // In the match the opponent's link goes quiet, and it does not come back within the overlay's minute.
    Connection& overlay = Connection::sharedInstance();
    overlay.Loading();
    holder->parent()->addChild(engine::Node::shared(&overlay));
    GameSession::sharedInstance().sceneState = SceneState::Match;
    sent.clear();
    overlay.addConnectionNode("Waiting for Opponent...", ConnectionType::WaitingForOpponent);
    advance(61);
    overlay.removeFromParent();
    GameSession::sharedInstance().sceneState = SceneState::Hub;

    // The player leaves the room at once. The others see the leave and would hand a match that nobody has
    // claimed to the one who stayed in it, so the claim has gone out by then.
    EXPECT_EQ(cup().bracket.rooms[0].winnerSeat, 0);
    const auto claims = std::count_if(sent.begin(), sent.end(), [](const auto& chat) {
        return chat.second == wrap(kLobbyId, "CHAT_WINNER_DECLARED:0:0");
    });
    EXPECT_EQ(claims, 4) << "to each live seat";
}

TEST_F(TournamentEngine, AFinalThatTheOpponentNeverComesToIsWonBeforeTheTournamentEnds) {
    ASSERT_NO_FATAL_FAILURE(joinLobby({kOwnId, "U2"}));
    ASSERT_NO_FATAL_FAILURE(lockLobby());
    ASSERT_TRUE(cup().bracket.seats[1].computer);
    advance(6);
    cup().onJoinRoomDone(0, "R0", "TR-0");
    // A long first match against the computer, won; U2 wins the other one.
    advance(100);
    cup().setWinner(cup().ownRecord);
    cup().onPrivateChatReceived("U2", wrap(kLobbyId, "CHAT_WINNER_DECLARED:2:0"));
    deliverSent();
    ASSERT_EQ(cup().ownRound, 1);
    // The result screen and the way back to the bracket take their time before the final's room is joined.
    advance(20);
    cup().onJoinRoomDone(0, "R2", "TR-2");

    // U2 never comes: the final goes to the player by time, before the tournament's own time is up.
    for (int second = 0; second < 800 && cup().bracket.champion() == kNoSeat && view.messages.empty();
         ++second) {
        advance(1);
        deliverSent();
    }
    EXPECT_EQ(cup().bracket.champion(), 0);
    EXPECT_TRUE(view.messages.empty()) << "the tournament timed out first";
}
