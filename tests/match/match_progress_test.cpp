// The course of a match: innings change, the end of a chase, the result, and the figures that a ball writes.
#include "match/scene/match_progress.h"
#include "match/scene/line_up_updates.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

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
    EXPECT_EQ(progress.matchLimit(), 19);

    counts.role = Role::Bowling;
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
    EXPECT_EQ(forced->decision, Decision::Win);
    EXPECT_FALSE(gate.take(ForcedResult::None, 10, 20));
    EXPECT_TRUE(gate.isTaken());
}

BatsmanList batsmen(int count) {
    BatsmanList list;
    for (int i = 0; i < count; ++i) {
        auto batsman = std::make_shared<BatsmanStruct>();
        batsman->id = i;
        list.push_back(batsman);
    }
    return list;
}

TEST(Strike, SinglesCrossAndTheOverEndCrossesBack) {
    BatsmanList list = batsmen(3);
    bool out = false;
    EXPECT_TRUE(updateStrike(list, 0, out, 1, false).swapped);
    EXPECT_EQ(list[0]->id, 1);
    EXPECT_EQ(list[1]->runs, 1);
    updateStrike(list, 0, out, 4, false);
    EXPECT_EQ(list[0]->id, 1);
    EXPECT_EQ(list[0]->runs, 4);
    updateStrike(list, 0, out, 1, true); // a single off the last ball: he keeps the strike
    EXPECT_EQ(list[0]->id, 1);
    EXPECT_EQ(list[0]->runs, 5);

    // A new batsman takes strike after a wicket.
    out = true;
    updateStrike(list, 1, out, 0, false);
    EXPECT_FALSE(out);
    EXPECT_EQ(list[1]->id, 2);

    BatsmanList one = batsmen(1);
    EXPECT_FALSE(updateStrike(one, 0, out, 1, false).swapped);
    const StrikeUpdate fifty = updateStrike(one, 0, out, 50, false);
    EXPECT_TRUE(fifty.fifty);
    EXPECT_FALSE(updateStrike(one, 0, out, 2, false).fifty);
}

TEST(BowlerFigures, TheSixthBallIsTheOutgoingBowlers) {
    BowlerStruct first;
    BowlerStruct second;
    std::vector<BowlerStruct*> byOver = {&first, &second};
    // Five balls of the first over: 7 runs.
    setBowlerFigures(byOver, 0, 7, 0);
    // The sixth ball takes a wicket and a four; its figures are set before the next bowler comes on.
    setBowlerFigures(byOver, 0, 11, 1);
    EXPECT_EQ(first.runs, 11);
    EXPECT_EQ(first.wickets, 1);
    setBowlerFigures(byOver, 1, 14, 1);
    EXPECT_EQ(second.runs, 3);
    EXPECT_EQ(second.wickets, 0);
    EXPECT_EQ(first.runs, 11);

    // A short list repeats its last bowler; he counts once.
    std::vector<BowlerStruct*> repeated = {&first, &second, &second};
    setBowlerFigures(repeated, 2, 20, 2);
    EXPECT_EQ(second.runs, 9);
    EXPECT_EQ(second.wickets, 1);
}

} // namespace
