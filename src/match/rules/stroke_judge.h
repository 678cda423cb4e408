// What a stroke is worth, given its moment. All times are seconds since the ball was released.
#pragma once

#include "core/constants/match_codes.h"

// A stroke connects from earliest to latest, and is in time from inTimeFrom to inTimeTo.
struct TimingZones {
    float earliest = 0;
    float inTimeFrom = 0;
    float inTimeTo = 0;
    float latest = 0;

    // The zones of a batsman, whose factors stretch the in-time window towards either end.
    TimingZones widened(float earlyFactor, float lateFactor) const;
};

struct Judgement {
    Timing timing = Timing::TooEarly;
    int runs = 0; // or kCaught
};

// offCentre is the pitch point's distance right of the middle of the screen, in screen widths.
TimingZones timingZones(LengthBand band, float offCentre, float timeToBounce, float bounceToStumps);

// The zones are the batsman's own, already widened. An even random value turns a mishit into a catch.
Judgement judgeStroke(const TimingZones& zones, float hitTime, float skill, int randomValue);
