// Tells the player that a newer version must be installed, and opens the store page. It opens as it is made.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

class UpDateNowLayer : public CricketLayer {
public:
    static std::shared_ptr<UpDateNowLayer> create();
};
