// Assets written by a test into a folder of its own, which is the asset root while the test runs.
#pragma once

#include <filesystem>
#include <string>

#include "engine/files.h"
#include "temporary_folder.h"

namespace engine_test {

class AssetFolder : public TemporaryFolder {
public:
    AssetFolder() {
        engine::files::setAssetRoot(path());
        engine::files::setSearchPaths({});
    }

    // Returns the name, for the engine to resolve.
    std::string put(const std::string& name, const std::string& bytes) const {
        TemporaryFolder::put(name, bytes);
        return name;
    }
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
    folders.emplace_back("640_960");
    engine::files::setSearchPaths(std::move(folders));
}

} // namespace engine_test
