// The "too early" and "too late" signs that slide across the screen after a stroke played outside the
// ball's timing window, shared by the match and the tutorial.
#pragma once

#include "core/constants/match_codes.h"
#include "engine/node.h"

#include <memory>

class TimingWarnings {
public:
    // Adds the two signs to the layer, hidden, waiting off the left edge of the visible rectangle.
    void attach(engine::Node& layer, engine::Rect visible, int earlyTag, int lateTag);
    // Slides the sign of a stroke that came too early or too late to the middle and out to the right; the
    // other timings show nothing.
    void show(Timing timing) const;

private:
    engine::Rect m_visible;
    std::shared_ptr<engine::Node> m_early;
    std::shared_ptr<engine::Node> m_late;
};
