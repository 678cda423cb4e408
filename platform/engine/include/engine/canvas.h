// What nodes draw on: textured or flat triangles in world space, cut to the convex outlines of clipping
// nodes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Texture;

enum class Blend { Normal, Additive };

struct Vertex {
    Vec2 position; // world space, design units
    Vec2 uv;       // 0 to 1 across the texture, from its top left
    Color color;   // multiplies the texture; premultiplied by nothing
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Three indices a triangle. A null texture draws flat colour.
    virtual void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices, Blend blend = Blend::Normal) = 0;

    // Everything drawn until the matching pop lies inside the outline (world space, convex) and inside the
    // outlines pushed before it.
    void pushClip(std::vector<Vec2> worldOutline);
    void popClip();
    bool isClipping() const { return !m_clips.empty(); }

    // A rectangle of the node's space, mapped by `toWorld`, showing the part `uv` of the texture.
    void drawQuad(const Texture* texture, const Transform& toWorld, const Rect& local, const Rect& uv,
                  Color color, Blend blend = Blend::Normal);
    // A filled convex polygon in the node's space.
    void drawPolygon(const Transform& toWorld, std::span<const Vec2> corners, Color color);

protected:
    // The intersection of the clips pushed so far; empty when nothing clips.
    const std::vector<Vec2>& clipOutline() const { return m_current; }
    // Cuts triangles to the current clip. Implementations call it before they draw.
    void clip(std::vector<Vertex>& vertices, std::vector<int>& indices) const;

private:
    std::vector<std::vector<Vec2>> m_clips;
    std::vector<Vec2> m_current;
    std::vector<std::vector<Vec2>> m_stack;
};

// Multiplies a colour by an opacity from 0 to 1.
constexpr Color faded(Color color, float alpha) {
    return {color.r, color.g, color.b, static_cast<std::uint8_t>(color.a * alpha + 0.5f)};
}

} // namespace engine
