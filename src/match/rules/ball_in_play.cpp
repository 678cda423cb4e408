#include "match/rules/ball_in_play.h"

#include "match/rules/board_manager.h"

BallInPlay::Bowled BallInPlay::bowl(Side batting, const BoardManager& board) {
    m_inPlay = true;
    m_batting = batting;
    // Not counted yet, the ball belongs to the over that the next count falls in.
    m_over = board.overOfNextBall(batting);
    m_noBall = false;
    m_wide = false;
    m_scoreHit = 0;
    m_answered = false;
    clearStroke();
    return {batting, m_over, ++m_deliveries};
}

bool BallInPlay::answer() {
    if (!m_inPlay || m_answered) {
        return false;
    }
    m_answered = true;
    return true;
}

int BallInPlay::stroke(Stroke stroke, int runs, bool sameSide, int randomValue) {
    m_stroke = stroke;
    m_randomValue = randomValue;
    m_sameSide = sameSide;
    // A ball that has already hit the stumps stays bowled, whatever the late stroke would have made.
    m_scoreHit = m_bowled ? kBowled : runs;
    return m_scoreHit;
}

void BallInPlay::hitStumps() {
    m_bowled = true;
    m_scoreHit = kBowled;
}

void BallInPlay::strokeShown() {
    m_stroke = Stroke::None;
    m_randomValue = 0;
}

void BallInPlay::clearStroke() {
    m_sameSide = false;
    m_bowled = false;
    strokeShown();
}

BallCall BallInPlay::call() const {
    if (m_noBall) {
        return BallCall::NoBall;
    }
    return m_wide ? BallCall::Wide : BallCall::Legal;
}

BallInPlay::Ended BallInPlay::end(bool wide, BoardManager& board) {
    if (!m_inPlay) {
        return {call(), false, board.ballsFaced(m_batting)};
    }
    m_inPlay = false;
    m_wide = wide;
    const bool counted = !isExtra();
    if (counted) {
        board.setBallsFaced(m_batting, board.ballsFaced(m_batting) + 1);
    }
    return {call(), counted, board.ballsFaced(m_batting)};
}
