// A headless runtime on the baked pack, a scene with a widget layer, and a folder for layouts of a test's
// own.
#pragma once

#include <gmock/gmock.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/files.h"
#include "engine/runtime.h"
#include "engine/ui.h"
#include "platform/engine/headless_runtime.h"

namespace widget_tests {

inline constexpr double kStart = 1774872000;

using test_runtime::packFolder;

class WidgetTest : public test_runtime::HeadlessRuntime {
protected:
    WidgetTest() : HeadlessRuntime("widgets", kStart) {
        // As the game finds its assets.
        engine::files::setAssetRoot(packFolder() + "/640_960");
        engine::files::setSearchPaths({"ToolData", "Layers", ""});
        scene = engine::make<engine::Scene>();
        layer = engine::make<engine::WidgetLayer>();
        scene->addChild(layer);
        engine::director::replaceScene(scene);
        advance(engine::kUpdateSeconds);
    }

    void TearDown() override { EXPECT_THAT(engine::takeProblems(), testing::IsEmpty()); }

    // Writes a file of the test's own and returns its absolute path.
    std::string write(const std::string& name, const std::string& text) const {
        std::string path = folder + "/" + name;
        std::ofstream(path) << text;
        return path;
    }

    // A touch as the layer sees it, moving from `from` to each point in turn.
    struct Finger {
        engine::WidgetLayer* layer;
        engine::Touch touch;
        bool claimed = false;

        Finger& down(engine::Vec2 at) {
            touch = {at, at, at};
            claimed = layer->onTouchBegan(touch);
            return *this;
        }
        Finger& move(engine::Vec2 to) {
            touch.previous = touch.location;
            touch.location = to;
            layer->onTouchMoved(touch);
            return *this;
        }
        void up() { layer->onTouchEnded(touch); }
    };
    Finger finger() { return Finger{layer.get(), {}}; }

    engine::ScenePtr scene;
    std::shared_ptr<engine::WidgetLayer> layer;
};

// A panel of that box, added to the parent.
inline std::shared_ptr<engine::Panel> addPanel(engine::Node& parent, std::string_view name, engine::Rect box,
                                               bool touchable = true) {
    auto panel = engine::make<engine::Panel>();
    panel->setName(name);
    panel->setSize(box.size);
    panel->setPosition(box.origin);
    panel->setTouchable(touchable);
    parent.addChild(panel);
    return panel;
}

// Records the phases that a widget's handler sees.
struct Phases {
    std::vector<engine::TouchPhase> seen;

    void watch(engine::Widget& widget) {
        widget.onTouch([this](engine::Widget&, engine::TouchPhase phase) { seen.push_back(phase); });
    }
};

} // namespace widget_tests
