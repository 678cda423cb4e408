/*
 * Turns the numbers of a delivery into engine actions and keeps no state of its own. planArc
 * shapes the path first; ballPath and shadowPath then build on that arc and the same times. Both
 * need the same run-up and pitch point for ball and shadow to reach the bounce together.
 */
#include "match/play/ball_flight.h"

#include "engine/node.h"

using engine::Action;

// With a loop of 0.25 and both heights 960, h is 240 and g is 192: the first arc is 120 high, and
// a good length gives 240 - 153.6 = 86.4 for the second.
DeliveryArc planArc(const ArcInputs& in) {
    DeliveryArc arc;
    const float h = in.loopHeight * in.visibleHeight;
    const float g = 0.2f * in.windowHeight;
    // Cut to a whole number: a window height of 965 gives 96, not 96.5.
    const float k = static_cast<float>(static_cast<int>(0.1f * in.windowHeight));
    arc.firstHeight = 0.5f * h;
    float second = h;
    switch (in.band) {
        case LengthBand::Full: second -= g * 0.6f; break;
        case LengthBand::Good: second -= g * 0.8f; break;
        case LengthBand::Short:
            second -= g * 0.6f;
            if (in.line == Line::Leg) {
                second += g * 0.3f;
            }
            break;
    }
    // A path with no loop stays flat rather than dipping under the ground.
    arc.secondHeight = h > 0 ? second : 0;

    // Spin and line add up: an off break with spin 1 on the off line, pitched at x 300 with k 96,
    // ends at 300 + 96 + 19.2 = 415.2.
    float x = in.pitchPoint.x;
    if (in.type == BowlerType::OffBreak) {
        x += k * in.spin;
    } else if (in.type == BowlerType::LegSpin) {
        x -= k * in.spin;
    }
    if (in.line == Line::Leg) {
        x -= 0.2f * k;
    } else if (in.line == Line::Off) {
        x += 0.2f * k;
    }
    arc.end = {x, -0.1f * in.visibleHeight};
    return arc;
}

float releaseScale(Pace pace) {
    switch (pace) {
        case Pace::Slow: return 0.16f;
        case Pace::Medium: return 0.11f;
        case Pace::Quick: return 0.1f;
    }
    return 0.11f;
}

namespace {

// An empty function is skipped, so events are optional. The copy lets the action outlive the
// caller's events.
Action callIf(const std::function<void()>& function) {
    return engine::call([function] {
        if (function) {
            function();
        }
    });
}

} // namespace

Action BallFlight::ballPath(const FlightTimes& times, const DeliveryArc& arc, engine::Vec2 pitchPoint,
                            Pace pace, const FlightEvents& events, const RunUpStart& runUp,
                            const PathScales& scales) {
    const float t1 = times.toPitch;
    const float t2 = times.pitchToStumps;
    const float t3 = times.stumpsToKeeper;
    const float scale = releaseScale(pace);
    // The steps run in this order. With t2 0.4 and t3 0.3 the second leg lasts 0.82 s, and the
    // stumps event fires 0.52 s into it.
    return engine::sequence({
        engine::delay(runUp.seconds),
        callIf(runUp.release),
        engine::scaleTo(0, scale),
        engine::fadeTo(0, 255),
        callIf(events.visible),
        engine::spawn({engine::jumpTo(t1, pitchPoint, arc.firstHeight), engine::scaleTo(t1, scales.atPitch)}),
        callIf(events.bounce),
        engine::spawn({
            engine::jumpTo(1.3f * t2 + t3, arc.end, 0.5f * arc.secondHeight),
            engine::sequence({engine::scaleTo(1.3f * t2, scales.atStumps), callIf(events.stumps),
                              engine::scaleTo(t3, scales.atEnd)}),
        }),
        engine::fadeOut(kFadeSeconds),
        callIf(events.end),
    });
}

Action BallFlight::shadowPath(const FlightTimes& times, const DeliveryArc& arc, engine::Vec2 pitchPoint,
                              float runUpSeconds) {
    const float t1 = times.toPitch;
    const float t2 = times.pitchToStumps;
    const float t3 = times.stumpsToKeeper;
    return engine::sequence({
        engine::delay(runUpSeconds),
        engine::spawn({engine::moveTo(t1, pitchPoint), engine::scaleTo(t1, 0.5f), engine::fadeIn(t1)}),
        engine::spawn({engine::moveTo(t2 + t3, arc.end), engine::scaleTo(t2, 1.0f)}),
        engine::fadeOut(kFadeSeconds),
    });
}
