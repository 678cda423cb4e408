// The player's currency accounts. Every spend or earn of coins or trophy points is sent to the backend and
// saved.
#pragma once

#include <array>

#include "core/vocabulary/currency.h"

class CGameEconomyManager {
public:
    CGameEconomyManager(Currency type, int pool, int initial)
        : m_type(type), m_pool(pool), m_initial(initial), m_balance(initial) {}

    // Never below 0.
    int getCurrencyValue() const { return m_balance < 0 ? 0 : m_balance; }
    // Reports and saves nothing.
    void setCurrencyValue(int value) { m_balance = value; }
    // Does not refuse an overdraft: ask GameEconomyInfo::isAvailable first.
    void SpendCurrency(int amount);
    void EarnCurrency(int amount);

private:
    friend class GameEconomyInfo;
    void changeBy(long long amount);

    Currency m_type;
    int m_pool;
    int m_initial;
    int m_balance;
};

class GameEconomyInfo {
public:
    static GameEconomyInfo& sharedEconomyinfo();

    CGameEconomyManager& coins() { return *getEconomyInstance(Currency::Coins); }
    CGameEconomyManager& trophyPoints() { return *getEconomyInstance(Currency::TrophyPoints); }
    // Null for a number that names no currency.
    CGameEconomyManager* getEconomyInstance(Currency type);

    int getCurrencyPool(Currency type);
    int getCurencyInitial(Currency type);
    bool isAvailable(Currency type, double amount);

    // Spends the amount if the account covers it.
    bool trySpend(Currency type, int amount);
    // Does nothing for a number that names no currency.
    void earn(Currency type, int amount);

private:
    GameEconomyInfo();
    std::array<CGameEconomyManager, 4> m_accounts;
};
