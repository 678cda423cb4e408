// What the toss screen shows for the roles the toss has decided, and what it hands on to team selection.
#pragma once

#include <optional>
#include <string>

#include "core/constants/match_codes.h"

struct TossOutcome {
    std::string roleText; // "You are Batting " or "You are Bowling "
    bool showBatsman = false;
    bool showBowler = false;
};

// None for a role that is not set: the screen then keeps its text and pictures.
std::optional<TossOutcome> tossOutcomeFor(Role role);

// Once the roles have been shown: the toss numbers are spent, this match's bests and ability steps are
// forgotten, and the rules engine learns who the opponent is and how the player bats.
void handOverFromToss();
