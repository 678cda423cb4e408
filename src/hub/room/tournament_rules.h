// When the hub's two tournament buttons are open, and the countdown that a closed one shows, apart from the
// screen that shows them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kSecondsPerDay = 86400;

struct TournamentButtonState {
    bool open = false;
    std::string countdown;
    bool operator==(const TournamentButtonState&) const = default;
};

// "hh:mm:ss", "mm:ss" or "ss" with the leading zero parts left out; "00" for nothing left.
std::string tournamentCountdownText(int seconds);

// Open once more than the cool-down has passed since the last start, or while the network time is unknown
// (0).
TournamentButtonState coolDownState(std::int64_t now, std::int64_t lastStart, int coolDownMinutes);

struct TournamentWindowFacts {
    int type = 0;  // 0: no daily windows, only the cool-down
    int today = 0; // the device's seconds of the day
    const std::vector<int>* starts = nullptr;
    const std::vector<int>* ends = nullptr;
    std::int64_t now = 0;
    std::int64_t lastStart = 0;
    int coolDownMinutes = 0;
};

// The button's state, or nothing when the button keeps the state it has (the moment a window ends). The two
// lists come from the backend and may differ in length: only the windows that have both ends count.
std::optional<TournamentButtonState> tournamentButtonState(const TournamentWindowFacts& facts);
