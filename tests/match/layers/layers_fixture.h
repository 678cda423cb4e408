// A headless runtime on the baked pack, with the game's search paths and a scene to put a match layer on.
#pragma once

#include <gmock/gmock.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/files.h"
#include "engine/runtime.h"
#include "engine/ui.h"
#include "launch/application.h"
#include "platform/engine/headless_runtime.h"

namespace layers_test {

inline constexpr double kStart = 1774872000;

using test_runtime::packFolder;

class LayersTest : public test_runtime::HeadlessRuntime {
protected:
    // The window's shape decides how much of the design is visible.
    explicit LayersTest(engine::Size window = {640, 960}) : HeadlessRuntime("match-layers", kStart, window) {
        engine::files::setAssetRoot(packFolder() + "/");
        installSearchPaths();
        engine::director::setDesignResolution({640, 960});
        scene = engine::make<engine::Scene>();
        engine::director::replaceScene(scene);
        advance(engine::kUpdateSeconds);
        engine::takeProblems();
    }

    // Lets layouts of the test's own stand before the pack's.
    void useOwnFolder() {
        auto paths = engine::files::searchPaths();
        paths.insert(paths.begin(), folder);
        engine::files::setSearchPaths(paths);
    }

    void write(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = folder + "/" + name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // The runtime alone moves on, in one step: the clock stays where the test put it.
    void advance(float seconds) { runtime->advance(seconds); }

    // A tap whose finger lifts a frame after it came down.
    void tapAt(engine::Vec2 point) {
        runtime->touchBegan(point);
        advance(engine::kUpdateSeconds);
        runtime->touchEnded(point);
        advance(engine::kUpdateSeconds);
    }
    void tap(const engine::Node& node) { tapAt(node.worldBox().center()); }
    // A tap whose finger comes down and lifts within one frame.
    void tapInOneFrame(const engine::Node& node) {
        runtime->touchBegan(node.worldBox().center());
        runtime->touchEnded(node.worldBox().center());
        advance(engine::kUpdateSeconds);
    }

    // What has been reported, less the pictures that other parts of the pack provide: the filled star of a
    // rating and the flags.
    static std::vector<std::string> takeProblems() {
        std::vector<std::string> problems = engine::takeProblems();
        std::erase_if(problems, [](const std::string& line) {
            return line == "missing picture: star.png" || line.starts_with("missing picture: flags/");
        });
        return problems;
    }

    engine::ScenePtr scene;
};

} // namespace layers_test
