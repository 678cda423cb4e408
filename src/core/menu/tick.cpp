// The one-second tick of the countdowns, which the screens that show them follow.
#include "core/menu/countdown_screens.h"
#include "core/menu/menu_data_manager.h"
#include "core/session/game_session.h"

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
    countdown_screens::refresh();
    GameSession::sharedInstance().updateEnergyBars(false);
}
