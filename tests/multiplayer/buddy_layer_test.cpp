// The buddies popup on the baked pack: who may see buddies, which rooms can be played, and challenging.
#include "multiplayer/screens/buddy_layer.h"

#include <gtest/gtest.h>

#include "../match/layers/layers_fixture.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"

namespace {

// Drives the buddies popup through its own widgets and reads the outcome from the session it
// shares with the rest of the game. Each test first sets coins, buddies or matches played, then
// calls open(), then taps rows, rooms and Play. What Play did shows in the list of challenges to
// send, the game mode and the room id.
class BuddyLayerTest : public layers_test::LayersTest {
protected:
    // The session and the profile are singletons that outlive a test, so everything these tests
    // read or change is put back here. With room 1 as the unlocked id, rooms 0 and 1 are open and
    // room 2 stays locked.
    BuddyLayerTest() {
        auto& session = GameSession::sharedInstance();
        session.buddies.clear();
        session.removeAllChallengesToSend();
        session.setUnLockedRoomID(1);
        session.gameMode = GameMode::None;
        UserProfile::sharedInstance().matchesPlayed = 10;
        UserProfile::sharedInstance().totalRuns = 0;
    }
    void setCoins(int coins) { GameEconomyInfo::sharedEconomyinfo().coins().setCurrencyValue(coins); }
    std::shared_ptr<BuddyLayer> open() {
        auto popup = BuddyLayer::create();
        scene->addChild(popup);
        // Gives the popup time to open before anything is tapped.
        advance(2.5f);
        return popup;
    }
    static engine::Node& box(const BuddyLayer& popup, std::size_t row) {
        // items().at throws for a row past the end of the list, so a missing buddy ends the test
        // instead of reading stray memory.
        return *popup.find<engine::ListView>("listview")->items().at(row)->find("CheckBox_15");
    }
};

TEST_F(BuddyLayerTest, ANewPlayerSeesTheConditionAndLosesHisBuddies) {
    // Replaces the 10 matches set by the constructor, which is enough for the other tests to see
    // their buddies. It has to come before open().
    UserProfile::sharedInstance().matchesPlayed = 3;
    GameSession::sharedInstance().buddies = {{"u1", "Asha", 2.5f}};
    auto popup = open();
    EXPECT_TRUE(popup->find("condition_penal")->isVisible());
    EXPECT_FALSE(popup->find<engine::Widget>("selectall")->isTouchable());
    EXPECT_TRUE(GameSession::sharedInstance().buddies.empty());
}

TEST_F(BuddyLayerTest, TickedBuddiesAreChallengedInTheLastAffordableRoom) {
    setCoins(100000);
    GameSession::sharedInstance().buddies = {{"u1", "Asha", 2.5f}, {"u2", "Dev", 4}, {"u3", "Kiran", 1}};
    auto popup = open();
    EXPECT_FALSE(popup->find("condition_penal")->isVisible());
    EXPECT_TRUE(popup->find("room_2")->child("lock")->isVisible());
    EXPECT_FALSE(popup->find("room_1")->child("lock")->isVisible());
    // Each tap in one frame: the room buttons hop while the buddies are ticked.
    tapInOneFrame(box(*popup, 0));
    // Rows 0 and 2 are u1 and u3; u2 stays unticked and must not appear among the challenges.
    tapInOneFrame(box(*popup, 2));
    EXPECT_TRUE(popup->find("play")->isVisible());
    EXPECT_TRUE(runtime->saveFrame(testing::TempDir() + "buddies.png"));
    // No room has been touched, so the room id 1 checked below is the popup's own choice: both
    // open rooms are affordable and the later one wins.
    tapInOneFrame(*popup->find("play"));
    const auto& session = GameSession::sharedInstance();
    EXPECT_EQ(session.challenges.toSend, (std::vector<std::string>{"u1", "u3"}));
    EXPECT_EQ(session.gameMode, GameMode::Friend);
    EXPECT_EQ(session.room.roomId, 1);
}

TEST_F(BuddyLayerTest, PlayDoesNothingWhenTheLastUnlockedRoomIsUnaffordable) {
    setCoins(30); // covers room 0 only; room 1 is unlocked and dearer
    GameSession::sharedInstance().buddies = {{"u1", "Asha", 2.5f}};
    auto popup = open();
    EXPECT_TRUE(popup->find("room_1")->child("gray")->isVisible());
    EXPECT_FALSE(popup->find<engine::Widget>("room_1")->isTouchable());
    tapInOneFrame(box(*popup, 0));
    // A buddy is ticked, so the price of the chosen room is the only thing that holds Play back.
    tapInOneFrame(*popup->find("play"));
    EXPECT_TRUE(GameSession::sharedInstance().challenges.toSend.empty());
    EXPECT_NE(GameSession::sharedInstance().gameMode, GameMode::Friend);
    // Touching the affordable room makes Play go.
    tapInOneFrame(*popup->find("room_0"));
    // The tick made before the refused Play still stands, so choosing room 0 is enough and u1 is
    // challenged.
    tapInOneFrame(*popup->find("play"));
    EXPECT_EQ(GameSession::sharedInstance().challenges.toSend, (std::vector<std::string>{"u1"}));
}

} // namespace
