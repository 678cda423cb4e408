// How a match of the bracket stands or ended, in the words of the scoreboards.
#pragma once

#include "tournament/rules/bracket.h"

// What decided a drawn match.
enum class TieBreak { None, Wickets, Sixes, BatFirst };

struct MatchVerdict {
    std::string headline;    // "Asha Wins!"
    std::string detail;      // "Asha Promoted: Most Sixes"
    std::string shortDetail; // "Promoted: Most Sixes"
    TieBreak tieBreak = TieBreak::None;
};

MatchVerdict verdictOf(const SeatInnings& winner, const SeatInnings& loser, const std::string& winnerName);
// Of a decided room.
MatchVerdict verdictOf(const Bracket& bracket, int room);

// One legal ball of the over, with the extras bowled before it. The last may still be to come.
struct OverPlace {
    std::string mark;
    int extras = 0;
};

struct LiveScore {
    int battingSeat = kNoSeat;
    std::string headline;
    std::vector<OverPlace> places;
};

// Nothing until somebody is batting.
std::optional<LiveScore> liveScoreOf(const Bracket& bracket, int room);

// As much of a name as the boards have room for.
std::string shortName(const std::string& name);
