// The hub's corner buttons that open the other menu screens over it, and the rows of active match items.
#pragma once

#include <functional>
#include <memory>

#include "core/ui/cricket_layer.h"

namespace side_buttons {

// Screens that belong elsewhere and that the hub opens from its corners: each gets the opening point.
struct Openers {
    std::function<void(engine::Vec2 from)> freeCoins;
    std::function<void(engine::Vec2 from)> shop;
};

// Binds the buttons of the corner panels. An opener left empty leaves its button as it is.
void bindSideButtons(CricketLayer& hub, const engine::WidgetPtr& layout, const Openers& openers);
// Redraws the active items of "row_up" and "row_down" and the shop's badge of rewards waiting.
void displayShopItems(const engine::WidgetPtr& layout);
// Where a popup opened from the button slides in from: its parent's position plus its own.
engine::Vec2 openingPoint(const engine::Node& button);

} // namespace side_buttons
