// The hub's offer of the tap tutorial: start it now, or later.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

class ConfirmTutorialLayer : public CricketLayer {
public:
    static std::shared_ptr<ConfirmTutorialLayer> create();

    // 0 slides the popup in; any other value leaves the moving to the screen that pushes it.
    void Loading(int kind);
    void onBackKey() override;

private:
    void start();
    void cancel();
    void close();

    std::shared_ptr<engine::WidgetLayer> m_ui;
    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_panel;
};
