// The backdrop of the menus or, during a tournament, the tournament's ground.
#pragma once

#include "engine/widget.h"

class BgLayer : public engine::Layer {
public:
    static std::shared_ptr<BgLayer> create() { return engine::make<BgLayer>(); }
    bool init() override;

    // Grounds count from 0.
    void changeStadium(int ground);

private:
    std::shared_ptr<engine::WidgetLayer> m_widgets;
    engine::WidgetPtr m_layout; // null while none is shown
};
