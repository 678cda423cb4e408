/*
 * Moves the bar's percentage up and down between its ends and fills the launch clock, both by
 * plain arithmetic on stored values.
 */
#include "match/play/power_bar.h"

#include <algorithm>

void PowerBar::load(BowlerType type, int divisor) {
    m_type = type;
    m_divisor = std::max(1, divisor);
    m_steady = false;
}

void PowerBar::loadSteady() {
    m_steady = true;
}

void PowerBar::setPercent(int percent) {
    m_percent = std::clamp(percent, 0, kFull);
}

void PowerBar::step() {
    if (m_percent <= 0) {
        m_rising = true;
    } else if (m_percent >= kFull) {
        m_rising = false;
    }
    const float p = static_cast<float>(m_percent);
    // With divisor 20 at 60 percent a pace bowler steps 3 and a spinner 2; the floor of 1 keeps
    // the bar from sticking at its slow end.
    float step = m_steady ? 1.0f : (isSpinner(m_type) ? kFull - p : p) / static_cast<float>(m_divisor);
    step = std::max(step, 1.0f);
    if (m_rising) {
        step = std::min(step, kFull - p);
        m_percent = static_cast<int>(p + step);
    } else {
        step = std::min(step, p);
        m_percent = static_cast<int>(p - step);
    }
}

bool LaunchClock::advance(float seconds) {
    m_percent += m_rate * seconds;
    return m_percent >= 100;
}
