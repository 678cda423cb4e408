/*
 * Builds the engine's asset search list, with each asset folder placed under the resolution
 * folder, as in "640_960/Plist", and the bare resolution folder last, and hands it over in one
 * call.
 */
#include "core/launch_state.h"

#include "engine/files.h"

namespace {

constexpr char kResolutionFolder[] = "640_960";
constexpr const char* kAssetFolders[] = {"ToolData",  "JsonData", "GameData", "Plist",
                                         "animation", "Layers",   "sprites",  "sound"};

} // namespace

std::vector<std::string> searchPathList() {
    std::vector<std::string> paths;
    for (const char* folder : kAssetFolders)
        paths.push_back(std::string(kResolutionFolder) + "/" + folder);
    paths.emplace_back(kResolutionFolder);
    return paths;
}

void installSearchPaths() {
    engine::files::setSearchPaths(searchPathList());
}
