// The scoreboard: totals with extras, the current over, and the detectors of celebrations.
#include "match/rules/board_manager.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Plays short runs of results onto the singleton BoardManager and reads back totals, overs and
// celebrations. The face helper raises a side's ball count and then records the result, while
// extras are entered directly and leave the count alone. The celebration checks look at the balls
// recorded so far, and those for milestones and streaks also remember what they have already
// reported, so when a test asks matters as much as what it recorded. A purge resets the number of
// overs too, which is why setOverInMatch follows each purge that more balls come after.
class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        BoardManager::purgeBoardManager();
        board().setOverInMatch(2);
    }
    void TearDown() override { BoardManager::purgeBoardManager(); }
    static BoardManager& board() { return BoardManager::Instance(); }

    // Each legal ball as the scene plays it: counted first, then recorded.
    static void face(Side side, std::initializer_list<int> results) {
        for (const int result : results) {
            board().setBallsFaced(side, board().ballsFaced(side) + 1);
            board().record(side, result, false);
        }
    }
};

TEST_F(BoardTest, ExtrasInARowMakeOneEntryAndCountInTheTotal) {
    face(Side::User, {2});
    board().setUsrScoreCurBall(1, true);
    board().setUsrScoreCurBall(1, true);
    // Two extras of 1 share an entry worth 2. The legal ball after them opens a new entry, so the
    // value drops to 0 while the total keeps 2 + 2 = 4.
    EXPECT_EQ(board().getUsrScoreCurBall(true), 2);
    face(Side::User, {0});
    EXPECT_EQ(board().getUsrScoreCurBall(true), 0);
    EXPECT_EQ(board().getUsrScoreCurBall(false), 0);
    EXPECT_EQ(board().getUserTotalScore(), 4);
    // A no-ball that was caught: the extra counts, the catch does not.
    board().setUsrScoreCurBall(1, true);
    EXPECT_EQ(board().getUserTotalScore(), 5);
    EXPECT_EQ(board().getUserTotalOut(), 0);
    // The opponent's side is untouched.
    EXPECT_EQ(board().getOponTotalScore(), 0);
}

TEST_F(BoardTest, WicketsTotalsAndTheCurrentOver) {
    EXPECT_EQ(board().getUserTotalScore(), 0);
    EXPECT_EQ(board().getUserTotalOut(), 0);
    EXPECT_EQ(board().getCurrentOverRec(), 0);
    // On a fresh board the user is marked out before any ball is bowled.
    EXPECT_TRUE(board().getIsUserOut());

    face(Side::User, {4, kCaught, 6, kBowled, 1, 0});
    EXPECT_EQ(board().getUserTotalScore(), 11);
    EXPECT_EQ(board().getUserTotalOut(), 2);
    // The current over is that of the last ball faced: ball 6 still belongs to over 0 and ball 7
    // to over 1.
    EXPECT_EQ(board().getCurrentOverRec(), 0);
    // Aiming the seventh ball, its over is the second, though the current over is still the first.
    EXPECT_EQ(board().overOfNextBall(Side::User), 1);
    face(Side::User, {1});
    EXPECT_EQ(board().getCurrentOverRec(), 1);
    face(Side::User, {1, 1, 1, 1, 1, 1});
    // Past the innings' overs the current over reads 0; the next ball's stays with the last over.
    EXPECT_EQ(board().getCurrentOverRec(), 0);
    EXPECT_EQ(board().overOfNextBall(Side::User), 1);
    // The user bowls the opponent's balls.
    face(Side::Opponent, {1, 1, 1, 1, 1, 1, 1});
    // The opponent's balls faced are the user's balls delivered, so the seventh puts the delivery
    // side in over 1.
    EXPECT_EQ(board().getBallDeliCount(), 7);
    EXPECT_EQ(board().getCurrentOverDel(), 1);
}

TEST_F(BoardTest, MilestonesAreCelebratedOncePerSide) {
    face(Side::User, {6, 6, 6, 6, 6, 6, 6, 6});
    // Eight sixes make 48, two short. The 2 that follows lands on 50, and asking there uses up the
    // fifty, so 51 and 56 stay quiet.
    EXPECT_EQ(board().isCelebrationScoreMilestones(Side::User), Milestone::None);
    face(Side::User, {2});
    EXPECT_EQ(board().isCelebrationScoreMilestones(Side::User), Milestone::Fifty);
    face(Side::User, {1});
    EXPECT_EQ(board().isCelebrationScoreMilestones(Side::User), Milestone::None);
    face(Side::User, {4, 1});
    EXPECT_EQ(board().getUserTotalScore(), 56);
    EXPECT_EQ(board().isCelebrationScoreMilestones(Side::User), Milestone::None);

    face(Side::Opponent, {6, 6, 6, 6, 6, 6, 6, 6, 4});
    // 52 is reported although 50 itself was never on the board, and the user's earlier fifty does
    // not use up the opponent's.
    EXPECT_EQ(board().isCelebrationScoreMilestones(Side::Opponent), Milestone::Fifty);
    face(Side::Opponent, {6, 6, 6, 6, 6, 6, 6, 6, 1});
    EXPECT_EQ(board().getOponTotalScore(), 101);
    EXPECT_EQ(board().isCelebrationScoreMilestones(Side::Opponent), Milestone::Hundred);
    // No ball was added since the last call; the answer changes because the hundred has already
    // been reported.
    EXPECT_EQ(board().isCelebrationScoreMilestones(Side::Opponent), Milestone::None);
}

TEST_F(BoardTest, DucksAreWicketsWithNothingScoredSinceTheLast) {
    face(Side::User, {kCaught});
    EXPECT_TRUE(board().isDuckOut(Side::User));
    face(Side::User, {4, kBowled});
    EXPECT_FALSE(board().isDuckOut(Side::User));
    face(Side::User, {kCaught});
    // The side has 4 runs by now, but none since the previous wicket, so this is a duck again. The
    // dot ball below ends it, as the latest ball must be the wicket.
    EXPECT_TRUE(board().isDuckOut(Side::User));
    face(Side::User, {0});
    EXPECT_FALSE(board().isDuckOut(Side::User));
}

TEST_F(BoardTest, HatTricksStayWithinAnOver) {
    bool found = false;
    for (const int result : {0, 0, 0, kCaught, kCaught, kCaught}) {
        face(Side::Opponent, {result});
        // Overwritten after each ball, so only the answer at the third wicket, ball 6 of the over,
        // is kept.
        found = board().isHatTrickWicket(Side::Opponent);
    }
    EXPECT_TRUE(found);

    BoardManager::purgeBoardManager();
    board().setOverInMatch(2);
    // The wickets fall on balls 6, 7 and 8, so the new over splits them one and two.
    for (const int result : {0, 0, 0, 0, 0, kCaught, kCaught, kCaught}) {
        face(Side::User, {result});
        EXPECT_FALSE(board().isHatTrickWicket(Side::User)) << board().getBallRecvCount();
    }
}

TEST_F(BoardTest, BoundaryStreaks) {
    std::vector<bool> threeFours;
    for (const int result : {4, 4, 1, 4, 4, 4}) {
        face(Side::User, {result});
        // With false the check wants three in a row, with true, as below, two. The single on ball
        // 3 breaks the first pair, so only ball 6 completes a streak.
        threeFours.push_back(board().isCelebrationScore(Side::User, 4, false));
    }
    EXPECT_EQ(threeFours, (std::vector<bool>{false, false, false, false, false, true}));

    face(Side::Opponent, {6});
    EXPECT_FALSE(board().isCelebrationScore(Side::Opponent, 6, true));
    face(Side::Opponent, {6});
    EXPECT_TRUE(board().isCelebrationScore(Side::Opponent, 6, true));

    // Asked after every ball: a wicket starts the count again, and a streak is celebrated once.
    BoardManager::purgeBoardManager();
    board().setOverInMatch(2);
    std::vector<bool> threeSixes;
    for (const int result : {6, 6, kCaught, 6, 6, 6, 6}) {
        face(Side::Opponent, {result});
        threeSixes.push_back(board().isCelebrationScore(Side::Opponent, 6, false));
    }
    EXPECT_EQ(threeSixes, (std::vector<bool>{false, false, false, false, false, true, false}));
}

TEST_F(BoardTest, PurgeStartsAfresh) {
    face(Side::User, {6});
    BoardManager::purgeBoardManager();
    EXPECT_EQ(board().getUserTotalScore(), 0);
    EXPECT_EQ(board().getBallRecvCount(), 0);
    // Back to the default of 1, not the 2 that SetUp chose.
    EXPECT_EQ(board().getOverInMatch(), 1);
}

} // namespace
