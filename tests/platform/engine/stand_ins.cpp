// Until the engine's view and canvas are in the tree, the scene
// tests link against these small versions. Each disappears as soon as the real source is there; they are
// weak, so that a real definition wins wherever both meet.
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/director.h"

#define KOVALTA_STAND_IN __attribute__((weak))

namespace engine {

#if !__has_include("../../../platform/engine/src/view.cpp")
KOVALTA_STAND_IN Size director::windowSize() {
    return {640, 960};
}
#endif

#if !__has_include("../../../platform/engine/src/canvas.cpp")
KOVALTA_STAND_IN void Canvas::pushClip(std::vector<Vec2> worldOutline) {
    m_clips.push_back(std::move(worldOutline));
}
KOVALTA_STAND_IN void Canvas::popClip() {
    m_clips.pop_back();
}
KOVALTA_STAND_IN void Canvas::drawPolygon(const Transform& toWorld, std::span<const Vec2> corners,
                                          Color color) {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (const Vec2 corner : corners) {
        vertices.push_back({toWorld.apply(corner), {}, color});
    }
    for (int index = 2; index < static_cast<int>(corners.size()); ++index) {
        indices.insert(indices.end(), {0, index - 1, index});
    }
    drawTriangles(nullptr, vertices, indices);
}
#endif

} // namespace engine
