// Tells the player that the social session has closed. It opens as it is made.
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
};
