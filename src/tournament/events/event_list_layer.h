// Lists the timed events, each with a button to join or to enter it.
#pragma once

#include <memory>
#include <string>

#include "core/ui/cricket_layer.h"

struct TimedEvent;

class EventListLayer : public CricketLayer {
public:
    static std::shared_ptr<EventListLayer> create() { return engine::make<EventListLayer>(); }
    // Created and loaded.
    static std::shared_ptr<EventListLayer> build();
    void Loading(engine::Vec2 from = {});

private:
    engine::WidgetPtr makeRow(const TimedEvent& event);
    void joinBtnSelect(const std::string& eventId);
    void enterBtnSelect(const std::string& eventId);
    void backBtn();

    engine::WidgetPtr m_layout;
};
