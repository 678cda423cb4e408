// The small vocabularies of a match. Their numbers are saved and sent, so they are fixed.
#pragma once

#include "core/tables/records.h"

// What the local player does in the running innings.
enum class Role { None = -1, Batting = 0, Bowling = 1 };

// Who plays the other side.
enum class PlayProfile { Live = 1, Computer = 2, None = 3 };

enum class BattingControl { Swipe = 1, Tap = 2 };

// One of the two sides of a match, seen from this device.
enum class Side { User = 0, Opponent = 1 };

enum class Hand { Right = 0, Left = 1 };

enum class BowlerSide { Over = 0, Around = 1 };

// Where the ball pitches across the screen, for a right-handed batsman.
enum class Line { Leg = 0, Straight = 1, Off = 2 };

// How far from the batsman the ball pitches.
enum class LengthBand { Short = 4, Full = 5, Good = 6 };

enum class Pace { Slow = 0, Medium = 1, Quick = 2 };

// The half of the screen into which a right-handed batsman plays: leg is left, off is right.
enum class ShotSide { None = -1, Leg = 1, Off = 2 };

enum class Timing { TooEarly = 0, Early = 1, InTime = 2, Late = 3, TooLate = 4 };

// The batsman's strokes, numbered as the movements of his armature.
enum class Stroke {
    None = 0,
    CoverDrive = 1,
    SquareCut = 2,
    StraightDrive = 3,
    OnDrive = 4,
    Pull = 5,
    Hook = 6,
    LegGlance = 7,
    SquareDrive = 8,
    LateCut = 9,
    Block = 10,
    Sweep = 11,
    LoftedDrive = 12,
};

// A ball's result is its runs, or one of these.
inline constexpr int kCaught = -1;
inline constexpr int kBowled = -2;

// What a ball can end in, as the scoreboard and the stroke message carry it.
constexpr bool isBallResult(int result) {
    return result == kBowled || result == kCaught || (result >= 0 && result <= 4) || result == 6;
}

inline constexpr int kBallsPerOver = 6;
inline constexpr int kWicketsPerInnings = 10;

constexpr bool isSpinner(BowlerType type) {
    return type == BowlerType::LegSpin || type == BowlerType::OffBreak;
}
constexpr bool isPaceBowler(BowlerType type) {
    return type == BowlerType::Fast || type == BowlerType::Medium;
}
constexpr Side otherSide(Side side) {
    return side == Side::User ? Side::Opponent : Side::User;
}
