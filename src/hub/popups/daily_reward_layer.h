// The five-day reward calendar: the panel of the current day carries the collect button.
#pragma once

#include <memory>

#include "core/ui/cricket_layer.h"

class DailyRewardLayer : public CricketLayer {
public:
    static std::shared_ptr<DailyRewardLayer> create();
    bool init() override;
    void onBackKey() override;

private:
    // Lays the days out in two columns where the window is too narrow for the row of three.
    void stackForNarrowWindow();
    void visibleRewardPanel();
    void colletBtnCallBack(engine::Widget& button);
    void close();

    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_rootPanel;
};
