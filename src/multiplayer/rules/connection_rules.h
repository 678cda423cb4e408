// What the connection overlay does with a new message while it shows another, and when its own countdown ends
// a match: plain answers, so that the overlay only draws them.
#pragma once

#include "multiplayer/rules/connection_type.h"

namespace connection_rules {

enum class Change {
    Show,          // the message replaces what is shown, with its own pictures and countdown
    KeepCountdown, // the same wait again: the text is set, the countdown runs on
    Ignore,        // the player is already told, and will be told how it ends
};

// Every failed recovery of a lost link says "Reconnecting..." again, and the last one "No Network Available":
// in a match both belong to the one wait that is on show, whose countdown must only go down.
inline Change change(ConnectionType shown, bool isShown, bool inMatch, ConnectionType incoming) {
    if (!isShown || shown != ConnectionType::Reconnecting) {
        return Change::Show;
    }
    if (incoming == ConnectionType::Reconnecting) {
        return Change::KeepCountdown;
    }
    if (incoming == ConnectionType::NoNetwork && inMatch) {
        return Change::Ignore;
    }
    return Change::Show;
}

// A match whose own link stayed lost for the whole countdown is timed out. In a cup the player's own wait
// does this for the whole match instead.
inline bool countdownTimesOut(ConnectionType shown, int secondsLeft, bool inMatch, bool inTournament) {
    return shown == ConnectionType::Reconnecting && secondsLeft == 0 && inMatch && !inTournament;
}

} // namespace connection_rules
