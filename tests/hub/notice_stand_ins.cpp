// Stand-ins, for the tests, of what the hub's notices and side buttons call and the game does not have yet.
// Every definition is weak, so that the real one wins wherever it exists; the screens come up empty.
#include "hub/squad/team_layer.h"

#define STAND_IN [[gnu::weak]]

STAND_IN bool TeamLayer::init() {
    return true;
}
STAND_IN void TeamLayer::update(float) {}
STAND_IN void TeamLayer::onBackKey() {}
