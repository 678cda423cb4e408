// A player's folder of its own for each test, the baked default pack, and a clock that moves only when told.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/files.h"
#include "engine/value.h"

namespace core_test {

inline constexpr double kStartTime = 1'700'000'000;

// The tree that the build bakes beside the programs: build/bin/game-tests and build/pack/640_960.
inline std::string bakedPack() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path().parent_path() / "pack" / "640_960").string();
}

class CoreTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "core-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern + "/";
        engine::files::setWritablePath(m_folder + "user");
        useAssets(bakedPack());
        engine::clock::freezeAt(kStartTime);
        engine::takeProblems();
    }
    void TearDown() override {
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    static void useAssets(const std::string& root) {
        engine::files::setAssetRoot(root);
        engine::files::setSearchPaths({"JsonData", ""});
    }

    // A folder of assets for tests that bring their own tables.
    std::string assetFolder() const { return m_folder + "assets/"; }
    void putAsset(const std::string& name, const std::string& bytes) const {
        put(assetFolder() + name, bytes);
    }

    static std::string userFile(const std::string& name) { return engine::files::writablePath() + name; }
    static bool userFileExists(const std::string& name) { return std::filesystem::exists(userFile(name)); }
    static void putUserFile(const std::string& name, const std::string& bytes) { put(userFile(name), bytes); }
    static void putUserPlist(const std::string& name, const engine::ValueMap& values) {
        put(userFile(name), engine::files::formatPropertyList(values));
    }
    // The text under the key in a save, or "" when there is none.
    static std::string savedText(const std::string& file, const std::string& key) {
        auto values = engine::files::parsePropertyList(read(userFile(file)));
        if (!values) {
            return "";
        }
        auto found = values->find(key);
        return found == values->end() ? "" : found->second.asString();
    }
    // The user folder's files, without the settings.
    static std::vector<std::string> userFiles() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(engine::files::writablePath())) {
            std::string name = entry.path().filename().string();
            if (name != "settings.plist") {
                names.push_back(name);
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    static void put(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }

private:
    std::string m_folder;
};

} // namespace core_test
