/*
 * Shows the squad's energy with the price of a refill, and refills it for coins. The popup and its
 * dimmer go onto the screen under two tags, and closing removes both by those tags. A refill takes
 * the payment first, then resets the countdown and the energy bars, redraws, tells the screen
 * through its callback and closes.
 */
#include "hub/popups/energy_popup.h"

#include <fmt/format.h>

#include "core/bridges/helper_and.h"
#include "core/constants/node_tags.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/session/game_session.h"
#include "core/tables/table_managers.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "hub/room/room_rules.h"

namespace {
constexpr char kLayout[] = "energy_popup.ExportJson";
constexpr char kNotEnoughCurrency[] = "Not  Enough Currency"; // as the players know it, two blanks
constexpr int kFull = 100;
} // namespace

int squadEnergyPercent() {
    // The cast drops the fraction: 99.9 becomes 99, so the squad does not count as full before
    // 100.
    return static_cast<int>(GameSession::sharedInstance().getFilledEnergyPercent());
}

void showSquadEnergy(engine::LoadingBar& bar, engine::Label& countdown) {
    const int percent = squadEnergyPercent();
    bar.setPercent(percent);
    countdown.setText(energyCountdownText(MenuDataManager::sharedInstance().energyCountdown));
    // With nothing left to count down (a countdown of 0) the label would only read "0 s".
    countdown.setVisible(percent < kFull && MenuDataManager::sharedInstance().energyCountdown > 0);
}

int energyRefillCost() {
    return costByAbility(CIAPDataManager::sharedDataManager().getEnergyRefillCost(),
                         GameSession::sharedInstance().getAvgAbilityOFTeam());
}

void EnergyPopup::showOn(engine::Node& screen, std::function<void()> refilled) {
    // The tag marks an open popup, so a second call adds neither a popup nor a dimmer, and its
    // callback is dropped.
    if (screen.childByTag(node_tag::kEnergyPopup)) {
        return;
    }
    auto dimmer = std::make_shared<engine::ColorLayer>(engine::Color{0, 0, 0, 255});
    dimmer->setOpacity(kDimmerOpacity);
    screen.addChild(dimmer, kDimmerZOrder, node_tag::kEnergyDimmer);
    auto popup = engine::make<EnergyPopup>();
    popup->m_refilled = std::move(refilled);
    screen.addChild(popup, kPopupZOrder, node_tag::kEnergyPopup);
}

bool EnergyPopup::init() {
    scheduleUpdate();
    m_layout = addLayout(kLayout);
    m_panel = m_layout->child<engine::Widget>("Panel_6");
    fitToScreen(*m_panel);
    bindButton(*m_panel, "Button_19", [this] { refill(); });
    bindButton(*m_panel, "cancel_btn", [this] { close(); });
    refresh();
    setLabelText(*m_panel, "text_amount", fmt::format("^ {}", energyRefillCost()));
    MenuDataManager::addInsufficientEnergyElements(*m_panel->child<engine::ListView>("ListView_1"));
    keepTextReadable(*m_panel->child("ListView_1"));
    setLabelText(
        *m_panel, "text_header_0",
        fmt::format("is Less than {} {}", GameSession::sharedInstance().room.getplayerEnergyConsume(), "%"));
    return true;
}

void EnergyPopup::refresh() {
    showSquadEnergy(*m_panel->child<engine::LoadingBar>("team_energy"),
                    *m_panel->child<engine::Widget>("team_energy")->child<engine::Label>("timer"));
}

void EnergyPopup::refill() {
    const int cost = energyRefillCost();
    // trySpend is both the test and the payment. When it refuses, the energy and the countdown
    // stay as they were and the popup stays open.
    if (!GameEconomyInfo::sharedEconomyinfo().trySpend(Currency::Coins, cost)) {
        HelperAnd::showMessage(kNotEnoughCurrency);
        return;
    }
    // Set before refresh, which hides the countdown label at 0.
    MenuDataManager::sharedInstance().energyCountdown = 0;
    GameSession::sharedInstance().updateEnergyBars(true);
    refresh();
    // The callback is optional, and it runs while the popup is still on the screen.
    if (m_refilled) {
        m_refilled();
    }
    close();
}

void EnergyPopup::close() {
    if (auto* screen = parent()) {
        // Holds the popup until the method ends: the screen may own the last reference, and
        // removing the child would then destroy this object while its own code runs.
        const auto self = shared(this);
        screen->removeChildByTag(node_tag::kEnergyDimmer);
        screen->removeChildByTag(node_tag::kEnergyPopup);
    }
}
