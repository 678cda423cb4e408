// Stand-ins, for the tests, of the screens around the hub that the game does not have yet. Every definition
// is weak, so that the real one wins wherever it exists; each does nothing, or makes an empty screen.
#include "engine/director.h"
#include "match/lobby/loading_layer.h"
#include "multiplayer/global_layer.h"
#include "multiplayer/relay_manager.h"
#include "tutorial/tutorial_variants.h"

#define STAND_IN [[gnu::weak]]

STAND_IN std::shared_ptr<LoadingLayer> LoadingLayer::build(MenuState) {
    return engine::make<LoadingLayer>();
}
STAND_IN std::shared_ptr<engine::Scene> TutorialSwipe::scene() {
    return engine::make<engine::Scene>();
}

STAND_IN void GlobalLayer::postSavedPicture() {}
STAND_IN void RelayManager::getliveUserInfo(const std::string&) {}
