// What the game does when it is launched, sent to the background and brought back.
#pragma once

#include "core/launch_state.h"
#include "engine/director.h"

class CricketApp : public engine::Application {
public:
    // Before the window opens: starts reading what the first frame shows, beside the window's opening.
    void prepareFirstFrame();
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationDidShowFirstFrame() override;
};
