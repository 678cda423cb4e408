// The one-second tick of the countdowns, and the screens that show them.
#include "core/constants/node_tags.h"
#include "core/menu/menu_data_manager.h"
#include "core/session/game_session.h"
#include "engine/director.h"
#include "hub/room/game_room_layer.h"
#include "hub/squad/team_layer.h"

void MenuDataManager::updateBonusCoinGeneration() {
    // Before the first screen has set a state, and while the timers are held, nothing counts down.
    if (m_currentState == MenuState::StartUp || m_currentState == MenuState::TimersHeld) {
        return;
    }
    for (int* countdown :
         {&starSearchCountdown, &normalSearchCountdown, &bonusCountdown, &videoCountdown, &energyCountdown}) {
        if (*countdown > 0) {
            --*countdown;
        }
    }
    if (auto hub = engine::director::runningScene().childByTag<GameRoomLayer>(node_tag::kHub)) {
        hub->updateEnergyFiller();
        if (auto squad = hub->childByTag<TeamLayer>(node_tag::kSquad)) {
            squad->updateEnergyFillers();
            squad->scheduleNormalPlayerSearch();
            squad->scheduleStarPlayerSearch();
        }
    }
    GameSession::sharedInstance().updateEnergyBars(false);
}
