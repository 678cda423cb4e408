// The card that slides in while the player waits for the other side: the bowler or batsman to come, with a
// timer that fills while the wait lasts.
#pragma once

#include "engine/ui.h"

#include <memory>
#include <string>

class InGamePopup : public engine::Layer {
public:
    static std::shared_ptr<InGamePopup> create();

    // Role 0 shows a bowler (the player bats), 1 a batsman.
    void setPlayerProfile(float skill, int role, int kind, const std::string& picture,
                          const std::string& shirt, const std::string& name);
    void showPopup();
    void hidePopup();
    void reset();
};
