// The backend with many players: how long each board takes to answer, whether a request that reads no board
// waits for those that do, and how large the write-ahead log grows over many saves.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "relay_load.h"

namespace bench {

struct BackendFigures {
    std::vector<std::pair<std::string, Latencies>> boards; // by board
    Latencies versionAlone;
    Latencies versionBesideBoards; // while two clients read the global board without a pause
    int saves = 0;
    double largestLogKilobytes = 0; // the write-ahead log, at its largest over the saves
};

// A server of its own in this process, over a database of `players` records made beforehand.
BackendFigures backendLoad(int players);

} // namespace bench
