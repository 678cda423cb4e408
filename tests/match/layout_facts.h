// What a layout test reads off the screen: a node's box as it is really drawn, whether boxes overlap or lie
// inside one another, and the three shapes of window that every match screen is tried on.
#pragma once

#include "engine/node.h"
#include "platform/engine/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace layout_facts {

// The tall phone, the design's own shape and the tablet.
inline const auto kShapes =
    testing::Values(engine::Size{640, 960}, engine::Size{540, 1170}, engine::Size{768, 1024});

inline std::string shapeName(const testing::TestParamInfo<engine::Size>& info) {
    return std::to_string(static_cast<int>(info.param.width)) + "x" +
           std::to_string(static_cast<int>(info.param.height));
}

inline std::string describe(const engine::Rect& box) {
    return "[" + std::to_string(static_cast<int>(box.minX())) + "," +
           std::to_string(static_cast<int>(box.minY())) + " " +
           std::to_string(static_cast<int>(box.size.width)) + "x" +
           std::to_string(static_cast<int>(box.size.height)) + "]";
}

// Touching edges do not count.
inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() - 0.5f && b.minX() < a.maxX() - 0.5f && a.minY() < b.maxY() - 0.5f &&
           b.minY() < a.maxY() - 0.5f;
}

inline bool inside(const engine::Rect& box, const engine::Rect& outer) {
    return box.minX() >= outer.minX() - 0.5f && box.maxX() <= outer.maxX() + 0.5f &&
           box.minY() >= outer.minY() - 0.5f && box.maxY() <= outer.maxY() + 0.5f;
}

// The calls by which a node and its children draw, in world units.
inline std::vector<engine_test::RecordingCanvas::Call> drawCalls(engine::Node& node) {
    engine_test::RecordingCanvas canvas;
    node.visit(canvas, node.parent() != nullptr ? node.parent()->toWorld() : engine::Transform{}, 1.0f);
    return canvas.calls;
}

// What a node covers as drawn: a figure's declared box is narrower than the bat it swings.
inline engine::Rect drawnBox(engine::Node& node) {
    engine::Vec2 low{1e9f, 1e9f};
    engine::Vec2 high{-1e9f, -1e9f};
    for (const auto& call : drawCalls(node)) {
        for (const engine::Vertex& vertex : call.vertices) {
            low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
            high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        }
    }
    return high.x < low.x ? node.worldBox() : engine::Rect{low, {high.x - low.x, high.y - low.y}};
}

} // namespace layout_facts
