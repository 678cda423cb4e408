// The batsman's input between the release and the stroke: a swipe across the screen or a tap on one half.
// Plain values: a screen hands it touches and reads the stroke it registers.
#pragma once

#include "engine/geometry.h"
#include "match/rules/match_codes.h"

#include <optional>

struct Swipe {
    engine::Vec2 start;
    engine::Vec2 end;
};

class SwipeInput {
public:
    // Bounds as fractions of the visible rectangle's diagonal.
    static constexpr float kShortest = 0.02f;
    static constexpr float kLongest = 0.6f;

    // The visible rectangle, which on a phone of another shape than the design's does not start at 0.
    void setScreen(const engine::Rect& visible, bool leftHanded);
    // Open from the release to the first stroke.
    void open() { m_open = true; }
    void close() { m_open = false; }
    bool isOpen() const { return m_open; }

    // True when the touch is the swipe's start; a touch put down before the release never counts.
    bool began(engine::Vec2 point);
    // The swipe, once a move lies within the bounds; shorter and longer moves are tested again on the
    // next move, from the same start.
    std::optional<Swipe> moved(engine::Vec2 point);
    // A left-hander's touches are mirrored about the middle of the visible rectangle, so that the strokes
    // are read as a right-hander's.
    engine::Vec2 toRightHanded(engine::Vec2 point) const;

private:
    engine::Rect m_visible{{0, 0}, {640, 960}};
    bool m_leftHanded = false;
    bool m_open = false;
    bool m_started = false;
    engine::Vec2 m_start;
};

// The half of the screen a tap plays to, by where the ball pitches.
ShotSide tapSide(std::optional<engine::Vec2> pitchPoint, float visibleWidth, float visibleOriginX);
