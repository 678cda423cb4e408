// One ball's steps and what each says happened: the over it belongs to, the calls, the stroke and the stumps,
// and the count raised once, at the end, for a ball that counts.
#include "match/rules/ball_in_play.h"

#include "match/rules/board_manager.h"

#include <gtest/gtest.h>

namespace {

class BallInPlayTest : public ::testing::Test {
protected:
    void SetUp() override { board.setOverInMatch(2); }

    BoardManager board;
    BallInPlay ball;
};

TEST_F(BallInPlayTest, EachKindOfBallIsCountedOnlyWhenItCounts) {
    struct Case {
        const char* name;
        bool noBall;
        bool wide;
        BallCall call;
        bool counted;
    };
    const Case cases[] = {
        {"legal", false, false, BallCall::Legal, true},
        {"wide", false, true, BallCall::Wide, false},
        {"no-ball", true, false, BallCall::NoBall, false},
        // A no-ball that also went wide is called a no-ball.
        {"no-ball wide", true, true, BallCall::NoBall, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardManager fresh;
        BallInPlay one;
        const BallInPlay::Bowled bowled = one.bowl(Side::Opponent, fresh);
        EXPECT_EQ(bowled.batting, Side::Opponent);
        EXPECT_EQ(one.bowling(), Side::User);
        BallInPlay::Release release;
        release.noBall = c.noBall;
        one.release(release);
        // Nothing is counted while the ball is in the air.
        EXPECT_TRUE(one.inPlay());
        EXPECT_EQ(fresh.ballsFaced(Side::Opponent), 0);
        const BallInPlay::Ended ended = one.end(c.wide, fresh);
        EXPECT_EQ(ended.call, c.call);
        EXPECT_EQ(ended.counted, c.counted);
        EXPECT_EQ(ended.ballsFaced, c.counted ? 1 : 0);
        EXPECT_EQ(fresh.ballsFaced(Side::Opponent), ended.ballsFaced);
        EXPECT_EQ(fresh.ballsFaced(Side::User), 0);
        EXPECT_FALSE(one.inPlay());
    }
}

TEST_F(BallInPlayTest, ABallIsCountedOnceHoweverOftenItEnds) {
    ball.bowl(Side::User, board);
    EXPECT_TRUE(ball.end(false, board).counted);
    // A path that ends late, or a second end of the same ball, counts nothing more.
    const BallInPlay::Ended again = ball.end(true, board);
    EXPECT_FALSE(again.ended);
    EXPECT_FALSE(again.counted);
    EXPECT_EQ(again.call, BallCall::Legal);
    EXPECT_EQ(again.ballsFaced, 1);
    EXPECT_EQ(board.ballsFaced(Side::User), 1);

    // A ball abandoned when the match was decided is not counted either.
    ball.bowl(Side::User, board);
    ball.abandon();
    EXPECT_FALSE(ball.end(false, board).counted);
    EXPECT_EQ(board.ballsFaced(Side::User), 1);
    EXPECT_EQ(ball.deliveries(), 2);
}

TEST_F(BallInPlayTest, OnlyTheFirstAnswerToABallInPlayIsTaken) {
    // Before any ball, and after one has ended, an answer belongs to no ball.
    EXPECT_FALSE(ball.answer(nullptr, false, 1));
    ball.bowl(Side::Opponent, board);
    EXPECT_TRUE(ball.answer(nullptr, false, 1));
    EXPECT_FALSE(ball.answer(nullptr, false, 1));
    EXPECT_TRUE(ball.answered());
    ball.end(false, board);
    EXPECT_FALSE(ball.answer(nullptr, false, 1));
    // The next ball waits for an answer of its own.
    ball.bowl(Side::Opponent, board);
    EXPECT_FALSE(ball.answered());
    EXPECT_TRUE(ball.answer(nullptr, false, 1));
}

TEST_F(BallInPlayTest, TheOverOfABallFollowsTheBallsThatCounted) {
    // Six legal balls make the first over; an extra bowled after them still opens the second, and the ball
    // bowled again after it belongs to the second too.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ball.bowl(Side::User, board).over, 0);
        ball.end(false, board);
    }
    EXPECT_EQ(ball.bowl(Side::User, board).over, 1);
    ball.end(true, board);
    const BallInPlay::Bowled again = ball.bowl(Side::User, board);
    EXPECT_EQ(again.over, 1);
    EXPECT_EQ(again.deliveries, 8);
    EXPECT_EQ(ball.over(), 1);
    // The other side's count is its own.
    EXPECT_EQ(ball.bowl(Side::Opponent, board).over, 0);
}

TEST_F(BallInPlayTest, TheStumpsMakeAWicketWhateverTheStrokeAndANewBallForgetsIt) {
    ball.bowl(Side::User, board);
    EXPECT_EQ(ball.stroke(Stroke::CoverDrive, 4, true, 7, {}), 4);
    EXPECT_EQ(ball.shownStroke(), Stroke::CoverDrive);
    EXPECT_EQ(ball.randomValue(), 7);
    EXPECT_TRUE(ball.sameSide());
    ball.hitStumps();
    EXPECT_TRUE(ball.bowled());
    EXPECT_EQ(ball.scoreHit(), kBowled);
    // A late stroke after the stumps were hit does not undo the wicket, be it a miss or a boundary.
    EXPECT_EQ(ball.stroke(Stroke::SquareCut, 0, true, 3, {}), kBowled);
    EXPECT_EQ(ball.stroke(Stroke::SquareCut, 6, true, 3, {}), kBowled);
    ball.strokeShown(false);
    EXPECT_EQ(ball.shownStroke(), Stroke::None);
    EXPECT_EQ(ball.randomValue(), 0);
    // A wicket is a legal ball.
    const BallInPlay::Ended ended = ball.end(false, board);
    EXPECT_EQ(ended.call, BallCall::Legal);
    EXPECT_TRUE(ended.counted);

    // The next ball starts clean: no wicket, no calls, no stroke.
    BallInPlay::Release noBall;
    noBall.noBall = true;
    ball.release(noBall);
    ball.bowl(Side::User, board);
    EXPECT_FALSE(ball.bowled());
    EXPECT_FALSE(ball.isNoBall());
    EXPECT_FALSE(ball.isWide());
    EXPECT_FALSE(ball.sameSide());
    EXPECT_EQ(ball.scoreHit(), 0);
    EXPECT_FALSE(ball.stroked());
    EXPECT_FALSE(ball.contact());
    EXPECT_EQ(ball.stroke(Stroke::CoverDrive, 2, false, 1, {}), 2);
}

TEST_F(BallInPlayTest, ABallFacedOnThisDeviceFromItsReleaseToItsEnd) {
    ball.bowl(Side::User, board);
    BallInPlay::Release release;
    release.power = 70;
    release.pitchPoint = {300, 280};
    release.side = 1;
    ball.release(release);
    EXPECT_EQ(ball.delivery().pitchPoint, engine::Vec2(300, 280));
    // Nothing watches the stumps before the ball has left the hand.
    EXPECT_FALSE(ball.checkStumps());

    ball.released();
    ball.clockTick(0.5f);
    ball.clockTick(0.25f);
    EXPECT_FLOAT_EQ(ball.sinceRelease(), 0.75f);
    // Left alone, the wide is judged where the ball pitched.
    EXPECT_EQ(ball.widePoint(), engine::Vec2(300, 280));

    ball.strike({ShotSide::Off, Stroke::CoverDrive, 4, 9, 0.8f});
    EXPECT_TRUE(ball.struck());
    EXPECT_EQ(ball.sinceRelease(), 0);
    EXPECT_EQ(ball.shot().seconds, 0.8f);
    ball.stroke(Stroke::CoverDrive, 4, true, 9, {310, 200});
    EXPECT_TRUE(ball.stroked());
    // Struck, it is judged where the bat met it.
    EXPECT_EQ(ball.widePoint(), engine::Vec2(310, 200));

    // A ball sent flying no longer needs the stumps watched; one that carries on is watched once.
    ball.strokeShown(true);
    EXPECT_TRUE(ball.contact());
    EXPECT_FALSE(ball.checkStumps());
    ball.strokeShown(false);
    EXPECT_TRUE(ball.checkStumps());
    EXPECT_FALSE(ball.checkStumps());

    const BallInPlay::Ended ended = ball.end(false, board);
    EXPECT_TRUE(ended.ended);
    EXPECT_TRUE(ended.counted);
    // The stroke stays with the ball until the next is bowled, so that its end can still send it.
    EXPECT_TRUE(ball.struck());
    ball.bowl(Side::User, board);
    EXPECT_FALSE(ball.struck());
    EXPECT_EQ(ball.shot().stroke, Stroke::None);
    EXPECT_EQ(ball.delivery().power, 0);
}

TEST_F(BallInPlayTest, AnAnsweredStrokeIsReplayedOnceAndNoLaterThanTheFlight) {
    ball.bowl(Side::Opponent, board);
    BattingData stroke;
    stroke.setScore(kBowled);
    stroke.setDiffTime(9);
    stroke.setAnimeID(static_cast<int>(Stroke::SquareCut));
    EXPECT_TRUE(ball.answer(&stroke, true, 2.5f));
    // A resend of the same answer changes nothing.
    BattingData resend = stroke;
    resend.setScore(6);
    EXPECT_FALSE(ball.answer(&resend, false, 2.5f));
    EXPECT_EQ(ball.scoreHit(), kBowled);
    EXPECT_TRUE(ball.bowled());
    EXPECT_TRUE(ball.sameSide());
    EXPECT_FLOAT_EQ(ball.answerSeconds(), 2.5f);

    const std::optional<BattingData> replayed = ball.replay();
    ASSERT_TRUE(replayed.has_value());
    EXPECT_EQ(replayed->getAnimeID(), static_cast<int>(Stroke::SquareCut));
    EXPECT_FLOAT_EQ(replayed->getDiffTime(), 2.5f);
    EXPECT_FALSE(ball.replay().has_value());

    // An answer without a stroke is taken, and there is nothing to replay.
    ball.end(false, board);
    ball.bowl(Side::Opponent, board);
    EXPECT_TRUE(ball.answer(nullptr, false, 2.5f));
    EXPECT_FALSE(ball.replay().has_value());
    EXPECT_EQ(ball.answerSeconds(), 0);
    EXPECT_EQ(ball.scoreHit(), 0);
}

TEST_F(BallInPlayTest, AWideCalledInTheAnswerEndsTheBallUncountedOnTheBowlersDevice) {
    ball.bowl(Side::Opponent, board);
    BattingData answer;
    answer.setIsWideBall(1.0f);
    ASSERT_TRUE(ball.answer(&answer, false, 2.5f));
    ASSERT_TRUE(ball.answeredWide());
    const BallInPlay::Ended ended = ball.end(ball.answeredWide(), board);
    EXPECT_EQ(ended.call, BallCall::Wide);
    EXPECT_FALSE(ended.counted);
    EXPECT_EQ(board.ballsFaced(Side::Opponent), 0);

    // The next ball forgets the call, and an answer without a stroke calls nothing.
    ball.bowl(Side::Opponent, board);
    EXPECT_FALSE(ball.answeredWide());
    ASSERT_TRUE(ball.answer(nullptr, false, 2.5f));
    EXPECT_FALSE(ball.answeredWide());
}

} // namespace
