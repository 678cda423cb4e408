/*
 * Plays the start of a match against the shared session: texts of the other player go in through
 * setRecivedMessage, and repeated TrasferData calls walk the handshake from sending the name to
 * Done. The clock is frozen and moved by hand, so waits are tested to the second. The later tests
 * cover the ways out of that path, where the computer takes the seat, a rematch changes the stakes
 * or the connection is given up. The session is a singleton, so what a test sets stays until
 * something resets it.
 */
#include <gtest/gtest.h>

#include "backend/parse_manager.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/session/session_tables.h"
#include "engine/clock.h"
#include "match/rules/game_engine.h"

namespace {

// Starts a test as a player without matches who opens a new random match in room 0. Only the
// fields written here and by the reset are put back; tests set the rest themselves, such as
// sceneState or the offline switch.
class Handshake : public ::testing::Test {
protected:
    void SetUp() override {
        session_test::useFixtureTables();
        engine::clock::freezeAt(1'700'000'000);
        User& me = UserProfile::sharedInstance().user;
        // Fourteen characters, longer than the ten a message carries, so the cut to "Christophe"
        // shows in the text that is sent.
        me.name = "Christopherson";
        me.userId = "me";
        UserProfile::sharedInstance().matchesPlayed = 0;
        session.gameMode = GameMode::RandomPlayer;
        session.startKind = StartKind::NewMatch;
        session.room.LoadAllData(0); // entry fee 10, reward 20
        // Comes last because the reset reads what was set above: the bet of 10 checked in the
        // first test is the entry fee of the room loaded just before.
        session.resetSessionStartData();
    }
    GameSession& session = GameSession::sharedInstance();
};

TEST_F(Handshake, WaitsForEachAnswerThenDecidesTheRolesAndTheStakes) {
    EXPECT_EQ(session.handshakeState, HandshakeState::SendName);
    EXPECT_EQ(session.bet, 10);
    // The last field is the toss, still -1 because none has been drawn at this point.
    EXPECT_EQ(session.constructBufferMessageToSend(), ";Christophe;me;1.png;-1");

    session.TrasferData();
    EXPECT_EQ(session.handshakeState, HandshakeState::AwaitName);
    // The placeholder shown while waiting does not count as an answer, so the next call stays in
    // AwaitName.
    session.opponent.name = "Connecting";
    session.TrasferData();
    EXPECT_EQ(session.handshakeState, HandshakeState::AwaitName);
    session.setRecivedMessage("Z;P;Rival", "ri/../val");
    session.TrasferData();
    EXPECT_EQ(session.handshakeState, HandshakeState::AwaitUserId);
    // The sender id passed along with the name text does not fill the opponent's id; an identity
    // text has to bring it.
    session.TrasferData();
    EXPECT_EQ(session.handshakeState, HandshakeState::AwaitUserId);
    // An id that could leave the picture folder is kept as his id, but nothing is fetched under it.
    session.setRecivedMessage("Z;G;ri/../val;Rival;ri/../val;1.png;-1", "ri/../val");
    session.TrasferData();
    EXPECT_EQ(session.handshakeState, HandshakeState::AwaitPhoto);
    // The 1.png in the identity text did not count as his photo, so this call still waits.
    session.TrasferData();
    EXPECT_EQ(session.handshakeState, HandshakeState::AwaitPhoto);
    // Serves two steps at once: it fills the missing photo, which ends AwaitPhoto, and it brings
    // the toss of 12000 that AwaitToss will look for.
    session.setRecivedMessage("Z;T;12000;Rival;ri/../val;1.png;12000");
    session.TrasferData();
    EXPECT_EQ(session.handshakeState, HandshakeState::SendToss);
    session.TrasferData();
    ASSERT_EQ(session.handshakeState, HandshakeState::AwaitToss);
    // Copied now because the next call decides the roles and sets both tosses back to kNoToss.
    const int mine = session.myToss;
    EXPECT_GE(mine, 1);
    EXPECT_LE(mine, 24999);
    session.TrasferData();
    EXPECT_EQ(session.handshakeState, HandshakeState::SendProfile);
    EXPECT_EQ(session.myToss, kNoToss);
    EXPECT_EQ(session.opponentToss, kNoToss);
    // My toss is random, so the expected role is worked out from it. The higher toss bats: 9000
    // against 12000 bowls, 20000 bats. A draw at 12000 goes to the ids, and "ri/../val" sorts
    // after "me", which also means bowling, hence >= and not >.
    EXPECT_EQ(GameEngine::Instance().GetCurrentRole(), 12000 >= mine ? Role::Bowling : Role::Batting);
    EXPECT_FALSE(session.ready);
    // Two more calls are needed, and ready stays false until they are made.
    session.TrasferData();
    session.TrasferData();
    EXPECT_EQ(session.handshakeState, HandshakeState::Done);
    EXPECT_TRUE(session.ready);
    EXPECT_EQ(session.getsessionCoins(), 20);
}

TEST_F(Handshake, EqualTossesFallBackToTheIdentities) {
    session.myToss = 5;
    session.opponentToss = 5;
    EXPECT_FALSE(session.processTossData());
    session.opponent.userId = "zed";
    session.setSessionDefaultRole();
    EXPECT_EQ(GameEngine::Instance().GetCurrentRole(), Role::Bowling);
    session.opponent.userId = "a";
    session.setSessionDefaultRole();
    EXPECT_EQ(GameEngine::Instance().GetCurrentRole(), Role::Batting);
    session.myToss = 7;
    EXPECT_TRUE(session.processTossData());
    EXPECT_EQ(GameEngine::Instance().GetCurrentRole(), Role::Batting);
}

TEST_F(Handshake, TheComputerTakesTheSeatAfterTheWaitOfANewPlayer) {
    // The first call starts the wait, so the seconds advanced below count from here.
    session.updateAITimer();
    engine::clock::advance(4); // exactly the wait: not yet
    session.updateAITimer();
    EXPECT_FALSE(session.getisConnectedTOAI());
    engine::clock::advance(1);
    // Five seconds have passed and the wait of four is over. This call only leaves the room; the
    // opponent is still None, and it takes another call to seat the computer.
    session.updateAITimer();
    EXPECT_TRUE(session.getisConnectedTOAI());
    EXPECT_EQ(session.computerStep, ComputerStep::RoomLeft);
    EXPECT_EQ(session.opponentKind, OpponentKind::None);
    session.updateAITimer();
    EXPECT_EQ(session.opponentKind, OpponentKind::Computer);
    EXPECT_EQ(session.computerStep, ComputerStep::Waiting);
    EXPECT_FALSE(session.opponent.name.empty());
    EXPECT_TRUE(session.ready);
    EXPECT_EQ(session.getsessionCoins(), 20);
    EXPECT_EQ(GameEngine::Instance().GetCurrentRole(), Role::Batting);
}

// Eleven batsmen come out as seven real ones, one bowler who does not bowl at index 7, and the
// three chosen bowlers from index 8 on. Generating twice has to give the same sizes, so the second
// run replaces the first line-up and does not append to it.
TEST_F(Handshake, TheComputersLineUpIsMadeAfreshFromItsCountry) {
    session.opponent.setflagPath("IND");
    GameSession::MAX_BOWLER_ALLOWED = 3;
    session.generateSelectedPlayerListForAI();
    session.generateSelectedPlayerListForAI();
    ASSERT_EQ(session.opponentLineUp.bowlers.size(), 3u);
    ASSERT_EQ(session.opponentLineUp.batsmen.size(), 11u);
    EXPECT_EQ(session.opponentLineUp.batsmen[0]->name.rfind("Bat ", 0), 0u);
    EXPECT_EQ(session.opponentLineUp.batsmen[7]->name.rfind("Bowl ", 0), 0u);
    EXPECT_EQ(session.opponentLineUp.batsmen[8]->name, session.opponentLineUp.bowlers[0]->name);
}

TEST_F(Handshake, RematchesMultiplyTheStakesAndKeepTheComputer) {
    session.opponentKind = OpponentKind::Computer;
    session.opponent.name = "Rival 3";
    ParseManager::sharedInstance().setMultiplierValue(2);
    session.startKind = StartKind::Rematch;
    // Two rematches in a row compound: the bet of 10 becomes 20 and then 40.
    session.resetSessionStartData();
    session.resetSessionStartData();
    EXPECT_EQ(session.bet, 40);
    EXPECT_EQ(session.opponentKind, OpponentKind::Computer);
    EXPECT_EQ(session.rematchState, RematchState::NotPossible);
    EXPECT_EQ(session.opponent.name, "Rival 3");

    // A multiplier of 0 neither wipes the bet out nor compounds: after two resets it stands at 20,
    // where it was 40 before.
    ParseManager::sharedInstance().setMultiplierValue(0);
    session.resetSessionStartData();
    session.resetSessionStartData();
    EXPECT_EQ(session.bet, 20);

    // A reset at creation's start kind leaves the handshake alone.
    session.handshakeState = HandshakeState::AwaitToss;
    session.startKind = StartKind::None;
    session.resetSessionStartData();
    EXPECT_EQ(session.handshakeState, HandshakeState::AwaitToss);
}

// What happens to a lost opponent depends on the start kind. In a rematch lobby he stays Live and
// only the left flag is raised; in a new random match the computer replaces him at once, with its
// own name and a full line-up, and the session is ready.
TEST_F(Handshake, ALiveOpponentLostInARandomLobbyGivesWayToTheComputer) {
    session.sceneState = SceneState::Lobby;
    session.opponentKind = OpponentKind::Live;
    session.startKind = StartKind::Rematch; // a rematch lobby waits for him
    session.checkConnectToAI_OnUserLeft("rival", "room-1");
    EXPECT_EQ(session.opponentKind, OpponentKind::Live);
    EXPECT_TRUE(session.getexternalOppLeftValue());

    session.startKind = StartKind::NewMatch;
    session.opponent.name = "Rival";
    session.checkConnectToAI_OnUserLeft("rival", "room-1");
    EXPECT_EQ(session.opponentKind, OpponentKind::Computer);
    EXPECT_FALSE(session.opponent.name.empty());
    EXPECT_NE(session.opponent.name, "Rival"); // the computer does not play under his name
    EXPECT_TRUE(session.ready);
    EXPECT_EQ(session.opponentLineUp.batsmen.size(), 11u);

    // The seat is made Live again because the step above gave it to the computer; a pause must
    // lead to the same replacement.
    session.opponentKind = OpponentKind::Live;
    session.checkConnectToAI_OnUserPaused();
    EXPECT_EQ(session.opponentKind, OpponentKind::Computer);
    EXPECT_TRUE(session.getexternalUserPausedValue());
}

// The silence limit covers the whole handshake, not the time since his last text: his name arrives
// after the first call, yet the computer still takes over in the eleventh second.
TEST_F(Handshake, AnOpponentWhoTakesTheSeatAndSaysNothingIsLeftForTheComputer) {
    session.sceneState = SceneState::Lobby;
    session.opponentKind = OpponentKind::Live;
    session.opponent.userId = "stranger";
    session.TrasferData();
    ASSERT_EQ(session.handshakeState, HandshakeState::AwaitName);
    // He says his name and then no more; that is still short of the handshake.
    session.setRecivedMessage("Z;P;Stranger", "stranger");
    // Seconds one to ten, all within the limit. The name and the id already set let the state move
    // on to AwaitPhoto, where it stops.
    for (int second = 0; second < 10; ++second) {
        engine::clock::advance(1);
        session.TrasferData();
        EXPECT_EQ(session.opponentKind, OpponentKind::Live) << second;
    }
    EXPECT_EQ(session.handshakeState, HandshakeState::AwaitPhoto);
    engine::clock::advance(1);
    session.TrasferData();
    EXPECT_EQ(session.opponentKind, OpponentKind::Computer);
    EXPECT_NE(session.opponent.name, "Stranger");
    EXPECT_TRUE(session.ready);

    // In a friend's lobby he is gone as an opponent who left.
    session.gameMode = GameMode::Friend;
    session.resetSessionStartData();
    // Cleared first, so that the flag found true at the end can only come from the timeout that
    // follows.
    session.setexternalOppLeftValue(false);
    session.opponentKind = OpponentKind::Live;
    // This call starts the wait anew; the eleven seconds added next are one more than the limit.
    session.TrasferData();
    engine::clock::advance(11);
    session.TrasferData();
    EXPECT_TRUE(session.getexternalOppLeftValue());

    // A tournament's opponent is given the tournament's own time.
    session.gameMode = GameMode::Tournament;
    session.resetSessionStartData();
    session.opponentKind = OpponentKind::Live;
    session.TrasferData();
    // Far beyond the ten seconds that end a random match, and he must still be Live.
    engine::clock::advance(60);
    session.TrasferData();
    EXPECT_EQ(session.opponentKind, OpponentKind::Live);
    EXPECT_EQ(session.handshakeState, HandshakeState::AwaitName);
}

// The answer is true only with the offline switch on, in the lobby, in a random match and with no
// live opponent. The test breaks the last three conditions one at a time, putting the earlier ones
// right before it goes on.
TEST_F(Handshake, PlayingOfflineNeverIgnoresALiveOpponent) {
    session.sceneState = SceneState::Lobby;
    session.setisplayingOffline(true);
    session.opponentKind = OpponentKind::Live;
    EXPECT_FALSE(session.playoffline(2));
    session.opponentKind = OpponentKind::None;
    EXPECT_TRUE(session.playoffline(2));
    session.opponentKind = OpponentKind::Computer;
    EXPECT_TRUE(session.playoffline(2));
    session.gameMode = GameMode::Friend;
    EXPECT_FALSE(session.playoffline(2));
    session.gameMode = GameMode::RandomPlayer;
    session.sceneState = SceneState::StartUp;
    EXPECT_FALSE(session.playoffline(2));
    // The switch belongs to the shared session and SetUp does not touch it, so it has to be turned
    // off for the tests that follow.
    session.setisplayingOffline(false);
}

TEST_F(Handshake, ALongAbsenceNeedsAFreshConnection) {
    session.keptSession = true;
    // The frozen clock makes the edge exact: an absence of 59 seconds keeps the session, one of 60
    // gives it up.
    MenuDataManager::sharedInstance().setsavedTime(engine::clock::seconds() - 59);
    session.manangeRelayConnection();
    EXPECT_TRUE(session.keptSession);
    MenuDataManager::sharedInstance().setsavedTime(engine::clock::seconds() - 60);
    session.manangeRelayConnection();
    EXPECT_FALSE(session.keptSession);
}

TEST_F(Handshake, RoomPropertiesNameTheRoomAndItsState) {
    session.room.LoadAllData(1);
    session.roomPrivacy = "PublicRoom";
    // The keys are matched letter by letter, and at() throws when one is missing, so renaming a
    // key fails here.
    const auto properties = session.getAndroidRoomproperties();
    EXPECT_EQ(properties.at("roomname"), "v31");
    EXPECT_EQ(properties.at("IsPrivateRoom"), "PublicRoom");
    EXPECT_EQ(properties.at("RoomStaus"), "Available");
}

} // namespace
