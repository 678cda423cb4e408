/*
 * Works out the numbers behind the lobby and the result: the count-up of the stakes, the payout,
 * the rematch's conditions and a few lookup tables. A payout is made in two steps: payoutFor only
 * computes what a result pays and shows, and settleResult then books it into coins, profile and
 * backend. StakeCountUp keeps its own state and is driven from outside, one tick at a time.
 */
#include "match/lobby/lobby_rules.h"

#include <array>

#include "backend/parse_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"

namespace lobby_rules {

namespace {
constexpr int kFlatTicks = 25;
constexpr int kTenthTicks = 10;
constexpr std::array<float, 5> kComputerRematchDelays = {2.0f, 3.8f, 2.5f, 4.2f, 3.0f};
constexpr std::array<int, 6> kAbilityRewards = {500, 500, 2500, 5000, 10000, 25000};
} // namespace

// Both amounts start at the bet and fall by one step per tick. A bet of 25 takes 25 steps of 1; a
// bet of 100 takes 10 steps of 10. One tick is held back from the repeats because the timer's
// first call is not a repeat.
StakeCountUp::StakeCountUp(int bet, int pot) : m_pot(pot), m_myAmount(bet), m_opponentAmount(bet) {
    if (bet == kFlatBet) {
        m_step = 1;
        m_repeats = kFlatTicks - 1;
    } else {
        m_step = bet / 10;
        m_repeats = kTenthTicks - 1;
    }
}

// True comes back exactly once; later calls change nothing and return false. The caller may
// therefore hang one-time work, such as paying the bet, on the result.
bool StakeCountUp::tick() {
    if (m_finished) {
        return false;
    }
    m_done += 1;
    if (m_myAmount > 0 || m_opponentAmount > 0) {
        m_myAmount -= m_step;
        m_opponentAmount -= m_step;
    }
    m_potShown += 2 * m_step;
    // A bet of 105 has a step of 10: after ten ticks the pot shows 200 and each side still holds
    // 5, so this sets 210 and two zeros.
    if (m_potShown != m_pot && m_done >= ticks()) {
        // The steps do not divide this bet: the last tick shows the whole pot.
        m_potShown = m_pot;
        m_myAmount = 0;
        m_opponentAmount = 0;
    }
    m_finished = m_potShown == m_pot;
    return m_finished;
}

// In a tournament no coins, points or reward panels are given, only the winner marks and, for a
// loss or a draw, the score. Outside one, with a reward of 200 and a bet of 100, a win earns 200,
// a draw returns 100 and a loss earns nothing while the opponent's panel shows the 200. With None
// the defaults stay and nothing settles.
ResultPayout payoutFor(MatchResult result, bool tournament, int reward, int bet, int roomGamePoints) {
    ResultPayout payout;
    const int paid = tournament ? 0 : reward;
    switch (result) {
        case MatchResult::Won:
            payout.settles = true;
            payout.playerWinner = true;
            if (!tournament) {
                payout.coins = paid;
                payout.gamePoints = roomGamePoints;
                payout.score = roomGamePoints;
                payout.playerRewardPanel = true;
                payout.pointsShown = roomGamePoints;
                payout.rewardShown = paid;
            }
            break;
        case MatchResult::Lost:
            payout.settles = true;
            payout.opponentWinner = true;
            payout.playerAmountZero = true;
            payout.score = ParseManager::kNoWin;
            if (!tournament) {
                payout.opponentRewardPanel = true;
                payout.pointsShown = roomGamePoints;
                payout.rewardShown = paid;
            }
            break;
        case MatchResult::Draw:
            payout.settles = true;
            payout.amountsShowBet = true;
            payout.score = ParseManager::kNoWin;
            if (!tournament) {
                payout.coins = bet; // the stake comes back
                payout.playerRewardPanel = true;
                payout.opponentRewardPanel = true;
                payout.pointsShown = 0;
                payout.rewardShown = bet;
            }
            break;
        case MatchResult::None: break;
    }
    return payout;
}

// Keeps no record of having run, so each call with the same payout pays again.
void settleResult(const ResultPayout& payout) {
    if (!payout.settles) {
        return;
    }
    if (payout.coins > 0) {
        GameEconomyInfo::sharedEconomyinfo().coins().EarnCurrency(payout.coins);
    }
    GameSession& session = GameSession::sharedInstance();
    if (payout.gamePoints > 0) {
        UserProfile::sharedInstance().gamePoints += payout.gamePoints;
        session.setCurrentSessionGP(payout.gamePoints);
        ParseManager::sharedInstance().saveDateAndTime(session.getCurrentSessionGP());
        session.setCurrentSessionGP(0);
    } else if (payout.score) {
        ParseManager::sharedInstance().saveDateAndTime(*payout.score);
    }
}

// The coins are only checked here; the bet itself is spent later, when the count-up reaches the
// pot.
RematchRefusal payForRematch(bool networkAvailable) {
    if (!networkAvailable) {
        return RematchRefusal::NoNetwork;
    }
    GameSession& session = GameSession::sharedInstance();
    const int room = session.room.roomId;
    if (!session.consumeEnergyCheck(room)) {
        return RematchRefusal::EnergyShort;
    }
    if (!GameEconomyInfo::sharedEconomyinfo().isAvailable(Currency::Coins, session.bet)) {
        return RematchRefusal::CoinsShort;
    }
    session.consumeEnergyNew(room);
    return RematchRefusal::None;
}

float computerRematchDelay(int draw) {
    const int count = static_cast<int>(kComputerRematchDelays.size());
    // In C++ the remainder of a negative number is negative, so the count is added before the
    // second modulo: a draw of -1 gives index 4, a draw of 7 gives index 2.
    const int index = ((draw % count) + count) % count;
    return kComputerRematchDelays[static_cast<std::size_t>(index)];
}

int abilityRewardCoins(float ability) {
    // Fractions are dropped and both ends are clamped: 2.9 pays 2500, 7 pays 25000 and anything
    // below zero pays 500.
    const int level = ability < 0 ? 0 : static_cast<int>(ability);
    const int last = static_cast<int>(kAbilityRewards.size()) - 1;
    return kAbilityRewards[static_cast<std::size_t>(level > last ? last : level)];
}

std::optional<std::string> roundName(int tournamentType, int round) {
    static constexpr std::array<const char*, 3> kFour = {"Semi Final", "Final", nullptr};
    static constexpr std::array<const char*, 3> kEight = {"Quater Final", "Semi Final", "Final"};
    if (round < 0 || round > 2) {
        return std::nullopt;
    }
    // Round 1 is "Semi Final" for type 1 but "Final" for any other type. The shorter tournament
    // has no round 2, and its null entry comes back as no name.
    const char* name = (tournamentType == 1 ? kEight : kFour)[static_cast<std::size_t>(round)];
    return name ? std::optional<std::string>(name) : std::nullopt;
}

std::string coinText(int amount) {
    return "^" + std::to_string(amount);
}

} // namespace lobby_rules
