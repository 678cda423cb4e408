// Stand-ins, for the tests, of what the hub's notices and side buttons call and the game does not have yet.
// Every definition is weak, so that the real one wins wherever it exists; the screens come up empty.
#include "hub/profile/user_profile_layer.h"
#include "hub/squad/team_layer.h"
#include "multiplayer/relay_manager.h"

#define STAND_IN [[gnu::weak]]

STAND_IN void RelayManager::DisconnectClient() {}

STAND_IN void UserProfileLayer::Loading(engine::Vec2) {}
STAND_IN bool TeamLayer::init() {
    return true;
}
STAND_IN void TeamLayer::update(float) {}
STAND_IN void TeamLayer::onBackKey() {}
