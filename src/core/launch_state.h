// The launch's two globals and the asset pack's search paths, which what the launch starts reads without
// bringing the launch along.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

// The window's size in pixels at launch.
extern engine::Size _globalDeviceResolution;
// Whether the launch has come far enough for the Java side to be told the free-coin amount.
extern bool GLOBAL_BOOL_REWARD_JSON_LOAD;

// The asset pack's folders, in the order in which a bare file name is looked for.
std::vector<std::string> searchPathList();
// Makes the asset pack's folders findable by bare file names, replacing any earlier list.
void installSearchPaths();
