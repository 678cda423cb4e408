// What the tournament screen shows before the bracket: the entry card, and then the seats filling up.
#pragma once

#include <functional>

#include "engine/widget.h"

class WaitingPanel {
public:
    WaitingPanel(engine::WidgetPtr layout, int players);

    const engine::WidgetPtr& layout() const { return m_layout; }
    void showEntryCard(bool unlocked, std::function<void()> enter);
    void showJoining();
    void showEntrants(int count);
    void stepWaitingText();

private:
    engine::WidgetPtr m_layout;
    engine::NodePtr m_panel;
    std::vector<engine::NodePtr> m_seatFills;
    std::vector<engine::NodePtr> m_seatWaits;
    int m_dots = 0;
};
