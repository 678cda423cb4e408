/*
 * Spending and earning both become one signed change in changeBy, which clamps the balance,
 * reports it and then saves it. Accounts are found by currency in the fixed array of the one
 * shared GameEconomyInfo. trySpend is the checked way to spend, while SpendCurrency on the account
 * itself lets the balance go below zero. Changes to the bonus and spare accounts stay in memory.
 */
#include "core/profile/economy.h"

#include <limits>

#include "backend/parse_manager.h"
#include "core/constants/record_keys.h"
#include "core/save/game_data_util.h"
#include "core/tables/table_managers.h"
#include "core/util/single_instance.h"

namespace {

// Sets only the pool of the spare account; its opening balance is still 0.
constexpr int kSparePool = 100;

// Clamps instead of wrapping: a balance of 2147483647 that earns 10 arrives as 2147483657 and
// comes back as 2147483647.
int saturated(long long value) {
    if (value > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (value < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

} // namespace

void CGameEconomyManager::SpendCurrency(int amount) {
    // Widened before the minus sign, because negating the lowest int would overflow in int.
    changeBy(-static_cast<long long>(amount));
}

void CGameEconomyManager::EarnCurrency(int amount) {
    changeBy(amount);
}

// With m_balance at -30, earning 50 gives 50 and not 20. The sum is done in long long, so it
// cannot wrap before the clamp.
void CGameEconomyManager::changeBy(long long amount) {
    // An overdraft left a negative balance, which counts as none.
    m_balance = saturated(getCurrencyValue() + amount);
    switch (m_type) {
        case Currency::Coins:
            ParseManager::sharedInstance().saveDataToParse(record_key::kTotalCoins, getCurrencyValue());
            break;
        case Currency::TrophyPoints:
            ParseManager::sharedInstance().saveDataToParse(record_key::kTrophyPoints, getCurrencyValue());
            break;
        // These two leave before the save, since the balances that saveData_1 writes are coins and
        // trophy points.
        case Currency::BonusPool:
        case Currency::Spare: return;
    }
    // saveData_1 reads the balance back through the shared GameEconomyInfo, so m_balance has to be
    // set before this call.
    GameDataUtil::sharedInstance().saveData_1();
}

GameEconomyInfo& GameEconomyInfo::sharedEconomyinfo() {
    static SingleInstance<GameEconomyInfo> economy(
        [] { return std::shared_ptr<GameEconomyInfo>(new GameEconomyInfo()); });
    return economy.get();
}

GameEconomyInfo::GameEconomyInfo()
    : m_accounts{
          CGameEconomyManager(Currency::Coins,
                              CRewardDataManager::sharedDataManager().coinsFor(Reward::StartingCoins),
                              CRewardDataManager::sharedDataManager().coinsFor(Reward::StartingCoins)),
          CGameEconomyManager(Currency::BonusPool,
                              CRewardDataManager::sharedDataManager().coinsFor(Reward::HourlyBonus),
                              CRewardDataManager::sharedDataManager().coinsFor(Reward::HourlyBonus)),
          CGameEconomyManager(Currency::TrophyPoints, 0, 0),
          CGameEconomyManager(Currency::Spare, kSparePool, 0),
      } {}

CGameEconomyManager* GameEconomyInfo::getEconomyInstance(Currency type) {
    for (CGameEconomyManager& account : m_accounts) {
        if (account.m_type == type) {
            return &account;
        }
    }
    return nullptr;
}

int GameEconomyInfo::getCurrencyPool(Currency type) {
    CGameEconomyManager* account = getEconomyInstance(type);
    return account ? account->m_pool : 0;
}

int GameEconomyInfo::getCurencyInitial(Currency type) {
    CGameEconomyManager* account = getEconomyInstance(type);
    return account ? account->m_initial : 0;
}

bool GameEconomyInfo::isAvailable(Currency type, double amount) {
    CGameEconomyManager* account = getEconomyInstance(type);
    // An amount equal to the balance passes: 100 covers 100 but not 100.5. A currency without an
    // account covers nothing.
    return account && amount <= account->getCurrencyValue();
}

bool GameEconomyInfo::trySpend(Currency type, int amount) {
    if (!isAvailable(type, amount)) {
        return false;
    }
    // The lookup cannot be null here, because isAvailable has already refused a currency without
    // an account.
    getEconomyInstance(type)->SpendCurrency(amount);
    return true;
}

void GameEconomyInfo::earn(Currency type, int amount) {
    if (CGameEconomyManager* account = getEconomyInstance(type)) {
        account->EarnCurrency(amount);
    }
}
