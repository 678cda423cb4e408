/*
 * Steps a match from ball to ball and settles its result. After start, a recorded ball goes
 * through afterBall, which tries the innings change first and then the end of the match, and keeps
 * what it finds in flags and a ball limit that later calls read. Once the match has been ended,
 * further balls get Idle until start resets the state. The result is worked out apart from this by
 * decideOutcome, and ResultGate hands it out a single time.
 */
#include "match/scene/match_progress.h"

void MatchProgress::start(int inningsBalls) {
    *this = {};
    m_inningsBalls = inningsBalls;
    m_matchLimit = 2 * inningsBalls;
}

bool MatchProgress::inningsEnds(const BallCounts& counts) const {
    return counts.received == m_inningsBalls || counts.delivered == m_inningsBalls ||
           counts.userWickets == kWicketsPerInnings || counts.opponentWickets == kWicketsPerInnings;
}

bool MatchProgress::decided(const BallCounts& counts) const {
    if (counts.total() >= m_matchLimit) {
        return true;
    }
    if (!m_firstInningsDone) {
        return false;
    }
    // The side batting now is the one chasing, so it wins by passing the other total; level scores
    // play on until its wickets or the balls run out.
    if (counts.role == Role::Batting) {
        return counts.userTotal > counts.opponentTotal || counts.userWickets == kWicketsPerInnings;
    }
    return counts.opponentTotal > counts.userTotal || counts.opponentWickets == kWicketsPerInnings;
}

AfterBall MatchProgress::afterBall(const BallCounts& counts) {
    if (m_matchOverPending) {
        return AfterBall::Idle;
    }
    if (!m_firstInningsDone && inningsEnds(counts)) {
        const bool allOut =
            counts.userWickets == kWicketsPerInnings || counts.opponentWickets == kWicketsPerInnings;
        if (allOut) {
            // The chase keeps its full b balls after a first innings that ended early.
            const int unused = m_matchLimit / 2 - counts.total();
            // With 6 balls an innings and a side all out after 4, unused is 2 and the limit drops
            // from 12 to 10, which leaves 10 - 4 = 6 balls for the chase.
            if (unused > 0) {
                m_matchLimit -= unused;
            }
        }
        m_firstInningsDone = true;
        // The ball that ends the first innings never ends the match.
        m_justSwitched = false;
        return AfterBall::ChangeInnings;
    }
    if (decided(counts)) {
        m_matchOverPending = true;
        return AfterBall::EndMatch;
    }
    return counts.total() < m_matchLimit ? AfterBall::NextBall : AfterBall::Idle;
}

MatchOutcome decideOutcome(ForcedResult forced, int userTotal, int opponentTotal) {
    switch (forced) {
        case ForcedResult::Win: return {Decision::Win, false};
        case ForcedResult::Lose: return {Decision::Lose, false};
        case ForcedResult::None: break;
    }
    if (userTotal > opponentTotal) {
        return {Decision::Win, true};
    }
    if (userTotal == opponentTotal) {
        return {Decision::Draw, true};
    }
    return {Decision::Lose, true};
}

std::optional<MatchOutcome> ResultGate::take(ForcedResult forced, int userTotal, int opponentTotal) {
    if (m_taken) {
        return std::nullopt;
    }
    m_taken = true;
    return decideOutcome(forced, userTotal, opponentTotal);
}
