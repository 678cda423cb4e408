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

namespace widget_tests {

inline constexpr double kStart = 1774872000;

// The pack lies beside the folder of the test program.
inline std::string packFolder() {
    return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "pack").string();
}

class WidgetTest : public testing::Test {
protected:
    WidgetTest() {
        engine::clock::freezeAt(kStart);
        std::string pattern = testing::TempDir() + "widgets-XXXXXX";
        folder = mkdtemp(pattern.data());
        engine::RuntimeOptions options;
        options.assetRoot = packFolder();
        options.writableFolder = folder + "/user";
        options.headless = true;
        runtime = std::make_unique<engine::Runtime>(options);
        // As the game finds its assets.
        engine::files::setAssetRoot(packFolder() + "/640_960");
        engine::files::setSearchPaths({"ToolData", "Layers", ""});
        scene = engine::make<engine::Scene>();
        layer = engine::make<engine::WidgetLayer>();
        scene->addChild(layer);
        engine::director::replaceScene(scene);
        advance(engine::kUpdateSeconds);
    }

    ~WidgetTest() override {
        runtime.reset();
        std::filesystem::remove_all(folder);
    }

    void TearDown() override { EXPECT_THAT(engine::takeProblems(), testing::IsEmpty()); }

    // Writes a file of the test's own and returns its absolute path.
    std::string write(const std::string& name, const std::string& text) const {
        const std::string path = folder + "/" + name;
        std::ofstream(path) << text;
        return path;
    }

    void advance(float seconds) {
        for (; seconds > 1e-4f; seconds -= engine::kUpdateSeconds) {
            engine::clock::advance(engine::kUpdateSeconds);
            runtime->advance(engine::kUpdateSeconds);
        }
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

    std::string folder;
    std::unique_ptr<engine::Runtime> runtime;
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
