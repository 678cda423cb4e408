// The hub's runtime, named for the tests that drive the hub's menu screens by touch, with a player who has a
// squad.
#pragma once

#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "hub/hub_fixture.h"

class MenuScreenTest : public HubFixture {
protected:
    MenuScreenTest() : HubFixture("menu") {}

    // A player with a squad who has played a few matches.
    static void preparePlayer(int coins) {
        GameSession& session = GameSession::sharedInstance();
        session.resetSelectedPlayersList();
        session.resetTeamData();
        session.squadLoaded = true;
        MenuDataManager::sharedInstance().setIsFirstLauch(1);
        UserProfile::sharedInstance().matchesPlayed = 3;
        GameEconomyInfo::sharedEconomyinfo().coins().setCurrencyValue(coins);
    }
};
