/*
 * Builds, joins and inverts 2D affine maps in which x' = a*x + c*y + tx and y' = b*x + d*y + ty.
 * Each function returns a new value and leaves its operands as they were.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

Transform Transform::place(Vec2 position, Vec2 pivot, Vec2 scale, float degrees) {
    // Clockwise in a space whose y grows upwards.
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    Transform result;
    result.a = scale.x * cosine;
    result.b = -scale.x * sine;
    result.c = scale.y * sine;
    result.d = scale.y * cosine;
    // The shift is what carries the pivot onto the position. With position (10, 0), pivot (2, 0),
    // scale 1 and 90 degrees, a is 0 and b is -1, so the shift is (10, 2) and the pivot lands on
    // (10, 0).
    result.tx = position.x - (result.a * pivot.x + result.c * pivot.y);
    result.ty = position.y - (result.b * pivot.x + result.d * pivot.y);
    return result;
}

// Gives the upright box around the four mapped corners, so a turned rectangle grows: a 2 by 2
// square at 45 degrees yields sides of about 2.83.
Rect Transform::apply(const Rect& rect) const {
    const Vec2 corners[] = {apply(rect.origin), apply(Vec2{rect.maxX(), rect.minY()}),
                            apply(Vec2{rect.minX(), rect.maxY()}), apply(Vec2{rect.maxX(), rect.maxY()})};
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

// The inner map acts first, then this one, so swapping the operands changes the result.
Transform Transform::operator*(const Transform& inner) const {
    Transform result;
    result.a = a * inner.a + c * inner.b;
    result.b = b * inner.a + d * inner.b;
    result.c = a * inner.c + c * inner.d;
    result.d = b * inner.c + d * inner.d;
    result.tx = a * inner.tx + c * inner.ty + tx;
    result.ty = b * inner.tx + d * inner.ty + ty;
    return result;
}

Transform Transform::inverse() const {
    // For a map from place() this is scale.x * scale.y at every angle, apart from rounding.
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        // A node scaled to nothing covers no point: send every point far away, so that no hit test
        // passes, rather than dividing by zero.
        constexpr float kFarAway = -1e30f;
        return {0, 0, 0, 0, kFarAway, kFarAway};
    }
    Transform result;
    result.a = d / determinant;
    result.b = -b / determinant;
    result.c = -c / determinant;
    result.d = a / determinant;
    // Uses the four inverted factors, which must be set by now.
    result.tx = -(result.a * tx + result.c * ty);
    result.ty = -(result.b * tx + result.d * ty);
    return result;
}

} // namespace engine
