// Reads a swipe: its angle, the side of the shot and the stroke.
#pragma once

#include "core/constants/match_codes.h"
#include "engine/geometry.h"

class SwipManger {
public:
    // Degrees from -180 to 180; -1 for a swipe of no length.
    static float getAngle(engine::Vec2 start, engine::Vec2 end);
    static ShotSide getShotSide(float angle);
    static Stroke getBatsmanAnimeId(float angle, LengthBand band);
};
