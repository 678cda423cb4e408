// What a delivery is: its pace, line and length, read from the bowler's power and the point where it pitches.
#pragma once

#include "core/constants/match_codes.h"
#include "engine/geometry.h"

struct Delivery {
    Pace pace = Pace::Medium;
    Line line = Line::Off;
    LengthBand band = LengthBand::Full;
};

inline constexpr int kMaxPower = 100;
// At or past these powers the bowler oversteps.
inline constexpr int kPaceNoBallPower = 91;
inline constexpr int kSpinNoBallPower = 9;

// The pitch point is in the right-handed batsman's frame, whoever bats; screen is the visible rectangle.
Delivery classifyDelivery(int power, engine::Vec2 pitchPoint, const engine::Rect& screen);

// A pace bowler who pushes the bar to the top, or a spinner who lets go near the bottom, bowls a no-ball.
// Tournaments call none.
bool isNoBall(BowlerType type, int power, bool tournament);
