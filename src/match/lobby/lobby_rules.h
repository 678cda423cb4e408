// What the lobby and the result screen decide: the stake count-up, the result's payout, the rematch's
// conditions and the small texts and tables of both. The screen shows what these say.
#pragma once

#include <optional>
#include <string>

#include "core/vocabulary/session_codes.h"

namespace lobby_rules {

// A bet of this size counts up in steps of one; any other in tenths.
inline constexpr int kFlatBet = 25;

// The two stakes counted down into the pot on the status line, one tick every 0.1 s.
class StakeCountUp {
public:
    StakeCountUp() = default;
    StakeCountUp(int bet, int pot);

    // Calls in all: 25 for a bet of 25, 10 for any other.
    int ticks() const { return m_repeats + 1; }
    // The repeats after the first call, as a timer counts them.
    int repeats() const { return m_repeats; }
    int step() const { return m_step; }
    int myAmount() const { return m_myAmount; }
    int opponentAmount() const { return m_opponentAmount; }
    int potShown() const { return m_potShown; }
    bool finished() const { return m_finished; }

    // One tick. True on the tick at which the shown pot reaches the pot; a bet that the steps do not
    // divide reaches it on the last tick.
    bool tick();

private:
    int m_pot = 0;
    int m_step = 0;
    int m_repeats = 0;
    int m_done = 0;
    int m_myAmount = 0;
    int m_opponentAmount = 0;
    int m_potShown = 0;
    bool m_finished = false;
};

// What a match result pays and marks on the result screen.
struct ResultPayout {
    bool settles = false;     // the result is one of won, lost, draw
    int coins = 0;            // earned by the player
    int gamePoints = 0;       // added to the profile's game points
    std::optional<int> score; // reported to the backend's save-date-and-time call
    bool playerWinner = false;
    bool opponentWinner = false;
    // The "reward_panel" images, and what they read.
    bool playerRewardPanel = false;
    bool opponentRewardPanel = false;
    int pointsShown = 0;
    int rewardShown = 0;
    bool playerAmountZero = false; // the player panel's "amount" reads "0"
    bool amountsShowBet = false;   // both "amount" labels show the bet
};

// reward and bet are the session's; roomGamePoints the room's GP.
ResultPayout payoutFor(MatchResult result, bool tournament, int reward, int bet, int roomGamePoints);

// Pays the payout into the coins, the profile and the backend, once.
void settleResult(const ResultPayout& payout);

enum class RematchRefusal { None, NoNetwork, EnergyShort, CoinsShort };

// The checks of a rematch press, in order: network, squad energy for the room, coins for the bet. Only when
// all pass is the room's energy spent, so that a refused rematch costs nothing.
RematchRefusal payForRematch(bool networkAvailable);

// Whether the computer is willing to play again: the roll is 1 to 99, the room's value higher means rarer.
inline bool computerWantsRematch(int roll, int roomValue) {
    return roll >= roomValue;
}
// The computer's answer comes after one of these delays, chosen by a draw modulo 5.
float computerRematchDelay(int draw);

// Coins paid for a squad member who has reached the ability, by whole levels; the top level for any above.
int abilityRewardCoins(float ability);

// The round's name in a tournament of that kind (0 four players, 1 eight); none where the label stays.
std::optional<std::string> roundName(int tournamentType, int round);

// "^%d".
std::string coinText(int amount);

} // namespace lobby_rules
