// The first scene: the store partner's picture, then the game's logo, then the start-up screen.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

class LogoLayer : public CricketLayer {
public:
    static std::shared_ptr<engine::Scene> scene();
    static std::shared_ptr<LogoLayer> create();
};
