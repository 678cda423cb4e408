// The shipped tables against the rules that the game's code relies on, and the loading of broken ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/constants/asset_names.h"
#include "core/constants/countries.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "core/tables/room_data.h"
#include "core/tables/table_managers.h"
#include "core/tables/table_rules.h"
#include "core_fixture.h"

namespace {

using core_test::CoreTest;

TEST_F(CoreTest, ShippedTablesKeepEveryRule) {
    TableProblems problems = allTableProblems();
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
    // The rule check returns its findings, while loading reports to the engine's own list, so both
    // have to be empty.
    EXPECT_TRUE(engine::takeProblems().empty());

    const DataManager& tables = DataManager::sharedDataManager();
    EXPECT_EQ(tables.getflagDataMgrVector().size(), kCountryCodes.size());
    for (const char* code : kCountryCodes) {
        PlayerIdRange range = tables.getPlayerIdRange(code);
        // Both ends belong to the range, hence the + 1: ids 55 to 78 would be 24 players, just
        // enough.
        EXPECT_GE(range.last - range.first + 1, 24) << code;
    }
    EXPECT_GE(CRoomDataManager::sharedDataManager().getRoomDataMgrVector().size(), 4u);
    EXPECT_GT(CIAPDataManager::sharedDataManager().getEnergyTime(), 0);
}

TEST_F(CoreTest, ShippedTablesNameOnlyPicturesThePackHas) {
    const DataManager& tables = DataManager::sharedDataManager();
    // One set collects the ids of three tables, so a picture shared by several rows is looked up
    // once.
    std::set<int> portraits = {101, 102, 103, 104, 105, 106}; // the first squad's faces
    std::set<int> shirts = {1};                               // the first squad's shirt
    for (const PlayerNameStruct& row : tables.getPlayerNameMgrVector()) {
        portraits.insert(row.imageId);
    }
    for (const BatsManStruct__& row : tables.getBatsManDataMgrVector()) {
        portraits.insert(row.id);
        shirts.insert(row.costumeId);
    }
    for (const BowlerStruct__& row : tables.getBowlerDataMgrVector()) {
        portraits.insert(row.id);
        shirts.insert(row.costumeId);
    }
    // Six ids are in the set from the start. A greater size proves that the tables added some;
    // with empty tables the loop below would pass without having checked a single row.
    ASSERT_GT(portraits.size(), 6u);
    for (const int id : portraits) {
        // The set no longer tells which table an id came from, so each id needs both portraits,
        // even where just one role uses it.
        EXPECT_TRUE(engine::files::exists(image_file::batsmanPortrait(id))) << id;
        EXPECT_TRUE(engine::files::exists(image_file::bowlerPortrait(id))) << id;
    }
    for (const int id : shirts) {
        EXPECT_TRUE(engine::files::exists(image_file::shirt(id))) << id;
    }
}

TEST_F(CoreTest, ShippedPlayersAnswerTheLookUps) {
    const DataManager& tables = DataManager::sharedDataManager();
    // Every hand, kind and ability that a squad can have finds a default row that suits it.
    for (const char* hand : {"R", "L"}) {
        for (float ability : {1.0f, 1.5f, 2.0f, 2.7f, 3.0f, 4.2f, 5.0f}) {
            int batsman = tables.getRandomDefaultID_Batsman_Bowler(PlayerRole::Batsman, hand, ability);
            const BatsManStruct__* row = tables.getDefaultBatsManDataStruct(batsman);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->hand, hand);
            // The draw is random, so the test checks limits and not a certain id. For a batsman
            // there is just the upper one: his row may be weaker than asked, never stronger.
            EXPECT_LE(row->skill, ability);
            for (BowlerType type :
                 {BowlerType::Fast, BowlerType::Medium, BowlerType::LegSpin, BowlerType::OffBreak}) {
                int id = tables.getRandomDefaultID_Batsman_Bowler(PlayerRole::Bowler, hand, ability, type);
                const BowlerStruct__* bowler = tables.getDefaultBowlerDataStruct(id);
                ASSERT_NE(bowler, nullptr);
                EXPECT_EQ(bowler->type, type);
                EXPECT_LE(bowler->skill, ability);
                // Together with the line above this keeps a bowler within one step below the
                // ability asked for, ends included: 2.7 allows 1.7 to 2.7, so a skill of 2 suits,
                // and 3.0 allows 2 as well as 3.
                EXPECT_GE(bowler->skill + 1, ability);
            }
        }
    }
    // No row has the hand "X", so the draw falls back to the default id instead of failing.
    EXPECT_EQ(tables.getRandomDefaultID_Batsman_Bowler(PlayerRole::Batsman, "X", 3), kDefaultPlayerId);

    const PlayerNameStruct& first = tables.getPlayerNameMgrVector().front();
    EXPECT_EQ(first.id, 55);
    EXPECT_EQ(tables.getTablePlayerName(55, PlayerRole::Bowler), first.bowlerName);
    EXPECT_EQ(tables.getTablePlayerName(55, PlayerRole::Batsman), first.batsmanName);
    // Ids 17 and 54 both lie below the first row's id, 55, but they are answered differently: 17
    // with the name "Default", 54 with an empty one.
    EXPECT_EQ(tables.getTablePlayerName(17, PlayerRole::Batsman), "Default");
    EXPECT_EQ(tables.getTablePlayerName(54, PlayerRole::Batsman), "");
    EXPECT_EQ(tables.getImageId(55, PlayerRole::Batsman), first.imageId);
    // A look-up that finds nothing still answers with a value: picture 1 for an id, and a range
    // starting at -1 for a country code. Callers have to test for that -1 before they use the
    // range.
    EXPECT_EQ(tables.getImageId(9999, PlayerRole::Bowler), 1);
    EXPECT_EQ(tables.getPlayerIdRange("XYZ").first, -1);
    EXPECT_GE(tables.getStarBatsMan().size(), 10u);
    EXPECT_GE(tables.getStarBowlers().size(), 7u);
    int drawn = tables.getRandomPlayerID();
    EXPECT_GT(drawn, 55); // row 0 is never drawn
    EXPECT_NE(tables.getPlayerDataStruct(drawn), nullptr);
}

// A squad member's own name wins, but only for his own role: the two tables number their rows alike.
TEST_F(CoreTest, ASquadMembersNameStandsForHisTableRow) {
    TeamStruct bowler;
    bowler.role = PlayerRole::Bowler;
    bowler.tableId = 1;
    bowler.name = "Zed Quorn";
    // The squad is set in the session alone; the tables are not touched, which the last check of
    // this test depends on.
    GameSession::sharedInstance().squad = {bowler};
    const DataManager& tables = DataManager::sharedDataManager();
    EXPECT_EQ(GameSession::sharedInstance().getPlayerName(1, PlayerRole::Bowler), "Zed Quorn");
    EXPECT_EQ(GameSession::sharedInstance().getPlayerName(1, PlayerRole::Batsman), "Default");
    // The table's own look-up does not consult the squad. Code that wants the squad member's name
    // has to ask the session.
    EXPECT_EQ(tables.getTablePlayerName(1, PlayerRole::Bowler), "Default");
}

TEST_F(CoreTest, RoomAndTournamentRowsAreCopiedWhole) {
    const auto& rooms = CRoomDataManager::sharedDataManager().getRoomDataMgrVector();
    ASSERT_GE(rooms.size(), 3u);
    RoomData room;
    ASSERT_TRUE(room.LoadAllData(0));
    // Loads a second row into the same object, so that a field which is not overwritten can show
    // up as a leftover of row 0 in the comparisons below.
    ASSERT_TRUE(room.LoadAllData(2));
    EXPECT_EQ(room.roomId, 2);
    EXPECT_EQ(room.entryFees, rooms[2].entryFees);
    EXPECT_EQ(room.unlockScore, rooms[2].unlockScore);
    EXPECT_EQ(room.getbowlerLegSpinType(), rooms[2].legSpinType);
    // The size is one past the last index. The load is refused and the object keeps what it had,
    // so its id is still 2 afterwards.
    EXPECT_FALSE(room.LoadAllData(static_cast<int>(rooms.size())));
    EXPECT_EQ(room.roomId, 2);

    const TournamentStruct& eight = DataManager::sharedDataManager().getTournamentDataMgrVector().at(1);
    TournamentData stage;
    // The first argument picks the tournament's row and the second the round, which is the index
    // into that row's lists.
    ASSERT_TRUE(stage.LoadAllData(1, 2));
    EXPECT_EQ(stage.getOvers(), eight.overs[2]);
    EXPECT_EQ(stage.getWinTP(), eight.trophyPointsWin[2]);
    EXPECT_EQ(stage.getRoomID(), eight.rooms[2]);
    // An unknown tournament makes the load fail, whereas an unknown round of a known one, as in
    // the next call, succeeds and gives zero overs. A true result therefore does not prove that
    // the round exists.
    EXPECT_FALSE(stage.LoadAllData(2, 0));
    ASSERT_TRUE(stage.LoadAllData(0, 5));
    EXPECT_EQ(stage.getOvers(), 0); // no such round
}

TEST_F(CoreTest, ABrokenTableIsNamedInOneLineAndLeftEmpty) {
    // From here on the tables are looked for in the test's own folder, where just the file put
    // there next can be found.
    useAssets(assetFolder());
    // The text stops inside the second key. The room's id could be read by then, yet no half-read
    // row may be kept.
    putAsset("JsonData/Cricket_v15_Room.json", R"({"Cricket_v15_Room":[{"ROOM_ID":0,"TOTAL)");
    EXPECT_TRUE(CRoomDataManager::sharedDataManager().getRoomDataMgrVector().empty());
    std::vector<std::string> problems = engine::takeProblems();
    ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("Cricket_v15_Room"), std::string::npos);

    RoomData room;
    EXPECT_FALSE(room.LoadAllData(0));
}

TEST_F(CoreTest, EmptyForeignOrBinaryTablesAreNamedOnceAndLeaveTheirManagerEmpty) {
    useAssets(assetFolder());
    // Four kinds of bad content: no bytes, rows under a name that is not quite the table's, a bare
    // array, and the start of a picture. The last is built with its length of 10, since without it
    // the string would end at the first zero byte and hold 8.
    const struct {
        const char* table;
        std::string bytes;
    } cases[] = {
        {"Cricket_v15_Room", ""},
        {"Cricket_v15_Reward", R"({"Cricket_v15_Rewards":[{"REWARD_ID":0,"REWARD_COINS":100}]})"},
        {"Cricket_v15_Chat", R"([{"CHAT_ID":0}])"},
        {"Cricket_v15_Time", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
    };
    for (const auto& c : cases) {
        putAsset(std::string("JsonData/") + c.table + ".json", c.bytes);
    }
    EXPECT_TRUE(CRoomDataManager::sharedDataManager().getRoomDataMgrVector().empty());
    EXPECT_TRUE(CRewardDataManager::sharedDataManager().getRewardDataMgrVector().empty());
    // Asks the same manager a second time. If a later question reported the table again, the count
    // of lines below would be 2.
    EXPECT_EQ(CRewardDataManager::sharedDataManager().coinsFor(Reward::StartingCoins), 0);
    EXPECT_TRUE(ChatDataManager::sharedDataManager().getChatDataMgrVector().empty());
    EXPECT_EQ(CIAPDataManager::sharedDataManager().getEnergyTime(), 0);
    EXPECT_TRUE(CIAPDataManager::sharedDataManager().getStarPLayerSearchCost().empty());

    const std::vector<std::string> problems = engine::takeProblems();
    for (const auto& c : cases) {
        // Counted for each table by name, not over the whole list, as other tables absent from
        // this folder may add lines of their own.
        EXPECT_EQ(
            std::count_if(problems.begin(), problems.end(),
                          [&](const std::string& line) { return line.find(c.table) != std::string::npos; }),
            1)
            << c.table << " in " << testing::PrintToString(problems);
    }
    for (const std::string& line : problems) {
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

TEST_F(CoreTest, ATableThatBreaksARuleIsNamedInOneLine) {
    useAssets(assetFolder());
    // Both rows are well-formed and pay twice their fee; the 7 balls of the second stand out
    // against the 6 of the first.
    putAsset("JsonData/Cricket_v15_Room.json", R"({"Cricket_v15_Room":[
        {"ROOM_ID":0,"UNLOCK_SCORE":0,"TOTAL_BALLS":6,"ENTRY_FEES":25,"REWARD":50,"BATSMAN_ID":1,"BOWLER_ID":1},
        {"ROOM_ID":1,"UNLOCK_SCORE":0,"TOTAL_BALLS":7,"ENTRY_FEES":50,"REWARD":100,"BATSMAN_ID":1,"BOWLER_ID":1}]})");
    // A broken rule is reported but costs no rows, unlike text that cannot be parsed, which leaves
    // the table empty.
    EXPECT_EQ(CRoomDataManager::sharedDataManager().getRoomDataMgrVector().size(), 2u);
    std::vector<std::string> problems = engine::takeProblems();
    ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
    // With 0 as the last position to try, rfind() can match at the start alone, so this asks
    // whether the line begins with the table's name.
    EXPECT_EQ(problems[0].rfind("Cricket_v15_Room: ", 0), 0u);
}

TEST_F(CoreTest, MissingTablesLeaveEveryManagerEmptyButUsable) {
    useAssets(assetFolder());
    const DataManager& tables = DataManager::sharedDataManager();
    EXPECT_TRUE(tables.getPlayerNameMgrVector().empty());
    // With no row to draw from, the result is 0 and not an id that could be looked up.
    EXPECT_EQ(tables.getRandomPlayerID(), 0);
    EXPECT_EQ(tables.getTablePlayerName(60, PlayerRole::Batsman), "");
    // The overload with an index returns a pointer, null where there is no such row, so its
    // callers have to check it.
    EXPECT_EQ(tables.getBatsManDataMgrVector(0), nullptr);
    EXPECT_EQ(tables.getRandomDefaultID_Batsman_Bowler(PlayerRole::Bowler, "R", 2), kDefaultPlayerId);
    EXPECT_EQ(CRewardDataManager::sharedDataManager().coinsFor(Reward::StartingCoins), 0);
    EXPECT_TRUE(CIAPDataManager::sharedDataManager().getEnergyRefillCost().empty());
    std::set<std::string> named;
    for (const std::string& line : engine::takeProblems()) {
        // Cuts each line before ".json", so that several lines about one file count once in the
        // set. A line without that ending is kept whole, since substr() accepts npos as a length.
        named.insert(line.substr(0, line.find(".json")));
    }
    EXPECT_GE(named.size(), 11u); // each of DataManager's tables, in a line of its own
}

} // namespace
