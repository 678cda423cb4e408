/*
 * Spends, refills and measures the energy of the squad. Both the check before a match and the
 * payment for it first load the room's row into the session, because the price is read from there.
 * The countdown kept in MenuDataManager is a second view of the same energy: a payment that the
 * whole squad can afford derives it from the squad's fill, and updateEnergyBars can turn it back
 * into levels for the members.
 */
#include <algorithm>

#include "core/menu/menu_data_manager.h"
#include "core/session/game_session.h"
#include "core/tables/table_managers.h"

namespace {

// A squad may play while more than this share of its energy is left, and a member is tired below it.
constexpr float kPlayableFill = 20;

int energyPeriod() {
    return CIAPDataManager::sharedDataManager().getEnergyTime();
}

} // namespace

float GameSession::getFilledEnergyPercent() const {
    float energy = 0;
    float most = 0;
    for (const TeamStruct& member : squad) {
        energy += member.energy;
        most += member.maxEnergy();
    }
    // The share is weighted by each maximum: 10 of 100 and 50 of 50 give 60 of 150, which is 40
    // percent. An empty squad counts as 0 and so can't play.
    return most > 0 ? energy * 100 / most : 0;
}

bool GameSession::consumeEnergyCheck(int roomIndex) {
    room.LoadAllData(roomIndex);
    return getFilledEnergyPercent() > kPlayableFill;
}

bool GameSession::consumeEnergyNew(int roomIndex) {
    room.LoadAllData(roomIndex);
    const auto cost = static_cast<float>(room.getplayerEnergyConsume());
    bool everyonePaid = true;
    for (TeamStruct& member : squad) {
        if (member.energy >= cost) {
            member.energy -= cost;
        } else {
            // A member who can't cover the cost is emptied while the others still pay, so a false
            // result doesn't mean that nothing was spent.
            member.energy = 0;
            everyonePaid = false;
        }
    }
    if (everyonePaid) {
        calculateEnergyTime();
    }
    return everyonePaid;
}

void GameSession::calculateEnergyTime() const {
    const auto period = static_cast<float>(std::max(0, energyPeriod()));
    const float fill = std::clamp(getFilledEnergyPercent(), 0.0f, 100.0f);
    // The time left is the unfilled part of the period: with a period of 600 and a fill of 75
    // percent, 150 remain.
    MenuDataManager::sharedInstance().energyCountdown = static_cast<int>(period - period * fill / 100);
}

void GameSession::updateEnergyBars(bool fromCountdown) {
    if (!squadLoaded) {
        return;
    }
    const int period = energyPeriod();
    if (period <= 0) {
        // Without a refill period there is nothing to wait for.
        for (TeamStruct& member : squad) {
            member.energy = member.maxEnergy();
        }
        return;
    }
    const int left = std::clamp(MenuDataManager::sharedInstance().energyCountdown, 0, period);
    const int elapsed = period - left;
    for (TeamStruct& member : squad) {
        const float most = member.maxEnergy();
        const float step = most / static_cast<float>(period);
        if (member.energy <= most) {
            member.energy = std::min(member.energy + step, most);
        }
        if (fromCountdown) {
            // This replaces the single step added above. With a period of 600 and 150 left, 450
            // have elapsed, so a maximum of 100 gives 75. A finished countdown assigns the maximum
            // itself, as the rounded steps might add up to slightly less.
            member.energy = elapsed == period ? most : std::min(step * static_cast<float>(elapsed), most);
        }
    }
}

TeamList GameSession::getTeamWithInsufficientEnergy() const {
    TeamList tired;
    for (const TeamStruct& member : squad) {
        const float most = member.maxEnergy();
        if (most <= 0 || member.energy * 100 / most < kPlayableFill) {
            tired.push_back(member);
        }
    }
    return tired;
}
