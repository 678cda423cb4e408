// What the game does when it is launched, sent to the background and brought back.
#pragma once

#include "core/launch_state.h"
#include "engine/director.h"

class CricketApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
