// The flight of a delivery from the bowler's hand over its bounce to the stumps and on to the keeper, for
// the ball and for its shadow. The times come from the rules engine, so the bowled test and the end of an
// unhit ball fall where the rules expect them.
#pragma once

#include "core/constants/match_codes.h"
#include "engine/action.h"
#include "engine/geometry.h"

#include <functional>

struct FlightTimes {
    float toPitch = 0;
    float pitchToStumps = 0;
    float stumpsToKeeper = 0;
};

// The shape of the path: two arcs and where it ends, below the screen.
struct DeliveryArc {
    float firstHeight = 0;
    float secondHeight = 0;
    engine::Vec2 end;
};

struct ArcInputs {
    engine::Vec2 pitchPoint;
    LengthBand band = LengthBand::Full;
    Line line = Line::Straight;
    BowlerType type = BowlerType::Fast;
    float loopHeight = 0; // a fraction of the visible height
    float spin = 0;
    float visibleHeight = 960;
    float windowHeight = 960;
};

DeliveryArc planArc(const ArcInputs& inputs);

// The ball's size as it leaves the hand: a slower ball is thrown higher and looks nearer.
float releaseScale(Pace pace);

struct FlightEvents {
    std::function<void()> visible; // the ball has been given its starting size
    std::function<void()> bounce;
    std::function<void()> stumps; // the ball reaches the stumps: the bowled test
    std::function<void()> end;    // the path is over and the ball was not hit
};

// A delivery runs as one flat sequence, from the start of the run-up: a nested sequence that ends a longer
// one may be handed a progress a rounding short of its end, and its last step would never run.
struct RunUpStart {
    float seconds = 0;             // from the start of the run-up to the release
    std::function<void()> release; // at the release, before the ball moves
};

// How big the ball is drawn where it pitches, where it passes the stumps and at the end of its path.
struct PathScales {
    float atPitch = 0.45f;
    float atStumps = 0.6f;
    float atEnd = 1.0f;
};

class BallFlight {
public:
    static constexpr float kFadeSeconds = 0.25f;

    static engine::Action ballPath(const FlightTimes& times, const DeliveryArc& arc, engine::Vec2 pitchPoint,
                                   Pace pace, const FlightEvents& events, const RunUpStart& runUp = {},
                                   const PathScales& scales = {});
    static engine::Action shadowPath(const FlightTimes& times, const DeliveryArc& arc,
                                     engine::Vec2 pitchPoint, float runUpSeconds = 0);
};
