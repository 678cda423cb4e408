/*
 * Checks the hiring of players before a match and the line-up built from them, without opening a
 * screen. A Hire object takes choices by role and pool index and moves coins in the shared balance
 * at once, while buildMyLineUp takes the chosen indices and writes the result into the session.
 * Session, balance and bowler limit are shared by the whole process, so the fixture sets them
 * afresh before each of its tests. The last test covers the plain rules that need none of that
 * state.
 */
#include <gtest/gtest.h>

#include "core/profile/economy.h"
#include "core/session/game_session.h"
#include "core/session/session_tables.h"
#include "engine/clock.h"
#include "match/team/hiring.h"

namespace {

using hiring::Choice;

class TeamSelection : public ::testing::Test {
protected:
    void SetUp() override {
        session_test::useFixtureTables();
        engine::clock::freezeAt(1'700'000'000);
        session.squad.assign(kSquadSize, TeamStruct{});
        for (int i = 0; i < kSquadSize; ++i) {
            TeamStruct& member = session.squad[static_cast<std::size_t>(i)];
            member.role = roleAtPosition(i);
            // Each name carries the member's position, so a place in the finished line-up can be
            // traced back to the squad.
            member.name = "Member " + std::to_string(i);
            member.tableId = i + 1;
            member.playerNameId = 55 + i;
            member.ability = 2;
            member.energy = 200;
        }
        session.myLineUp = {};
        GameSession::MAX_BOWLER_ALLOWED = hiring::bowlersAllowed(12);

        for (int i = 0; i < 3; ++i) {
            BowlerStruct__& bowler = bowlers[static_cast<std::size_t>(i)];
            bowler.name = "Hired Bowler " + std::to_string(i);
            bowler.id = 20 + i;
            // The list is indexed by room: -1 means not offered in room 0, and in room 1 the
            // bowler costs 200.
            bowler.costByRoom = {-1, 200};
            bowler.speed = 1.1f;
        }
        batsman.name = "Hired Batsman";
        batsman.id = 30;
        batsman.costByRoom = {-1, 150};
        // The pools hold plain pointers to the fixture's own members, so they are good only while
        // this fixture lives and have to be filled again for the next test.
        session.roomBatsmanPool = {&batsman};
        session.roomBowlerPool = {&bowlers[0], &bowlers[1], &bowlers[2]};
        coins().setCurrencyValue(1000);
    }

    static CGameEconomyManager& coins() { return GameEconomyInfo::sharedEconomyinfo().coins(); }

    GameSession& session = GameSession::sharedInstance();
    BatsManStruct__ batsman;
    std::array<BowlerStruct__, 3> bowlers;
};

TEST_F(TeamSelection, HiringPaysAtOnceAndTakingBackRefunds) {
    // The first argument is the room whose prices apply, the second the number of bowlers that may
    // be hired. The balance then goes 1000 - 150 = 850, 850 - 200 = 650, and back to 850 on the
    // refund.
    hiring::Hire hire(1, GameSession::MAX_BOWLER_ALLOWED - 1);
    EXPECT_EQ(hire.choose(PlayerRole::Batsman, 0), Choice::Chosen);
    EXPECT_EQ(coins().getCurrencyValue(), 850);
    EXPECT_EQ(hire.choose(PlayerRole::Bowler, 1), Choice::Chosen);
    EXPECT_EQ(coins().getCurrencyValue(), 650);
    EXPECT_EQ(hire.choose(PlayerRole::Bowler, 1), Choice::Unchosen);
    EXPECT_EQ(coins().getCurrencyValue(), 850);
    EXPECT_TRUE(hire.isChosen(PlayerRole::Batsman, 0));
    EXPECT_FALSE(hire.isChosen(PlayerRole::Bowler, 1));

    // One coin less than the price of 200 is refused, and the balance stays as it was.
    coins().setCurrencyValue(199);
    EXPECT_EQ(hire.choose(PlayerRole::Bowler, 0), Choice::CoinsShort);
    EXPECT_EQ(coins().getCurrencyValue(), 199);
    EXPECT_EQ(hire.choose(PlayerRole::Bowler, 7), Choice::CoinsShort); // outside the pool
}

TEST_F(TeamSelection, OnlyOneBowlerFewerThanAllowedMayBeHired) {
    EXPECT_EQ(GameSession::MAX_BOWLER_ALLOWED, 3);
    hiring::Hire hire(1, GameSession::MAX_BOWLER_ALLOWED - 1);
    EXPECT_EQ(hire.choose(PlayerRole::Bowler, 0), Choice::Chosen);
    EXPECT_EQ(hire.choose(PlayerRole::Bowler, 1), Choice::Chosen);
    EXPECT_EQ(hire.choose(PlayerRole::Bowler, 2), Choice::LimitReached);
    // Only the two accepted bowlers were paid for: 1000 - 2 * 200 = 600.
    EXPECT_EQ(coins().getCurrencyValue(), 600);
    EXPECT_EQ(hiring::bowlerLimitText(2), "2 Bowlers Allowed");

    // A new Hire counts its bowlers from zero, though the coins spent through the first one stay
    // spent.
    hiring::Hire tournament(1, 1);
    EXPECT_EQ(tournament.choose(PlayerRole::Bowler, 2), Choice::Chosen);
    EXPECT_EQ(tournament.choose(PlayerRole::Bowler, 0), Choice::LimitReached);
    EXPECT_EQ(hiring::bowlerLimitText(1), "1 Bowler Allowed");
}

TEST_F(TeamSelection, TheLineUpHasTheHiredPlayersFirstAndElevenInAll) {
    // Bowler indices come first, then batsman indices, so this hires the second bowler and the
    // only batsman.
    hiring::buildMyLineUp({1}, {0});
    const LineUp& lineUp = session.myLineUp;
    ASSERT_EQ(lineUp.bowlers.size(), 3u);
    EXPECT_EQ(lineUp.bowlers[0]->name, "Hired Bowler 1");
    // The squad's bowlers, from the last member backwards.
    EXPECT_EQ(lineUp.bowlers[1]->name, "Member 10");
    EXPECT_EQ(lineUp.bowlers[2]->name, "Member 9");
    // Eleven bat: the hired batsman, seven of the squad, then the bowlers from the last one chosen.
    ASSERT_EQ(lineUp.batsmen.size(), 11u);
    EXPECT_EQ(lineUp.batsmen[0]->name, "Hired Batsman");
    EXPECT_EQ(lineUp.batsmen[1]->name, "Member 0");
    EXPECT_EQ(lineUp.batsmen[7]->name, "Member 6");
    // The three bowlers bat in reverse of their bowling order: Member 9, Member 10, Hired Bowler
    // 1. With one hired batsman and seven of the squad that makes eleven.
    EXPECT_EQ(lineUp.batsmen[8]->name, "Member 9");
    EXPECT_EQ(lineUp.batsmen[10]->name, "Hired Bowler 1");
}

TEST_F(TeamSelection, WithNobodyHiredTheSquadFillsTheLineUp) {
    hiring::buildMyLineUp({}, {});
    const LineUp& lineUp = session.myLineUp;
    ASSERT_EQ(lineUp.bowlers.size(), 3u);
    EXPECT_EQ(lineUp.bowlers[0]->name, "Member 10");
    ASSERT_EQ(lineUp.batsmen.size(), 11u);
    EXPECT_EQ(lineUp.batsmen[7]->name, "Member 7"); // the bowlers who bat, from the last one chosen
    EXPECT_EQ(lineUp.batsmen[10]->name, "Member 10");
}

TEST(Hiring, RoomRulesAndTheRecolourRow) {
    EXPECT_EQ(hiring::bowlersAllowed(6), 2);
    EXPECT_EQ(hiring::bowlersAllowed(12), 3);
    TablePlayer row;
    row.costByRoom = {-1, 40};
    // A price of -1, an index past the end and a negative index all give the same answer, so
    // callers need only one test.
    EXPECT_EQ(hiring::costInRoom(row, 0), hiring::kNotOffered);
    EXPECT_EQ(hiring::costInRoom(row, 1), 40);
    EXPECT_EQ(hiring::costInRoom(row, 2), hiring::kNotOffered);
    EXPECT_EQ(hiring::costInRoom(row, -1), hiring::kNotOffered);
    // A peer's shirt id chooses a row of the sixteen; anything else is row 0.
    EXPECT_EQ(hiring::recolourRow(15), 15);
    EXPECT_EQ(hiring::recolourRow(16), 0);
    EXPECT_EQ(hiring::recolourRow(-3), 0);
    EXPECT_EQ(hiring::recolourRow(1'000'000), 0);
}

} // namespace
