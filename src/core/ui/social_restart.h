// Logging in to the social network from inside the game, which ends in a second run of the start-up screen.
#pragma once

namespace social_restart {

// Asks for the log-in unless the session is open. Marks it as a log-in, since an unmarked report of a closed
// session means a log-out, which erases the saves.
void fbLogin();
// Saves, disconnects from the multiplayer service if it is connected, and runs the start-up screen. False,
// doing nothing, while the service is between states: call again on a later frame.
bool disconnectAndMoveToSplash();

} // namespace social_restart
