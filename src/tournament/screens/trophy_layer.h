// The trophy room: one trophy for each milestone of tournament wins. Opening it pays for those newly reached.
#pragma once

#include "core/ui/cricket_layer.h"

class TrophyLayer : public CricketLayer {
public:
    static std::shared_ptr<TrophyLayer> create() { return engine::make<TrophyLayer>(); }
    bool init() override;
    void onBackKey() override { backKeyEvent(); }

private:
    enum class Standing { Ahead, Claimed, Reached };

    void claimNewTrophies();
    void onTropyBtnCallBack(int trophy);
    void enableTrophyInfoPanel(int trophy, Standing standing);
    void backKeyEvent();

    engine::WidgetPtr m_layout;
};
