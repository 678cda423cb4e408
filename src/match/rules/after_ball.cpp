/*
 * Applies a finished ball to the board, the batting order and the bowlers' figures. recordBall
 * comes first, because strikerRuns reads a legal ball's runs back from the board and
 * afterBallAtCrease takes its wickets and out mark from there. The number of wickets doubles as
 * the striker's index in the batting order, so changing strike means swapping that entry with the
 * next one.
 */
#include "match/rules/after_ball.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kFifty = 50;
constexpr int kHundred = 100;

bool endOfOver(int ballsFaced, BallCall call) {
    // An extra leaves the count where it was, so a wide bowled just after an over has ended would
    // otherwise end that over again.
    return call == BallCall::Legal && ballsFaced % kBallsPerOver == 0;
}

// Swaps striker and non-striker in the batting order. A short order has no one to swap with.
bool swapEnds(BatsmanList& order, int striker) {
    const auto first = static_cast<std::size_t>(striker);
    if (striker < 0 || first + 1 >= order.size() || !order[first] || !order[first + 1]) {
        return false;
    }
    std::swap(order[first], order[first + 1]);
    order[first]->hasBatted = true;
    return true;
}

} // namespace

void recordBall(BoardManager& board, Side batting, BallCall call, int result) {
    switch (call) {
        case BallCall::Wide: board.record(batting, 1, true); break;
        // A no-ball hit for four goes down as 5.
        case BallCall::NoBall: board.record(batting, std::max(result, 0) + 1, true); break;
        case BallCall::Legal: board.record(batting, result, false); break;
    }
}

int strikerRuns(const BoardManager& board, Side batting, BallCall call, int result) {
    switch (call) {
        case BallCall::Wide: return 0;
        case BallCall::NoBall: return std::max(result, 0);
        case BallCall::Legal: return std::max(board.lastEntry(batting, false), 0);
    }
    return 0;
}

CreaseChange afterBallAtCrease(BatsmanList& order, BoardManager& board, Side batting, int ballsFaced,
                               int ballsPerInnings, BallCall call, int runs) {
    CreaseChange change;
    const int wickets = board.wickets(batting);
    // The last ball of the innings, where the two counts are equal, is still credited.
    if (wickets >= kWicketsPerInnings || ballsFaced > ballsPerInnings) {
        return change;
    }
    const auto at = static_cast<std::size_t>(wickets);
    if (at < order.size() && order[at]) {
        auto& striker = *order[at];
        if (runs > 0) {
            striker.runs += runs;
        }
        // Below fifty both marks are cleared, so a batsman whose runs start again from nothing can
        // earn them anew.
        if (striker.runs < kFifty) {
            striker.fiftyShown = false;
            striker.hundredShown = false;
        }
        if (striker.runs >= kFifty && !striker.fiftyShown) {
            striker.fiftyShown = true;
            change.fifty = true;
        }
        if (striker.runs >= kHundred && !striker.hundredShown) {
            striker.hundredShown = true;
            change.hundred = true;
        }
    }

    int swaps = 0;
    // The wicket is already counted, so the index now points at the dismissed man's partner with
    // the new batsman just after him; the swap puts the new man on strike. Clearing the mark keeps
    // the next ball from repeating this.
    if (board.isOut(batting)) {
        board.setOut(batting, false);
        swaps += swapEnds(order, wickets) ? 1 : 0;
    } else if (runs == 1 || runs == 3) {
        swaps += swapEnds(order, wickets) ? 1 : 0;
    }
    if (endOfOver(ballsFaced, call)) {
        swaps += swapEnds(order, wickets) ? 1 : 0;
    }
    // A single off the last ball of an over swaps twice, which leaves the same striker and reports
    // no change.
    change.strikeChanged = swaps % 2 != 0;
    return change;
}

BowlerStruct* setBowlerFigures(BowlerList& bowlers, int index, int wickets, int total) {
    if (bowlers.empty()) {
        return nullptr;
    }
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(bowlers.size()) - 1));
    if (!bowlers[at]) {
        return nullptr;
    }
    int earlierWickets = 0;
    int earlierRuns = 0;
    // With 30 runs on the board and 18 given by the bowlers before him, this one gets 12. Entries
    // that are the same bowler are skipped, so his earlier overs stay in his own figures. The
    // result is assigned, not added, so a repeated call with the same totals changes nothing.
    for (std::size_t i = 0; i < at; ++i) {
        if (bowlers[i] && bowlers[i] != bowlers[at]) {
            earlierWickets += bowlers[i]->wickets;
            earlierRuns += bowlers[i]->runs;
        }
    }
    bowlers[at]->wickets = wickets - earlierWickets;
    bowlers[at]->runs = total - earlierRuns;
    return bowlers[at].get();
}

BowlingSpell::Change BowlingSpell::afterBall(BowlerList& bowlers, int ballsFaced, int ballsPerInnings,
                                             BallCall call, int wickets, int total) {
    Change change;
    if (m_bowlersOn > 0) {
        change.bowled = setBowlerFigures(bowlers, m_bowlersOn - 1, wickets, total);
    }
    // Before the first ball the count is 0, which brings on the opening bowler provided the call
    // passed is Legal. The Legal test also stops an extra at that count from bringing on another,
    // and nobody comes on after the innings' last ball.
    if (ballsFaced % kBallsPerOver == 0 && ballsFaced < ballsPerInnings && call == BallCall::Legal) {
        if (!bowlers.empty()) {
            const int next = std::min(m_bowlersOn, static_cast<int>(bowlers.size()) - 1);
            change.comingOn = bowlers[static_cast<std::size_t>(next)].get();
        }
        ++m_bowlersOn;
    }
    return change;
}
