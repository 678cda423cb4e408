// The squad's energy on the hub: its bar and countdown, and the refill popup.
#include "core/constants/node_tags.h"
#include "hub/popups/energy_popup.h"
#include "hub/room/game_room_layer.h"

namespace {
constexpr int kTimerZOrder = 6;
} // namespace

void GameRoomLayer::updateEnergyFiller() {
    const auto bottom = panel("bottom_center");
    const auto timer = bottom->child<engine::Label>("timer");
    timer->setZOrder(kTimerZOrder);
    showSquadEnergy(*bottom->child<engine::LoadingBar>("health_bar_filer"), *timer);
    if (auto popup = childByTag<EnergyPopup>(node_tag::kEnergyPopup)) {
        popup->refresh();
    }
}

void GameRoomLayer::addEnergyPopUp() {
    EnergyPopup::showOn(*this, [this] { updateEnergyFiller(); });
}
