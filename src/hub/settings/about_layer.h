// The credits: a list that scrolls by itself, reached from the settings and leading back to them.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

class AboutLayer : public CricketLayer {
public:
    static std::shared_ptr<AboutLayer> create() { return engine::make<AboutLayer>(); }

    bool init() override;
    void onBackKey() override;

    static constexpr float kCreditsHeight = 1990;

private:
    void backKeyEvent();

    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_rootPanel;
};
