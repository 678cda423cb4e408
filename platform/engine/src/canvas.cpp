/*
 * Cuts triangles to a stack of clip outlines and turns rectangles and polygons into triangles for
 * drawTriangles(). pushClip() narrows the visible region, m_current, by the new outline and saves
 * the former one, which popClip() puts back. clip() then cuts triangles against that single
 * region, whatever the depth of the stack. An empty m_current means that nothing shows, but only
 * while m_clips is not empty; without clips, nothing is cut.
 */
#include "engine/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Points this close to an edge count as on it, so that shared edges do not leave hairline gaps.
constexpr float kOnEdge = 1e-4f;

// Positive when the point lies left of the line, with y upwards. From (0, 0) to (2, 0), the point
// (1, 3) gives 6: its distance of 3 times the edge's length of 2.
float cross(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

// Twice the signed area: positive when the corners run anticlockwise.
float signedArea(const std::vector<Vec2>& outline) {
    float sum = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// The outline with its corners anticlockwise, or empty when it encloses nothing.
std::vector<Vec2> anticlockwise(std::vector<Vec2> outline) {
    // The unit square gives 2 here, not 1. Fewer than three corners, or corners on one line, count
    // as enclosing nothing.
    const float area = outline.size() < 3 ? 0 : signedArea(outline);
    if (std::abs(area) <= kOnEdge) {
        return {};
    }
    if (area < 0) {
        std::reverse(outline.begin(), outline.end());
    }
    return outline;
}

Vertex mix(const Vertex& a, const Vertex& b, float t) {
    auto channel = [t](std::uint8_t from, std::uint8_t to) {
        // Rounded, since the cast alone would cut the fraction off: halfway from 0 to 255 is 127.5
        // and becomes 128.
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
    };
    return {a.position + (b.position - a.position) * t,
            a.uv + (b.uv - a.uv) * t,
            {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
             channel(a.color.a, b.color.a)}};
}

Vertex atPoint(Vec2 point) {
    Vertex vertex;
    vertex.position = point;
    return vertex;
}

// One step of Sutherland-Hodgman: keeps what lies left of the edge from `from` to `to`.
void cutByEdge(std::vector<Vertex>& polygon, Vec2 from, Vec2 to, std::vector<Vertex>& scratch) {
    scratch.clear();
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex& current = polygon[i];
        const Vertex& next = polygon[(i + 1) % count];
        const float side = cross(from, to, current.position);
        const float nextSide = cross(from, to, next.position);
        const bool inside = side >= -kOnEdge;
        const bool nextInside = nextSide >= -kOnEdge;
        if (inside) {
            scratch.push_back(current);
        }
        if (inside != nextInside) {
            // The share of the way to the crossing: sides 3 and -1 give 0.75. The two sides fall
            // on different sides of the threshold, so they differ and the divisor is not 0.
            const float t = side / (side - nextSide);
            scratch.push_back(mix(current, next, t));
        }
    }
    std::swap(polygon, scratch);
}

// Cuts a polygon to an anticlockwise convex outline.
void cutToOutline(std::vector<Vertex>& polygon, const std::vector<Vec2>& outline) {
    std::vector<Vertex> scratch;
    for (std::size_t i = 0; i < outline.size() && polygon.size() >= 3; ++i) {
        cutByEdge(polygon, outline[i], outline[(i + 1) % outline.size()], scratch);
    }
    if (polygon.size() < 3) {
        polygon.clear();
    }
}

} // namespace

void Canvas::pushClip(std::vector<Vec2> worldOutline) {
    std::vector<Vec2> outline = anticlockwise(std::move(worldOutline));
    // Saved even when the new outline is empty, so that m_stack and m_clips grow together and each
    // pop finds its match.
    m_stack.push_back(m_current);
    if (m_clips.empty()) {
        m_current = outline;
    } else if (!m_current.empty() && !outline.empty()) {
        std::vector<Vertex> polygon;
        for (Vec2 corner : m_current) {
            // The region goes through the same cutter as triangles, with positions alone. A square
            // from 0 to 10 cut by one from 5 to 15 leaves 5 to 10.
            polygon.push_back(atPoint(corner));
        }
        cutToOutline(polygon, outline);
        std::vector<Vec2> corners;
        for (const Vertex& vertex : polygon) {
            corners.push_back(vertex.position);
        }
        // Run again because the cut may leave a sliver with hardly any area, which then counts as
        // empty.
        m_current = anticlockwise(std::move(corners));
    } else {
        m_current.clear();
    }
    m_clips.push_back(std::move(outline));
}

void Canvas::popClip() {
    if (m_clips.empty()) {
        return;
    }
    m_clips.pop_back();
    m_current = std::move(m_stack.back());
    m_stack.pop_back();
}

void Canvas::clip(std::vector<Vertex>& vertices, std::vector<int>& indices) const {
    if (m_clips.empty()) {
        return;
    }
    std::vector<Vertex> outVertices;
    std::vector<int> outIndices;
    if (m_current.empty()) {
        // The clips pushed so far have nothing in common: nothing shows.
        vertices.clear();
        indices.clear();
        return;
    }
    std::vector<Vertex> polygon;
    const auto vertexCount = static_cast<int>(vertices.size());
    // Steps over whole triangles, so one or two indices left at the end are dropped once a clip is
    // set.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        polygon.clear();
        bool valid = true;
        for (std::size_t k = 0; k < 3; ++k) {
            const int index = indices[i + k];
            if (index < 0 || index >= vertexCount) {
                valid = false;
                break;
            }
            polygon.push_back(vertices[static_cast<std::size_t>(index)]);
        }
        if (!valid) {
            continue;
        }
        // A triangle given clockwise is cut the same way; the edge test only needs the outline's turn.
        cutToOutline(polygon, m_current);
        if (polygon.empty()) {
            continue;
        }
        // Each triangle brings its own vertices, as cutting may have changed them, and its indices
        // count from here.
        const auto first = static_cast<int>(outVertices.size());
        outVertices.insert(outVertices.end(), polygon.begin(), polygon.end());
        // A triangle cut by a convex outline stays convex, so a fan covers it: five vertices from
        // first = 8 give 8, 9, 10, then 8, 10, 11, then 8, 11, 12.
        for (int k = 1; k + 1 < static_cast<int>(polygon.size()); ++k) {
            outIndices.insert(outIndices.end(), {first, first + k, first + k + 1});
        }
    }
    vertices = std::move(outVertices);
    indices = std::move(outIndices);
}

void Canvas::drawQuad(const Texture* texture, const Transform& toWorld, const Rect& local, const Rect& uv,
                      Color color, Blend blend) {
    // uv.origin is the texture's point at the rectangle's top left; v grows downwards in the picture.
    const Vertex corners[4] = {
        {toWorld.apply(Vec2{local.minX(), local.maxY()}), {uv.minX(), uv.minY()}, color},
        {toWorld.apply(Vec2{local.maxX(), local.maxY()}), {uv.maxX(), uv.minY()}, color},
        {toWorld.apply(Vec2{local.maxX(), local.minY()}), {uv.maxX(), uv.maxY()}, color},
        {toWorld.apply(Vec2{local.minX(), local.minY()}), {uv.minX(), uv.maxY()}, color},
    };
    // Two triangles that share the diagonal from the top left to the bottom right.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(texture, corners, kIndices, blend);
}

void Canvas::drawPolygon(const Transform& toWorld, std::span<const Vec2> corners, Color color) {
    if (corners.size() < 3) {
        return;
    }
    std::vector<Vertex> vertices;
    vertices.reserve(corners.size());
    for (Vec2 corner : corners) {
        vertices.push_back({toWorld.apply(corner), {}, color});
    }
    std::vector<int> indices;
    // A fan from corner 0, so the corners should form a convex shape: four of them give 0, 1, 2
    // and 0, 2, 3.
    for (int k = 1; k + 1 < static_cast<int>(corners.size()); ++k) {
        indices.insert(indices.end(), {0, k, k + 1});
    }
    drawTriangles(nullptr, vertices, indices);
}

} // namespace engine
