/*
 * Reads a swipe in two steps: getAngle turns its two ends into degrees, then getShotSide and
 * getBatsmanAnimeId each read that angle. The first picks the side, the second looks up the stroke
 * by angle and length of the ball. No state is kept.
 */
#include "match/rules/swip_manger.h"

#include <array>
#include <cmath>

namespace {

// The rows of the stroke table: a swipe's angle up to the row's bound, in degrees.
struct StrokeRow {
    float upTo;
    Stroke shortBall;
    Stroke goodLength;
    Stroke fullBall;
};

// Rows must stay in rising order, as each one begins where the row before it ends.
constexpr std::array<StrokeRow, 6> kStrokes{{
    {30, Stroke::SquareCut, Stroke::LateCut, Stroke::SquareDrive},
    {75, Stroke::SquareCut, Stroke::SquareDrive, Stroke::CoverDrive},
    {105, Stroke::SquareCut, Stroke::LoftedDrive, Stroke::StraightDrive},
    {135, Stroke::Pull, Stroke::LoftedDrive, Stroke::LoftedDrive},
    {150, Stroke::Pull, Stroke::Sweep, Stroke::Sweep},
    {180, Stroke::Hook, Stroke::Sweep, Stroke::Sweep},
}};

} // namespace

float SwipManger::getAngle(engine::Vec2 start, engine::Vec2 end) {
    if (start == end) {
        return -1;
    }
    const double radians = std::atan2(end.y - start.y, end.x - start.x);
    const auto degrees = static_cast<float>(radians * 180 / 3.14159265);
    // A level swipe to the right becomes 1, since the table's first row excludes 0.
    return degrees == 0 ? 1 : degrees;
}

ShotSide SwipManger::getShotSide(float angle) {
    if (angle > -90 && angle < 90) {
        return ShotSide::Off;
    }
    if ((angle >= 90 && angle < 180) || (angle >= -180 && angle <= -90)) {
        return ShotSide::Leg;
    }
    return ShotSide::None;
}

Stroke SwipManger::getBatsmanAnimeId(float angle, LengthBand band) {
    // A downward swipe plays as the upward stroke on its side.
    if (angle > -90 && angle < 0) {
        angle = 15;
    } else if (angle > -180 && angle <= -90) {
        angle = 170;
    }
    float from = 0;
    for (const auto& row : kStrokes) {
        // The upper bound belongs to the row: 75 on a good length is a SquareDrive, 76 a
        // LoftedDrive.
        if (angle > from && angle <= row.upTo) {
            switch (band) {
                case LengthBand::Short: return row.shortBall;
                case LengthBand::Good: return row.goodLength;
                case LengthBand::Full: return row.fullBall;
            }
            return Stroke::None;
        }
        from = row.upTo;
    }
    return Stroke::None;
}
