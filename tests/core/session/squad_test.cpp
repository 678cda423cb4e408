/*
 * Checks the eleven-member squad over its whole life: first draw, saved selection, saved rows,
 * hiring, growth after matches and energy. Most tests fill the shared session with a uniform
 * squad, change a few members, call one method and compare. Expected figures follow from the
 * fixture tables, such as the 100-second refill period and the room costs of 30 and 250. One test
 * stands apart from the fixture class and brings its own tables with a refill period of 0.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/session/session_tables.h"
#include "core/tables/table_managers.h"
#include "engine/clock.h"
#include "engine/files.h"

namespace {

class Squad : public ::testing::Test {
protected:
    // Clears what earlier tests left in the shared session. With squadLoaded false,
    // updateEnergyBars changes nothing until a test sets the flag.
    void SetUp() override {
        session_test::useFixtureTables();
        engine::clock::freezeAt(1'700'000'000);
        UserProfile::sharedInstance().user.setflagPath(kWorldFlag);
        session.squad.clear();
        session.squadLoaded = false;
        session.bestList.clear();
        session.abilityUpIds.clear();
        session.abilityUpIdsThisMatch.clear();
    }

    // Gives all members the same ability and energy, with roles by position and name ids 55 to 65.
    // Full energy is ability * 100, so an ability of 2 with energy 150 is three quarters full. The
    // list is assigned anew, so career figures of an earlier squad do not survive a second call.
    void giveSquad(float ability, float energy) {
        session.squad.assign(kSquadSize, TeamStruct{});
        for (int i = 0; i < kSquadSize; ++i) {
            TeamStruct& m = session.squad[static_cast<std::size_t>(i)];
            m.role = roleAtPosition(i);
            m.name = "Member " + std::to_string(i);
            m.ability = ability;
            m.energy = energy;
            m.playerNameId = 55 + i;
        }
    }

    GameSession& session = GameSession::sharedInstance();
};

TEST_F(Squad, FirstLaunchGivesSevenNamedBatsmenAndFourBowlersFromTheTables) {
    // The selection is cleared first, so that filling the squad has to draw new ids instead of
    // using saved ones.
    session.resetSelectedPlayersList();
    session.fillMyPlayersData();
    ASSERT_EQ(session.squad.size(), static_cast<std::size_t>(kSquadSize));

    // A set drops duplicates, so its final size of eleven proves that no name was drawn twice.
    std::set<int> ids;
    for (int i = 0; i < kSquadSize; ++i) {
        const TeamStruct& m = session.squad[static_cast<std::size_t>(i)];
        ids.insert(m.playerNameId);
        EXPECT_GE(m.playerNameId, session_test::kFirstIndiaId);
        EXPECT_LE(m.playerNameId, session_test::kLastIndiaId);
        EXPECT_EQ(m.costume, 1);
        EXPECT_GE(m.ability, 1);
        if (i < kSquadBatsmen) {
            EXPECT_EQ(m.role, PlayerRole::Batsman) << i;
            EXPECT_EQ(m.name, "Bat " + std::to_string(m.playerNameId));
            // The default row of his hand gives his timing: row 0 for the right hand, row 2 for the left.
            EXPECT_EQ(m.tableId, m.hand == "L" ? 2 : 0);
            EXPECT_GT(m.lateFactor, 0);
        } else {
            EXPECT_EQ(m.role, PlayerRole::Bowler) << i;
            EXPECT_EQ(m.name, "Bowl " + std::to_string(m.playerNameId));
            EXPECT_GT(m.speed, 0);
            EXPECT_GT(m.accuracy, 0);
        }
    }
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(kSquadSize));

    // A named squad is kept; an unnamed member makes a new one.
    const TeamList before = session.squad;
    // This call must leave a complete squad alone, or a player would lose his team at each start.
    session.flushMyTeamData();
    EXPECT_EQ(session.squad[3].name, before[3].name);
    // One member with the placeholder name is enough to have the squad made anew.
    session.squad[4].name = "Default";
    session.flushMyTeamData();
    EXPECT_EQ(session.squad.size(), static_cast<std::size_t>(kSquadSize));
    EXPECT_TRUE(std::none_of(session.squad.begin(), session.squad.end(),
                             [](const TeamStruct& m) { return m.name.empty() || m.name == "Default"; }));
}

TEST_F(Squad, ASavedSelectionIsUsedOnlyWhenItNamesElevenPlayers) {
    // The ids run downwards, so the test also shows that the saved order is kept: the first id
    // goes to position 0. The trailing comma is part of the format and is written back.
    session.setSelectedPLayersList("70,69,68,67,66,65,64,63,62,61,60,");
    EXPECT_EQ(session.getSelectedPLayersID(), (IntList{70, 69, 68, 67, 66, 65, 64, 63, 62, 61, 60}));
    session.fillMyPlayersData();
    EXPECT_EQ(session.squad[0].playerNameId, 70);
    EXPECT_EQ(session.getSelectedPlayerListINString(), "70,69,68,67,66,65,64,63,62,61,60,");

    // Three ids cannot fill a squad, so they are dropped and eleven different ones drawn.
    session.setSelectedPLayersList("55,56,57,");
    const IntList fresh = session.getSelectedPLayersID();
    EXPECT_EQ(std::set<int>(fresh.begin(), fresh.end()).size(), static_cast<std::size_t>(kSquadSize));
    session.setSelectedPLayersList("");
    EXPECT_EQ(session.getSelectedPLayersID().size(), static_cast<std::size_t>(kSquadSize));
}

TEST_F(Squad, DrawsElevenDifferentIdsWhateverTheCountry) {
    // AUS has only three names and ../x is no country at all; both must still yield eleven
    // distinct ids.
    for (const char* flag : {"IND", "AUS", "WORLD", "", "../x"}) {
        const IntList ids = GameSession::syncPlayerSelectAccToCountry(flag);
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), static_cast<std::size_t>(kSquadSize)) << flag;
    }
}

TEST_F(Squad, SavedRowsComeBackByPositionWithTheirTableTechnique) {
    giveSquad(2.5f, 100);
    // A recruit can share a name id with a member of the other role.
    session.squad[2].playerNameId = 60;
    // Positions 2 and 9 now share name id 60. Matching rows by id would mix their careers, so the
    // runs of 222 must return only to position 2 and the 33 wickets only to position 9.
    session.squad[9].playerNameId = 60;
    session.squad[2].runs = 222;
    session.squad[9].wickets = 33;
    session.squad[9].tableId = session_test::kStarBowlerA;
    session.squad[3].tableId = 3;
    session.squad[2].fifties = 4;
    const FloatLists rows = session.teamDataInString();
    ASSERT_EQ(rows[0].size(), static_cast<std::size_t>(GameSession::kSquadRowSize));

    // Replaces the squad with plain members, so that each figure checked below can only have come
    // from the saved rows or the tables.
    giveSquad(1, 0);
    session.setTeamData(rows);
    EXPECT_EQ(session.squad[2].runs, 222);
    EXPECT_EQ(session.squad[2].fifties, 4);
    EXPECT_EQ(session.squad[9].wickets, 33);
    EXPECT_EQ(session.squad[9].runs, 0);
    EXPECT_FLOAT_EQ(session.squad[9].ability, 2.5f);
    // Star status, speed and timing follow from the table row that the saved tableId names: row 5
    // is a star with speed 0.85, and row 3 an ordinary batsman with timing 0.4.
    EXPECT_TRUE(session.squad[9].star);
    EXPECT_FLOAT_EQ(session.squad[9].speed, 0.85f); // from the star's row
    EXPECT_FALSE(session.squad[3].star);
    EXPECT_FLOAT_EQ(session.squad[3].lateFactor, 0.4f); // a default row's technique comes back too

    // Rows too short for the full record give back only the career figures.
    giveSquad(1, 0);
    FloatLists shortRows = rows;
    for (FloatList& row : shortRows) {
        // Cutting each row to 17 values makes it shorter than kSquadRowSize. The runs still
        // return, but the ability stays at the 1 just given and does not become the saved 2.5.
        row.resize(17);
    }
    session.setTeamData(shortRows);
    EXPECT_EQ(session.squad[2].runs, 222);
    EXPECT_FLOAT_EQ(session.squad[2].ability, 1);
}

// A damaged save may hold figures that no whole number can; they read as nothing rather than as undefined
// conversions.
TEST_F(Squad, SavedFiguresBeyondAWholeNumberReadAsZero) {
    giveSquad(1, 0);
    FloatLists rows = session.teamDataInString();
    for (const float huge :
         {1e29f, -1e29f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        // The rows keep their full length, so the loader takes them as complete records and meets
        // the bad value in each column.
        for (FloatList& row : rows) {
            std::fill(row.begin(), row.end(), huge);
        }
        session.setTeamData(rows);
        EXPECT_EQ(session.squad[0].runs, 0) << huge;
        EXPECT_EQ(session.squad[0].wickets, 0) << huge;
        EXPECT_EQ(session.squad[0].bestScore, 0) << huge;
    }
}

// The outgoing bowler gets career figures, a speed and a costume, to show which of them the
// recruit must not inherit.
TEST_F(Squad, HiringTakesTheRecruitsOwnFiguresAndHisRowsBall) {
    giveSquad(2, 150);
    TeamStruct& old = session.squad[8];
    old.fifties = 3;
    old.hundreds = 1;
    old.bestBowlingWickets = 4;
    old.bestBowlingRuns = 20;
    old.threeWicketMatches = 2;
    old.speed = 0.5f;
    old.costume = 9;

    TeamStruct recruit;
    recruit.role = PlayerRole::Bowler;
    recruit.name = "New Pace";
    recruit.tableId = session_test::kStarBowlerA;
    recruit.playerNameId = 61;
    recruit.ability = 4;
    recruit.energy = 400;
    recruit.speed = 0; // as a candidate read back from the save
    session.upDateTeamData(8, recruit);
    // kSquadSize is one past the last position, so the call must return without touching the list.
    session.upDateTeamData(kSquadSize, recruit); // outside the squad: nothing

    const TeamStruct& hired = session.squad[8];
    EXPECT_EQ(hired.name, "New Pace");
    EXPECT_EQ(hired.fifties, 0);
    EXPECT_EQ(hired.hundreds, 0);
    EXPECT_EQ(hired.bestBowlingWickets, 0);
    EXPECT_EQ(hired.threeWicketMatches, 0);
    // The recruit arrives with speed 0, so 0.85 can only come from row 5 of the bowler table.
    EXPECT_FLOAT_EQ(hired.speed, 0.85f);
    EXPECT_TRUE(hired.star);
    EXPECT_EQ(hired.role, PlayerRole::Bowler);
    // The costume belongs to the place in the squad and outlasts the change of player.
    EXPECT_EQ(hired.costume, 9);
}

TEST_F(Squad, MatchFiguresGrowTheRightMember) {
    // An ability of 1.95 lies just under a whole number, so the growth from one good match takes
    // the bowler past 2 and puts his id on abilityUpIds.
    giveSquad(1.95f, 100);
    // A batsman and a bowler share id 70, so an update by id alone could reach the wrong one; the
    // role has to decide.
    session.squad[1].playerNameId = 70;
    session.squad[8].playerNameId = 70;
    session.upDateTeamData(PlayerRole::Bowler, 70, MatchFigures{30, 6});
    EXPECT_EQ(session.squad[1].wickets, 0);
    EXPECT_EQ(session.squad[8].wickets, 6);
    EXPECT_EQ(session.squad[8].threeWicketMatches, 1);
    EXPECT_EQ(session.squad[8].fiveWicketMatches, 0);
    EXPECT_EQ(session.abilityUpIds, (IntList{70}));

    session.upDateTeamData(PlayerRole::Batsman, 70, MatchFigures{0, 0});
    EXPECT_TRUE(session.bestList.size() == 1); // only the bowler's best; a duck is no best
    EXPECT_EQ(session.squad[1].matches, 1);

    // A match sat out counts for the member of that role only; every third one grows him.
    session.upDateTeamData(PlayerRole::Bowler, 70, std::nullopt);
    session.upDateTeamData(PlayerRole::Bowler, 70, std::nullopt);
    EXPECT_EQ(session.squad[8].idleMatches, 2);
    EXPECT_EQ(session.squad[1].idleMatches, 0);
    const float before = session.squad[8].ability;
    const float batsman = session.squad[1].ability;
    session.upDateTeamData(PlayerRole::Bowler, 70, std::nullopt);
    EXPECT_EQ(session.squad[8].idleMatches, 0);
    // Growth is 0.1 divided by the whole part of the ability, so it slows as a player improves: at
    // 2.05 he gains 0.1 / 2 = 0.05.
    EXPECT_FLOAT_EQ(session.squad[8].ability, before + 0.1f / static_cast<float>(static_cast<int>(before)));
    EXPECT_FLOAT_EQ(session.squad[1].ability, batsman);
}

TEST_F(Squad, EnergyRefillsToItsMaximumAndNoFurther) {
    // Half a point below the maximum of 200, so that a refill step has to be cut off at the limit.
    giveSquad(2, 199.5f);
    MenuDataManager::sharedInstance().energyCountdown = 50;
    session.updateEnergyBars(false); // not loaded yet
    EXPECT_FLOAT_EQ(session.squad[0].energy, 199.5f);

    session.squadLoaded = true;
    session.updateEnergyBars(false);
    for (const TeamStruct& m : session.squad) {
        EXPECT_FLOAT_EQ(m.energy, 200);
    }
    // With true the energy is worked out from the countdown and not added to: (100 - 50) / 100 of
    // 200 is 100, even though the bar was full before.
    session.updateEnergyBars(true); // half the countdown gone: half full
    EXPECT_FLOAT_EQ(session.squad[0].energy, 100);
    MenuDataManager::sharedInstance().energyCountdown = 0;
    session.updateEnergyBars(true);
    EXPECT_FLOAT_EQ(session.squad[0].energy, 200);
}

TEST_F(Squad, EnergyDecidesWhoMayPlay) {
    session.squad.clear();
    // An empty squad has no maximum to divide by, and the answer must be 0.
    EXPECT_FLOAT_EQ(session.getFilledEnergyPercent(), 0);

    giveSquad(2, 42); // 21 %
    EXPECT_TRUE(session.consumeEnergyCheck(0));
    giveSquad(2, 40); // exactly 20 %
    // The team check needs more than 20 percent: 42 of 200 passes and 40 does not.
    EXPECT_FALSE(session.consumeEnergyCheck(0));
    EXPECT_EQ(session.getTeamWithInsufficientEnergy().size(), 0u);
    // The list of tired members uses the same limit from the other side: exactly 20 percent is not
    // listed, 39 of 200, or 19.5 percent, is.
    session.squad[5].energy = 39;
    EXPECT_EQ(session.getTeamWithInsufficientEnergy().size(), 1u);

    // Room 1 costs 250, more than anyone has.
    giveSquad(2, 100);
    session.squad[0].energy = 200;
    // An arbitrary value that would show if the failed call had reset the countdown.
    MenuDataManager::sharedInstance().energyCountdown = 77;
    EXPECT_FALSE(session.consumeEnergyNew(1));
    EXPECT_FLOAT_EQ(session.squad[1].energy, 0);
    EXPECT_EQ(MenuDataManager::sharedInstance().energyCountdown, 77);

    giveSquad(2, 100); // room 0 costs 30: everyone pays and the countdown follows the fill
    EXPECT_TRUE(session.consumeEnergyNew(0));
    EXPECT_FLOAT_EQ(session.squad[0].energy, 70);
    // 70 of 200 is 35 percent full, so 65 of the 100 seconds remain until the squad is full.
    EXPECT_EQ(MenuDataManager::sharedInstance().energyCountdown, 65);
}

// Tables of their own, whose energy refill period is 0: nothing may divide by it.
TEST(SquadWithoutARefillPeriod, EnergyStaysWithinItsBounds) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("no-refill-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "JsonData");
    std::ofstream(root / "JsonData" / "Cricket_v15_Time.json")
        << R"({"Cricket_v15_Time":[{"TIME":0,"COINS":"[1]"},{"TIME":0,"COINS":"[1]"},{"TIME":0,"COINS":"[1]"}]})";
    std::ofstream(root / "JsonData" / "Cricket_v15_Room.json")
        << R"({"Cricket_v15_Room":[{"ROOM_ID":0,"TOTAL_BALLS":12,"PLAYER_ENERGY_CONSUME":30}]})";
    engine::files::setAssetRoot(root.string());
    engine::files::setSearchPaths({"JsonData", ""});
    engine::files::setWritablePath((root / "user").string());
    // Makes sure that the zero period was really read; with the fixture's 100 the rest would pass
    // without testing the division.
    ASSERT_EQ(CIAPDataManager::sharedDataManager().getEnergyTime(), 0);

    GameSession& session = GameSession::sharedInstance();
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    session.squad.clear();
    session.squadLoaded = true;
    menu.energyCountdown = 40;
    EXPECT_TRUE(session.consumeEnergyNew(0)); // an empty squad owes nothing
    EXPECT_EQ(menu.energyCountdown, 0);
    // Has no expectation of its own: it only has to get through an empty squad and a zero period
    // at once.
    session.updateEnergyBars(true);

    session.squad.assign(kSquadSize, TeamStruct{});
    for (TeamStruct& member : session.squad) {
        member.ability = 2;
        member.energy = 50;
    }
    EXPECT_TRUE(session.consumeEnergyNew(0));
    // The cost is still taken, 50 - 30 = 20, but with no period there is no time to wait and the
    // countdown stays at 0.
    EXPECT_FLOAT_EQ(session.squad[0].energy, 20);
    EXPECT_EQ(menu.energyCountdown, 0);
    for (const bool full : {false, true}) {
        // The first pass fills the whole squad, so one member is drained again to give the second
        // pass something to refill.
        session.squad[3].energy = 20;
        session.updateEnergyBars(full);
        for (const TeamStruct& member : session.squad) {
            EXPECT_FLOAT_EQ(member.energy, 200) << full;
        }
    }
    // The engine still points at this folder afterwards; a later test that calls useFixtureTables
    // sets the paths again.
    std::filesystem::remove_all(root);
}

TEST_F(Squad, AbilityBands) {
    // An increase means reaching a new whole number. 1.95 + 0.051 is just over 2 and counts, 2.0
    // to 2.05 stays inside its band, and landing exactly on 4 counts too.
    EXPECT_TRUE(GameSession::isAbilityInCreased(1.95f, 1.95f + 0.1f / 1.95f));
    EXPECT_FALSE(GameSession::isAbilityInCreased(2.0f, 2.05f));
    EXPECT_TRUE(GameSession::isAbilityInCreased(3.99f, 4.0f));
    // Starting from 4.5, even a jump to 9 is not reported as an increase.
    EXPECT_FALSE(GameSession::isAbilityInCreased(4.5f, 9.0f));
}

} // namespace
