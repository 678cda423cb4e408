// The countdowns after time away, the daily reward, and the computer's personas.
#include <gtest/gtest.h>

#include <set>

#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "core/tables/table_managers.h"
#include "core/util/text.h"
#include "core_fixture.h"

namespace {

using core_test::CoreTest;

// Seconds left on each countdown, in the order that the rows of the tests use. The default
// comparison lets one check cover all five.
struct Countdowns {
    int bonus, video, energy, normal, star;
    bool operator==(const Countdowns&) const = default;
};

// Sets the countdowns, lets the given seconds pass and returns them as corrected. The saved time
// is stamped before the clock moves, so the time away is exactly the seconds given; a negative
// number stands for a clock set back. Without timersReady the correction would change nothing.
Countdowns awayFor(const Countdowns& before, double seconds) {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    menu.timersReady = true;
    menu.setsavedTime(MenuDataManager::getCurrentTimeTicks());
    menu.bonusCountdown = before.bonus;
    menu.videoCountdown = before.video;
    menu.energyCountdown = before.energy;
    menu.normalSearchCountdown = before.normal;
    menu.starSearchCountdown = before.star;
    engine::clock::advance(seconds);
    menu.setFreeCoinsTimeronRestart();
    return {menu.bonusCountdown, menu.videoCountdown, menu.energyCountdown, menu.normalSearchCountdown,
            menu.starSearchCountdown};
}

TEST_F(CoreTest, CountdownsAreCorrectedByTheTimeAway) {
    const CIAPDataManager& times = CIAPDataManager::sharedDataManager();
    const int normal = times.getNormalPLayerSearchTime();
    const int star = times.getStarPLayerSearchTime();
    const int energy = times.getEnergyTime();
    // The rows below are built from these table values. The limits keep results such as normal -
    // 10 above zero and make an energy of 1000 less than a full period.
    ASSERT_GT(normal, 20);
    ASSERT_GT(star, 20);
    ASSERT_GT(energy, 1000);
    struct Case {
        Countdowns before;
        double away;
        Countdowns after;
    };
    // Bonus and energy stop at 0, while video runs on below it. After 1500 s away, a bonus of 1200
    // becomes 0 and a video countdown of 0 becomes -1500. After 900 s, 1200 leaves 300, 100
    // becomes -800, and an energy of 900 reaches exactly 0. With no time away, each value stays as
    // it was.
    for (const Case& c : std::initializer_list<Case>{
             {{1200, 0, 0, 0, 0}, 1500, {0, -1500, 0, 0, 0}},
             {{1200, 100, 900, 0, 0}, 900, {300, -800, 0, 0, 0}},
             {{1200, 100, 900, normal, star}, 10, {1190, 90, 890, normal - 10, 0}},
             {{3600, 600, 1000, normal - 5, star - 5}, 0, {3600, 600, 1000, normal - 5, star - 5}},
             {{50, 100, 500, 10, 10}, 20, {30, 80, 480, 0, 0}},
             {{50, 100, 500, 5, 5}, energy + 1.0, {0, static_cast<int>(100 - energy - 1), 0, 0, 0}},
         }) {
        EXPECT_EQ(awayFor(c.before, c.away), c.after) << "away " << c.away;
    }
}

TEST_F(CoreTest, AClockSetBackClearsTheBonusAndEnergyAndGrantsTheDailyReward) {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    // Taking off -3600 s would lengthen the bonus from 1200 to 4800 s. The correction puts it at 0
    // instead, so a clock set back cannot lock the player out for longer.
    Countdowns after = awayFor({1200, 0, 900, 0, 0}, -3600);
    EXPECT_EQ(after.bonus, 0);
    EXPECT_EQ(after.energy, 0);
    // A daily time 10 s in the future is treated the same way: the reward is granted at once.
    menu.setDailysavedTime(MenuDataManager::getCurrentTimeTicks() + 10);
    EXPECT_TRUE(menu.updateDailyRewardTime());
}

TEST_F(CoreTest, CountdownsWaitUntilTheTimersAreReady) {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    // timersReady is left as the fixture gives it. If the correction ran, the 500 s would leave
    // 500 here, so an unchanged 1000 shows that it did not.
    menu.bonusCountdown = 1000;
    engine::clock::advance(500);
    menu.setFreeCoinsTimeronRestart();
    EXPECT_EQ(menu.bonusCountdown, 1000);
}

TEST_F(CoreTest, TheDailyRewardComesOncePerDay) {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    menu.setDailysavedTime(MenuDataManager::getCurrentTimeTicks());
    // One second short of a day gives no reward, and the next second, which makes 86400, does. The
    // refusal must leave the day count at 0.
    engine::clock::advance(86399);
    EXPECT_FALSE(menu.updateDailyRewardTime());
    EXPECT_FALSE(menu.getCheckForReward());
    EXPECT_EQ(menu.getDayCount(), 0);
    engine::clock::advance(1);
    EXPECT_TRUE(menu.updateDailyRewardTime());
    EXPECT_EQ(menu.getDayCount(), 1);
    // The grant moves the daily time to now, which is why asking again straight away is refused.
    EXPECT_EQ(menu.getDailysavedTime(), MenuDataManager::getCurrentTimeTicks());
    EXPECT_FALSE(menu.updateDailyRewardTime());
}

TEST_F(CoreTest, CollectingRestartsACountdownThatHasRunOut) {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    // One second left is enough to refuse. At 0 or below, collecting starts a full period.
    menu.bonusCountdown = 1;
    EXPECT_FALSE(menu.collectBonusCoins());
    menu.bonusCountdown = 0;
    EXPECT_TRUE(menu.collectBonusCoins());
    EXPECT_EQ(menu.bonusCountdown, MenuDataManager::kBonusPeriod);
    // The time that a countdown has run past zero is not carried over: -150 goes to the whole
    // video period, not to 150 s less.
    menu.videoCountdown = -150;
    EXPECT_TRUE(menu.collectVideoCoins());
    EXPECT_EQ(menu.videoCountdown, MenuDataManager::kVideoPeriod);
    menu.energyCountdown = 0;
    EXPECT_TRUE(menu.CollectEnergy());
    EXPECT_EQ(menu.energyCountdown, CIAPDataManager::sharedDataManager().getEnergyTime());
}

TEST_F(CoreTest, TheTutorialOpponentsShirtDiffersFromThePreviousOne) {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    std::set<int> seen;
    // The previous shirt is set to 5 again in each round, so 5 must never come up. Shirt 1 is not
    // handed out either, which leaves 0, 2 to 4 and 6 to 13. The clock moves on between rounds so
    // that a choice that depends on the time can vary.
    for (int second = 0; second < 200; ++second) {
        menu.setpreviousColorChanged(5);
        menu.getRandomtshirtID();
        int shirt = menu.getTuteOppTshirtID();
        EXPECT_NE(shirt, 5);
        EXPECT_NE(shirt, 1);
        EXPECT_TRUE(shirt == 0 || (shirt >= 2 && shirt <= 13)) << shirt;
        seen.insert(shirt);
        engine::clock::advance(1);
    }
    // Twelve shirts are possible; asking for more than five of them over 200 rounds catches a
    // choice that hardly varies.
    EXPECT_GT(seen.size(), 5u);
}

TEST_F(CoreTest, PersonasRotateAndAShortListStillServes) {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    menu.loadAIImagesDataFromPlist();
    const auto& table = DataManager::sharedDataManager().getAIDataMgrVector();
    // The test reads table[12] below, so a shorter table has to stop it here.
    ASSERT_GT(table.size(), 12u);

    // With 2 matches played, the persona comes from entries 1 to 9, whatever the time.
    UserProfile::sharedInstance().matchesPlayed = 2;
    for (int i = 0; i < 30; ++i, engine::clock::advance(1)) {
        menu.getRandomAINameandImage();
        EXPECT_GE(menu.personaIndex, 1);
        EXPECT_LE(menu.personaIndex, 9);
    }
    // With 20 matches played the personas go in order: from 11 the next is 12, and from size - 2
    // the order starts again at 0.
    UserProfile::sharedInstance().matchesPlayed = 20;
    menu.personaIndex = 11;
    EXPECT_EQ(menu.getRandomAINameandImage().name, table[12].name);
    menu.personaIndex = static_cast<int>(table.size()) - 2;
    EXPECT_EQ(menu.getRandomAINameandImage().name, table[0].name);

    // Five personas are fewer than the range of 1 to 9 used for a new player. The index must still
    // stay below 5 and the persona must have a name.
    menu.personas.resize(5);
    for (int i = 0; i < 20; ++i, engine::clock::advance(1)) {
        // An index of -1 stands before the first entry, so each round also checks that the choice
        // does not depend on a valid earlier index.
        menu.personaIndex = -1;
        AIStruct persona = menu.getRandomAINameandImage();
        EXPECT_LT(menu.personaIndex, 5);
        EXPECT_FALSE(persona.name.empty());
    }
}

TEST_F(CoreTest, ALiveOpponentJoinsThePersonasOnce) {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    menu.loadAIImagesDataFromPlist();
    GameSession& session = GameSession::sharedInstance();
    session.opponent.setflagPath("NZ");
    session.opponent.setTShirtID(7);
    // The count and the first name are taken before the opponent joins, to show that the list
    // keeps its length: the new persona goes to the back and the one at the front drops out.
    std::size_t count = menu.personas.size();
    std::string oldest = menu.personas.front().name;

    // In a match against a friend the opponent is not added; in a match against a random player
    // the same call adds him.
    session.gameMode = GameMode::Friend;
    menu.addDataToAiVector("Rival; One,");
    EXPECT_FALSE(menu.isItemPresentInVector("Rival; One,"));

    session.gameMode = GameMode::RandomPlayer;
    menu.addDataToAiVector("Rival; One,");
    // The second call has the same name and must not add it again.
    menu.addDataToAiVector("Rival; One,");
    ASSERT_EQ(menu.personas.size(), count);
    EXPECT_FALSE(menu.isItemPresentInVector(oldest));
    EXPECT_EQ(menu.personas.back().imageId, 3);
    EXPECT_EQ(menu.personas.back().country, "NZ");

    // Separators in a name do not shift the fields of the saved list.
    std::vector<std::string> entries = UtilHelper::tokenizeStr(menu.saveAIIMagesDataToPlist(), ";");
    ASSERT_EQ(entries.size(), count);
    for (const std::string& entry : entries) {
        // The name holds both separators of the saved list. Written as it is, it would make more
        // entries than there are personas, or more than four fields in one entry.
        EXPECT_EQ(UtilHelper::splitAll(entry, ",").size(), 4u) << entry;
    }
}

TEST_F(CoreTest, BuddiesSurviveTheirTextForm) {
    GameSession& session = GameSession::sharedInstance();
    session.buddies = {{"u1", "Plain", 2.5f}, {"u;2", "Semi;colon, comma", 3}};
    std::string text = MenuDataManager::getBuddyDataString();
    session.buddies.clear();
    // Two damaged entries follow the good ones: one has no separator between fields and the other
    // has too few fields. Both are skipped, and the two buddies before them are kept.
    MenuDataManager::convertfromStringToBuddyVector(text + "broken entry;a,b;");
    ASSERT_EQ(session.buddies.size(), 2u);
    EXPECT_EQ(session.buddies[0].userId, "u1");
    EXPECT_EQ(session.buddies[0].name, "Plain");
    EXPECT_FLOAT_EQ(session.buddies[0].star, 2.5f);
    // The second buddy has separators in the id and the name. A star of 3 shows that they did not
    // shift the fields; the exact text of the two is not checked.
    EXPECT_FLOAT_EQ(session.buddies[1].star, 3);
}

// Codes 0 and 1 give bundled pictures, and 12 gives a file in the folder of downloads. A code that
// is not a plain number gets the default picture and does not end up in the path. For
// checkFBImgPath, 19 is still a downloaded picture, while 20 and the bundled 1 are not.
TEST_F(CoreTest, PictureCodesNameBundledOrDownloadedPictures) {
    EXPECT_EQ(MenuDataManager::getAIImagePath("0"), "avatar_01.png");
    EXPECT_EQ(MenuDataManager::getAIImagePath("1"), "avatar_02.png");
    EXPECT_EQ(MenuDataManager::getAIImagePath("12"), "fbpics/12.jpg");
    EXPECT_EQ(MenuDataManager::getAIImagePath("../../x"), "fb_default_big.jpg");
    EXPECT_TRUE(MenuDataManager::checkFBImgPath("19"));
    EXPECT_FALSE(MenuDataManager::checkFBImgPath("20"));
    EXPECT_FALSE(MenuDataManager::checkFBImgPath("1"));
}

TEST_F(CoreTest, EveryPersonaOfThePackHasAPictureOfItsOwn) {
    engine::files::setSearchPaths({"JsonData", "ToolData", ""});
    std::set<std::string> pictures;
    for (const AIStruct& persona : DataManager::sharedDataManager().getAIDataMgrVector()) {
        const std::string path = MenuDataManager::getAIImagePath(std::to_string(persona.imageId));
        // The default picture exists as well, so without this check a persona with no picture
        // could go unnoticed.
        EXPECT_NE(path, "fb_default_big.jpg") << persona.name;
        EXPECT_TRUE(engine::files::exists(path)) << persona.name << ": " << path;
        pictures.insert(path);
    }
    // Personas may share a picture, as long as the whole table uses at least ten different ones.
    EXPECT_GE(pictures.size(), 10u);
}

} // namespace
