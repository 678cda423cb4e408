/*
 * Works out where the ball may pitch as four corners around the boundary node, and tests points
 * against them. Everything is computed in the right-handed frame from the offset tables; for a
 * left-hander, contains mirrors the point on the way in, while corners and middle mirror their
 * results on the way out.
 */
#include "match/play/limit_area.h"

namespace {

using engine::Vec2;

constexpr Quad kPace{Vec2{120, 120}, Vec2{170, -30}, Vec2{-80, -30}, Vec2{-30, 120}};
constexpr Quad kOffBreak{Vec2{80, 120}, Vec2{130, -30}, Vec2{-100, -30}, Vec2{-70, 120}};
constexpr Quad kSmallPace{Vec2{48, 48}, Vec2{68, -12}, Vec2{-30, -12}, Vec2{-18, 48}};
constexpr Quad kSmallOffBreak{Vec2{38, 48}, Vec2{58, -12}, Vec2{-40, -12}, Vec2{-28, 48}};
// Its right side is that of kSmallPace and its left side that of kSmallOffBreak, so one outline
// spans both tested areas.
constexpr Quad kSmallOutline{Vec2{48, 48}, Vec2{68, -12}, Vec2{-40, -12}, Vec2{-28, 48}};
constexpr Quad kWidePace{Vec2{-30, 120}, Vec2{-30, -30}, Vec2{-80, -30}, Vec2{-30, 120}};
constexpr Quad kWideOffBreak{Vec2{-70, 120}, Vec2{-70, 120}, Vec2{-140, -30}, Vec2{-70, 120}};

Vec2 at(const Quad& quad, QuadCorner corner) {
    return quad[static_cast<std::size_t>(corner)];
}

} // namespace

Quad limitOffsets(BowlerType type, bool designWidth) {
    const bool offBreak = type == BowlerType::OffBreak;
    if (designWidth) {
        return offBreak ? kOffBreak : kPace;
    }
    return offBreak ? kSmallOffBreak : kSmallPace;
}

Quad outlineOffsets(BowlerType type, bool designWidth) {
    return designWidth ? limitOffsets(type, true) : kSmallOutline;
}

Quad wideOffsets(BowlerType type, bool designWidth) {
    if (!designWidth) {
        return kSmallOutline;
    }
    return type == BowlerType::OffBreak ? kWideOffBreak : kWidePace;
}

// Top and bottom must be level, as their heights are read from the left corners alone. Points on
// an edge count as inside.
bool insideQuad(const Quad& corners, Vec2 point) {
    const Vec2 topRight = at(corners, QuadCorner::TopRight);
    const Vec2 bottomRight = at(corners, QuadCorner::BottomRight);
    const Vec2 bottomLeft = at(corners, QuadCorner::BottomLeft);
    const Vec2 topLeft = at(corners, QuadCorner::TopLeft);
    const float top = topLeft.y;
    const float bottom = bottomLeft.y;
    if (point.y > top || point.y < bottom || point.x < bottomLeft.x || point.x > bottomRight.x) {
        return false;
    }
    const float height = top - bottom;
    const float above = point.y - bottom;
    // Under the left slant the allowed height grows with x. For kPace around (0, 0), x = -55 is
    // halfway from -80 to -30, so the point may be 75 of 150 above the bottom, up to y = 45. An
    // upright side has no run and skips the division.
    if (point.x < topLeft.x) {
        const float run = topLeft.x - bottomLeft.x;
        return run <= 0 || above <= height * (point.x - bottomLeft.x) / run;
    }
    if (point.x > topRight.x) {
        const float run = bottomRight.x - topRight.x;
        return run <= 0 || above <= height * (bottomRight.x - point.x) / run;
    }
    return true;
}

namespace {

Quad rightHandedCorners(const LimitArea& area) {
    Vec2 origin = area.boundary;
    if (area.leftHanded) {
        // mirrorAcross adds the origin only once, so it is taken off here first. With width 640,
        // origin 20 and boundary x 300, 280 mirrors to 380, the same as mirrorX(300).
        origin.x -= area.visibleOriginX;
    }
    Quad corners = limitOffsets(area.type, area.designWidth);
    for (Vec2& corner : corners) {
        corner += origin;
    }
    return corners;
}

float mirrorAcross(const LimitArea& area, float x) {
    return area.visibleWidth + area.visibleOriginX - x;
}

} // namespace

bool LimitArea::contains(Vec2 point) const {
    if (leftHanded) {
        point.x = mirrorAcross(*this, point.x);
    }
    return insideQuad(rightHandedCorners(*this), point);
}

Quad LimitArea::corners() const {
    Quad corners = rightHandedCorners(*this);
    if (leftHanded) {
        for (Vec2& corner : corners) {
            corner.x = mirrorAcross(*this, corner.x);
        }
    }
    return corners;
}

Vec2 LimitArea::middle() const {
    const Quad quad = rightHandedCorners(*this);
    // For kPace around (0, 0) this is (45, 45): between the two top corners, where no slant cuts
    // the height.
    Vec2 middle{(at(quad, QuadCorner::TopLeft).x + at(quad, QuadCorner::TopRight).x) / 2,
                (at(quad, QuadCorner::TopLeft).y + at(quad, QuadCorner::BottomLeft).y) / 2};
    if (leftHanded) {
        middle.x = mirrorAcross(*this, middle.x);
    }
    return middle;
}
