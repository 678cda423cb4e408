// The standings: what the leaderboards rank, kept up by the database itself as records and scores change, so
// that a board reads an index instead of every record.
#pragma once

#include <string>

namespace services::backend {

// A source is a ranked field of the records ("GAME_POINTS"), or a series' total of a day ("match/day/N") or
// of a month ("match/month/N", N the month's first day); days count from 1970. Only a player with a name is
// ranked.
const std::string& standingsSchema();

// Fills the standings from what a database of before them holds, once.
const std::string& rankStoredPlayers();
// The database's version from then on.
inline constexpr int kStandingsVersion = 1;

} // namespace services::backend
