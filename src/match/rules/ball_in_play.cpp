/*
 * Carries one ball's state from bowl to end, whether the stroke is made on this device or arrives
 * as an answer. bowl clears what the last ball left, except the flight and the running number of
 * deliveries. An answer is stored by answer, handed out by replay, and takes effect as a stroke
 * through stroke. The in-play flag is what lets end raise the board's count no more than once for
 * each bowl.
 */
#include "match/rules/ball_in_play.h"

#include "match/rules/board_manager.h"

#include <algorithm>

BallInPlay::Bowled BallInPlay::bowl(Side batting, const BoardManager& board) {
    m_inPlay = true;
    m_batting = batting;
    // Not counted yet, the ball belongs to the over that the next count falls in.
    m_over = board.overOfNextBall(batting);
    m_release = {};
    m_wide = false;
    m_scoreHit = 0;
    m_answered = false;
    m_answeredWide = false;
    m_answer.reset();
    m_sinceRelease = 0;
    m_stumpsWatched = false;
    m_struck = false;
    m_shot = {};
    m_struckAt = {};
    m_stroked = false;
    m_contact = false;
    clearStroke();
    return {batting, m_over, ++m_deliveries};
}

void BallInPlay::release(const Release& figures) {
    m_release = figures;
}

void BallInPlay::released() {
    m_stumpsWatched = true;
    m_sinceRelease = 0;
}

void BallInPlay::strike(const Shot& shot) {
    m_struck = true;
    m_shot = shot;
    m_sinceRelease = 0;
}

bool BallInPlay::answer(const BattingData* received, bool sameSide, float latestSeconds) {
    if (!m_inPlay || m_answered) {
        return false;
    }
    // Set even when no stroke came, so a later message for the same ball is refused.
    m_answered = true;
    m_contact = false;
    if (received != nullptr) {
        BattingData stroke = *received;
        // With a latest moment of 2 seconds, a stroke stamped 3.1 is stored as 2.
        stroke.setDiffTime(std::min(stroke.getDiffTime(), latestSeconds));
        m_answer = stroke;
        m_sameSide = sameSide;
        m_scoreHit = stroke.getScore();
        m_bowled = stroke.getScore() == kBowled;
        m_answeredWide = static_cast<int>(stroke.getIsWideBall()) == 1;
    }
    return true;
}

std::optional<BattingData> BallInPlay::replay() {
    std::optional<BattingData> stroke;
    // Swapping with an empty value leaves nothing behind, so a second call gives no stroke and
    // answerSeconds falls back to 0.
    stroke.swap(m_answer);
    return stroke;
}

int BallInPlay::stroke(Stroke stroke, int runs, bool sameSide, int randomValue, engine::Vec2 ballAt) {
    m_stroked = true;
    m_stroke = stroke;
    m_randomValue = randomValue;
    m_sameSide = sameSide;
    // widePoint uses this position only when strike was also called for the ball; otherwise the
    // wide is judged at the pitch point.
    m_struckAt = ballAt;
    // A ball that has already hit the stumps stays bowled, whatever the late stroke would have made.
    m_scoreHit = m_bowled ? kBowled : runs;
    return m_scoreHit;
}

bool BallInPlay::checkStumps() {
    const bool watched = m_stumpsWatched;
    // Reading the watch switches it off, so the stumps are tested once each time it is set.
    m_stumpsWatched = false;
    return watched;
}

void BallInPlay::hitStumps() {
    m_bowled = true;
    m_scoreHit = kBowled;
}

void BallInPlay::strokeShown(bool flies) {
    m_contact = true;
    m_stumpsWatched = !flies;
    // Only the stroke to show and its draw are dropped here; the score and the contact mark stay
    // for the rest of the ball.
    m_stroke = Stroke::None;
    m_randomValue = 0;
}

void BallInPlay::clearStroke() {
    m_sameSide = false;
    m_bowled = false;
    m_stroke = Stroke::None;
    m_randomValue = 0;
}

BallCall BallInPlay::call() const {
    // A no-ball outranks a wide when both apply.
    if (m_release.noBall) {
        return BallCall::NoBall;
    }
    return m_wide ? BallCall::Wide : BallCall::Legal;
}

BallInPlay::Ended BallInPlay::end(bool wide, BoardManager& board) {
    if (!m_inPlay) {
        return {false, call(), false, board.ballsFaced(m_batting)};
    }
    m_inPlay = false;
    // The wide has to be stored before isExtra is asked, since it reads this field. From a count
    // of 17 a legal ball gives 18, while a wide or a no-ball leaves 17.
    m_wide = wide;
    const bool counted = !isExtra();
    if (counted) {
        board.setBallsFaced(m_batting, board.ballsFaced(m_batting) + 1);
    }
    return {true, call(), counted, board.ballsFaced(m_batting)};
}
