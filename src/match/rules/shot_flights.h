// Where a struck ball goes: the moves of the ball and its shadow, and the fielder who takes a catch.
// The scene turns a plan into actions and runs the end of the delivery when the ball has faded.
#pragma once

#include "core/constants/match_codes.h"
#include "engine/geometry.h"

#include <optional>
#include <vector>

// The ground as a flight sees it; all points are on the ground layer, from its bottom-left corner.
struct FlightGround {
    float width = 0;  // W, the visible width
    float height = 0; // H
    float stadiumHeight = 0;
    engine::Vec2 stadiumBottomMid;
    engine::Vec2 ball; // where the ball is when it is struck
    engine::Size ballSize;
    engine::Vec2 rightFielder; // tag 30
    engine::Size rightFielderSize;
    engine::Vec2 leftFielder; // tag 31
    engine::Size leftFielderSize;
    Line line = Line::Straight;
};

// One move: an arc of the given height to the target, or a straight move when the height is 0.
struct FlightLeg {
    float seconds = 0;
    engine::Vec2 target;
    float arc = 0;
};

struct ShadowFlight {
    // Where the shadow is first put, and at what scale; otherwise it moves from where it lies.
    std::optional<engine::Vec2> placedAt;
    std::optional<float> placedScale;
    engine::Vec2 target;
    float seconds = 0;
    // The scale it shrinks to, and over how long; none when it keeps its size.
    std::optional<float> scale;
    float scaleSeconds = 0;
};

enum class FielderMove { None, JumpRight, DiveRight, JumpLeft, DiveLeft };

struct ShotFlight {
    // The ball is first put at this height, at its own x.
    std::optional<float> startY;
    std::vector<FlightLeg> legs;
    float endScale = 1;
    float scaleSeconds = 0;
    float fadeSeconds = 0.2f;
    // The ball leaves a trail until its first move ends.
    bool streak = false;
    std::optional<ShadowFlight> shadow;
    // A catch: the fielder who moves and when, or, for a ball caught out of sight, when the effects play.
    FielderMove fielder = FielderMove::None;
    float fielderAfter = 0;
    std::optional<float> catchEffectsAfter;

    float seconds() const;
};

inline constexpr int kRightFielderTag = 30;
inline constexpr int kLeftFielderTag = 31;

// Whether the stroke has flights at all; the stroke tables give no other.
bool hasFlight(Stroke stroke);

// Whether a judged stroke sends the ball anywhere: it scored, went to the ball's side and missed no stumps.
bool startsFlight(int runs, bool sameSide);

// The flight of a stroke that scored (runs 1, 2, 3, 4, 6 or kCaught). Only the parity of the judge's random
// value matters. None for a stroke or a result that has no flight: the ball then keeps its delivery path.
std::optional<ShotFlight> planShotFlight(Stroke stroke, int runs, int randomValue,
                                         const FlightGround& ground);

// What a fielder's catch plays: his movement, and how long after it starts the catch effects follow.
int fielderMovement(FielderMove move);
float catchEffectsDelay(FielderMove move);
int fielderTag(FielderMove move);
