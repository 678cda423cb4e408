/*
 * Checks what the role won at the toss shows on screen, and what the session and the match engine
 * hold once the toss hands over to the match. The hand-over reads the kind of opponent from the
 * shared session, sets the play profile and controls in GameEngine, and clears what was left from
 * the match before.
 */
#include <gtest/gtest.h>

#include "core/menu/menu_data_manager.h"
#include "core/session/game_session.h"
#include "match/rules/game_engine.h"
#include "match/toss/toss_outcome.h"

namespace {

TEST(Toss, TheRoleDecidesTheTextAndThePicture) {
    const auto batting = tossOutcomeFor(Role::Batting);
    ASSERT_TRUE(batting);
    EXPECT_EQ(batting->roleText, "You are Batting ");
    EXPECT_TRUE(batting->showBatsman);
    EXPECT_FALSE(batting->showBowler);

    const auto bowling = tossOutcomeFor(Role::Bowling);
    ASSERT_TRUE(bowling);
    EXPECT_EQ(bowling->roleText, "You are Bowling ");
    EXPECT_FALSE(bowling->showBatsman);
    EXPECT_TRUE(bowling->showBowler);

    // No role yet means no outcome, so callers must test the result before using it.
    EXPECT_FALSE(tossOutcomeFor(Role::None));
}

class TossHandOver : public ::testing::Test {
protected:
    // Every value starts different from what the hand-over should leave, so a step that was
    // skipped shows up as a failure.
    void SetUp() override {
        session.myToss = 40;
        session.opponentToss = 12;
        session.bestList = {TeamStruct{}};
        session.abilityUpIdsThisMatch = {3};
        session.rematchState = RematchState::NotPossible;
        session.setPlayerControl(BattingControl::Tap);
        session.setEnabledGameFromToss(false);
        session.opponent.name = "Rival Ko";
        GameEngine::Instance().setPlayProfile(PlayProfile::None);
    }

    GameSession& session = GameSession::sharedInstance();
};

TEST_F(TossHandOver, AgainstTheComputerTheRematchStateStaysAndNoPersonaIsAdded) {
    session.opponentKind = OpponentKind::Computer;
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    // The list of personas outlives a single test, so its size is compared with the size just
    // before the call.
    const auto personas = menu.personas.size();
    handOverFromToss();
    EXPECT_EQ(GameEngine::Instance().getPlayProfile(), PlayProfile::Computer);
    EXPECT_EQ(session.rematchState, RematchState::NotPossible);
    EXPECT_EQ(menu.personas.size(), personas);
    EXPECT_EQ(GameEngine::Instance().getPlayerControls(), BattingControl::Tap);
    EXPECT_EQ(session.myToss, kNoToss);
    EXPECT_EQ(session.opponentToss, kNoToss);
    EXPECT_TRUE(session.bestList.empty());
    EXPECT_TRUE(session.abilityUpIdsThisMatch.empty());
    EXPECT_TRUE(session.getEnabledGameFromToss());
}

TEST_F(TossHandOver, ALiveOpponentMakesTheMatchLiveAndARematchPossible) {
    session.opponentKind = OpponentKind::Live;
    handOverFromToss();
    EXPECT_EQ(GameEngine::Instance().getPlayProfile(), PlayProfile::Live);
    // The fixture set NotPossible, so the hand-over itself must have changed it, which it does not
    // do against the computer.
    EXPECT_EQ(session.rematchState, RematchState::Possible);
    EXPECT_TRUE(MenuDataManager::sharedInstance().isItemPresentInVector("Rival Ko"));
}

} // namespace
