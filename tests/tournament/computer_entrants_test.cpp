// The computer entrants: the plans that their lobby's creator draws, their arrival, the toss, and a match
// between two of them played ball by ball from the runs table.
#include <gtest/gtest.h>

#include <algorithm>

#include "../core/core_fixture.h"
#include "engine/clock.h"
#include "tournament/rules/computer_entrants.h"

namespace {

// Row r scores r runs in each over: a higher row always outscores a lower one.
RunsTable rowsScoringTheirNumber() {
    RunsTable table;
    for (int row = 0; row < kRunsTableRows; ++row) {
        IntList over(kInningsBalls, 0);
        int left = row;
        for (int& ball : over) {
            // Each ball takes as much as it can of what is left: row 20 becomes 6, 6, 6, 2, 0, 0.
            ball = std::min(left, 6);
            // The replacement comes before the subtraction, so the two runs held back go to the
            // next ball. Row 29 needs all six balls for this: 6, 6, 6, 6, 3, 2.
            ball = ball == 5 ? 3 : ball; // no fives in cricket's usual run codes
            left -= ball;
        }
        // Every over of a row is the same, so the over that a plan picks has no influence on the
        // score.
        table.push_back(IntLists(kOversPerRow, over));
    }
    return table;
}

// Seats each entrant with the plan at its own index, so the list must hold at least four plans.
Bracket computers(const std::vector<ComputerPlan>& plans) {
    Bracket bracket(TournamentType::FourPlayer);
    for (int seat = 0; seat < bracket.players(); ++seat) {
        bracket.seats[seat] = computerEntrant(seat, plans[seat]);
    }
    return bracket;
}

// Bowls until the room has a winner and returns that seat. One call sends the sides out and twelve
// more cover two innings of six balls, so twenty calls are enough; the limit keeps a match that
// never ends from hanging the test.
int playOut(Bracket& bracket, int room, const RunsTable& table) {
    for (int ball = 0; ball < 20; ++ball) {
        if (const int winner = playComputerBall(bracket, room, table); winner != kNoSeat) {
            return winner;
        }
    }
    return kNoSeat;
}

// Only the test that calls loadRunsTable() needs this fixture; the others build their table in
// memory or use none.
class RunsTableTest : public core_test::CoreTest {};

} // namespace

TEST(ComputerEntrants, PlansDrawRowsFromTheirBandsAndNameTheEntrant) {
    engine::clock::freezeAt(1'798'000'000);
    const auto plans = drawComputerPlans(8);
    ASSERT_EQ(plans.size(), 8u);
    for (const ComputerPlan& plan : plans) {
        for (int round = 0; round < kMaxRounds; ++round) {
            const int row = plan.rows[round];
            // The bands leave out row 14 and all rows below 5, so a plan that holds one of those
            // was drawn wrongly.
            EXPECT_TRUE((row >= 5 && row <= 13) || (row >= 15 && row <= 27) || (row >= 28 && row <= 32))
                << row;
            // The over is an index into the row, so kOversPerRow itself is already out of range.
            EXPECT_GE(plan.overs[round], 0);
            EXPECT_LT(plan.overs[round], kOversPerRow);
        }
    }
    const TGAMEPLAYER entrant = computerEntrant(3, ComputerPlan{{28, 15, 7}, {0, 1, 2}});
    // The name is the three rows written one after another, 28, 15 and 7. The overs do not enter
    // into it.
    EXPECT_EQ(entrant.name, "28157");
    EXPECT_EQ(entrant.userId, "AI");
    EXPECT_TRUE(entrant.computer);
    EXPECT_FALSE(entrant.isLive());
    EXPECT_EQ(entrant.seat, 3);
}

TEST(ComputerEntrants, ArrivalsNeverFallAndStayInsideTheSpan) {
    for (int start = 0; start < 20; ++start) {
        engine::clock::freezeAt(1'798'000'000 + start);
        // A span of 1 leaves only the values 0 and 1 for eight arrivals, so equal times must be
        // allowed. The span itself is a valid time.
        for (const int span : {20, 7, 1}) {
            const IntList times = drawArrivalTimes(8, span);
            ASSERT_EQ(times.size(), 8u);
            EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
            EXPECT_GE(times.front(), 0);
            EXPECT_LE(times.back(), span);
        }
    }
}

TEST(ComputerEntrants, TheTossGoesToTheLargerNameAndTiesToTheSecondSeat) {
    Bracket bracket(TournamentType::FourPlayer);
    bracket.seats[0].name = "2815";  // byte sum 205
    bracket.seats[1].name = "1528";  // the same sum
    bracket.seats[2].name = "99";    // 114
    bracket.seats[3].name = "10101"; // 243
    // The result holds the side that bats first and then the other one. On equal sums the seat
    // passed second bats first.
    EXPECT_EQ(aiai_Toss(bracket, 0, 1), (SeatPair{1, 0}));
    EXPECT_EQ(aiai_Toss(bracket, 2, 3), (SeatPair{3, 2}));
    // With the arguments swapped the larger sum still wins, so their order counts only in a tie.
    EXPECT_EQ(aiai_Toss(bracket, 3, 2), (SeatPair{3, 2}));
    // Where char is signed, this byte would count as -1 without a conversion to unsigned.
    EXPECT_EQ(nameChecksum("\xff"), 255) << "bytes count unsigned";
}

TEST(ComputerEntrants, AMatchIsPlayedOutBallByBallAndTheChaseEndsOnceItPasses) {
    const RunsTable table = rowsScoringTheirNumber();
    // Seat 0 ("2099") outweighs seat 1 ("3055") in bytes, so it bats first with row 20; seat 1 chases
    // with 30.
    Bracket bracket = computers({ComputerPlan{{20, 9, 9}, {0, 0, 0}}, ComputerPlan{{30, 5, 5}, {1, 0, 0}},
                                 ComputerPlan{{12, 5, 5}, {0, 0, 0}}, ComputerPlan{{12, 5, 5}, {2, 0, 0}}});
    // The checks below rely on seat 0 batting first, so the test stops here if the toss goes the
    // other way.
    ASSERT_EQ(aiai_Toss(bracket, 0, 1), (SeatPair{0, 1}));
    EXPECT_EQ(playComputerBall(bracket, 0, table), kNoSeat) << "the first call only sends them out";
    EXPECT_EQ(bracket.seats[0].innings[0].balls, 0);
    // No ball of the first innings can produce a winner, because the other side has yet to bat.
    for (int ball = 1; ball <= kInningsBalls; ++ball) {
        EXPECT_EQ(playComputerBall(bracket, 0, table), kNoSeat);
    }
    const SeatInnings& opening = bracket.seats[0].innings[0];
    EXPECT_EQ(opening.runs, 20);
    EXPECT_EQ(opening.balls, 6);
    EXPECT_TRUE(opening.batsFirst);
    // The sides change over within the call that bowls the sixth ball; no extra call is needed
    // before seat 1 is batting.
    EXPECT_FALSE(opening.batting);
    EXPECT_TRUE(bracket.seats[1].innings[0].batting);
    const int winner = playOut(bracket, 0, table);
    EXPECT_EQ(winner, 1);
    // Row 30 scores six on each of its first balls: 6, 12, 18, 24. The chase passes 20 on the
    // fourth ball and ends there.
    EXPECT_LT(bracket.seats[1].innings[0].balls, 6) << "the chase stops once it passes";
    EXPECT_GT(bracket.seats[1].innings[0].runs, 20);

    // Equal scores after six balls each: the side that batted first goes through.
    EXPECT_EQ(playOut(bracket, 1, table), 3);
    // Both seats have the rows 12, 5, 5 and therefore the same name, so the tied toss lets seat 3
    // bat first. Seat 2 draws level at 12 after two balls but still plays all six, because only
    // passing the score ends a chase.
    EXPECT_EQ(bracket.seats[2].innings[0].balls, 6);
    EXPECT_EQ(bracket.seats[2].innings[0].runs, bracket.seats[3].innings[0].runs);
}

TEST(ComputerEntrants, WicketCodesScoreNothingAndCountAWicket) {
    // All rows and overs hold the same six codes, so the plans do not matter. Codes 7 and 8 are
    // wickets, and the rest add up to 4 + 6 + 1 + 0 = 11.
    RunsTable table(kRunsTableRows, IntLists(kOversPerRow, IntList{7, 8, 4, 6, 1, 0}));
    Bracket bracket = computers(std::vector<ComputerPlan>(4));
    // The loop makes seven calls, one to send the sides out and six to bowl, so it stops as the
    // first innings ends.
    for (int ball = 0; ball <= kInningsBalls; ++ball) {
        playComputerBall(bracket, 0, table);
    }
    // The toss depends only on the names, so asking again after the innings gives the same order
    // as during play.
    const auto [first, second] = aiai_Toss(bracket, 0, 1);
    const SeatInnings& innings = bracket.seats[first].innings[0];
    EXPECT_EQ(innings.runs, 11);
    EXPECT_EQ(innings.wickets, 2);
    EXPECT_EQ(innings.fours, 1);
    EXPECT_EQ(innings.sixes, 1);
    ASSERT_EQ(innings.ballList.size(), 6u);
    // The ball list keeps the runs scored, 0 for a wicket, and not the code 7 from the table.
    EXPECT_EQ(innings.ballList[0].runs, 0);
    (void)second;
}

TEST_F(RunsTableTest, TheBakedTableFitsThePlans) {
    // Every over of a higher row outscores every over of a lower one, so that the rows decide the matches.
    const RunsTable table = loadRunsTable();
    // This and the row check below are fatal because the loops index the table directly.
    ASSERT_GE(table.size(), static_cast<std::size_t>(kRunsTableRows));
    const auto overRuns = [](const IntList& over) {
        int runs = 0;
        for (const int code : over) {
            runs += code == 7 || code == 8 ? 0 : code;
        }
        return runs;
    };
    // Row 5 is the lowest that a plan can draw, so the check starts there and row 5 is not
    // compared with the one below it.
    for (int row = 5; row < kRunsTableRows; ++row) {
        ASSERT_GE(table[row].size(), static_cast<std::size_t>(kOversPerRow)) << row;
        for (const IntList& over : table[row]) {
            EXPECT_EQ(over.size(), static_cast<std::size_t>(kInningsBalls)) << row;
            if (row > 5) {
                // Comparing neighbouring rows is enough: if each row beats the one below it in
                // every pairing of overs, it beats all lower ones too.
                for (const IntList& lower : table[row - 1]) {
                    EXPECT_GT(overRuns(over), overRuns(lower)) << row;
                }
            }
        }
    }
}
