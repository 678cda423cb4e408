// The bowler's power bar and the two clocks that launch a delivery by themselves. Plain values: a screen
// copies them onto its widgets.
#pragma once

#include "match/rules/match_codes.h"

// Runs from 0 to 100 and back, one step per update. A pace bowler's bar speeds up towards the top and a
// spinner's slows down, so that the no-ball ends of the bar are hard to hit or to avoid.
class PowerBar {
public:
    static constexpr int kFull = 100;

    // Takes the bowler of the coming delivery; a divisor below 1 counts as 1.
    void load(BowlerType type, int divisor);
    // One whole step per update whatever the bowler, as the practice's bar runs.
    void loadSteady();
    BowlerType bowlerType() const { return m_type; }
    int percent() const { return m_percent; }
    void setPercent(int percent);
    // One update's step.
    void step();

private:
    BowlerType m_type = BowlerType::Fast;
    int m_divisor = 20;
    int m_percent = 0;
    bool m_rising = true;
    bool m_steady = false;
};

// A knob that fills at a rate per second and launches the delivery when full.
class LaunchClock {
public:
    explicit LaunchClock(float percentPerSecond) : m_rate(percentPerSecond) {}

    float percent() const { return m_percent; }
    void reset() { m_percent = 0; }
    // True when it has filled.
    bool advance(float seconds);

private:
    float m_rate;
    float m_percent = 0;
};

// Ten seconds untouched, or three and a third after the finger leaves the marker.
inline constexpr float kTimerKnobRate = 10;
inline constexpr float kMarkerKnobRate = 30;
// Two touches ended within this interval launch as well.
inline constexpr float kDoubleTapSeconds = 0.25f;
