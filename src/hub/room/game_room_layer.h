// The hub: the choice of play mode, the room pages, the tournament buttons and the ways into every menu.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

class GameRoomLayer : public CricketLayer {
public:
    static std::shared_ptr<engine::Scene> scene();
    static std::shared_ptr<GameRoomLayer> create();

    void updateEnergyFiller();
    void onAddResponse(bool watched);
};
