// Lists the tired players and offers to refill the squad's energy for coins.
#pragma once

#include <functional>
#include <memory>

#include "engine/ui.h"
#include "engine/widget.h"

// It dims the screen and removes itself: a screen only opens it, and redraws it with its own energy bar.
class EnergyPopup : public engine::WidgetLayer {
public:
    static constexpr int kDimmerOpacity = 100;
    static constexpr int kDimmerZOrder = 2;
    static constexpr int kPopupZOrder = 3;

    // Adds the popup to the screen, tagged node_tag::kEnergyPopup, with its dimmer beneath, unless it has
    // one. After a refill it tells the screen, and closes.
    static void showOn(engine::Node& screen, std::function<void()> refilled = {});

    bool init() override;
    // Shows the squad's energy and the time to the next full refill.
    void refresh();

private:
    void refill();
    void close();

    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_panel;
    std::function<void()> m_refilled;
};

// The squad's energy as a whole percentage, and the bar and countdown label that show it: the countdown is
// hidden once the squad is full.
int squadEnergyPercent();
void showSquadEnergy(engine::LoadingBar& bar, engine::Label& countdown);
// The coins that a full refill costs now.
int energyRefillCost();
