// Until the engine's diagnostics, notifications, posted work, view and canvas are in the tree, the scene
// tests link against these small versions. Each disappears as soon as the real source is there; they are
// weak, so that a real definition wins wherever both meet.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/diagnostics.h"
#include "engine/director.h"
#include "engine/notifications.h"
#include "frame.h"

#define KOVALTA_STAND_IN __attribute__((weak))

namespace engine {

#if !__has_include("../../../platform/engine/src/diagnostics.cpp")
namespace {
std::vector<std::string>& problems() {
    static std::vector<std::string> lines;
    return lines;
}
} // namespace
KOVALTA_STAND_IN void reportProblem(const std::string& line) {
    problems().push_back(line);
}
KOVALTA_STAND_IN std::vector<std::string> takeProblems() {
    return std::exchange(problems(), {});
}
#endif

#if !__has_include("../../../platform/engine/src/notifications.cpp")
namespace notifications {
namespace {
std::map<std::pair<const void*, std::string>, Observer>& observers() {
    static std::map<std::pair<const void*, std::string>, Observer> table;
    return table;
}
} // namespace
KOVALTA_STAND_IN void observe(const void* owner, std::string_view name, Observer observer) {
    observers()[{owner, std::string(name)}] = std::move(observer);
}
KOVALTA_STAND_IN void remove(const void* owner, std::string_view name) {
    observers().erase({owner, std::string(name)});
}
KOVALTA_STAND_IN void removeAll(const void* owner) {
    std::erase_if(observers(), [owner](const auto& entry) { return entry.first.first == owner; });
}
KOVALTA_STAND_IN void post(std::string_view name, const Value& object) {
    const auto table = observers();
    for (const auto& [key, observer] : table) {
        if (key.second == name && observers().contains(key)) {
            observer(object);
        }
    }
}
} // namespace notifications
#endif

#if !__has_include("../../../platform/engine/src/pending_work.cpp")
KOVALTA_STAND_IN void frame::runPostedTasks() {}
#endif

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
