// The choice between swiping and tapping to bat, reached from the settings.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

class ControlsSelectLayer : public CricketLayer {
public:
    // Comes fully built.
    static std::shared_ptr<ControlsSelectLayer> create();
};
