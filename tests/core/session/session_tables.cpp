/*
 * Writes a set of small JSON tables into a temporary folder and points the engine's file lookup at
 * it. One function per larger table builds the rows as text, and writeAll wraps them and adds the
 * short tables inline. The writing happens once per process, while the paths and the empty save
 * folder are set up again on each call. Many figures are derived from the row's id, so a test can
 * tell from a value which row it came from.
 */
#include "core/session/session_tables.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/files.h"

namespace session_test {

namespace {

// The file name and the single top-level key are the same string. Rows must already be
// comma-separated objects, and nothing is escaped, so quotes in a name would break the table. The
// stream is a temporary, so the file is closed when the statement ends.
void writeTable(const std::filesystem::path& folder, const std::string& table, const std::string& rows) {
    const std::string name = "Cricket_v15_" + table;
    std::ofstream(folder / (name + ".json")) << "{\"" << name << "\":[" << rows << "]}";
}

// Rows 0 to 4 are ordinary ones named Default, and rows 5 and 6 are the stars with skill 4. Row 3,
// for example, gets GOOD_TIME 0.4, LOOP_HEIGHT 0.04, costume 5 and cost 300.
std::string batsmen() {
    std::ostringstream rows;
    // id, name, hand, skill
    const struct {
        int id;
        const char* name;
        const char* hand;
        float skill;
    } table[] = {
        {0, "Default", "R", 1},      {1, "Default", "R", 1}, {2, "Default", "L", 1},
        {3, "Default", "R", 2},      {4, "Default", "L", 2}, {5, "Arjun Vale", "R", 4},
        {6, "Brook Tamsin", "L", 4},
    };
    // The comma is left out for id 0 only, so row 0 must stay first. The digit glued behind the
    // decimal point gives rising values only while id + 1 has one digit: id 9 would read 0.10.
    for (const auto& r : table) {
        rows << (r.id ? "," : "") << "{\"PLAYER_NAME\":\"" << r.name << "\",\"PLAYER_ID\":" << r.id
             << ",\"PLAYER_COST_ROOM\":\"[-1,-1]\",\"PLAYER_SKILL\":" << r.skill << ",\"GOOD_TIME\":0."
             << (r.id + 1) << ",\"LOOP_HEIGHT\":0.0" << (r.id + 1) << ",\"COSTUME_ID\":" << (r.id + 2)
             << ",\"PLAYER_HAND\":\"" << r.hand << "\",\"PLAYER_COST\":" << 100 * r.id
             << ",\"PLAYER_COST_CURRENCY\":0}";
    }
    return rows.str();
}

// Built like the batsmen, with ids glued on as second decimals: row 5 gets speed 0.85, loop height
// 0.35, spin 0.15, accuracy 8 and cost 250. Tests compare with these numbers, so changing a prefix
// changes their expectations.
std::string bowlers() {
    std::ostringstream rows;
    const struct {
        int id;
        const char* name;
        const char* hand;
        float skill;
        int type;
    } table[] = {
        {0, "Default", "R", 1, 1},   {1, "Default", "R", 1, 1}, {2, "Default", "L", 1, 1},
        {3, "Default", "R", 2, 1},   {4, "Default", "L", 2, 1}, {5, "Cal Dunmore", "R", 4, 0},
        {6, "Emry Holt", "L", 4, 2},
    };
    for (const auto& r : table) {
        rows << (r.id ? "," : "") << "{\"PLAYER_NAME\":\"" << r.name << "\",\"PLAYER_ID\":" << r.id
             << ",\"PLAYER_COST_ROOM\":\"[-1,-1]\",\"PLAYER_SKILL\":" << r.skill
             << ",\"PLAYER_TYPE\":" << r.type << ",\"LOOP_HEIGHT\":0.3" << r.id << ",\"SPEED\":0.8" << r.id
             << ",\"SPIN\":0.1" << r.id << ",\"COSTUME_ID\":" << (r.id + 2) << ",\"ACCURACY\":" << (3 + r.id)
             << ",\"PLAYER_HAND\":\"" << r.hand << "\",\"PLAYER_COST\":" << 50 * r.id
             << ",\"PLAYER_COST_CURRENCY\":0}";
    }
    return rows.str();
}

// Writes sixteen names for IND, ids 55 to 70, and three for AUS, ids 71 to 73. AUS is kept too
// small to be graded or to fill a squad, which tests of the fallback rely on.
std::string names() {
    std::ostringstream rows;
    bool first = true;
    // Ids do not start at 0 here, so a flag, captured by reference, tracks the first row for the
    // comma. Odd ids are left-handed, and images run from 101 to 106: id 61 gives 101 + 1 = 102.
    const auto add = [&](int id, const char* country) {
        rows << (first ? "" : ",") << "{\"PLAYER_ID\":" << id << ",\"BATSMAN_NAME\":\"Bat " << id
             << "\",\"BATSMAN_ABILITY\":1.5,\"BATSMAN_HAND\":\"" << (id % 2 ? "L" : "R")
             << "\",\"BOWLER_NAME\":\"Bowl " << id << "\",\"BATSMAN_COUNTRY_ID\":\"" << country
             << "\",\"BOWLER_ABILITY\":1.2,\"BOWLER_HAND\":\"R\",\"IMAGE_ID\":" << (101 + id % 6) << "}";
        first = false;
    };
    for (int id = kFirstIndiaId; id <= kLastIndiaId; ++id) {
        add(id, "IND");
    }
    for (int id = kFirstFewId; id < kFirstFewId + 3; ++id) {
        add(id, "AUS");
    }
    return rows.str();
}

std::string shop() {
    std::ostringstream rows;
    // Twelve rows, ids 0 to 11. UI_ID repeats 0 to 3, so the stadium rows 8 to 11 get 0, 1, 2 and
    // 3 in order.
    for (int id = 0; id < 8 + kStadiumCount; ++id) {
        rows << (id ? "," : "") << "{\"ITEM_ID\":" << id << ",\"ITEM_NAME\":\"Item " << id
             << "\",\"SESSION_COUNT\":2,\"UI_ID\":" << id % 4 << "}";
    }
    return rows.str();
}

std::string personas() {
    std::ostringstream rows;
    for (int i = 0; i < 14; ++i) {
        rows << (i ? "," : "") << "{\"AI_NAME\":\"Rival " << i
             << "\",\"AI_IMG_ID\":0,\"AI_COUNTRY_ID\":\"IND\",\"AI_SHIRT_ID\":3}";
    }
    return rows.str();
}

std::string trophies() {
    std::ostringstream rows;
    // The needs start again at row 6: the first six count four-player wins, the last three
    // eight-player wins. Rewards grow by 100 a row, so row 2 pays 300.
    const int unlock[] = {0, 1, 2, 5, 8, 12, 0, 1, 3};
    for (int i = 0; i < 9; ++i) {
        rows << (i ? "," : "") << "{\"TROPHY_ID\":" << i << ",\"TROPHY_NAME\":\"Cup " << i
             << "\",\"TROPHY_UNLOCK\":" << unlock[i] << ",\"TROPHY_REWARD\":" << 100 * (i + 1)
             << ",\"REWARD_CURRENCY\":0}";
    }
    return rows.str();
}

// The folder must exist before the first table is written, because an output stream does not
// create directories.
void writeAll(const std::filesystem::path& root) {
    const auto data = root / "JsonData";
    std::filesystem::create_directories(data);
    writeTable(data, "Player_Batsman", batsmen());
    writeTable(data, "Player_Bowler", bowlers());
    writeTable(data, "Player", names());
    writeTable(data, "Shop", shop());
    writeTable(data, "AIData", personas());
    writeTable(data, "Trophy", trophies());
    // Row 0 lists more answers than kinds, row 2 kinds for none of its answers.
    writeTable(data, "Chat",
               "{\"CHAT_ID\":0,\"CHAT_MSG_ENGLISH\":\"Hi\",\"CHAT_MSG_HINDI\":\"Namaste\","
               "\"CHAT_AI_MSG\":\"[1,999]\",\"CHAT_TYPE\":\"[0]\"},"
               "{\"CHAT_ID\":1,\"CHAT_MSG_ENGLISH\":\"Well played\",\"CHAT_MSG_HINDI\":\"Shabash\","
               "\"CHAT_AI_MSG\":\"[0]\",\"CHAT_TYPE\":\"[0,0]\"},"
               "{\"CHAT_ID\":2,\"CHAT_MSG_ENGLISH\":\"Bye\",\"CHAT_MSG_HINDI\":\"Alvida\","
               "\"CHAT_AI_MSG\":\"[1]\",\"CHAT_TYPE\":\"[]\"}");
    // The first target is within reach of a test's figures; the second is set at 100000 so that
    // ordinary figures stay below it.
    writeTable(data, "Best",
               "{\"BEST_ID\":0,\"BATSMAN_BEST\":30,\"BOWLER_BEST\":2,\"ITEMS_REWARD\":\"[2,-1,3]\"},"
               "{\"BEST_ID\":1,\"BATSMAN_BEST\":100000,\"BOWLER_BEST\":100000,\"ITEMS_REWARD\":\"[5,5,5]\"}");
    // The first row carries the energy refill period of 100, which makes a countdown of 50 exactly
    // half a refill.
    writeTable(data, "Time",
               "{\"TIME\":" + std::to_string(kEnergyPeriod) +
                   ",\"COINS\":\"[1,2,3,4,5,6,7]\"},{\"TIME\":60,\"COINS\":\"[1,2,3,4,5,6,7]\"},"
                   "{\"TIME\":60,\"COINS\":\"[1,2,3,4,5,6,7]\"}");
    // The two costs are chosen for the energy tests: a member with 100 can pay 30 for room 0, but
    // even a full 200 falls short of the 250 for room 1.
    writeTable(data, "Room",
               "{\"ROOM_ID\":0,\"ROOM_NAME\":\"Park\",\"ENTRY_FEES\":10,\"REWARD\":20,\"TOTAL_BALLS\":12,"
               "\"PLAYER_ENERGY_CONSUME\":30},"
               "{\"ROOM_ID\":1,\"ROOM_NAME\":\"Club\",\"ENTRY_FEES\":50,\"REWARD\":100,\"TOTAL_BALLS\":18,"
               "\"PLAYER_ENERGY_CONSUME\":250}");
    writeTable(
        data, "Flag",
        "{\"COUNTRY_TIMEZONE\":\"Asia/Kolkata\",\"COUNTRY_ABV\":\"IND\",\"COUNTRY_ID\":0,\"TSHIRT_ID\":2},"
        "{\"COUNTRY_TIMEZONE\":\"Australia\",\"COUNTRY_ABV\":\"AUS\",\"COUNTRY_ID\":1,\"TSHIRT_ID\":3}");
}

} // namespace

// The root is a static because later calls need the folder that the first call made.
void useFixtureTables() {
    static std::once_flag once;
    static std::filesystem::path root;
    std::call_once(once, [] {
        root = std::filesystem::temp_directory_path() / ("session-tables-" + std::to_string(::getpid()));
        // Process ids are reused, so a folder left by an earlier run could hold stale tables.
        std::filesystem::remove_all(root);
        writeAll(root);
    });
    // The places again each time, since every test ends with none; and no saves of an earlier test.
    engine::files::setAssetRoot(root.string());
    engine::files::setSearchPaths({"JsonData", ""});
    // Only the save folder is emptied; the tables beside it stay, as they are not written a second
    // time.
    std::filesystem::remove_all(root / "user");
    engine::files::setWritablePath((root / "user").string());
}

} // namespace session_test
