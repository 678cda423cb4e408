// The popup over the tournament leaderboards.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

class TLeaderBoardLayer : public CricketLayer {
public:
    static std::shared_ptr<TLeaderBoardLayer> create();
    void Loading(engine::Vec2 from);
};
