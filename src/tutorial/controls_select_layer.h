// The choice between swiping and tapping to bat, reached from the settings.
#pragma once

#include <memory>

#include "core/constants/match_codes.h"
#include "core/ui/cricket_layer.h"

class ControlsSelectLayer : public CricketLayer {
public:
    // Comes fully built.
    static std::shared_ptr<ControlsSelectLayer> create();
    bool init() override;

    void Loading(int kind);
    // Marks the control and sets it in the session at once; other values change nothing.
    void enableControl(int control);
    void onBackKey() override;

private:
    void leave();

    std::shared_ptr<engine::WidgetLayer> m_ui;
    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_panel;
};
