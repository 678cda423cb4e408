// Where a bowler may pitch the ball: a four-cornered area in front of the batsman, and the red strip left of
// it that lights up on a wide. Used by the player's marker and by the computer bowler alike.
#pragma once

#include "core/constants/match_codes.h"
#include "engine/geometry.h"

#include <array>

// Corners in the order top right, bottom right, bottom left, top left.
using Quad = std::array<engine::Vec2, 4>;

enum class QuadCorner { TopRight = 0, BottomRight = 1, BottomLeft = 2, TopLeft = 3 };

inline constexpr float kDesignWidth = 640;

// Offsets from the marker boundary node, for the game's design width or any other.
Quad limitOffsets(BowlerType type, bool designWidth);
// What is drawn of the area, which for other widths differs from what is tested.
Quad outlineOffsets(BowlerType type, bool designWidth);
Quad wideOffsets(BowlerType type, bool designWidth);

// The test on a right-handed batsman's area: inside the edges, and under the slanted sides.
bool insideQuad(const Quad& corners, engine::Vec2 point);

struct LimitArea {
    engine::Vec2 boundary; // the position of the marker boundary node on the ground
    BowlerType type = BowlerType::Fast;
    bool designWidth = true;
    bool leftHanded = false;
    float visibleWidth = 640;
    float visibleOriginX = 0;

    // The area as a left-hander sees it is the mirror image of the right-hander's; the point is mirrored
    // back and tested against the right-hander's corners, since mirrored corners swap left and right and
    // would enclose nothing.
    bool contains(engine::Vec2 point) const;
    // The corners as the player sees them.
    Quad corners() const;
    // A point that is always inside, the middle of the area as the player sees it.
    engine::Vec2 middle() const;
};

// The mirror image of an x across the visible rectangle, as drawn for a left-handed batsman.
inline float mirrorX(float x, float visibleWidth, float visibleOriginX) {
    return visibleWidth + 2 * visibleOriginX - x;
}
