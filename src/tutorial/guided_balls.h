// The lesson's plan as plain values: what the guidance is teaching, its messages, the three guided balls of
// the batting lesson keyed by the state that teaches them, and the practice's computer batsman.
#pragma once

#include "engine/geometry.h"
#include "match/rules/ai_engine.h"
#include "match/rules/match_codes.h"

#include <optional>

// What the guidance is teaching now.
enum class TuteState { Ball1 = 0, Ball2 = 1, Ball3 = 2, Timing = 3, Marker = 4, Launch = 5, None = 8 };

// Messages of the guidance strip.
enum class TuteMessage {
    Hit = 0,
    TryAgain = 1,
    AnotherBall = 2,
    SetMarker = 3,
    Launch = 5,
    NiceShot = 6,
    EarlyShot = 7,
    TimingAccuracy = 8
};

// One guided ball. Points are fractions of the visible screen. Whatever the swipe's timing, the ball is
// struck with the stroke it teaches, for the runs and in the timing zone it shows.
struct GuidedBall {
    engine::Vec2 pitch;                  // where the ball pitches and waits for the stroke
    engine::Vec2 hintEnd;                // where the hand's swipe ends
    float tapHandX = 0;                  // where the hand of the tap lesson points, across the screen
    ShotSide takes = ShotSide::None;     // the one side a swipe must go to; None takes either
    ShotSide tapPlays = ShotSide::None;  // the side a tap plays to; None follows the ball's pitch
    TuteMessage hint = TuteMessage::Hit; // shown while the ball waits
    std::optional<TuteMessage> feedback; // shown after the stroke, before the timing lesson
    Stroke stroke = Stroke::None;
    int runs = 0;
    Timing timing = Timing::InTime;

    // A swipe that way is taken.
    bool takesSwipeTo(ShotSide side) const {
        return takes == ShotSide::None ? side == ShotSide::Leg || side == ShotSide::Off : side == takes;
    }
};

// The ball that the state teaches; none outside the three guided balls.
inline const GuidedBall* guidedBall(TuteState state) {
    // A six driven to the off side, taken only that way; two straight and early, either way; a six swept to
    // leg, taken only that way.
    static const GuidedBall kBalls[] = {
        {.pitch = {0.67f, 0.22f},
         .hintEnd = {0.90f, 0.50f},
         .tapHandX = 0.8f,
         .takes = ShotSide::Off,
         .tapPlays = ShotSide::Off,
         .hint = TuteMessage::Hit,
         .feedback = TuteMessage::NiceShot,
         .stroke = Stroke::CoverDrive,
         .runs = 6,
         .timing = Timing::InTime},
        {.pitch = {0.57f, 0.30f},
         .hintEnd = {0.57f, 0.70f},
         .tapHandX = 0.7f,
         .takes = ShotSide::None,
         .tapPlays = ShotSide::None,
         .hint = TuteMessage::TryAgain,
         .feedback = TuteMessage::EarlyShot,
         .stroke = Stroke::StraightDrive,
         .runs = 2,
         .timing = Timing::Early},
        {.pitch = {0.38f, 0.26f},
         .hintEnd = {0.05f, 0.16f},
         .tapHandX = 0.38f,
         .takes = ShotSide::Leg,
         .tapPlays = ShotSide::Leg,
         .hint = TuteMessage::AnotherBall,
         .feedback = std::nullopt,
         .stroke = Stroke::Sweep,
         .runs = 6,
         .timing = Timing::InTime},
    };
    switch (state) {
        case TuteState::Ball1: return &kBalls[0];
        case TuteState::Ball2: return &kBalls[1];
        case TuteState::Ball3: return &kBalls[2];
        default: return nullptr;
    }
}

// The practice's computer batsman in the match's terms: out for draws 1 to 29, three for 30 and 31, two for
// 32 to 36, one for 37 to 69 and nothing above, whoever bowls.
inline constexpr BattingPlan kPracticeBatting = {30, 30, 30, 32, 37, 70, 100};
