// The ground of a match: the stadium with its stands and windows, the pitch, the far stumps and the
// non-striker.
#pragma once

#include "engine/ui.h"

#include <memory>
#include <vector>

class FieldLayer : public engine::Layer {
public:
    static constexpr int kTag = 1;
    static constexpr int kPitchTag = 19;
    static constexpr int kFarStumpsTag = 20;
    static constexpr int kNonStrikerTag = 24;

    static std::shared_ptr<FieldLayer> create();

    // The stand windows in which the camera flashes and the score boards appear; empty when the stadium
    // has none.
    std::vector<engine::WidgetPtr> getStadiumWindow() const;
    // Replaces the non-striker, in the shirt of the recolour row, or in his own colours for -1.
    void addNonStriker(int row);
};
