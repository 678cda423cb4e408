// The course of a match: innings change, the end of a chase, the result, and the figures that a ball writes.
#include "match/scene/match_progress.h"
#include "match/rules/after_ball.h"
#include "match/rules/board_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Plays the rules of a match ball by ball, without a scene, and checks what they answer. The
// progress tests fill a BallCounts by hand and pass it to one MatchProgress after each ball. That
// object remembers a finished innings between calls, so the order of the balls matters. Later
// tests cover the verdict from totals or a forced result, the gate that hands it out once, and the
// figures written to batsmen and bowlers. The batting test works on the shared BoardManager, so it
// purges the board before and after.
TEST(MatchProgress, ADecidedChaseEndsTheMatchInsteadOfArmingTheNextBall) {
    MatchProgress progress;
    progress.start(6);
    BallCounts counts;
    counts.role = Role::Batting;
    for (int ball = 1; ball <= 5; ++ball) {
        counts.received = ball;
        counts.userTotal = ball;
        EXPECT_EQ(progress.afterBall(counts), AfterBall::NextBall) << ball;
    }
    // The sixth ball uses up the innings of six, and the total of 10 makes 11 the score that wins
    // the chase.
    counts.received = 6;
    counts.userTotal = 10;
    EXPECT_EQ(progress.afterBall(counts), AfterBall::ChangeInnings);
    EXPECT_TRUE(progress.firstInningsDone());

    counts.role = Role::Bowling;
    counts.delivered = 1;
    counts.opponentTotal = 6;
    EXPECT_EQ(progress.afterBall(counts), AfterBall::NextBall);
    counts.delivered = 2;
    counts.opponentTotal = 11; // past the target with four balls to spare
    EXPECT_EQ(progress.afterBall(counts), AfterBall::EndMatch);
    EXPECT_TRUE(progress.matchOverPending());
    // A ball path that ends afterwards changes nothing.
    EXPECT_EQ(progress.afterBall(counts), AfterBall::Idle);
}

TEST(MatchProgress, TheBallThatEndsTheFirstInningsNeverEndsTheMatch) {
    MatchProgress progress;
    progress.start(6);
    BallCounts counts;
    counts.role = Role::Bowling;
    counts.delivered = 6;
    // The opponent's 30 already beats the user's 0, so comparing totals alone would end the match
    // here. The change of innings has to be decided first.
    counts.opponentTotal = 30;
    EXPECT_EQ(progress.afterBall(counts), AfterBall::ChangeInnings);
    EXPECT_FALSE(progress.matchOverPending());
}

TEST(MatchProgress, AnAllOutFirstInningsLeavesTheChaseItsFullBalls) {
    MatchProgress progress;
    progress.start(12);
    BallCounts counts;
    counts.role = Role::Batting;
    counts.received = 7;
    counts.userWickets = 10;
    counts.userTotal = 8;
    EXPECT_EQ(progress.afterBall(counts), AfterBall::ChangeInnings);
    // The limit spans both innings: the 7 balls used before the tenth wicket plus a full chase of
    // 12 give 19.
    EXPECT_EQ(progress.matchLimit(), 19);

    counts.role = Role::Bowling;
    // The opponent's total stays 0, short of the user's 8, so only the twelfth ball can end this
    // chase.
    for (int ball = 1; ball < 12; ++ball) {
        counts.delivered = ball;
        EXPECT_EQ(progress.afterBall(counts), AfterBall::NextBall) << ball;
    }
    counts.delivered = 12;
    EXPECT_EQ(progress.afterBall(counts), AfterBall::EndMatch);
}

TEST(MatchProgress, TheChasingSideAllOutEndsTheMatch) {
    MatchProgress progress;
    progress.start(6);
    BallCounts counts;
    counts.role = Role::Bowling;
    counts.delivered = 6;
    counts.opponentTotal = 20;
    ASSERT_EQ(progress.afterBall(counts), AfterBall::ChangeInnings);
    counts.role = Role::Batting;
    counts.received = 3;
    // Three of six balls are used and the user's total is still 0 against 20, so the tenth wicket
    // alone ends the match.
    counts.userWickets = 10;
    EXPECT_EQ(progress.afterBall(counts), AfterBall::EndMatch);
}

TEST(MatchOutcome, ByTotalsOrForced) {
    struct Case {
        ForcedResult forced;
        int user, opponent;
        Decision decision;
        bool counted;
    };
    // The forced rows carry totals that point the other way, such as a win at 0 against 50, to
    // show that the totals are then ignored and the result is not counted.
    const std::vector<Case> cases = {
        {ForcedResult::None, 10, 9, Decision::Win, true},   {ForcedResult::None, 9, 9, Decision::Draw, true},
        {ForcedResult::None, 8, 9, Decision::Lose, true},   {ForcedResult::Win, 0, 50, Decision::Win, false},
        {ForcedResult::Lose, 50, 0, Decision::Lose, false},
    };
    for (const Case& c : cases) {
        const MatchOutcome outcome = decideOutcome(c.forced, c.user, c.opponent);
        EXPECT_EQ(outcome.decision, c.decision);
        EXPECT_EQ(outcome.counted, c.counted);
    }
}

TEST(ResultGate, AForcedResultDuringTheWaitDecidesTheMatchOnce) {
    ResultGate gate;
    // The opponent leaves within the two seconds between the last ball and the scheduled result.
    const auto forced = gate.take(ForcedResult::Win, 10, 20);
    ASSERT_TRUE(forced);
    // By totals, 10 against 20 would be a defeat; the forced result outranks them.
    EXPECT_EQ(forced->decision, Decision::Win);
    // The scheduled result comes second and gets an empty optional, so the match is not decided
    // twice.
    EXPECT_FALSE(gate.take(ForcedResult::None, 10, 20));
    EXPECT_TRUE(gate.isTaken());
}

// Each id equals the starting position, so a change of strike would show as a different id at the
// front of the list.
BatsmanList batsmen(int count) {
    BatsmanList list;
    for (int i = 0; i < count; ++i) {
        auto batsman = std::make_shared<BatsmanStruct>();
        batsman->id = i;
        list.push_back(batsman);
    }
    return list;
}

// The scene's end of a ball as it calls the rules: a wide after a four credits the striker nothing.
TEST(BallCredit, AWideCreditsTheStrikerNothingAndKeepsTheStrike) {
    BoardManager::purgeBoardManager();
    BoardManager& board = BoardManager::Instance();
    board.setOut(Side::User, false);
    BatsmanList order = batsmen(3);
    recordBall(board, Side::User, BallCall::Legal, 4);
    afterBallAtCrease(order, board, Side::User, 1, 6, BallCall::Legal,
                      strikerRuns(board, Side::User, BallCall::Legal, 4));
    ASSERT_EQ(order[0]->runs, 4);

    recordBall(board, Side::User, BallCall::Wide, 0);
    const int runs = strikerRuns(board, Side::User, BallCall::Wide, 0);
    EXPECT_EQ(runs, 0);
    const CreaseChange change = afterBallAtCrease(order, board, Side::User, 1, 6, BallCall::Wide, runs);
    EXPECT_FALSE(change.strikeChanged);
    EXPECT_EQ(order[0]->id, 0);
    EXPECT_EQ(order[0]->runs, 4);
    // The four plus one extra for the wide: the side's total grows although the striker's runs
    // stay at 4.
    EXPECT_EQ(board.total(Side::User), 5);

    // A no-ball caught is one extra and no wicket; a no-ball struck for four is five.
    recordBall(board, Side::User, BallCall::NoBall, kCaught);
    EXPECT_EQ(board.wickets(Side::User), 0);
    EXPECT_EQ(board.total(Side::User), 6);
    BoardManager::purgeBoardManager();
}

TEST(BowlerFigures, TheSixthBallIsTheOutgoingBowlers) {
    BowlerList bowlers = {std::make_shared<BowlerStruct>(), std::make_shared<BowlerStruct>()};
    BowlingSpell spell;
    const auto opening = spell.afterBall(bowlers, 0, 12, BallCall::Legal, 0, 0);
    EXPECT_EQ(opening.comingOn, bowlers[0].get());
    // The last two arguments are the innings' running wickets and runs, not those of this ball.
    spell.afterBall(bowlers, 5, 12, BallCall::Legal, 0, 7);
    // The sixth ball takes a wicket after a four: his figures are settled before the next bowler comes on.
    const auto change = spell.afterBall(bowlers, 6, 12, BallCall::Legal, 1, 11);
    EXPECT_EQ(change.bowled, bowlers[0].get());
    EXPECT_EQ(change.comingOn, bowlers[1].get());
    EXPECT_EQ(bowlers[0]->runs, 11);
    EXPECT_EQ(bowlers[0]->wickets, 1);
    spell.afterBall(bowlers, 7, 12, BallCall::Legal, 1, 14);
    // The second bowler is charged only with what came after the change: 14 less the 11 already on
    // the board.
    EXPECT_EQ(bowlers[1]->runs, 3);
    EXPECT_EQ(bowlers[0]->runs, 11);
}

} // namespace
