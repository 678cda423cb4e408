#include "hub/screen_fit.h"

#include <algorithm>
#include <limits>

#include "core/util/visible_rect.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/layer.h"

namespace {

// Kept clear between a fitted panel and the visible edges.
constexpr float kEdgeMargin = 8;
// The least height of text on screen.
constexpr float kLeastText = 20;
// The least side of what a finger touches.
constexpr float kLeastTouch = 64;

struct Extent {
    float minX = std::numeric_limits<float>::max();
    float minY = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = std::numeric_limits<float>::lowest();

    bool empty() const { return minX > maxX; }
    void add(const engine::Rect& box) {
        minX = std::min(minX, box.minX());
        minY = std::min(minY, box.minY());
        maxX = std::max(maxX, box.maxX());
        maxY = std::max(maxY, box.maxY());
    }
};

// Everything a panel draws, hidden parts too, since they may show later: in world units.
void addBoxes(const engine::Node& node, const engine::Transform& toWorld, Extent& extent) {
    const engine::Rect local = node.localBox();
    if (local.size.width > 0 && local.size.height > 0) {
        extent.add(toWorld.apply(local));
    }
    for (const engine::NodePtr& child : node.children()) {
        addBoxes(*child, toWorld * child->toParent(), extent);
    }
}

// The most a panel may keep of its size, shrunk about `pivot`, for its parts to stay within [low, high]; a
// pivot outside it (a panel about to slide in) is taken to come to rest at its middle.
float roomAlong(float pivot, float below, float above, float low, float high) {
    if (pivot < low || pivot > high) {
        pivot = (low + high) / 2;
    }
    float room = 1;
    if (below > 0) {
        room = std::min(room, (pivot - low) / below);
    }
    if (above > 0) {
        room = std::min(room, (high - pivot) / above);
    }
    return room;
}

// The scale that keeps the panel's own parts on screen, as a part of its present scale.
float panelFitScale(const engine::Node& panel, engine::Vec2 pivotLocal, float reserved) {
    const engine::Transform toWorld = panel.toWorld();
    Extent extent;
    addBoxes(panel, toWorld, extent);
    if (extent.empty()) {
        return 0;
    }
    const engine::Vec2 pivot = toWorld.apply(pivotLocal);
    const engine::Rect seen{VisibleRect::origin(), VisibleRect::size()};
    const float across = roomAlong(pivot.x, pivot.x - extent.minX, extent.maxX - pivot.x,
                                   seen.minX() + kEdgeMargin, seen.maxX() - kEdgeMargin);
    const float up =
        roomAlong(pivot.y, pivot.y - extent.minY, extent.maxY - pivot.y,
                  seen.minY() + reserved / 2 + kEdgeMargin, seen.maxY() - reserved / 2 - kEdgeMargin);
    return std::min(across, up);
}

} // namespace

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

float partWidthFitScale(const engine::Node& part) {
    const engine::Transform toWorld = part.toWorld();
    Extent extent;
    addBoxes(part, toWorld, extent);
    if (extent.empty()) {
        return 1;
    }
    const engine::Size size = part.size();
    const float pivot =
        toWorld.apply(engine::Vec2{part.anchor().x * size.width, part.anchor().y * size.height}).x;
    const engine::Rect seen{VisibleRect::origin(), VisibleRect::size()};
    return std::clamp(roomAlong(pivot, pivot - extent.minX, extent.maxX - pivot, seen.minX() + kEdgeMargin,
                                seen.maxX() - kEdgeMargin),
                      0.1f, 1.0f);
}

float screenWidthFitScale() {
    const float design = engine::director::windowSize().width;
    return design > 0 ? std::clamp(VisibleRect::width() / design, 0.1f, 1.0f) : 1;
}

void keepTextReadable(engine::Node& node) {
    if (auto* label = dynamic_cast<engine::Label*>(&node)) {
        // Only text that the design draws readable: what it draws smaller on purpose is left as it is.
        const float scale = label->toWorld().a;
        const float size = label->fontSize();
        if (scale > 0 && size >= kLeastText && size * scale < kLeastText) {
            label->setFontSize(kLeastText / scale);
        }
    }
    for (const engine::NodePtr& child : node.children()) {
        keepTextReadable(*child);
    }
}

void fitToScreen(engine::Node& panel, float reserved) {
    const float whole = screenFitScale(reserved);
    if (whole >= 1) {
        return;
    }
    const engine::Size size = panel.size();
    const bool sized = size.width > 0 && size.height > 0;
    // A layer turns and scales about its middle already; a panel with no size about its origin.
    const engine::Vec2 pivot = sized ? engine::Vec2{size.width / 2, size.height / 2} : engine::Vec2{};
    // A panel smaller than the design need shrink only as far as its own parts reach, never further than
    // the whole design would.
    const float scale = std::clamp(panelFitScale(panel, pivot, reserved), whole, 1.0f);
    if (scale >= 1) {
        return;
    }
    const bool layer = dynamic_cast<engine::Layer*>(&panel) != nullptr;
    if (!layer && sized) {
        // Turn the anchor to the middle without moving the panel, so that it shrinks about its middle.
        const engine::Vec2 anchor = panel.anchor();
        const engine::Vec2 at = panel.position();
        panel.setAnchor({0.5f, 0.5f});
        panel.setPosition({at.x + (0.5f - anchor.x) * size.width, at.y + (0.5f - anchor.y) * size.height});
    }
    panel.setScale(panel.scale() * scale);
    keepTextReadable(panel);
}

void keepTouchable(engine::Node& button) {
    const engine::Rect box = button.worldBox();
    const float side = std::min(box.size.width, box.size.height);
    if (side > 0 && side < kLeastTouch) {
        button.setScale(button.scale() * kLeastTouch / side);
    }
}
