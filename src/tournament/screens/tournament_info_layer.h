// The rules of a tournament, as a column of lines that the player drags through a window.
#pragma once

#include "core/ui/cricket_layer.h"

class TournamentInfoLayer : public CricketLayer {
public:
    static std::shared_ptr<TournamentInfoLayer> create() { return engine::make<TournamentInfoLayer>(); }
    bool init() override;
    void onTouchMoved(const engine::Touch& touch) override;

private:
    void upDateTextPosition(float shift);

    std::vector<engine::NodePtr> m_rows;
    float m_windowTop = 0;
    float m_windowBottom = 0;
};
