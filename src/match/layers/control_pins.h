// Keeps the bowler's buttons and the pause button at the right edge of what the window shows, whatever part
// of the design a window of another shape cuts away.
#pragma once

#include "engine/node.h"

// Moves the bowler's buttons and the pause button with the bottom right corner of the visible rectangle; call
// it before anything is placed beside the buttons.
void pinMatchControls(engine::Node& controls);
