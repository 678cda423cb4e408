/*
 * Answers questions about the live node tree by walking it afresh on each call, so no node pointer
 * is kept from one frame to the next. Listing and text search go through the roots in drawing
 * order, while the lookup for a touch goes through them backwards, so what is drawn on top is
 * found first. In every walk from a root, a hidden node hides its whole subtree.
 */
#include "scene_walk.h"

#include <functional>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/widget.h"

namespace drive {
namespace {

// The roots in drawing order: the scene, the overlay above every scene, and the phone's own.
std::vector<engine::Node*> roots() {
    std::vector<engine::Node*> result{&engine::director::runningScene()};
    if (auto overlay = engine::director::notificationNode()) {
        result.push_back(overlay.get());
    }
    result.push_back(&engine::director::systemNode());
    return result;
}

void walkShown(engine::Node& node, const std::function<void(engine::Node&)>& visit) {
    if (!node.isVisible()) {
        return;
    }
    visit(node);
    for (const auto& child : node.children()) {
        walkShown(*child, visit);
    }
}

void walkScreen(const std::function<void(engine::Node&)>& visit) {
    for (engine::Node* root : roots()) {
        walkShown(*root, visit);
    }
}

std::string textOf(const engine::Node& node) {
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        return label->text();
    }
    if (const auto* field = dynamic_cast<const engine::TextField*>(&node)) {
        return field->text();
    }
    return {};
}

// Depth first, the node itself before its children, so the first match in tree order wins when
// names repeat.
engine::Node* findShown(engine::Node& node, std::string_view name) {
    if (!node.isVisible()) {
        return nullptr;
    }
    if (node.name() == name) {
        return &node;
    }
    for (const auto& child : node.children()) {
        if (engine::Node* found = findShown(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

engine::Value describeScreen() {
    engine::ValueList nodes;
    walkScreen([&](engine::Node& node) {
        const engine::Rect box = node.worldBox();
        const auto* widget = dynamic_cast<const engine::Widget*>(&node);
        nodes.push_back(engine::ValueMap{
            {"name", node.name()},
            {"tag", node.tag()},
            {"text", textOf(node)},
            {"box", engine::ValueList{box.origin.x, box.origin.y, box.size.width, box.size.height}},
            {"touchable", widget != nullptr && widget->isTouchable()},
        });
    });
    return nodes;
}

bool screenShows(std::string_view text) {
    bool shown = false;
    walkScreen([&](engine::Node& node) {
        // The walk cannot be stopped early, so the flag spares the remaining nodes the test. Text
        // fields do not count here, though textOf reads them. An empty text would match the first
        // label with any opacity; the driver's wait refuses one.
        if (!shown && dynamic_cast<const engine::Label*>(&node) != nullptr && node.opacity() > 0 &&
            textOf(node).find(text) != std::string::npos) {
            shown = true;
        }
    });
    return shown;
}

std::optional<engine::Vec2> findOnScreen(std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::vector<engine::Node*> shown = roots();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        engine::Node* found = findShown(**it, first);
        if (found == nullptr) {
            continue;
        }
        if (slash != std::string_view::npos) {
            // For "menu/list/play" the first name is "menu" and "list/play" is resolved beneath
            // it. If that fails, the search moves on to the next root, not to another "menu" in
            // the same one.
            engine::NodePtr rest = found->childOrNull(path.substr(slash + 1));
            if (!rest) {
                continue;
            }
            return rest->worldBox().center();
        }
        return found->worldBox().center();
    }
    return std::nullopt;
}

} // namespace drive
