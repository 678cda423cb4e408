/*
 * Checks how the session draws star and ordinary recruits, and how it saves and reloads its search
 * lists. A draw depends on the squad, on the stars already offered and on the fixture's name and
 * player tables, so the fixture class resets these before each test. Saved lists are loaded back
 * and compared with the table row that each recruit's tableId points to.
 */
#include <gtest/gtest.h>

#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/session/session_tables.h"
#include "core/tables/data_manager.h"
#include "engine/clock.h"

namespace {

using session_test::kStarBatsmanA;
using session_test::kStarBatsmanB;

class Recruits : public ::testing::Test {
protected:
    // The session is one shared instance: stars hired or offered in an earlier test would
    // otherwise shrink the choice here. The tables come first, since the flag and the draws are
    // looked up in them.
    void SetUp() override {
        session_test::useFixtureTables();
        engine::clock::freezeAt(1'700'000'000);
        UserProfile::sharedInstance().user.setflagPath("AUS"); // a country of three names
        session.squad.assign(kSquadSize, TeamStruct{});
        for (int i = 0; i < kSquadSize; ++i) {
            session.squad[static_cast<std::size_t>(i)].role = roleAtPosition(i);
            session.squad[static_cast<std::size_t>(i)].ability = 1.5f;
        }
        session.offeredStarIds.clear();
        session.batsmanSearchList.clear();
    }
    GameSession& session = GameSession::sharedInstance();
};

// The tables hold two star batsmen, rows 5 and 6. The test takes them out of the draw by hiring,
// then by offering, and an empty result is the answer when none is left.
TEST_F(Recruits, NoStarIsOfferedOnceEveryStarIsHiredOrOffered) {
    session.squad[0].tableId = kStarBatsmanA;
    session.squad[1].tableId = kStarBatsmanB;
    EXPECT_FALSE(session.generateRandomStartTeam(PlayerRole::Batsman).has_value());
    EXPECT_FALSE(session.generateRandomTeam(0, PlayerRole::Batsman, 2, true).has_value());

    // Row 1 is an ordinary row, so B is no longer hired; the offer alone must now keep him out.
    session.squad[1].tableId = 1;
    session.offeredStarIds = {kStarBatsmanB};
    EXPECT_FALSE(session.generateRandomStartTeam(PlayerRole::Batsman).has_value());

    // With A hired and B free only one star is left, so the random draw has a known result.
    session.offeredStarIds.clear();
    const auto star = session.generateRandomStartTeam(PlayerRole::Batsman);
    ASSERT_TRUE(star.has_value());
    EXPECT_EQ(star->tableId, kStarBatsmanB);
    EXPECT_EQ(star->name, "Brook Tamsin");
    EXPECT_TRUE(star->star);
    // A new recruit starts with full energy, which is 100 for each point of ability.
    EXPECT_FLOAT_EQ(star->energy, star->ability * 100);
    // Row 6 writes its GOOD_TIME as 0. followed by 6 + 1, hence 0.7.
    EXPECT_FLOAT_EQ(star->lateFactor, 0.7f);

    const auto bowler = session.generateRandomStartTeam(PlayerRole::Bowler);
    ASSERT_TRUE(bowler.has_value());
    EXPECT_GT(bowler->speed, 0);
}

TEST_F(Recruits, OrdinaryRecruitsComeFromTheGradesOfAUsableCountry) {
    // Valid positions run from 0 to kSquadSize - 1; one past either end gives no recruit.
    EXPECT_FALSE(session.generateRandomTeam(kSquadSize, PlayerRole::Batsman, 0, false).has_value());
    EXPECT_FALSE(session.generateRandomTeam(-1, PlayerRole::Batsman, 0, false).has_value());
    // Three names cannot be graded, so the default country's sixteen are used: 55-59, 61-66, 68-69.
    const int lowest[] = {55, 61, 68};
    const int highest[] = {59, 66, 69};
    for (int level = 0; level < 3; ++level) {
        // The attempt number varies the pick, so twenty of them sample each grade. Ids 60, 67 and
        // 70 lie outside the bounds, and drawing one of them would fail the test.
        for (int attempt = 0; attempt < 20; ++attempt) {
            const auto recruit = session.generateRandomTeam(3, PlayerRole::Bowler, level, false, attempt);
            ASSERT_TRUE(recruit.has_value());
            EXPECT_GE(recruit->playerNameId, lowest[level]);
            EXPECT_LE(recruit->playerNameId, highest[level]);
            // The name must come from the bowler column of the name row, as the same row also
            // holds a batsman's name.
            EXPECT_EQ(recruit->name, "Bowl " + std::to_string(recruit->playerNameId));
            EXPECT_GT(recruit->speed, 0);
            EXPECT_FLOAT_EQ(recruit->energy, recruit->ability * 100);
        }
    }
    // The same position, role, level and attempt must give the same player again while the clock
    // stands still.
    const auto again = session.generateRandomTeam(3, PlayerRole::Bowler, 1, false, 5);
    EXPECT_EQ(again->playerNameId,
              session.generateRandomTeam(3, PlayerRole::Bowler, 1, false, 5)->playerNameId);
}

// The second argument picks the band: from 1.5, a 40 draws from 2 up to 3, while a 35 draws from
// 1.5 up to 2.5. Each call draws anew, so the bounds hold for separate results and not for one
// value.
TEST_F(Recruits, AbilityDrawFollowsTheBandTable) {
    const float ability = GameSession::CalculateProbabilityForAbility(1.5f, 40);
    EXPECT_GE(ability, 2);
    EXPECT_LT(ability, 3);
    EXPECT_GE(GameSession::CalculateProbabilityForAbility(1.5f, 35), 1.5f);
    EXPECT_LT(GameSession::CalculateProbabilityForAbility(1.5f, 35), 2.5f);
    EXPECT_GE(GameSession::CalculateProbabilityForAbility(4.5f, 99), 5);
}

TEST_F(Recruits, SearchListsComeBackWithTheirRowsTechniqueAndReplaceTheOldList) {
    // Three recruits, because the loader accepts a list of exactly three rows.
    for (int i = 0; i < 3; ++i) {
        TeamStruct recruit;
        recruit.role = PlayerRole::Batsman;
        recruit.playerNameId = 60 + i;
        recruit.tableId = i + 2;
        recruit.ability = 2.75f;
        recruit.energy = 275;
        recruit.hand = "L";
        recruit.image = 104;
        // Semicolons end a row and commas end a field in the saved text, so a name containing them
        // must have them turned into spaces or the row would split.
        recruit.name = i == 0 ? "Semi;colon,Name" : "Plain";
        session.batsmanSearchList.push_back(recruit);
    }
    const std::string text = session.saveBatsMan_searchData();
    session.loadTempBatsMan(text);
    session.loadTempBatsMan(text); // start-up can run twice
    // Appending instead of replacing would give six here.
    ASSERT_EQ(session.batsmanSearchList.size(), 3u);
    const TeamStruct& back = session.batsmanSearchList[1];
    EXPECT_EQ(back.playerNameId, 61);
    EXPECT_EQ(back.tableId, 3);
    // The saved text keeps only the whole part of the ability, so 2.75 returns as 2, while the
    // energy of 275 survives in full.
    EXPECT_FLOAT_EQ(back.ability, 2);
    EXPECT_FLOAT_EQ(back.energy, 275);
    EXPECT_EQ(back.hand, "L");
    EXPECT_EQ(back.image, 104);
    EXPECT_FLOAT_EQ(back.lateFactor, 0.4f); // from row 3
    EXPECT_EQ(back.cost, 300);
    EXPECT_EQ(session.batsmanSearchList[0].name, "Semi colon Name");

    // Other than three rows: ignored. A row of an id that the tables lack: skipped.
    session.loadTempBatsMan("61,0,0,0,0,0,0,0,0,2,L,1,0,0,0,104,0,3,A;");
    EXPECT_EQ(session.batsmanSearchList.size(), 3u);
    session.loadTempBatsMan(
        "61,0,0,0,0,0,0,0,0,2,L,1,0,0,0,104,0,999,A;61,0,0,0,0,0,0,0,0,2,L,1,0,0,0,104,0,3,B;"
        "61,0,0,0,0,0,0,0,0,2,L,1,0,0,0,104,0,3,C;");
    // The count of three is checked before unknown ids are dropped: three rows arrive, the one
    // with 999 goes, and B and C remain in order.
    ASSERT_EQ(session.batsmanSearchList.size(), 2u);
    EXPECT_EQ(session.batsmanSearchList[0].name, "B");

    // Bowlers come back with the pace, loop and spin of their row, which the saved text does not hold.
    session.bowlerSearchList.clear();
    // Two ordinary rows around a star row show that both kinds get their figures back from the
    // table.
    for (const int tableId : {2, session_test::kStarBowlerA, 3}) {
        TeamStruct recruit;
        recruit.role = PlayerRole::Bowler;
        recruit.playerNameId = 61;
        recruit.tableId = tableId;
        recruit.ability = 2;
        recruit.name = "Pace " + std::to_string(tableId);
        session.bowlerSearchList.push_back(recruit);
    }
    session.loadTempBowlerData(session.saveBowler_searchData());
    ASSERT_EQ(session.bowlerSearchList.size(), 3u);
    for (const TeamStruct& bowler : session.bowlerSearchList) {
        const BowlerStruct__* row = DataManager::sharedDataManager().getBowlerDataStruct(bowler.tableId);
        ASSERT_NE(row, nullptr);
        EXPECT_GT(bowler.speed, 0) << bowler.name;
        EXPECT_FLOAT_EQ(bowler.speed, row->speed) << bowler.name;
        EXPECT_FLOAT_EQ(bowler.loopHeight, row->loopHeight) << bowler.name;
        EXPECT_FLOAT_EQ(bowler.spin, row->spin) << bowler.name;
    }
}

} // namespace
