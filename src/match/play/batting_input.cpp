/*
 * Turns touches into a swipe while input is open, and picks the side of a tap. setScreen comes
 * first, then open, began and moved; points are mirrored for a left-hander before they are stored
 * or measured.
 */
#include "match/play/batting_input.h"

#include "match/play/limit_area.h"

#include <cmath>

void SwipeInput::setScreen(const engine::Rect& visible, bool leftHanded) {
    m_visible = visible;
    m_leftHanded = leftHanded;
}

engine::Vec2 SwipeInput::toRightHanded(engine::Vec2 point) const {
    if (m_leftHanded) {
        point.x = mirrorX(point.x, m_visible.size.width, m_visible.origin.x);
    }
    return point;
}

bool SwipeInput::began(engine::Vec2 point) {
    // A touch made while closed clears the flag, so opening mid-touch does not turn it into a
    // swipe.
    m_started = m_open;
    if (m_open) {
        m_start = toRightHanded(point);
    }
    return m_started;
}

std::optional<Swipe> SwipeInput::moved(engine::Vec2 point) {
    if (!m_open || !m_started) {
        return std::nullopt;
    }
    point = toRightHanded(point);
    const engine::Vec2 inside = point - m_visible.origin;
    if (inside.x <= 0 || inside.x > m_visible.size.width || inside.y <= 0 ||
        inside.y > m_visible.size.height) {
        return std::nullopt;
    }
    const float diagonal = std::hypot(m_visible.size.width, m_visible.size.height);
    const float distance = (point - m_start).length();
    // On a 640 by 960 screen the diagonal is about 1154, so a swipe must measure between about 23
    // and 692.
    if (distance < kShortest * diagonal || distance > kLongest * diagonal) {
        return std::nullopt;
    }
    return Swipe{m_start, point};
}

ShotSide tapSide(std::optional<engine::Vec2> pitchPoint, float visibleWidth, float visibleOriginX) {
    if (!pitchPoint) {
        return ShotSide::None;
    }
    return pitchPoint->x - visibleOriginX >= 0.5f * visibleWidth ? ShotSide::Off : ShotSide::Leg;
}
