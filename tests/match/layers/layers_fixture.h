// A headless runtime on the baked pack, with the game's search paths and a scene to put a match layer on.
#pragma once

#include <gmock/gmock.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/application.h"
#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/files.h"
#include "engine/runtime.h"
#include "engine/ui.h"

namespace layers_test {

inline constexpr double kStart = 1774872000;

// The pack lies beside the folder of the test program.
inline std::string packFolder() {
    return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "pack").string();
}

class LayersTest : public testing::Test {
protected:
    // The window's shape decides how much of the design is visible.
    explicit LayersTest(engine::Size window = {640, 960}) {
        engine::clock::freezeAt(kStart);
        std::string pattern = testing::TempDir() + "match-layers-XXXXXX";
        folder = mkdtemp(pattern.data());
        engine::RuntimeOptions options;
        options.assetRoot = packFolder();
        options.writableFolder = folder + "/user";
        options.headless = true;
        options.windowSize = window;
        runtime = std::make_unique<engine::Runtime>(options);
        engine::files::setAssetRoot(packFolder() + "/");
        installSearchPaths();
        engine::director::setDesignResolution({640, 960});
        scene = engine::make<engine::Scene>();
        engine::director::replaceScene(scene);
        advance(engine::kUpdateSeconds);
        engine::takeProblems();
    }

    ~LayersTest() override {
        runtime.reset();
        std::filesystem::remove_all(folder);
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

    void advance(float seconds) { runtime->advance(seconds); }

    // What has been reported, less the pictures that other parts of the pack provide: the filled star of a
    // rating and the flags.
    static std::vector<std::string> takeProblems() {
        std::vector<std::string> problems = engine::takeProblems();
        std::erase_if(problems, [](const std::string& line) {
            return line == "missing picture: star.png" || line.starts_with("missing picture: flags/");
        });
        return problems;
    }

    std::string folder;
    std::unique_ptr<engine::Runtime> runtime;
    engine::ScenePtr scene;
};

} // namespace layers_test
