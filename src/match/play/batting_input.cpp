#include "match/play/batting_input.h"

#include <cmath>

void SwipeInput::setScreen(engine::Size visible, bool leftHanded) {
    m_visible = visible;
    m_leftHanded = leftHanded;
}

engine::Vec2 SwipeInput::toRightHanded(engine::Vec2 point) const {
    if (m_leftHanded) {
        point.x = m_visible.width - point.x;
    }
    return point;
}

bool SwipeInput::began(engine::Vec2 point) {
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
    if (point.x <= 0 || point.x > m_visible.width || point.y <= 0 || point.y > m_visible.height) {
        return std::nullopt;
    }
    const float diagonal = std::hypot(m_visible.width, m_visible.height);
    const float distance = (point - m_start).length();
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
