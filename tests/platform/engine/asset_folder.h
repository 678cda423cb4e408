// Assets written by a test into a folder of its own, which becomes the asset root for the test's duration.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files.h"

namespace engine_test {

class AssetFolder {
public:
    AssetFolder() {
        std::string pattern = testing::TempDir() + "assets-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "no temporary folder";
        }
        m_path = pattern + "/";
        engine::files::setAssetRoot(m_path);
        engine::files::setSearchPaths({});
    }
    ~AssetFolder() {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    // Returns the name, for the engine to resolve.
    std::string put(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path file = m_path + name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return name;
    }

private:
    std::string m_path;
};

// The folder of the baked pack beside the test program, or "" when it has not been baked.
inline std::string bakedPack() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto pack = program.parent_path().parent_path() / "pack";
    return std::filesystem::is_directory(pack / "640_960", error) ? pack.string() : "";
}

// The search paths that the game installs.
inline void useBakedPack(const std::string& pack) {
    engine::files::setAssetRoot(pack);
    std::vector<std::string> folders;
    for (const char* folder :
         {"ToolData", "JsonData", "GameData", "Plist", "animation", "Layers", "sprites", "sound"}) {
        folders.push_back(std::string("640_960/") + folder);
    }
    folders.push_back("640_960");
    engine::files::setSearchPaths(std::move(folders));
}

} // namespace engine_test
