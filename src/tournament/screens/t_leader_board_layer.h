// The leaderboard popup over the tournament boards.
#pragma once

#include "backend/screens/leader_board_layer.h"

// Holds no state of its own: the overrides are const and answer the base class from shared data or
// from their arguments.
class TLeaderBoardLayer : public LeaderBoardLayer {
public:
    static std::shared_ptr<TLeaderBoardLayer> create() { return engine::make<TLeaderBoardLayer>(); }

protected:
    Family family() const override;
    int ownScore(Board board) const override;
    void finishRow(engine::Node& /*row*/) const override {}
    void markOwnRow(engine::Node& row, bool appended) const override;
};
