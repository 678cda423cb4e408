// A runtime with no window over the baked pack, on a frozen clock, writing into a temporary folder that goes
// with the test: what every test that builds real screens stands on.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/clock.h"
#include "engine/runtime.h"

namespace test_runtime {

// The pack lies beside the folder of the test program.
inline std::string packFolder() {
    return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "pack").string();
}

class HeadlessRuntime : public testing::Test {
protected:
    // `name` begins the name of the temporary folder; the clock stands at `start` seconds.
    HeadlessRuntime(const std::string& name, double start, engine::Size window = {640, 960})
        : window(window) {
        engine::clock::freezeAt(start);
        std::string pattern = testing::TempDir() + name + "-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no temporary folder for " + name);
        }
        folder = pattern;
        startRuntime();
    }

    // A fixture whose phone calls reach members of its own ends the runtime in its own destructor, while
    // those members still stand.
    ~HeadlessRuntime() override {
        runtime.reset();
        std::filesystem::remove_all(folder);
    }

    // A new runtime over the same folder, as a relaunch of the game has.
    void startRuntime() {
        runtime.reset();
        engine::RuntimeOptions options;
        options.assetRoot = packFolder();
        options.writableFolder = folder + "/user";
        options.headless = true;
        options.windowSize = window;
        runtime = std::make_unique<engine::Runtime>(options);
    }

    // Moves the clock and the runtime on by whole updates.
    void advance(float seconds) {
        for (; seconds > 1e-4f; seconds -= engine::kUpdateSeconds) {
            engine::clock::advance(engine::kUpdateSeconds);
            runtime->advance(engine::kUpdateSeconds);
        }
    }

    std::string folder;
    engine::Size window;
    std::unique_ptr<engine::Runtime> runtime;
};

} // namespace test_runtime
