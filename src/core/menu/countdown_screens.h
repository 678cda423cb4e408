// The screens that show the menu's countdowns: the hub's file registers how it and its squad screen catch up
// with a tick, so that the one-second tick of the shared state reaches them without knowing them.
#pragma once

namespace countdown_screens {

using Refresh = void (*)();

// Called from the initialiser of a namespace-scope constant in the screen's file.
bool provide(Refresh refresh);
// Brings whatever is on screen up to date; nothing when no screen registered.
void refresh();

} // namespace countdown_screens
