// The start-up screen.
#pragma once

#include <memory>

#include "engine/layer.h"

class SplashLayer : public engine::Layer {
public:
    static std::shared_ptr<engine::Scene> scene();
    static std::shared_ptr<SplashLayer> create();
};
