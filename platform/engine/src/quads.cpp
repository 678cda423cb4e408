/*
 * Turns rectangles and polygons into indexed triangles for a canvas: each corner goes through
 * toWorld, the corners share one colour, and a colour with zero alpha draws nothing.
 */
#include "quads.h"

#include <vector>

namespace engine::detail {

void drawImage(Canvas& canvas, const Texture* texture, const Transform& toWorld, const Rect& local,
               const Rect& uv, Color color, Blend blend) {
    if (color.a == 0) {
        return;
    }
    const float u0 = uv.origin.x, v0 = uv.origin.y;
    const float u1 = u0 + uv.size.width, v1 = v0 + uv.size.height;
    // Local y grows upwards but v grows downwards, so the maxY corners take v0; swapping them
    // would turn the picture upside down.
    const Vertex corners[4] = {
        {toWorld.apply({local.minX(), local.maxY()}), {u0, v0}, color},
        {toWorld.apply({local.maxX(), local.maxY()}), {u1, v0}, color},
        {toWorld.apply({local.maxX(), local.minY()}), {u1, v1}, color},
        {toWorld.apply({local.minX(), local.minY()}), {u0, v1}, color},
    };
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    canvas.drawTriangles(texture, corners, kIndices, blend);
}

void drawImage(Canvas& canvas, const Texture* texture, const Transform& toWorld, const Rect& local,
               Color color, Blend blend) {
    drawImage(canvas, texture, toWorld, local, Rect{{0, 0}, {1, 1}}, color, blend);
}

void drawFlat(Canvas& canvas, const Transform& toWorld, std::span<const Vec2> corners, Color color) {
    if (corners.size() < 3 || color.a == 0) {
        return;
    }
    std::vector<Vertex> vertices;
    vertices.reserve(corners.size());
    for (const Vec2 corner : corners) {
        vertices.push_back({toWorld.apply(corner), {0, 0}, color});
    }
    std::vector<int> indices;
    indices.reserve((corners.size() - 2) * 3);
    // Each triangle joins corner 0 to one outer edge. Five corners give 0 1 2, 0 2 3 and 0 3 4,
    // the nine indices reserved above.
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    canvas.drawTriangles(nullptr, vertices, indices);
}

} // namespace engine::detail
