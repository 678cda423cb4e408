// The squad's performance chart: a bar of runs per recent match, a trophy where a tournament was won, and a
// line through the success percentages.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

class TeamGraphLayer : public CricketLayer {
public:
    static std::shared_ptr<TeamGraphLayer> create() { return engine::make<TeamGraphLayer>(); }
    bool init() override;
    void backBtnCallBack();

    // The bar and the line values of one record: runs as a percent of 36 and the success percentage.
    static int runsPercent(int runs) { return runs * 100 / 36; }

private:
    void initUILayer();
    engine::WidgetPtr m_layout;
};

// Draws the line through the session's graph points, every frame.
class GraphDrawLayer : public engine::Layer {
public:
    static std::shared_ptr<GraphDrawLayer> create() { return engine::make<GraphDrawLayer>(); }
    static constexpr float kRaise = 50;
    static constexpr float kWidth = 5;

protected:
    void draw(engine::Canvas& canvas, const engine::Transform& toWorld, float alpha) override;
};
