#include "hub/screen_fit.h"

#include <algorithm>

#include "core/util/visible_rect.h"
#include "engine/director.h"
#include "engine/layer.h"

float screenFitScale(float reserved) {
    const engine::Size design = engine::director::windowSize();
    const engine::Size seen = VisibleRect::size();
    if (design.width <= 0 || design.height <= reserved) {
        return 1;
    }
    return std::clamp(
        std::min(seen.width / design.width, (seen.height - reserved) / (design.height - reserved)), 0.1f,
        1.0f);
}

float screenWidthFitScale() {
    const float design = engine::director::windowSize().width;
    return design > 0 ? std::clamp(VisibleRect::width() / design, 0.1f, 1.0f) : 1;
}

void fitToScreen(engine::Node& panel, float reserved) {
    const float scale = screenFitScale(reserved);
    if (scale >= 1) {
        return;
    }
    const engine::Size size = panel.size();
    // A layer turns and scales about its middle already.
    const bool layer = dynamic_cast<engine::Layer*>(&panel) != nullptr;
    if (!layer && size.width > 0 && size.height > 0) {
        // Turn the anchor to the middle without moving the panel, so that it shrinks about its middle.
        const engine::Vec2 anchor = panel.anchor();
        const engine::Vec2 at = panel.position();
        panel.setAnchor({0.5f, 0.5f});
        panel.setPosition({at.x + (0.5f - anchor.x) * size.width, at.y + (0.5f - anchor.y) * size.height});
    }
    panel.setScale(panel.scale() * scale);
}
