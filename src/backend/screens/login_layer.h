// Asks whether to play with a social account or as a guest. It opens as it is made.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

class LoginLayer : public CricketLayer {
public:
    static std::shared_ptr<LoginLayer> create();
};
