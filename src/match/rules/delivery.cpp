/*
 * Sorts a delivery into pace, line and length, each judged on its own, and calls no-balls from
 * bowler type and power. Line and length bands are shares of the visible screen, so they scale
 * with it.
 */
#include "match/rules/delivery.h"

namespace {

Line lineOf(float x, const engine::Rect& screen) {
    const float centre = screen.center().x;
    const float width = screen.size.width;
    // The bands are laid out across the 60 % of the screen that the pitch takes.
    const float pitch = 0.6f * width;
    // On a screen from 0 to 1000 the pitch runs from 200 to 800: leg is 200 to 440, off 620 to
    // 800, and the rest, including points beside the pitch, is straight.
    const float legFrom = centre - pitch * 0.5f;
    const float legTo = legFrom + pitch * 0.4f;
    if (x >= legFrom && x <= legTo) {
        return Line::Leg;
    }
    const float offTo = centre + pitch * 0.5f;
    const float offFrom = offTo - pitch * 0.3f;
    if (x >= offFrom && x <= offTo) {
        return Line::Off;
    }
    return Line::Straight;
}

LengthBand bandOf(float y, float height) {
    // A point at exactly 0.30 of the height is Good, since each band leaves out its lower edge.
    if (y > 0.30f * height && y <= 0.34f * height) {
        return LengthBand::Short;
    }
    if (y > 0.24f * height && y <= 0.30f * height) {
        return LengthBand::Good;
    }
    return LengthBand::Full;
}

Pace paceOf(int power) {
    if (power <= 19) {
        return Pace::Slow;
    }
    return power <= 59 ? Pace::Medium : Pace::Quick;
}

} // namespace

Delivery classifyDelivery(int power, engine::Vec2 pitchPoint, const engine::Rect& screen) {
    return {paceOf(power), lineOf(pitchPoint.x, screen), bandOf(pitchPoint.y, screen.size.height)};
}

bool isNoBall(BowlerType type, int power, bool tournament) {
    if (tournament) {
        return false;
    }
    if (isPaceBowler(type)) {
        return power >= kPaceNoBallPower;
    }
    if (isSpinner(type)) {
        return power <= kSpinNoBallPower;
    }
    return false;
}
