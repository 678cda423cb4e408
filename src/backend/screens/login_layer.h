// Asks whether to play with a social account or as a guest. It opens as it is made.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

class LoginLayer : public CricketLayer {
public:
    static std::shared_ptr<LoginLayer> create() { return engine::make<LoginLayer>(); }
    bool init() override;
    void onBackKey() override;

private:
    void fbLoginBtn();
    void guestLoginBtn();
    void resumeStartUp(int step);

    engine::WidgetPtr m_layout;
};
