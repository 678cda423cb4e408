// The choices of a ball that are read off tables: the computer's wait, pitch point and stroke, the stroke
// for a tap, how fast a stroke is played and the runs that a ball credits. Draws come from a generator
// that behaves as lrand48, so that a seed gives the same match.
#pragma once

#include "core/constants/match_codes.h"
#include "engine/geometry.h"
#include "match/play/limit_area.h"

#include <functional>

using Draw = std::function<long()>;

// lrand48 modulo the span from low to high, plus low.
int randBetweenRange(const Draw& draw, int high, int low);

// Seconds before the computer bowls: 5, or 6 one time in seven; always 5 for a beginner who taps.
int computerBowlerWait(const Draw& draw, bool beginnerTapping);
// Seconds before the computer answers the player's delivery: 3 to 7.
int computerBatsmanWait(const Draw& draw);

struct ComputerDelivery {
    int power = 1;
    BowlerSide side = BowlerSide::Over;
    engine::Vec2 pitchPoint;
    int draws = 0; // pitch points drawn before one fell inside the area
};

inline constexpr int kMaxPitchDraws = 64;

// The computer bowler's power, side and pitch point. The pitch point is drawn inside the rectangle that the
// area sits in until one falls inside the area; after kMaxPitchDraws misses the area's middle is taken, so
// a screen on which the two do not meet cannot hang the match.
ComputerDelivery computerDelivery(const Draw& draw, const LimitArea& area, engine::Rect visible);

struct StrokeChoice {
    ShotSide side = ShotSide::None;
    Stroke stroke = Stroke::None;
};

// The computer's stroke always suits the ball's line; the parity of the draw (1 to 100) picks between two.
StrokeChoice computerStroke(Line line, LengthBand band, int draw);
// The stroke for a tap on the given half of the screen; v is 1 to 100.
Stroke tapStroke(ShotSide side, Line line, LengthBand band, int v);

// The speed at which the batsman's stroke movement plays, so that the bat comes round in time.
float strokeSpeed(LengthBand band, int runs, bool computer);
