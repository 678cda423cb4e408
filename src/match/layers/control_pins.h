// The match's control layout, which the tutorials share: its buttons, and the bowler's buttons and the pause
// button kept at the right edge of what the window shows, and the power bar at its left edge, whatever part
// of the design a window of another shape cuts away.
#pragma once

#include "engine/geometry.h"
#include "engine/node.h"

#include <functional>

// The buttons of the control layout, by tag.
namespace control_button {
inline constexpr int kServe = 8;
inline constexpr int kPause = 14;
inline constexpr int kSwitch = 15;
} // namespace control_button

// Moves the bowler's buttons and the pause button with the bottom right corner of the visible rectangle, and
// the power bar with its left edge; call it before anything is placed beside them.
void pinMatchControls(engine::Node& controls);

// Tags the serve, over/around and pause buttons and hands the tag of a button to the callback when the finger
// leaves it.
void bindMatchButtons(engine::Node& controls, const std::function<void(int)>& clicked);

// Where a card that slides in at the right edge rests, and how big it is drawn: in the stands, between the
// score panels and the heads of the players at the far end, so that it hides no player, the pitch or a
// button on any shape of window; it shrinks when that band is lower than the card.
struct SideCardPlace {
    engine::Vec2 middle; // of the card's right edge, in world units
    float scale = 1;
};
SideCardPlace sideCardPlace(engine::Size card);
