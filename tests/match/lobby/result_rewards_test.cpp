/*
 * Checks the lobby's money rules with plain numbers, without building a screen. payoutFor() turns
 * a match result into a payout that says what to pay and which marks and panels to show, and
 * settleResult() then applies it to the shared coins and game points. StakeCountUp is stepped tick
 * by tick until both stakes have moved into the pot. The last test samples the small lookup rules
 * at their borders.
 */
#include <gtest/gtest.h>

#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/session/session_tables.h"
#include "engine/clock.h"
#include "match/lobby/lobby_rules.h"

namespace {

using lobby_rules::payoutFor;

class ResultRewards : public ::testing::Test {
protected:
    // Coins, game points and the session's points live in shared objects, so each test starts by
    // putting them back to known values.
    void SetUp() override {
        session_test::useFixtureTables();
        engine::clock::freezeAt(1'700'000'000);
        coins().setCurrencyValue(1000);
        UserProfile::sharedInstance().gamePoints = 40;
        session.setCurrentSessionGP(0);
    }

    static CGameEconomyManager& coins() { return GameEconomyInfo::sharedEconomyinfo().coins(); }

    GameSession& session = GameSession::sharedInstance();
};

TEST_F(ResultRewards, EachResultPaysCoinsAndGamePointsOnce) {
    // bet 50, reward 100, room game points 7
    const struct {
        MatchResult result;
        int coins;
        int gamePoints;
    } cases[] = {
        {MatchResult::Won, 1100, 47},
        {MatchResult::Lost, 1000, 40},
        {MatchResult::Draw, 1050, 40}, // the stake comes back
        {MatchResult::None, 1000, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        // Back to the starting balance for each case; otherwise the coins won in the first would
        // be counted in the next.
        coins().setCurrencyValue(1000);
        UserProfile::sharedInstance().gamePoints = 40;
        // The arguments after the result are the tournament flag, the reward, the bet and the
        // room's game points. A win gives 1000 + 100 coins and 40 + 7 points, a draw gives 1000 +
        // 50 coins and no points.
        lobby_rules::settleResult(payoutFor(c.result, false, 100, 50, 7));
        EXPECT_EQ(coins().getCurrencyValue(), c.coins);
        EXPECT_EQ(UserProfile::sharedInstance().gamePoints, c.gamePoints);
        EXPECT_EQ(session.getCurrentSessionGP(), 0);
    }
}

TEST_F(ResultRewards, ATournamentMatchPaysNothingHere) {
    for (const MatchResult result : {MatchResult::Won, MatchResult::Lost, MatchResult::Draw}) {
        const auto payout = payoutFor(result, true, 100, 50, 7);
        lobby_rules::settleResult(payout);
        EXPECT_FALSE(payout.playerRewardPanel || payout.opponentRewardPanel);
    }
    // The balances are not reset between the three results, so one look at the end covers them
    // all.
    EXPECT_EQ(coins().getCurrencyValue(), 1000);
    EXPECT_EQ(UserProfile::sharedInstance().gamePoints, 40);
}

TEST_F(ResultRewards, TheMarksAndPanelsFollowTheResult) {
    const auto won = payoutFor(MatchResult::Won, false, 100, 50, 7);
    EXPECT_TRUE(won.playerWinner);
    EXPECT_FALSE(won.opponentWinner);
    EXPECT_TRUE(won.playerRewardPanel);
    EXPECT_EQ(won.score, 7);

    const auto lost = payoutFor(MatchResult::Lost, false, 100, 50, 7);
    EXPECT_TRUE(lost.opponentWinner && lost.opponentRewardPanel && lost.playerAmountZero);
    // A score of -1 goes with any result that is not a win; a win carries the room's points
    // instead.
    EXPECT_EQ(lost.score, -1);

    const auto draw = payoutFor(MatchResult::Draw, false, 100, 50, 7);
    EXPECT_FALSE(draw.playerWinner || draw.opponentWinner);
    EXPECT_TRUE(draw.playerRewardPanel && draw.opponentRewardPanel && draw.amountsShowBet);
    EXPECT_EQ(draw.pointsShown, 0);
    // In a draw the amount shown is the bet of 50, not the reward of 100.
    EXPECT_EQ(draw.rewardShown, 50);
    EXPECT_EQ(draw.score, -1);
}

TEST(StakeCountUp, CountsBothStakesIntoThePot) {
    // Each tick moves the same amount from both sides, so the first pot is twice one step: 25 in
    // 25 ticks is 1 a side and shows 2, 100 in 10 ticks is 10 a side and shows 20, 50 in 10 ticks
    // is 5 a side and shows 10.
    const struct {
        int bet;
        int ticks;
        int firstPot;
    } cases[] = {{25, 25, 2}, {100, 10, 20}, {50, 10, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bet);
        lobby_rules::StakeCountUp countUp(c.bet, 2 * c.bet);
        EXPECT_EQ(countUp.ticks(), c.ticks);
        int calls = 0;
        bool reached = false;
        // The limit of 100 calls ends the loop if the count-up never reports its end; the
        // comparison with the expected ticks then fails.
        while (!reached && calls < 100) {
            reached = countUp.tick();
            calls += 1;
            if (calls == 1) {
                EXPECT_EQ(countUp.potShown(), c.firstPot);
            }
        }
        EXPECT_EQ(calls, c.ticks);
        EXPECT_EQ(countUp.potShown(), 2 * c.bet);
        EXPECT_EQ(countUp.myAmount(), 0);
        EXPECT_EQ(countUp.opponentAmount(), 0);
        EXPECT_FALSE(countUp.tick()); // reached once only
    }
}

TEST(StakeCountUp, ABetTheStepsDoNotDivideEndsOnItsLastTick) {
    lobby_rules::StakeCountUp countUp(35, 70);
    // Starts at 1 to stop one tick short of the end, so the tick after the loop is the one that
    // must finish with the full 70.
    for (int i = 1; i < countUp.ticks(); ++i) {
        EXPECT_FALSE(countUp.tick());
    }
    EXPECT_TRUE(countUp.tick());
    EXPECT_EQ(countUp.potShown(), 70);
}

TEST(LobbyTables, AbilityRewardsRoundsAndComputerRematch) {
    EXPECT_EQ(lobby_rules::abilityRewardCoins(2.0f), 2500);
    // The ability is not rounded up to the next step: 1.9 stays on the lower reward, and 2.0 is
    // the first to get 2500.
    EXPECT_EQ(lobby_rules::abilityRewardCoins(1.9f), 500);
    EXPECT_EQ(lobby_rules::abilityRewardCoins(5.5f), 25000);
    // Abilities beyond the top step keep its reward.
    EXPECT_EQ(lobby_rules::abilityRewardCoins(9.0f), 25000);

    EXPECT_EQ(lobby_rules::roundName(0, 0), "Semi Final");
    // The same round number gives no name in the first kind and "Final" in the second, so callers
    // must be ready for an empty result.
    EXPECT_EQ(lobby_rules::roundName(0, 2), std::nullopt);
    EXPECT_EQ(lobby_rules::roundName(1, 0), "Quater Final");
    EXPECT_EQ(lobby_rules::roundName(1, 2), "Final");

    // A room value of 100 never lets the computer accept (the roll is at most 99); 1 always does.
    for (int roll = 1; roll <= 99; ++roll) {
        EXPECT_FALSE(lobby_rules::computerWantsRematch(roll, 100));
        // A roll equal to the room value is enough to accept: 1 against 1.
        EXPECT_TRUE(lobby_rules::computerWantsRematch(roll, 1));
    }
    EXPECT_FLOAT_EQ(lobby_rules::computerRematchDelay(3), 4.2f);
}

} // namespace
