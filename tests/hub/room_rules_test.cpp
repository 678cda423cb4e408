// What the hub decides about rooms, their locks, the energy refill and the countdown texts.
#include <gtest/gtest.h>

#include "hub/room/room_rules.h"
#include "hub/startup/step_machine.h"

namespace {

// Only the score matters to the lock rule; the other fields keep their defaults.
RoomStruct roomNeeding(int runs) {
    RoomStruct room;
    room.unlockScore = runs;
    return room;
}

// Either condition is enough: the runs reach the score, or the index is no higher than the
// unlocked room. Room 2 needing 80 opens with 80 runs, stays locked with 79, and opens with 0 once
// room 2 itself is unlocked.
TEST(RoomLock, OpensByRunsOrUpToTheUnlockedRoom) {
    struct Case {
        int index, unlockScore, runs, unlockedRoom;
        bool locked;
    };
    for (const Case& c : {Case{0, 0, 0, -1, false}, Case{2, 80, 80, 0, false}, Case{2, 80, 79, 0, true},
                          Case{2, 80, 0, 2, false}, Case{3, 160, 100, 2, true}, Case{1, 30, 0, 1, false}}) {
        EXPECT_EQ(isRoomLocked(roomNeeding(c.unlockScore), c.index, c.runs, c.unlockedRoom), c.locked)
            << c.index << " needing " << c.unlockScore << " with " << c.runs;
    }
}

TEST(RoomEntryRule, RefusesWithoutSpendingAndOnlyTheCentredRoomOpens) {
    RoomEntryFacts ready{true, 2, 2, true, 500, 100, GameMode::RandomPlayer};
    EXPECT_EQ(decideRoomEntry(ready), RoomEntry::StartMatch);

    // Works on a copy, so each check differs from the ready case by its own change alone.
    auto with = [&](auto change) {
        RoomEntryFacts facts = ready;
        change(facts);
        return decideRoomEntry(facts);
    };
    EXPECT_EQ(with([](RoomEntryFacts& f) { f.network = false; }), RoomEntry::NoNetwork);
    EXPECT_EQ(with([](RoomEntryFacts& f) { f.centredPage = 1; }), RoomEntry::Nothing)
        << "a page still sliding";
    EXPECT_EQ(with([](RoomEntryFacts& f) { f.squadFit = false; }), RoomEntry::NeedEnergy);
    EXPECT_EQ(with([](RoomEntryFacts& f) { f.coins = 99; }), RoomEntry::NeedCoins);
    EXPECT_EQ(with([](RoomEntryFacts& f) { f.coins = 100; }), RoomEntry::StartMatch) << "exactly the fee";
    EXPECT_EQ(with([](RoomEntryFacts& f) { f.mode = GameMode::Friend; }), RoomEntry::InviteFriends);
    EXPECT_EQ(with([](RoomEntryFacts& f) { f.mode = GameMode::Tournament; }), RoomEntry::Nothing);
    EXPECT_EQ(with([](RoomEntryFacts& f) {
                  f.squadFit = false;
                  f.coins = 0;
              }),
              RoomEntry::NeedEnergy)
        << "energy is asked for first";
}

// The arguments are the room, the centred page, the unlocked room, the coins and the cost. With
// room 1 unlocked only room 2 is for sale, and exactly 900 coins are enough. Room 3 names the room
// before it, however many coins there are.
TEST(EarlyUnlockRule, OnlyTheNextRoomCanBeBoughtAndOnlyWhenCentred) {
    EXPECT_EQ(decideEarlyUnlock(2, 2, 1, 900, 900), EarlyUnlock::Buy);
    EXPECT_EQ(decideEarlyUnlock(2, 2, 1, 899, 900), EarlyUnlock::NeedCoins);
    EXPECT_EQ(decideEarlyUnlock(3, 3, 1, 99999, 900), EarlyUnlock::NamePreviousRoom);
    EXPECT_EQ(decideEarlyUnlock(2, 1, 1, 99999, 900), EarlyUnlock::Nothing);
    EXPECT_TRUE(opensFirstTournament(2, -1));
    EXPECT_FALSE(opensFirstTournament(1, -1));
    EXPECT_FALSE(opensFirstTournament(3, 0));
}

TEST(HubTexts, CountdownsAndCosts) {
    // 3725 seconds are 3600 + 2 x 60 + 5. Leading units that are zero are left out, and below a
    // minute the text has a space before the s.
    EXPECT_EQ(energyCountdownText(3725), "1h 2m 5s");
    EXPECT_EQ(energyCountdownText(125), "2m 5s");
    EXPECT_EQ(energyCountdownText(45), "45 s");
    EXPECT_EQ(freeCoinCountdownText(61), "1m 1s");
    const IntList costs{10, 20, 30, 40};
    // The ability is cut to a whole index, so 2.9 reads entry 2, which is 30. Values outside the
    // list take its nearest end, and an empty list costs 0.
    EXPECT_EQ(costByAbility(costs, 2.9f), 30);
    EXPECT_EQ(costByAbility(costs, 11.5f), 40) << "beyond the list: its last entry";
    EXPECT_EQ(costByAbility(costs, -1), 10);
    EXPECT_EQ(costByAbility({}, 2), 0);
    EXPECT_EQ(roomIndexOfButton(roomButtonName(7)), 7);
    EXPECT_EQ(roomButtonName(3), "3 RoomName");
    EXPECT_EQ(roomIndexOfButton("RoomName"), -1);
}

TEST(StartupRules, PictureKeysShirtsAndTexts) {
    // Separators of both kinds and two dots in a row are refused anywhere in the key, even between
    // letters, and so is an empty key.
    for (const char* bad : {"", "../x", "a/b", "a\\b", "..", "x..y"}) {
        EXPECT_FALSE(isSafePictureKey(bad)) << bad;
    }
    EXPECT_TRUE(isSafePictureKey("1000234"));
    EXPECT_TRUE(isSafePictureKey("Anna Li"));
    EXPECT_EQ(shirtPosition(0), 0);
    // With no shirt of id 1, ids from 2 up lie one position lower. For the same reason the repair
    // below turns 1 into 0, while -1 is a value of its own and is kept.
    EXPECT_EQ(shirtPosition(2), 1);
    EXPECT_EQ(shirtPosition(14), 13);
    EXPECT_EQ(repairedShirtId(1), 0);
    EXPECT_EQ(repairedShirtId(-1), -1);
    EXPECT_EQ(repairedShirtId(-5), 0);
    EXPECT_EQ(repairedShirtId(9), 9);
    EXPECT_EQ(statusText(StartupStep::LoadAllFriends), " Loading All Friends");
    EXPECT_EQ(statusText(StartupStep::Wait), "");
}

} // namespace
