/*
 * Checks the currency accounts: their starting amounts, spending and earning, and when a change
 * reaches the save file. GameEconomyInfo hands out the account for each currency, and the tests
 * watch both its value and the small save in the user folder. That folder is new for each test, so
 * a missing file means that nothing has been saved yet.
 */
#include <gtest/gtest.h>

#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/save/save_keys.h"
#include "core_fixture.h"

namespace {

using core_test::CoreTest;

TEST_F(CoreTest, AccountsStartFromTheRewardTable) {
    GameEconomyInfo& economy = GameEconomyInfo::sharedEconomyinfo();
    EXPECT_EQ(economy.coins().getCurrencyValue(), 500);
    EXPECT_EQ(economy.getCurencyInitial(Currency::Coins), 500);
    EXPECT_EQ(economy.getCurrencyPool(Currency::BonusPool), 100);
    EXPECT_EQ(economy.getCurrencyPool(Currency::Spare), 100);
    EXPECT_EQ(economy.getEconomyInstance(Currency::Spare)->getCurrencyValue(), 0);
    // The value 1 belongs to no account: the lookup gives null and the pool reads 0.
    EXPECT_EQ(economy.getEconomyInstance(static_cast<Currency>(1)), nullptr);
    EXPECT_EQ(economy.getCurrencyPool(static_cast<Currency>(1)), 0);
}

TEST_F(CoreTest, AnOverdraftReadsAsNothingAndEveryChangeIsSaved) {
    GameEconomyInfo& economy = GameEconomyInfo::sharedEconomyinfo();
    CGameEconomyManager& coins = economy.coins();
    // Setting the value directly writes no save; only the spending below creates the file.
    coins.setCurrencyValue(50);
    EXPECT_FALSE(userFileExists(save_file::kSmall));
    // 50 - 80 would be -30, but the account stops at 0 and carries no debt: earning 10 afterwards
    // gives 10, not -20.
    coins.SpendCurrency(80);
    EXPECT_EQ(coins.getCurrencyValue(), 0);
    EXPECT_EQ(savedText(save_file::kSmall, save_key::kCoins), "0");
    coins.EarnCurrency(10);
    EXPECT_EQ(coins.getCurrencyValue(), 10);
    EXPECT_EQ(savedText(save_file::kSmall, save_key::kCoins), "10");
    economy.trophyPoints().EarnCurrency(4);
    EXPECT_EQ(savedText(save_file::kSmall, save_key::kTrophyPoints), "4");

    // With the file removed, its return shows which account saves: earning on the spare one does
    // not bring it back, earning coins does.
    std::filesystem::remove(userFile(save_file::kSmall));
    economy.getEconomyInstance(Currency::Spare)->EarnCurrency(3);
    EXPECT_FALSE(userFileExists(save_file::kSmall));
    coins.EarnCurrency(0); // still saved
    EXPECT_TRUE(userFileExists(save_file::kSmall));
}

TEST_F(CoreTest, AvailabilityAndSpending) {
    GameEconomyInfo& economy = GameEconomyInfo::sharedEconomyinfo();
    economy.coins().setCurrencyValue(100);
    EXPECT_TRUE(economy.isAvailable(Currency::Coins, 100));
    EXPECT_FALSE(economy.isAvailable(Currency::Coins, 100.5));
    EXPECT_FALSE(economy.isAvailable(static_cast<Currency>(1), 0));
    // Refused as a whole and the 100 stay untouched, whereas SpendCurrency() would have taken the
    // account to 0.
    EXPECT_FALSE(economy.trySpend(Currency::Coins, 101));
    EXPECT_EQ(economy.coins().getCurrencyValue(), 100);
    EXPECT_TRUE(economy.trySpend(Currency::Coins, 60));
    EXPECT_EQ(economy.coins().getCurrencyValue(), 40);
    MenuDataManager::sharedInstance().getCoinReward(0);
    // Reward 0 adds 10000 to the 40 left; reward 5 below adds nothing.
    EXPECT_EQ(economy.coins().getCurrencyValue(), 10040);
    MenuDataManager::sharedInstance().getCoinReward(5);
    EXPECT_EQ(economy.coins().getCurrencyValue(), 10040);
}

} // namespace
