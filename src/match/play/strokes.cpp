/*
 * Turns a ball's line, length and a draw into the computer's waits, delivery and strokes, the
 * stroke for a player's tap and the speed a stroke plays at. Nothing is kept between calls except
 * in the generator behind Draw. The number and order of draws are therefore part of the result:
 * adding, dropping or reordering one changes what a seed gives from there on.
 */
#include "match/play/strokes.h"

#include <algorithm>

int randBetweenRange(const Draw& draw, int high, int low) {
    const int span = high - low + 1;
    if (span <= 0) {
        // An empty range gives low without taking a draw, so the generator does not move on.
        return low;
    }
    return static_cast<int>(draw() % span) + low;
}

int computerBowlerWait(const Draw& draw, bool beginnerTapping) {
    // Of the remainders 0 to 6 only 6 exceeds the floor of 5. The draw is taken for a tapping
    // beginner too, which keeps the sequence the same in both cases.
    const int wait = std::max(5, static_cast<int>(draw() % 7));
    return beginnerTapping ? 5 : wait;
}

int computerBatsmanWait(const Draw& draw) {
    return static_cast<int>(draw() % 5) + 3;
}

ComputerDelivery computerDelivery(const Draw& draw, const LimitArea& area, engine::Rect visible) {
    ComputerDelivery delivery;
    // One draw settles both side and power: 37 is odd, so the ball comes around the wicket with
    // power 38.
    const int r = static_cast<int>(draw() % 100);
    delivery.side = r % 2 == 1 ? BowlerSide::Around : BowlerSide::Over;
    delivery.power = r + 1;

    const float w = visible.size.width;
    const float h = visible.size.height;
    const float ox = visible.origin.x;
    int xLow = static_cast<int>(0.37f * w + ox);
    int xHigh = static_cast<int>(0.66f * w + ox);
    // The range is mirrored across the visible width for a left-hander: at width 1000 and origin
    // 0, about 370 to 660 becomes about 340 to 630.
    if (area.leftHanded) {
        xLow = static_cast<int>(w - 0.66f * w + ox);
        xHigh = static_cast<int>(w - 0.37f * w + ox);
    }
    const int yLow = static_cast<int>(0.18f * h);
    const int yHigh = static_cast<int>(0.34f * h);

    engine::Vec2 point{0, 0};
    while (!area.contains(point)) {
        if (delivery.draws == kMaxPitchDraws) {
            point = area.middle();
            break;
        }
        // x is drawn before y in a statement of its own, which fixes their order; as arguments of
        // one call they could be evaluated either way round.
        const int x = randBetweenRange(draw, xHigh, xLow);
        const int y = randBetweenRange(draw, yHigh, yLow);
        point = {x, y};
        ++delivery.draws;
    }
    delivery.pitchPoint = point;
    return delivery;
}

StrokeChoice computerStroke(Line line, LengthBand band, int draw) {
    const bool even = draw % 2 == 0;
    switch (line) {
        case Line::Leg:
            switch (band) {
                case LengthBand::Short:
                case LengthBand::Good: return {ShotSide::Leg, even ? Stroke::LegGlance : Stroke::Pull};
                case LengthBand::Full: return {ShotSide::Leg, even ? Stroke::LegGlance : Stroke::Sweep};
            }
            return {ShotSide::Leg, Stroke::None};
        case Line::Straight: return {ShotSide::Leg, even ? Stroke::LoftedDrive : Stroke::StraightDrive};
        case Line::Off:
            switch (band) {
                case LengthBand::Short:
                    return {ShotSide::Off, even ? Stroke::SquareCut : Stroke::SquareDrive};
                case LengthBand::Good: return {ShotSide::Off, even ? Stroke::LateCut : Stroke::SquareDrive};
                case LengthBand::Full:
                    return {ShotSide::Off, even ? Stroke::SquareDrive : Stroke::CoverDrive};
            }
            return {ShotSide::Off, Stroke::None};
    }
    return {ShotSide::None, Stroke::None};
}

Stroke tapStroke(ShotSide side, Line line, LengthBand band, int v) {
    const bool even = v % 2 == 0;
    const bool straight = line == Line::Straight;
    // The side tapped decides the family of strokes, and the line only tells straight from not
    // straight. A leg-side tap never looks at v.
    if (side == ShotSide::Leg) {
        if (straight) {
            return band == LengthBand::Short ? Stroke::Hook : Stroke::LegGlance;
        }
        return band == LengthBand::Short ? Stroke::Pull : Stroke::Sweep;
    }
    if (side == ShotSide::Off) {
        if (straight) {
            if (band == LengthBand::Short) {
                return Stroke::LoftedDrive;
            }
            return even ? Stroke::StraightDrive : Stroke::LoftedDrive;
        }
        switch (band) {
            case LengthBand::Short: return Stroke::SquareCut;
            case LengthBand::Good: return even ? Stroke::LateCut : Stroke::SquareDrive;
            case LengthBand::Full: return even ? Stroke::SquareDrive : Stroke::CoverDrive;
        }
    }
    return Stroke::None;
}

float strokeSpeed(LengthBand band, int runs, bool computer) {
    // The player's strokes are quick on every band; the computer's are slower on short balls.
    float speed = 2.0f;
    if (computer && band == LengthBand::Short) {
        speed = 1.0f;
    }
    // The result adds to the base: a four off a short ball plays at 2.2 for the computer and at
    // 3.2 for the player.
    switch (runs) {
        case kCaught:
        case 1:
        case 2: speed += 0.8f; break;
        case 3: speed += 1.0f; break;
        case 4:
        case 6: speed += 1.2f; break;
        default: break;
    }
    return speed;
}
