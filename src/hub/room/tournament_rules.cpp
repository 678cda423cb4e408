/*
 * Decides from plain numbers whether a tournament button is open and what countdown it shows.
 * Daily windows are looked at first; inside one, or when there are none by type, the cool-down
 * since the last start has the final word. Nothing is stored between calls, so the caller keeps
 * the last state.
 */
#include "hub/room/tournament_rules.h"

#include <algorithm>

namespace {

std::string twoDigits(int value) {
    return value > 9 ? std::to_string(value) : "0" + std::to_string(value);
}

} // namespace

// For example, 3725 seconds give "01:02:05" and 125 give "02:05".
std::string tournamentCountdownText(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = (seconds / 60) % 60;
    const int rest = seconds % 60;
    if (hours != 0) {
        return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(rest);
    }
    if (minutes != 0) {
        return twoDigits(minutes) + ":" + twoDigits(rest);
    }
    return rest != 0 ? twoDigits(rest) : "00";
}

TournamentButtonState coolDownState(std::int64_t now, std::int64_t lastStart, int coolDownMinutes) {
    const std::int64_t coolDown = std::int64_t{coolDownMinutes} * 60;
    const std::int64_t since = now - lastStart;
    // At exactly the cool-down's length the button is still closed, showing "00". With 30 minutes
    // and 600 seconds passed, it shows "20:00".
    if (now == 0 || since > coolDown) {
        return {true, "00"};
    }
    return {false, tournamentCountdownText(static_cast<int>(coolDown - since))};
}

std::optional<TournamentButtonState> tournamentButtonState(const TournamentWindowFacts& facts) {
    const auto coolDown = [&] { return coolDownState(facts.now, facts.lastStart, facts.coolDownMinutes); };
    if (facts.type == 0) {
        return coolDown();
    }
    static const std::vector<int> none;
    const std::vector<int>& starts = facts.starts ? *facts.starts : none;
    const std::vector<int>& ends = facts.ends ? *facts.ends : none;
    const std::size_t windows = std::min(starts.size(), ends.size());
    const int today = facts.today;
    for (std::size_t i = 0; i < windows; ++i) {
        // A window that ends earlier on the clock than it starts runs over midnight.
        const bool inside =
            starts[i] < ends[i] ? starts[i] < today && today < ends[i] : starts[i] < today || today < ends[i];
        // Both ends are exclusive. A window from 82800 to 3600 holds 84000 as well as 1800.
        if (today == 0 || inside) {
            return coolDown();
        }
        if (today <= starts[i]) {
            return TournamentButtonState{false, tournamentCountdownText(starts[i] - today)};
        }
        if (today > ends[i] && i + 1 == windows) {
            // Past the last window, the wait runs to tomorrow's first: from 79200 to a start at
            // 36000 it is 43200 seconds, "12:00:00".
            return TournamentButtonState{false, tournamentCountdownText(starts[0] - today + kSecondsPerDay)};
        }
    }
    return std::nullopt;
}
