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

// Where a card pinned by its middle to the right edge stands, in world units: where the window lifts the
// bowler's buttons (a narrow phone, or a squarer one that shows less of the design's bottom), it rises to
// stay clear of them.
engine::Vec2 rightCardMiddle(float cardHeight);
