/*
 * Decides the timing and the runs of a stroke from the moment of the hit. timingZones lays four
 * moments around the bounce, TimingZones::widened stretches the middle window for the batsman, and
 * judgeStroke finds the window that holds the hit. It then passes the distance into that window,
 * and a third of the window's length, to the helper for early, in-time or late strokes.
 */
#include "match/rules/stroke_judge.h"

#include <algorithm>
#include <cmath>

namespace {

// Half the width of the middle strip of a full ball, in screen widths.
constexpr float kFullBallMiddle = 0.07f;

bool isOdd(int value) {
    return value % 2 != 0;
}

int earlyRuns(float offset, float third, float skill, int randomValue) {
    int runs = 3;
    // With a third of 0.1 seconds, an offset of 0.05 gives 1 or a catch, 0.15 gives 2 and 0.25
    // gives 3.
    if (offset < third) {
        runs = isOdd(randomValue) ? 1 : kCaught;
    } else if (offset < 2 * third) {
        runs = 2;
    }
    // Better batsmen get more out of an early stroke; the second-rank bonus is the odd one out and stays.
    if (skill >= 4) {
        return std::max(runs, 1);
    }
    if (skill >= 3) {
        return std::max(runs, 2);
    }
    if (skill >= 2) {
        return runs == kCaught ? kCaught : 3;
    }
    return runs;
}

int inTimeRuns(float offset, float third, float skill) {
    float from = 1.0f;
    float to = 2.0f;
    if (skill >= 4) {
        from = 0.3f, to = 2.7f;
    } else if (skill >= 3) {
        from = 0.6f, to = 2.4f;
    } else if (skill >= 2) {
        from = 0.8f, to = 2.2f;
    }
    // Six needs the middle of the window, and skill widens that middle. In a window of 0.3 seconds
    // it runs from 0.1 to 0.2 below two stars, and from 0.03 to 0.27 at four.
    return offset >= from * third && offset < to * third ? 6 : 4;
}

int lateRuns(float offset, float third, float skill, int randomValue) {
    // The reverse of an early stroke: the further from the in-time window, the worse, so the
    // mishit lies in the last third.
    int runs = isOdd(randomValue) ? 1 : kCaught;
    if (offset < third) {
        runs = 3;
    } else if (offset < 2 * third) {
        runs = 2;
    }
    if (skill >= 4) {
        return 3;
    }
    if (skill >= 3) {
        return std::max(runs, 2);
    }
    return runs;
}

} // namespace

TimingZones TimingZones::widened(float earlyFactor, float lateFactor) const {
    // A factor of 0 changes nothing and 1 moves the edge to the end; values between keep the four
    // moments in order. With earliest 0.4, inTimeFrom 1.0 and a factor of 0.5, the window opens at
    // 0.7.
    return {earliest, inTimeFrom - (inTimeFrom - earliest) * earlyFactor,
            inTimeTo + (latest - inTimeTo) * lateFactor, latest};
}

TimingZones timingZones(LengthBand band, float offCentre, float a, float s) {
    TimingZones zones;
    switch (band) {
        case LengthBand::Short: zones = {a - 0.2f * s, a + 0.15f * s, a + 0.25f * s, a + 0.5f * s}; break;
        case LengthBand::Good:
            if (offCentre >= 0) {
                // With a = 1 and s = 0.4 the zones are 0.84, 1.06, 1.18 and 1.26.
                zones = {a - 0.4f * s, a + 0.15f * s, a + 0.45f * s, a + 0.65f * s};
            } else {
                zones = {a - 0.8f * s, a + 0.15f * s, a + 0.3f * s, a + 0.65f * s};
            }
            break;
        case LengthBand::Full:
            if (offCentre >= kFullBallMiddle) {
                zones = {a - 1.5f * s, a - s, a + 0.1f * s, a + 0.6f * s};
            } else if (offCentre > -kFullBallMiddle) {
                // Straight at the stumps there is no late stroke: it ends where the in-time window does.
                zones = {a - 3.5f * s, a - s, a + 0.6f * s, a + 0.6f * s};
            } else {
                zones = {a - 2 * s, a - s, a + 0.1f * s, a + 0.6f * s};
            }
            break;
    }
    zones.earliest = std::fabs(zones.earliest);
    return zones;
}

Judgement judgeStroke(const TimingZones& zones, float hitTime, float skill, int randomValue) {
    const float h = hitTime;
    // Written as a negation so that a hit time that is not a number also counts as too early.
    if (!(h >= zones.earliest)) {
        return {Timing::TooEarly, 0};
    }
    if (h < zones.inTimeFrom) {
        const float third = (zones.inTimeFrom - zones.earliest) / 3;
        return {Timing::Early, earlyRuns(h - zones.earliest, third, skill, randomValue)};
    }
    if (h <= zones.inTimeTo) {
        const float third = (zones.inTimeTo - zones.inTimeFrom) / 3;
        return {Timing::InTime, inTimeRuns(h - zones.inTimeFrom, third, skill)};
    }
    if (h <= zones.latest) {
        const float third = (zones.latest - zones.inTimeTo) / 3;
        return {Timing::Late, lateRuns(h - zones.inTimeTo, third, skill, randomValue)};
    }
    return {Timing::TooLate, 0};
}
