// What the result screen of a tournament match tells the tournament engine, as plain values: who is declared
// the winner, whether the bye goes out and whether the match room is left, after the match and on leaving.
#pragma once

#include "core/vocabulary/session_codes.h"

namespace tournament_result {

enum class Declare { Nobody, Player, Opponent };

struct AfterMatch {
    Declare winner = Declare::Nobody;
    bool sendBye = false;
    bool leaveRoom = false;
};

// A live opponent who goes through declares the win from the other side.
AfterMatch afterMatch(MatchResult result, bool opponentIsComputer, bool online, DrawWinner drawWinner);

struct OnLeaving {
    bool concede = false;       // the computer opponent is declared the winner
    bool noteDeparture = false; // only this device can learn that the player has gone
    bool sendBye = false;
    bool leaveRoom = true;
};

OnLeaving onLeaving(bool opponentIsComputer, bool online, bool linkUp);

// Seconds before the screen goes back to the tournament by itself; a draw leaves time for its card.
inline constexpr int kCountdownSeconds = 5;
inline constexpr int kDrawCountdownSeconds = 13;
inline int countdownSeconds(bool draw) {
    return draw ? kDrawCountdownSeconds : kCountdownSeconds;
}

} // namespace tournament_result
