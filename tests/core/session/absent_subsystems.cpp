// Stand-ins, for the tests, of the match and hub classes that the game does not have yet. Every
// definition is weak, so that the real one wins wherever it exists. What they keep (the role, the balls of
// the scoreboard) works; anything sent or shown goes nowhere.
#include "engine/director.h"
#include "hub/popups/unlocked_featured_layer.h"
#include "hub/room/game_room_layer.h"
#include "match/rules/board_manager.h"
#include "match/rules/game_engine.h"

#define STAND_IN [[gnu::weak]]

STAND_IN GameEngine::GameEngine() {}
STAND_IN GameEngine& GameEngine::Instance() {
    static GameEngine engine;
    return engine;
}
STAND_IN void GameEngine::purgeGameEngine() {
    Instance() = GameEngine();
}

STAND_IN BoardManager& BoardManager::Instance() {
    static BoardManager board;
    return board;
}
STAND_IN void BoardManager::purgeBoardManager() {
    Instance() = BoardManager();
}
STAND_IN void BoardManager::record(Side side, int runs, bool extra) {
    if (extra) {
        of(side).extras.push_back(runs);
    } else {
        of(side).balls.push_back(runs);
        of(side).ballsFaced += 1;
    }
}
STAND_IN int BoardManager::lastEntry(Side side, bool extra) const {
    const auto& entries = extra ? of(side).extras : of(side).balls;
    return entries.empty() ? 0 : entries.back();
}
STAND_IN int BoardManager::total(Side side) const {
    int runs = 0;
    for (const int ball : of(side).balls) {
        runs += ball > 0 ? ball : 0;
    }
    for (const int extra : of(side).extras) {
        runs += extra;
    }
    return runs;
}
STAND_IN int BoardManager::currentOver(Side side) const {
    return static_cast<int>(of(side).balls.size()) / kBallsPerOver;
}
STAND_IN int BoardManager::wickets(Side side) const {
    int out = 0;
    for (const int ball : of(side).balls) {
        out += ball < 0 ? 1 : 0;
    }
    return out;
}

STAND_IN std::shared_ptr<engine::Scene> GameRoomLayer::scene() {
    return nullptr;
}
STAND_IN void GameRoomLayer::onAddResponse(bool) {}

STAND_IN std::shared_ptr<UnLockedFeaturedLayer> UnLockedFeaturedLayer::create() {
    return std::make_shared<UnLockedFeaturedLayer>();
}
STAND_IN void UnLockedFeaturedLayer::Loading(Unlock, int) {}
