// A canvas for tests: it keeps what is drawn, call by call, instead of showing it.
#pragma once

#include <vector>

#include "engine/canvas.h"

namespace engine_test {

class RecordingCanvas : public engine::Canvas {
public:
    struct Call {
        // Not owned. It serves as an identity to compare, so a test may follow it only while the
        // texture lives.
        const engine::Texture* texture = nullptr;
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
        engine::Blend blend = engine::Blend::Normal;
    };

    void drawTriangles(const engine::Texture* texture, std::span<const engine::Vertex> vertices,
                       std::span<const int> indices, engine::Blend blend = engine::Blend::Normal) override {
        // Spans only view the caller's arrays, so both are copied to stay readable after the draw
        // call has returned.
        calls.push_back(
            {texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, blend});
    }

    std::size_t callsWith(const engine::Texture* texture) const {
        std::size_t count = 0;
        for (const auto& call : calls) {
            count += call.texture == texture ? 1 : 0;
        }
        return count;
    }

    // In drawing order, so an earlier call lies beneath a later one.
    std::vector<Call> calls;
};

} // namespace engine_test
