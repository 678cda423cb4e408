// The screen of one joined event: the chosen one, else the first joined.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

class EventRoomLayer : public CricketLayer {
public:
    static std::shared_ptr<EventRoomLayer> create();
    void Loading();
};
