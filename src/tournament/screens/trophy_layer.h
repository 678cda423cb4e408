// The trophy room: one trophy for each milestone of tournament wins.
#pragma once

#include "core/ui/cricket_layer.h"

class TrophyLayer : public CricketLayer {
public:
    // Built and opening: just add it to the hub.
    static std::shared_ptr<TrophyLayer> create();
};
