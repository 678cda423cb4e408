// The visible area of the screen, in design units.
#pragma once

#include "engine/geometry.h"

namespace VisibleRect {

engine::Size size();
float width();
float height();
engine::Vec2 origin();

// The middles of the edges.
engine::Vec2 left();
engine::Vec2 right();
engine::Vec2 top();
engine::Vec2 bottom();
engine::Vec2 center();

engine::Vec2 leftTop();
engine::Vec2 rightTop();
engine::Vec2 leftBottom();
engine::Vec2 rightBottom();

// Lets the rectangle be read again from the view, once the window has been given another shape.
void forget();

} // namespace VisibleRect
