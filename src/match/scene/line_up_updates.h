// What a ball changes in the line-ups: the striker's runs and the strike, and the figures of the bowlers.
#pragma once

#include "match/rules/line_up.h"

#include <vector>

struct StrikeUpdate {
    bool swapped = false;
    bool fifty = false;   // the striker has just reached 50
    bool hundred = false; // or 100
};

// The striker stands at index `wickets` and the non-striker after him. `outFlag` is the side's mark that a
// new batsman is due, which this clears. Runs of 1 or 3 cross; the end of an over crosses again.
StrikeUpdate updateStrike(BatsmanList& batsmen, int wickets, bool& outFlag, int runs, bool overEnded);

// The bowlers, by over, who have bowled so far; `current` is the one bowling or who has just finished. A
// bowler's figures are the side's totals less those of the bowlers before him; one who bowls several overs
// counts once.
void setBowlerFigures(const std::vector<BowlerStruct*>& byOver, int current, int totalRuns, int totalWickets);
