// What a finished ball does to the board, the batsmen and the bowlers' figures.
#include "match/rules/after_ball.h"

#include "match/rules/ball_in_play.h"

#include <gtest/gtest.h>

namespace {

// Drives single balls through the rules and checks what each leaves behind. The fixture's play
// takes a call and a result, brings a BallInPlay to its end, records the result on the shared
// BoardManager, then hands the new count and totals to the crease step and the BowlingSpell. The
// crease step reorders the batting list, so tests take pointers to batsmen before the first ball
// and compare them with the list afterwards. The board is a singleton and must be purged around
// each test, while the lists, the spell and the ball belong to the fixture and start new.
BatsmanList order(int count) {
    BatsmanList list;
    for (int i = 0; i < count; ++i) {
        auto batsman = std::make_shared<BatsmanStruct>();
        batsman->id = i + 1;
        list.push_back(batsman);
    }
    return list;
}

BowlerList bowlers(int count) {
    BowlerList list;
    for (int i = 0; i < count; ++i) {
        auto bowler = std::make_shared<BowlerStruct>();
        bowler->id = i + 1;
        list.push_back(bowler);
    }
    return list;
}

class AfterBallTest : public ::testing::Test {
protected:
    void SetUp() override {
        BoardManager::purgeBoardManager();
        board().setOverInMatch(2);
        // The opening batsmen are in.
        board().setOut(Side::User, false);
    }
    void TearDown() override { BoardManager::purgeBoardManager(); }
    static BoardManager& board() { return BoardManager::Instance(); }

    // One ball as the scene ends it: bowled, ended (and counted unless an extra), recorded, then the crease
    // and the spell.
    CreaseChange play(BallCall call, int result) {
        ball.bowl(Side::User, board());
        BallInPlay::Release release;
        // A no-ball is fixed at the release but a wide only at the end, so the call reaches the
        // ball by two routes.
        release.noBall = call == BallCall::NoBall;
        ball.release(release);
        // An extra leaves this count where it was, so the same number can come twice: a wide after
        // ball 6 hands on 6 again.
        const int balls = ball.end(call == BallCall::Wide, board()).ballsFaced;
        // Recording has to come before the crease and the spell, because the wickets and total
        // read for the spell must already include this ball.
        recordBall(board(), Side::User, call, result);
        const int runs = strikerRuns(board(), Side::User, call, result);
        const auto change = afterBallAtCrease(batting, board(), Side::User, balls, kBalls, call, runs);
        last = spell.afterBall(bowling, balls, kBalls, call, board().wickets(Side::User),
                               board().total(Side::User));
        return change;
    }

    // Two overs of six, in step with the setOverInMatch(2) of SetUp; change both together or the
    // board and the spell disagree on the length of the innings.
    static constexpr int kBalls = 12;
    BatsmanList batting = order(4);
    BowlerList bowling = bowlers(2);
    BowlingSpell spell;
    BowlingSpell::Change last;
    BallInPlay ball;
};

TEST_F(AfterBallTest, AWideCreditsTheStrikerNothing) {
    const auto opener = batting[0];
    const auto partner = batting[1];
    EXPECT_TRUE(play(BallCall::Legal, 1).strikeChanged);
    EXPECT_EQ(opener->runs, 1);
    EXPECT_EQ(batting[0], partner);

    // The single before it is not the wide's: no runs, and the batsmen stay where they are.
    const auto wide = play(BallCall::Wide, 0);
    EXPECT_FALSE(wide.strikeChanged);
    EXPECT_EQ(opener->runs, 1);
    EXPECT_EQ(partner->runs, 0);
    EXPECT_EQ(batting[0], partner);
    // The single and the wide make 2, though only the single was counted as a ball.
    EXPECT_EQ(board().getUserTotalScore(), 2);
    EXPECT_EQ(board().getBallRecvCount(), 1);
}

TEST_F(AfterBallTest, NoBallsScoreTheStrokeAndAnExtra) {
    const auto striker = batting[0];
    play(BallCall::NoBall, 4);
    EXPECT_EQ(striker->runs, 4);
    EXPECT_EQ(board().getUsrScoreCurBall(true), 5);
    // Caught off a no-ball: the extra stands, the wicket does not.
    play(BallCall::NoBall, kCaught);
    EXPECT_EQ(board().getUserTotalOut(), 0);
    // 5 from the first no-ball and 1 for the second make 6.
    EXPECT_EQ(board().getUserTotalScore(), 6);
    EXPECT_EQ(striker->runs, 4);
    EXPECT_EQ(board().getBallRecvCount(), 0);
}

TEST_F(AfterBallTest, StrikeChangesForNewBatsmenOddRunsAndTheEndOfAnOver) {
    const auto opener = batting[0];
    const auto partner = batting[1];
    const auto third = batting[2];
    EXPECT_FALSE(play(BallCall::Legal, 2).strikeChanged);
    EXPECT_TRUE(play(BallCall::Legal, 3).strikeChanged);
    EXPECT_EQ(batting[0], partner);
    // The partner is out; the next man in takes strike.
    EXPECT_TRUE(play(BallCall::Legal, kCaught).strikeChanged);
    // After a wicket the pair at the crease sits one place further down the list: the new man at
    // index 1 and the opener at index 2.
    EXPECT_EQ(batting[1], third);
    EXPECT_TRUE(third->hasBatted);
    EXPECT_FALSE(board().isOut(Side::User));
    play(BallCall::Legal, 0);
    play(BallCall::Legal, 0);
    // The sixth ball ends the over: a single there leaves the striker facing again.
    EXPECT_FALSE(play(BallCall::Legal, 1).strikeChanged);
    EXPECT_EQ(batting[1], third);
    EXPECT_EQ(batting[2], opener);
    // His 2 and 3 make 5; the last single belongs to the third man.
    EXPECT_EQ(opener->runs, 5);
}

TEST_F(AfterBallTest, FiftyAndHundredAreAnnouncedOnce) {
    const auto striker = batting[0];
    // Set on the batsman alone, so the board's total stays far below fifty: the announcement
    // follows his own runs. Later 98 and a six make 104, so passing the mark is enough.
    striker->runs = 48;
    auto change = play(BallCall::Legal, 2);
    EXPECT_TRUE(change.fifty);
    EXPECT_FALSE(play(BallCall::Legal, 4).fifty);
    striker->runs = 98;
    change = play(BallCall::Legal, 6);
    EXPECT_TRUE(change.hundred);
    EXPECT_FALSE(change.fifty);
}

TEST_F(AfterBallTest, TheLastBallOfAnOverGoesToItsBowler) {
    // With no ball faced yet, this call brings the first bowler on, before play is used.
    spell.afterBall(bowling, 0, kBalls, BallCall::Legal, 0, 0);
    EXPECT_EQ(spell.bowlersOn(), 1);
    for (const int result : {1, 1, 0, 0, 1}) {
        play(BallCall::Legal, result);
        EXPECT_EQ(last.bowled, bowling[0].get());
        EXPECT_EQ(last.comingOn, nullptr);
    }
    play(BallCall::Legal, kCaught);
    EXPECT_EQ(last.bowled, bowling[0].get());
    EXPECT_EQ(last.comingOn, bowling[1].get());
    EXPECT_EQ(bowling[0]->wickets, 1);
    EXPECT_EQ(bowling[0]->runs, 3);
    EXPECT_EQ(bowling[1]->wickets, 0);

    // The wide leaves the count at 6, the number that closed the first over, yet it is charged to
    // the second bowler: 1 and 4 make his 5. With the first bowler's 3 that accounts for the
    // board's total of 8.
    play(BallCall::Wide, 0);
    play(BallCall::Legal, 4);
    EXPECT_EQ(last.bowled, bowling[1].get());
    EXPECT_EQ(bowling[1]->runs, 5);
    EXPECT_EQ(bowling[1]->wickets, 0);
    EXPECT_EQ(bowling[0]->runs, 3);
}

TEST_F(AfterBallTest, AShortListOfBowlersLeavesTheLastOneOn) {
    bowling = bowlers(1);
    spell.afterBall(bowling, 0, kBalls, BallCall::Legal, 0, 0);
    for (int ball = 0; ball < kBalls; ++ball) {
        // Index 7 is the second ball of the second over, so eleven singles and one wicket all go
        // to the same bowler across the change of over.
        play(BallCall::Legal, ball == 7 ? kBowled : 1);
    }
    EXPECT_EQ(bowling[0]->runs, 11);
    EXPECT_EQ(bowling[0]->wickets, 1);
    BowlerList none;
    EXPECT_EQ(setBowlerFigures(none, 0, 1, 1), nullptr);
}

TEST_F(AfterBallTest, AShortBattingOrderKeepsItsBatsmen) {
    batting = order(1);
    const auto only = batting[0];
    play(BallCall::Legal, 1);
    play(BallCall::Legal, kCaught);
    // With nobody to replace him the dismissed batsman stays in the list, but these 3 runs are not
    // added to his 1.
    play(BallCall::Legal, 3);
    EXPECT_EQ(batting.size(), 1u);
    EXPECT_EQ(only->runs, 1);
}

} // namespace
