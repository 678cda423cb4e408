// The popup over the main leaderboards.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

class LeaderBoardLayer : public CricketLayer {
public:
    static std::shared_ptr<LeaderBoardLayer> create();
    void Loading(engine::Vec2 from);
};
