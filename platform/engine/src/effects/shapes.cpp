/*
 * Turns lines and dots into filled polygons as they are added, so that draw() handles a single
 * kind of shape and paints in the order of adding. A stencil's circle is built from the same
 * outline as a dot.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/canvas.h"
#include "engine/effects.h"
#include "hex_color.h"

namespace engine {
namespace {

// Enough corners that a round edge looks round at the size it is drawn.
std::vector<Vec2> circle(Vec2 center, float radius) {
    // One corner for each unit of radius, within limits: 5 gives 12 corners, 30 gives 30 and 200
    // gives 48.
    const int corners = std::clamp(static_cast<int>(radius), 12, 48);
    std::vector<Vec2> outline;
    outline.reserve(corners);
    for (int i = 0; i < corners; ++i) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(corners);
        outline.push_back(center + Vec2{radius * std::cos(angle), radius * std::sin(angle)});
    }
    return outline;
}

} // namespace

void Shapes::addPolygon(std::vector<Vec2> corners, Color fill) {
    if (corners.size() >= 3) {
        m_polygons.push_back({std::move(corners), fill});
    }
}

void Shapes::addLine(Vec2 from, Vec2 to, float width, Color fill) {
    const Vec2 along = to - from;
    const float length = along.length();
    // Must come before the division by the length below.
    if (length <= 0 || width <= 0) {
        return;
    }
    // From (0, 0) to (10, 0) with a width of 4, side is (0, 2), so the rectangle runs from -2 to 2
    // across the line.
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2 / length);
    m_polygons.push_back({{from - side, to - side, to + side, from + side}, fill});
}

void Shapes::addDot(Vec2 center, float radius, Color fill) {
    if (radius > 0) {
        m_polygons.push_back({circle(center, radius), fill});
    }
}

void Shapes::draw(Canvas& canvas, const Transform& toWorld, float alpha) {
    for (const auto& polygon : m_polygons) {
        canvas.drawPolygon(toWorld, polygon.corners, faded(detail::multiplied(polygon.fill, color()), alpha));
    }
}

void Stencil::setCircle(Vec2 center, float radius) {
    // Without a positive radius the outline is emptied, which also removes an earlier circle.
    m_outline = radius > 0 ? circle(center, radius) : std::vector<Vec2>{};
}

} // namespace engine
