// Lists the timed events, each with a button to join or to enter it.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

class EventListLayer : public CricketLayer {
public:
    static std::shared_ptr<EventListLayer> create();
    void Loading(engine::Vec2 from);
};
