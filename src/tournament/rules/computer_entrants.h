// The computer entrants: their plans, their arrival in the lobby and the matches between two of them.
#pragma once

#include "core/util/list_codec.h"
#include "tournament/rules/bracket.h"

inline constexpr int kRunsTableRows = 33;
inline constexpr int kOversPerRow = 3;

// Rows of prepared overs, each of six ball codes. A higher row scores more.
using RunsTable = std::vector<IntLists>;

RunsTable loadRunsTable();

std::vector<ComputerPlan> drawComputerPlans(int players);
// Seconds after the lobby was joined, never falling and never above the span.
IntList drawArrivalTimes(int players, int span);
TGAMEPLAYER computerEntrant(int seat, const ComputerPlan& plan);

// The sum of its bytes, from which every device derives the same toss and the same persona.
int nameChecksum(std::string_view name);
// The two seats in batting order.
SeatPair aiai_Toss(const Bracket& bracket, int a, int b);
// Plays the next ball of a match between two computers. Gives the winner once there is one, else kNoSeat.
int playComputerBall(Bracket& bracket, int room, const RunsTable& runs);
