// Tells the player that the social session has closed. It opens as it is made, over whatever screen the
// log-in was started from, and gives that screen back as it was.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

class LoginFailedLayer : public CricketLayer {
public:
    static std::shared_ptr<LoginFailedLayer> create() { return engine::make<LoginFailedLayer>(); }
    bool init() override;
    void onBackKey() override;

private:
    void YesBtn();

    engine::NodePtr m_panel;
    // The screen that was showing when the notice came: the bare hub, or a screen over it.
    MenuState m_covered = MenuState::Hub;
};
