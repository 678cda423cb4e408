// What the game does when it is launched, sent to the background and brought back.
#pragma once

#include <string>
#include <vector>

#include "engine/director.h"

// The window's size in pixels at launch.
extern engine::Size _globalDeviceResolution;
// Whether the launch has come far enough for the Java side to be told the free-coin amount.
extern bool GLOBAL_BOOL_REWARD_JSON_LOAD;

// The asset pack's folders, in the order in which a bare file name is looked for.
std::vector<std::string> searchPathList();
// Makes the asset pack's folders findable by bare file names, replacing any earlier list.
void installSearchPaths();

class CricketApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
