// What a notice can announce as newly open. The numbers are saved in the lists of announced and tried
// features.
#pragma once

enum class Unlock {
    Buddies = 1,
    SocialPlay = 2,
    RoomByCoins = 100,
    RoomByRuns = 200,
    TournamentByCoins = 300
};
