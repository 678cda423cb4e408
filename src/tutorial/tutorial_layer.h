// The practice popup: batting or bowling.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

class TutorialLayer : public CricketLayer {
public:
    static std::shared_ptr<TutorialLayer> create();

    void Loading(engine::Vec2 point);
};
