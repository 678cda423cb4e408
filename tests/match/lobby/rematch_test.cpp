/*
 * Presses the lobby's rematch payment with too few coins, no network, a tired squad and finally
 * with everything in order. Each case compares the returned refusal, the squad's summed energy and
 * the coin balance. A refusal must leave both purses as they were, and an accepted press takes
 * energy alone.
 */
#include <gtest/gtest.h>

#include "core/profile/economy.h"
#include "core/session/game_session.h"
#include "core/session/session_tables.h"
#include "engine/clock.h"
#include "match/lobby/lobby_rules.h"

namespace {

using lobby_rules::RematchRefusal;

class Rematch : public ::testing::Test {
protected:
    void SetUp() override {
        session_test::useFixtureTables();
        engine::clock::freezeAt(1'700'000'000);
        // Eleven members of ability 3: 300 energy each at most; the fixture's room 0 takes 30.
        session.squad.assign(11, TeamStruct{});
        for (TeamStruct& member : session.squad) {
            member.ability = 3;
            member.energy = 200;
        }
        session.room.roomId = 0;
        session.bet = 40;
    }

    static CGameEconomyManager& coins() { return GameEconomyInfo::sharedEconomyinfo().coins(); }
    float energy() const {
        float sum = 0;
        for (const TeamStruct& member : session.squad) {
            sum += member.energy;
        }
        return sum;
    }

    GameSession& session = GameSession::sharedInstance();
};

TEST_F(Rematch, CoinsShortForTheStakeSpendNoEnergy) {
    // One coin less than the bet of 40. The energy must still be whole, so nothing may be deducted
    // before the coins are checked.
    coins().setCurrencyValue(39);
    EXPECT_EQ(lobby_rules::payForRematch(true), RematchRefusal::CoinsShort);
    EXPECT_FLOAT_EQ(energy(), 11 * 200);
    EXPECT_EQ(coins().getCurrencyValue(), 39);
}

TEST_F(Rematch, NoNetworkOrATiredSquadSpendNothing) {
    coins().setCurrencyValue(500);
    EXPECT_EQ(lobby_rules::payForRematch(false), RematchRefusal::NoNetwork);
    EXPECT_FLOAT_EQ(energy(), 11 * 200);

    for (TeamStruct& member : session.squad) {
        // Each member still has exactly the 30 that the room takes, and the press is refused all
        // the same: covering the cost is not enough.
        member.energy = 30; // 10 %
    }
    EXPECT_EQ(lobby_rules::payForRematch(true), RematchRefusal::EnergyShort);
    EXPECT_FLOAT_EQ(energy(), 11 * 30);
    EXPECT_EQ(coins().getCurrencyValue(), 500);
}

TEST_F(Rematch, AnAcceptedPressSpendsTheRoomsEnergyAndLeavesTheStakeToTheCountUp) {
    // Exactly the stake is enough. Energy falls from 2200 to 1870, while the 40 coins stay until
    // the count-up.
    coins().setCurrencyValue(40);
    EXPECT_EQ(lobby_rules::payForRematch(true), RematchRefusal::None);
    EXPECT_FLOAT_EQ(energy(), 11 * (200 - 30));
    EXPECT_EQ(coins().getCurrencyValue(), 40);
}

} // namespace
