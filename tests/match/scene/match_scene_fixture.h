// The real match scene on a headless runtime, built step by step as team selection builds it, between two
// line-ups of plain figures.
#pragma once

#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/util/random.h"
#include "engine/clock.h"
#include "match/layers/layers_fixture.h"
#include "match/rules/game_engine.h"
#include "match/scene/game_play.h"

#include <memory>
#include <string>

namespace match_scene_test {

inline constexpr int kInningsBalls = 12;

// Eleven batsmen and four bowlers, all alike; with `mixed`, the second batsman bats left-handed and the
// second bowler bowls leg-spin.
inline LineUp lineUp(int firstId, bool mixed) {
    LineUp team;
    for (int i = 0; i < 11; ++i) {
        auto batsman = std::make_shared<BatsmanStruct>();
        batsman->name = "Batsman " + std::to_string(i);
        batsman->playerNameId = firstId + i;
        batsman->skill = 2;
        batsman->earlyFactor = 0.3f;
        batsman->lateFactor = 0.3f;
        batsman->hand = mixed && i == 1 ? "L" : "R";
        team.batsmen.push_back(batsman);
    }
    for (int i = 0; i < 4; ++i) {
        auto bowler = std::make_shared<BowlerStruct>();
        bowler->name = "Bowler " + std::to_string(i);
        bowler->playerNameId = firstId + 50 + i;
        bowler->type = mixed && i == 1 ? BowlerType::LegSpin : BowlerType::Fast;
        bowler->speed = 1.0f;
        bowler->loopHeight = 0.3f;
        bowler->spin = mixed && i == 1 ? 0.5f : 0;
        bowler->accuracy = 20;
        bowler->hand = "R";
        team.bowlers.push_back(bowler);
    }
    return team;
}

class MatchSceneTest : public layers_test::LayersTest {
protected:
    explicit MatchSceneTest(engine::Size window = {640, 960}) : LayersTest(window) {}

    // A match of kInningsBalls a side in room 3 against that kind of opponent, with the player in `role`:
    // the scene is allocated, built step by step, put on screen and initialised.
    std::shared_ptr<GamePlay> startMatch(Role role, OpponentKind opponent, PlayProfile profile,
                                         bool mixedLineUps) {
        GameSession& session = GameSession::sharedInstance();
        session.opponentKind = opponent;
        session.gameMode = GameMode::RandomPlayer;
        session.room.roomId = 3;
        session.room.totalBalls = kInningsBalls;
        session.myLineUp = lineUp(0, mixedLineUps);
        session.opponentLineUp = lineUp(100, mixedLineUps);
        UserProfile::sharedInstance().matchesPlayed = 10;
        GameEngine::Instance().setPlayProfile(profile);
        GameEngine::Instance().SetCurrentRole(role);
        // As the session's last draws before a match leave the generator.
        rng::seedWithTimeSquared();

        auto match = std::make_shared<GamePlay>();
        match->setGameEngineProperty();
        match->CreateFildLayer();
        match->CreateControlLayer();
        match->CreateIngamePopup();
        match->CreateHudLayer();
        match->CreateInningChangeLayer();
        match->addStadiumFlashAnimation();
        match->createReactionBar();
        match->addUmpireArmature();
        match->addFielderArmature(false);
        match->addBowlerArmaure(false);
        match->addBoldArmature();
        match->addNoballArmature();
        match->addScoreArmature();
        match->setBowlingBoundry();
        match->setBowlerSide(0);
        match->changeBowlerPos(0);
        match->addBatsmanArmature(false);
        auto matchScene = engine::make<engine::Scene>();
        matchScene->addChild(match);
        engine::director::replaceScene(matchScene);
        match->init();
        advance(engine::kUpdateSeconds);
        return match;
    }
};

} // namespace match_scene_test
