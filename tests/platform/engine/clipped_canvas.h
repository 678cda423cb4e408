// A canvas for tests: it keeps the triangles that would reach the screen after the clip, corner by corner,
// with the texture and the blend of each call.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/canvas.h"

namespace engine_test {

// Runs each draw through the base class's clip and appends the result to public lists, which the
// queries below read. Nothing here empties the lists, so a test clears them itself between draws
// it wants to tell apart.
class ClippedCanvas : public engine::Canvas {
public:
    void drawTriangles(const engine::Texture* texture, std::span<const engine::Vertex> vertices,
                       std::span<const int> indices, engine::Blend blend = engine::Blend::Normal) override {
        // clip() rewrites both lists in place, so it works on copies of the caller's read-only
        // spans.
        std::vector<engine::Vertex> cutVertices(vertices.begin(), vertices.end());
        std::vector<int> cutIndices(indices.begin(), indices.end());
        clip(cutVertices, cutIndices);
        for (int index : cutIndices) {
            // Indices are resolved here, so three entries in a row make one triangle. at() throws
            // on an index outside the cut vertices.
            drawn.push_back(cutVertices.at(static_cast<std::size_t>(index)));
        }
        // Recorded once per call, even when the clip left no triangle.
        textures.push_back(texture);
        blends.push_back(blend);
    }

    // The area that the kept triangles cover.
    double area() const {
        double sum = 0;
        // Written as i + 2 < size because size - 2 would wrap round on an empty list.
        for (std::size_t i = 0; i + 2 < drawn.size(); i += 3) {
            const engine::Vec2 a = drawn[i].position;
            const engine::Vec2 b = drawn[i + 1].position;
            const engine::Vec2 c = drawn[i + 2].position;
            // Half the cross product of two edges: (0,0) (10,0) (0,10) gives 100 / 2 = 50. The
            // absolute value makes winding irrelevant, and overlapping triangles count twice.
            sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return sum;
    }

    bool allWithin(const engine::Rect& box) const {
        // Cut points are computed in floats and may land a hair outside the box.
        constexpr float kSlack = 1e-3f;
        for (const engine::Vertex& vertex : drawn) {
            const engine::Vec2 p = vertex.position;
            if (p.x < box.minX() - kSlack || p.x > box.maxX() + kSlack || p.y < box.minY() - kSlack ||
                p.y > box.maxY() + kSlack) {
                return false;
            }
        }
        return true;
    }

    float minX() const {
        // With nothing drawn this start value is returned, and maxX() gives -1e9, so the minimum
        // then exceeds the maximum.
        float least = 1e9f;
        for (const engine::Vertex& vertex : drawn) {
            least = std::min(least, vertex.position.x);
        }
        return least;
    }
    float maxX() const {
        float most = -1e9f;
        for (const engine::Vertex& vertex : drawn) {
            most = std::max(most, vertex.position.x);
        }
        return most;
    }

    std::vector<engine::Vertex> drawn;
    std::vector<const engine::Texture*> textures;
    std::vector<engine::Blend> blends;
};

} // namespace engine_test
