// The practice popup: batting or bowling.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

// Offers practice in a given Role; create() returns shared ownership, and the members keep the
// widget layer, layout and panel alive.
class TutorialLayer : public CricketLayer {
public:
    static std::shared_ptr<TutorialLayer> create();

    void Loading(engine::Vec2 point);
    void onBackKey() override;

private:
    void startPractice(Role role);
    void close();

    std::shared_ptr<engine::WidgetLayer> m_ui;
    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_panel;
    engine::Vec2 m_openedFrom;
};
