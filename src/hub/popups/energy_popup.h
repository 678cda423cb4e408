// Lists the tired players and offers to refill the squad's energy for coins.
#pragma once

#include <memory>

#include "engine/layer.h"

// It dims the screen, keeps its own bar and countdown current and removes itself: a screen only opens it.
class EnergyPopup : public engine::Layer {
public:
    // Adds the popup to the screen, tagged node_tag::kEnergyPopup, unless it has one.
    static void showOn(engine::Node& screen);
};
