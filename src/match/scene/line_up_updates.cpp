/*
 * Applies one ball's outcome to the line-ups in place, with no state of its own: the order of the
 * batting list carries the strike, and bowling figures are worked out again from the totals.
 */
#include "match/scene/line_up_updates.h"

#include <algorithm>
#include <cstddef>
#include <utility>

StrikeUpdate updateStrike(BatsmanList& batsmen, int wickets, bool& outFlag, int runs, bool overEnded) {
    StrikeUpdate update;
    const auto striker = static_cast<std::size_t>(wickets);
    auto swap = [&] {
        if (striker + 1 < batsmen.size()) {
            std::swap(batsmen[striker], batsmen[striker + 1]);
            update.swapped = true;
        }
    };
    if (striker < batsmen.size() && runs > 0) {
        BatsmanStruct& batsman = *batsmen[striker];
        batsman.runs += runs;
        // The shown flags make each milestone report once: going from 48 to 52 sets fifty, and the
        // next run does not.
        if (batsman.runs >= 100 && !batsman.hundredShown) {
            batsman.hundredShown = true;
            update.hundred = true;
        } else if (batsman.runs >= 50 && !batsman.fiftyShown) {
            batsman.fiftyShown = true;
            update.fifty = true;
        }
    }
    if (striker < batsmen.size() && batsmen[striker]->runs < 50) {
        batsmen[striker]->fiftyShown = false;
        batsmen[striker]->hundredShown = false;
    }
    // A wicket takes the place of the crossing for runs, but the end of the over still swaps: a
    // single off the last ball swaps twice and keeps the striker.
    if (outFlag) {
        outFlag = false;
        swap();
    } else if (runs == 1 || runs == 3) {
        swap();
    }
    if (overEnded) {
        swap();
    }
    return update;
}

// The earlier bowlers' figures must already be right. At 30 for 2, if A bowled overs 0 and 2 and B
// took 1 for 10 in over 1, A gets 20 runs and 1 wicket.
void setBowlerFigures(const std::vector<BowlerStruct*>& byOver, int current, int totalRuns,
                      int totalWickets) {
    if (current < 0 || static_cast<std::size_t>(current) >= byOver.size() || byOver[current] == nullptr) {
        return;
    }
    BowlerStruct* bowler = byOver[current];
    std::vector<const BowlerStruct*> earlier;
    for (int over = 0; over < current; ++over) {
        const BowlerStruct* other = byOver[over];
        if (other != nullptr && other != bowler &&
            std::find(earlier.begin(), earlier.end(), other) == earlier.end()) {
            earlier.push_back(other);
        }
    }
    int runs = totalRuns;
    int wickets = totalWickets;
    for (const BowlerStruct* other : earlier) {
        runs -= other->runs;
        wickets -= other->wickets;
    }
    bowler->runs = runs;
    bowler->wickets = wickets;
}
