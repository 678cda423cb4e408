/*
 * Checks what the player owns and how it changes: rewards, match items, stadiums, buddies and chat
 * phrases, all kept as lists in the shared session. Most tests call the same change twice, because
 * the rules under test concern repeats: rewards add up, items are set anew and a buddy is entered
 * once. The texts that are saved or sent are built from these lists, so entries must be free of
 * the separators those texts use.
 */
#include <gtest/gtest.h>

#include "core/session/game_session.h"
#include "core/session/session_tables.h"

namespace {

// Empties the lists that the tests count. Without this, entries left by an earlier test in the
// shared session would change the sizes expected here.
class Possessions : public ::testing::Test {
protected:
    void SetUp() override {
        session_test::useFixtureTables();
        session.inventory.clear();
        session.rewardInventory.clear();
        session.lastClaimRewards.clear();
        session.bestList.clear();
        session.buddies.clear();
        session.opponentKind = OpponentKind::None;
    }
    GameSession& session = GameSession::sharedInstance();
};

TEST_F(Possessions, BestScoresPayTheTablesCountsIntoBothRewardLists) {
    TeamStruct batsman;
    batsman.name = "Opener";
    batsman.bestScore = 25; // row 0: [2,-1,3]
    session.bestList.push_back(batsman);
    // Called twice to show that rewards add up: item 0 pays 2 + 2 = 4 and item 2 pays 3 + 3 = 6.
    // The -1 of item 1 pays nothing and leaves no entry, so item 2 sits at index 1.
    session.calculateBestScoreReward();
    const auto rewards = session.calculateBestScoreReward();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].item, 0);
    EXPECT_EQ(rewards[0].count, 4);
    EXPECT_EQ(rewards[1].item, 2);
    EXPECT_EQ(rewards[1].count, 6);
    ASSERT_EQ(session.lastClaimRewards.size(), 2u);
    EXPECT_EQ(session.lastClaimRewards[0].count, 4);
    EXPECT_EQ(session.lastClaimRewards[1].count, 6);
}

TEST_F(Possessions, RewardCountsAreTakenAwayWithoutGoingBelowNothing) {
    const struct {
        int take;
        bool kept;
        int left;
    } cases[] = {{3, false, 0}, {2, false, 0}, {1, true, 1}};
    for (const auto& c : cases) {
        // Each case starts from two of item 4. Taking three or two removes the entry itself, so no
        // count of zero or below stays in the list; taking one leaves one.
        session.rewardInventory = {{4, 2}};
        session.upDateRewardInventoryData(4, c.take, false);
        EXPECT_EQ(!session.rewardInventory.empty(), c.kept) << c.take;
        if (c.kept) {
            EXPECT_EQ(session.rewardInventory[0].count, c.left);
        }
    }
    // With true the count is added to the one left by the last case: 1 + 5 = 6.
    session.upDateRewardInventoryData(4, 5, true);
    EXPECT_EQ(session.rewardInventory[0].count, 6);
}

TEST_F(Possessions, MatchItemsLastTheirSessionsAndUnknownIdsBuyNothing) {
    session.addItemToInventory(kMatchItemCategory, 2, 1, kMatchItemSlot);
    session.addItemToInventory(kMatchItemCategory, 5, 1, kMatchItemSlot);
    // An unknown id still gets an inventory entry, three in total, but is not among the two items
    // handed to the match.
    session.addItemToInventory(kMatchItemCategory, 99, 3, kMatchItemSlot);
    session.addItemToInventory(kMatchItemCategory, 2, 1, kMatchItemSlot); // again: sets, not adds
    EXPECT_EQ(session.inventory.size(), 3u);
    EXPECT_EQ(session.getGamePlayInventoryData().size(), 2u);

    // Spending brings the sessions down to 0 but keeps the entries, so both items can still be
    // read after it. Only DropUsedUp removes them, which leaves the entry of the unknown id.
    EXPECT_EQ(session.updateGamePlayInventoryData(ItemUse::SpendSession).size(), 2u);
    EXPECT_EQ(session.getItemActiveSession(2, kMatchItemSlot, kMatchItemCategory), 0);
    EXPECT_EQ(session.updateGamePlayInventoryData(ItemUse::Read).size(), 2u);
    session.updateGamePlayInventoryData(ItemUse::DropUsedUp);
    EXPECT_EQ(session.inventory.size(), 1u);
    EXPECT_EQ(session.sendShopData(), ";");
}

TEST_F(Possessions, StadiumsRotateOverThoseOwned) {
    EXPECT_EQ(session.getRandomStadiumID(), kDefaultStadiumId); // none owned

    // An index beyond the only stadium owned must wrap round to it and not read past the list.
    session.stadiumRotationIndex = 1;
    session.addItemToInventory(1, 9, 1, kStadiumSlot);
    EXPECT_EQ(session.getRandomStadiumID(), 9);
    EXPECT_EQ(session.getRandomStadiumID(), 9);

    session.addItemToInventory(1, 10, 1, kStadiumSlot);
    session.addItemToInventory(1, 11, 1, kStadiumSlot);
    // The index moves on before the pick: from 0 over 9, 10, 11 the first result is 10, and 9
    // comes only after the wrap.
    session.stadiumRotationIndex = 0;
    IntList seen;
    for (int i = 0; i < 4; ++i) {
        seen.push_back(session.getRandomStadiumID());
    }
    EXPECT_EQ(seen, (IntList{10, 11, 9, 10}));
}

TEST_F(Possessions, BuddyEntriesNeverCarryTheSavesSeparators) {
    session.addToBuddyList("id;7,x", "Ann,Lee;Jr", 2.5f);
    // The id is cleaned before it is compared, so the raw text finds the entry saved as "id 7 x",
    // and the first name stays.
    session.addToBuddyList("id;7,x", "Twice", 1);
    session.addToBuddyList("", "No Id", 1);
    ASSERT_EQ(session.buddies.size(), 2u);
    EXPECT_EQ(session.buddies[0].userId, "id 7 x");
    EXPECT_EQ(session.buddies[0].name, "Ann Lee Jr");
    EXPECT_EQ(session.buddies[1].userId, "NXCLDTPUB");

    session.updateStarPlayerDataOFBuddy("NXCLDTPUB", 4);
    EXPECT_FLOAT_EQ(session.buddies[1].star, 4);

    // The computer is no buddy: while it is the opponent, adding does nothing.
    session.opponentKind = OpponentKind::Computer;
    session.addToBuddyList("bot", "Computer", 1);
    EXPECT_EQ(session.buddies.size(), 2u);

    // Without the cleaning, the semicolon could split this phrase in two when the saved text is
    // read back.
    session.chat.customPhrases = {"well; played", "nice"};
    const std::string saved = session.getCustomChatStrFromVector();
    session.getVectorFromCharStr(saved);
    EXPECT_EQ(session.chat.customPhrases, (TextList{"well  played", "nice"}));
}

TEST_F(Possessions, TheComputerAnswersOnlyWithPairsOfAnswerAndKind) {
    session.gameMode = GameMode::RandomPlayer;
    session.chat.received.clear();
    session.setLastSendChatId(0);
    // Answers are random and a call may give none, so sixty tries make an empty list very
    // unlikely.
    for (int i = 0; i < 60; ++i) {
        session.generateRandomAIRandomChatMessage();
    }
    ASSERT_FALSE(session.chat.received.empty());
    for (const std::string& line : session.chat.received) {
        EXPECT_TRUE(line == "Well played" || line == "Shabash") << line;
    }
    session.chat.received.clear();
    // Phrases without a usable pair of answers, including ids outside the table, must stay silent.
    for (const int phrase : {2, 50, -1}) {
        session.setLastSendChatId(phrase);
        session.generateRandomAIRandomChatMessage();
    }
    EXPECT_TRUE(session.chat.received.empty());
}

} // namespace
