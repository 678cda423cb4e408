/*
 * Turns the decided role into the toss screen's text and picture flags, then carries the end of
 * the toss into the session and rules engine singletons. tossOutcomeFor changes nothing, while
 * handOverFromToss clears shared state.
 */
#include "match/toss/toss_outcome.h"

#include <fmt/format.h>

#include "core/menu/menu_data_manager.h"
#include "core/session/game_session.h"
#include "match/rules/game_engine.h"

std::optional<TossOutcome> tossOutcomeFor(Role role) {
    switch (role) {
        case Role::Batting: return TossOutcome{fmt::format("{} ", "You are Batting"), true, false};
        case Role::Bowling: return TossOutcome{fmt::format("{} ", "You are Bowling"), false, true};
        case Role::None: break;
    }
    return std::nullopt;
}

void handOverFromToss() {
    GameSession& session = GameSession::sharedInstance();
    GameEngine& rules = GameEngine::Instance();
    session.setEnabledGameFromToss(true);
    session.myToss = kNoToss;
    session.opponentToss = kNoToss;
    session.abilityUpIdsThisMatch.clear();
    session.bestList.clear();
    if (session.opponentKind == OpponentKind::Live) {
        // A live opponent may come back later as one of the computer's personas.
        MenuDataManager::sharedInstance().addDataToAiVector(session.opponent.name);
        rules.setPlayProfile(PlayProfile::Live);
        session.rematchState = RematchState::Possible;
    } else if (session.opponentKind == OpponentKind::Computer) {
        // Any other kind of opponent leaves the rules engine's profile as it was; the batting
        // controls below are passed on for every kind.
        rules.setPlayProfile(PlayProfile::Computer);
    }
    rules.setPlayerControls(session.getPlayerControl());
}
