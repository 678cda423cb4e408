/*
 * Draws a fading ribbon behind a moving node. animate() ages the stored points, drops those that
 * have faded and adds the node's position once it has moved far enough; draw() joins the points,
 * oldest first, into a strip of triangles.
 */
#include <algorithm>

#include "engine/canvas.h"
#include "engine/effects.h"
#include "engine/texture.h"

namespace engine {
namespace {

// A point closer than this to the last one adds nothing to the ribbon.
constexpr float kLeastStep = 1;

} // namespace

MotionStreak::MotionStreak(float fadeSeconds, float width, Color tint, std::string_view image)
    : m_texture(image.empty() ? nullptr : textures::load(image)),
      m_fadeSeconds(std::max(fadeSeconds, 0.01f)),
      m_width(width) {
    setColor(tint);
    startAnimating();
}

void MotionStreak::animate(float seconds) {
    for (auto& point : m_points) {
        // Life falls from 1 to 0 in m_fadeSeconds: with 0.5 seconds, a step of 0.1 takes 0.2.
        point.life -= seconds / m_fadeSeconds;
    }
    std::erase_if(m_points, [](const Point& point) { return point.life <= 0; });
    const Vec2 here = position();
    if (m_points.empty() || (here - m_points.back().position).length() >= kLeastStep) {
        m_points.push_back({here, 1});
    }
}

void MotionStreak::draw(Canvas& canvas, const Transform& toWorld, float alpha) {
    // A copy, so that the ribbon can reach the node's present position without drawing changing
    // the stored points.
    std::vector<Point> points = m_points;
    if (points.empty() || (position() - points.back().position).length() >= kLeastStep) {
        points.push_back({position(), 1});
    }
    if (points.size() < 2 || m_width <= 0) {
        return;
    }
    // The ribbon lies in the parent's space.
    const Transform parentToWorld = toWorld * toParent().inverse();
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = points[i == 0 ? 0 : i - 1].position;
        const Vec2 after = points[i + 1 == count ? i : i + 1].position;
        const Vec2 along = after - before;
        const float length = along.length();
        // Half the width, at right angles to the line between the neighbouring points. For (3, 4)
        // and a width of 10 this is (-4, 3). Where the neighbours coincide the ribbon narrows to
        // nothing rather than dividing by zero.
        const Vec2 side = length > 0 ? Vec2{-along.y, along.x} * (m_width / 2 / length) : Vec2{};
        const float v = static_cast<float>(i) / static_cast<float>(count - 1);
        const Color shade = faded(color(), alpha * std::clamp(points[i].life, 0.f, 1.f));
        vertices.push_back({parentToWorld.apply(points[i].position + side), {0, v}, shade});
        vertices.push_back({parentToWorld.apply(points[i].position - side), {1, v}, shade});
        if (i > 0) {
            const int corner = static_cast<int>(i * 2);
            // Two triangles join this pair of corners to the one before: for i = 1 they are 0, 1,
            // 2 and 1, 3, 2.
            indices.insert(indices.end(), {corner - 2, corner - 1, corner, corner - 1, corner + 1, corner});
        }
    }
    canvas.drawTriangles(m_texture.get(), vertices, indices);
}

} // namespace engine
