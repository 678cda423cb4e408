// The player record as the backend keeps it: the text that is sent, and the reply that restores it.
#include <fmt/core.h>

#include <map>

#include "backend/backend_fixture.h"
#include "backend/parse_manager.h"
#include "core/constants/record_keys.h"
#include "core/save/game_data_util.h"
#include "core/tables/data_manager.h"
#include "core/tables/table_managers.h"
#include "core/util/text.h"
#include "engine/json.h"

namespace {

using backend_test::BackendTest;

// The player id that SetUp puts in the profile. A reply is applied when it is handed over with
// this id; the rejection test passes a good record with another id and with an empty one.
constexpr char kOwnId[] = "Own0bject1";

// Splits at ";" and then at the first "=" only, so a value may hold further equals signs: "a=b=c"
// gives key "a" and value "b=c". A piece without "=" becomes a key with an empty value. A key that
// comes twice keeps its last value, so the size of the map counts different keys, not pieces.
std::map<std::string, std::string> pairsOf(const std::string& record) {
    std::map<std::string, std::string> pairs;
    for (const std::string& pair : UtilHelper::tokenizeStr(record, ";")) {
        const auto equals = pair.find('=');
        pairs[pair.substr(0, equals)] = equals == std::string::npos ? "" : pair.substr(equals + 1);
    }
    return pairs;
}

// The backend's answer to a log-in: the stored record, its values as texts.
std::string replyOf(const std::map<std::string, std::string>& record) {
    engine::ValueMap element;
    for (const auto& [key, value] : record)
        element[key] = value;
    // The record travels as the single element of a list. The rejection test breaks this shape one
    // step at a time: no list, an empty list, two elements, an element that is no map.
    return engine::toJson(engine::ValueMap{{"UpdatedUserScore", engine::ValueList{engine::Value(element)}}});
}

// Runs ParseManager against the shared profile and session. record() turns the live state into the
// text that is sent, pairsOf() opens it up for editing, and replyOf() makes it a log-in reply
// again, so a test can take a record through the whole round trip.
class PlayerRecord : public BackendTest {
protected:
    // Gives every test the same known start: "Nila Rao", 700 coins, 40 points, empty lists and a
    // fresh squad. The expectations name these figures directly, so changing one here means
    // changing them in the tests too.
    void SetUp() override {
        BackendTest::SetUp();
        profile.user.name = "Nila Rao";
        profile.user.objectId = kOwnId;
        profile.gamePoints = 40;
        economy().coins().setCurrencyValue(700);
        session.inventory.clear();
        session.trophies4P.clear();
        session.trophies8P.clear();
        session.performanceGraph.clear();
        // The log-in test repeats this pair of calls after moving the clock, to end up with a
        // squad other than the stored one.
        session.resetSelectedPlayersList();
        session.resetTeamData();
        GameDataUtil::sharedInstance().saveGateOpen = true;
    }

    static GameEconomyInfo& economy() { return GameEconomyInfo::sharedEconomyinfo(); }
    // The ids in squad order, so comparing two results also compares the order of the members.
    IntList squadIds() const {
        IntList ids;
        for (const TeamStruct& member : session.squad)
            ids.push_back(member.playerNameId);
        return ids;
    }
    std::string record() const { return ParseManager::sharedInstance().getparseDataString(); }

    // References to the shared objects, not copies: what a test sets here is what record() reads,
    // and what a reply restores is visible here without another lookup.
    UserProfile& profile = UserProfile::sharedInstance();
    GameSession& session = GameSession::sharedInstance();
};

TEST_F(PlayerRecord, ALogInRestoresTheStoredRecordOverAnotherPlayersState) {
    session.inventory.push_back({0, 3, 2, 0});
    session.trophies4P = {{1, 0}, {2, 1}};
    // The record is taken before the state below is overwritten. It is the only copy of the first
    // player's data the test keeps besides the squad ids.
    const auto stored = pairsOf(record());
    ASSERT_EQ(stored.size(), 32u);
    const IntList storedSquad = squadIds();

    // The same phone as another guest, with a squad drawn on another day.
    engine::clock::freezeAt(core_test::kStartTime + 3 * 86400);
    profile.user.name = "Bina Shah";
    economy().coins().setCurrencyValue(500);
    session.inventory.clear();
    session.trophies4P.clear();
    session.resetSelectedPlayersList();
    session.resetTeamData();
    // Without a different squad at this point, the later comparison with storedSquad would pass
    // even if the reply restored no squad at all.
    ASSERT_NE(squadIds(), storedSquad);

    ParseManager::sharedInstance().loadUserDataFromParse(replyOf(stored), kOwnId);
    EXPECT_EQ(profile.user.name, "Nila Rao");
    EXPECT_EQ(economy().coins().getCurrencyValue(), 700);
    // The points were not touched between saving and loading, so this shows only that the load
    // keeps 40. The coins, by contrast, go from 700 to 500 and back.
    EXPECT_EQ(profile.gamePoints, 40);
    EXPECT_EQ(squadIds(), storedSquad);
    ASSERT_EQ(session.inventory.size(), 1u);
    EXPECT_EQ(session.inventory[0].itemId, 3);
    EXPECT_EQ(session.trophies4P, (IntLists{{1, 0}, {2, 1}}));
    // An applied reply also writes the main save file. The rejection test relies on the reverse
    // and takes a missing file as a sign that nothing was applied.
    EXPECT_TRUE(userFileExists(save_file::kMain));
}

TEST_F(PlayerRecord, ARejectedReplyChangesNothing) {
    const auto stored = pairsOf(record());
    // The good record differs from the live state in name and coins. If a case were applied by
    // mistake, "Someone Else" or 99999 would show up instead of "Nila Rao" and 700.
    auto renamed = stored;
    renamed[record_key::kUserName] = "Someone Else";
    renamed[record_key::kTotalCoins] = "99999";
    const std::string good = replyOf(renamed);
    // The first five replies are malformed, the sixth is a well-formed record that lacks the name,
    // and the last two pair a good record with the wrong id. The nameless one carries coins, so
    // applying it in part would show.
    const struct {
        const char* why;
        std::string json;
        std::string objectId;
    } cases[] = {
        {"not JSON", "{\"UpdatedUserScore\": [", kOwnId},
        {"no array", "{\"UpdatedUserScore\": {}}", kOwnId},
        {"no element", "{\"UpdatedUserScore\": []}", kOwnId},
        {"two elements", "{\"UpdatedUserScore\": [{\"USER_NAME\": \"a\"}, {\"USER_NAME\": \"b\"}]}", kOwnId},
        {"an element that is no record", "{\"UpdatedUserScore\": [\"USER_NAME=a\"]}", kOwnId},
        {"a record without a name", replyOf({{record_key::kTotalCoins, "99999"}}), kOwnId},
        {"another player's record", good, "SomebodyEl"},
        {"a record for nobody", good, ""},
    };
    // Read once before the loop. The state is not reset between cases, so each reply meets what
    // the previous one left behind.
    const IntList squad = squadIds();
    const std::string selection = session.getSelectedPlayerListINString();
    for (const auto& reply : cases) {
        ParseManager::sharedInstance().loadUserDataFromParse(reply.json, reply.objectId);
        EXPECT_EQ(profile.user.name, "Nila Rao") << reply.why;
        EXPECT_EQ(economy().coins().getCurrencyValue(), 700) << reply.why;
        EXPECT_EQ(squadIds(), squad) << reply.why;
        EXPECT_EQ(session.getSelectedPlayerListINString(), selection) << reply.why;
        EXPECT_FALSE(userFileExists(save_file::kMain)) << reply.why;
    }
}

TEST_F(PlayerRecord, ValuesThatWouldIndexTablesAreCheckedAsTheyAreApplied) {
    // The limits come from the loaded tables, so the test stays right when rooms or trophies are
    // added.
    const int rooms = static_cast<int>(CRoomDataManager::sharedDataManager().getRoomDataMgrVector().size());
    const int trophies = static_cast<int>(DataManager::sharedDataManager().getTrophyDataMgrVector().size());
    auto stored = pairsOf(record());
    stored[record_key::kTeamList] = "55,56,57,58,59,60,61,62,63,64,"; // ten of eleven
    stored[record_key::kTeamData] = "{[1,2,3]}";
    stored[record_key::kShirtId] = "99";
    stored[record_key::kUnlockedRoomId] = "9999";
    // The doubled braces print as single ones. With 12 trophies the text would be
    // "{[1,0],[12,1],[-4,0]}": 12 is the first index past the end and -4 lies below the start, so
    // only [1,0] is kept.
    stored[record_key::kTrophies4P] = fmt::format("{{[1,0],[{},1],[-4,0]}}", trophies);
    stored[record_key::kItemInventory] = "";
    stored[record_key::kTrophies8P] = "[";
    stored[record_key::kGraphData] = "{[1,2,3]}";

    ParseManager::sharedInstance().loadUserDataFromParse(replyOf(stored), kOwnId);
    ASSERT_EQ(session.squad.size(), static_cast<std::size_t>(kSquadSize));
    // No particular ids are expected. What counts is that a full squad stands there and that each
    // member can be looked up in the player table.
    for (const TeamStruct& member : session.squad)
        EXPECT_NE(DataManager::sharedDataManager().getPlayerDataStruct(member.playerNameId), nullptr);
    // The two bad indexes are treated differently: shirt 99 falls back to 0, while room 9999 is
    // cut down to the last room.
    EXPECT_EQ(profile.user.getTShirtID(), 0);
    EXPECT_EQ(session.getUnLockedRoomID(), rooms - 1);
    EXPECT_EQ(session.trophies4P, (IntLists{{1, 0}}));
    // Texts too short to hold a list are empty lists, and an incomplete group is dropped.
    EXPECT_TRUE(session.inventory.empty());
    EXPECT_TRUE(session.trophies8P.empty());
    EXPECT_TRUE(session.performanceGraph.empty());
}

TEST_F(PlayerRecord, TheTypedNameCannotForgeAFieldOrSplitARow) {
    // Set to 0 so that a RATE_US=1 smuggled in through the name would be seen.
    MenuDataManager::sharedInstance().rated = 0;
    profile.user.name = "a;RATE_US=1,b";
    const auto pairs = pairsOf(record());
    EXPECT_EQ(pairs.size(), 32u);
    // Both separators turn into spaces while "=" stays, which does no harm because a pair is split
    // at its first one. Were the semicolon kept, the name would end at "a".
    EXPECT_EQ(pairs.at(record_key::kUserName), "a RATE_US=1 b");
    EXPECT_EQ(pairs.at(record_key::kRateUs), "0");
    EXPECT_EQ(profile.user.name, "a;RATE_US=1,b") << "the name is kept as typed";

    const std::string event = ParseManager::sharedInstance().getParseEventDataString();
    EXPECT_EQ(UtilHelper::tokenizeStr(event, ";").size(), 3u) << event;
    EXPECT_EQ(event.find(','), std::string::npos) << event;
}

TEST_F(PlayerRecord, EmptyListsHaveTheirMarkAndAnEmptySquadAnEmptyValue) {
    auto pairs = pairsOf(record());
    for (const char* key : {record_key::kGraphData, record_key::kTrophies4P, record_key::kTrophies8P,
                            record_key::kItemInventory})
        EXPECT_EQ(pairs.at(key), "N") << key;
    // Reads the squad text back in groups of kSquadRowSize numbers; a full squad must give one row
    // per member.
    const auto rows =
        extractVectorOfFloatVectors(pairs.at(record_key::kTeamData), GameSession::kSquadRowSize);
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(kSquadSize));

    session.squad.clear();
    // Searches the raw text because pairsOf() would give the same empty value for a key without
    // "=". The match also fixes the order: the graph field follows the squad directly.
    EXPECT_NE(record().find(std::string(record_key::kTeamData) + "=;" + record_key::kGraphData + "="),
              std::string::npos);
}

TEST_F(PlayerRecord, ASingleFieldIsSentAloneAndTheSocialIdOnlyWithAnOpenSession) {
    ParseManager::sharedInstance().saveDataToParse("TOTAL_COINS", 250);
    ParseManager::sharedInstance().checkFBDataAvailability();
    ParseManager::sharedInstance().saveUsereDataToParse(ParseManager::kRenameSave);

    const auto saves = callsTo("createOrSaveUser");
    // The availability check goes to a Java method of its own, so only the single field and the
    // full record count as saves.
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0].text(0), "TOTAL_COINS=250");
    EXPECT_EQ(saves[0].text(1), kOwnId);
    EXPECT_EQ(saves[0].text(2), "");
    EXPECT_EQ(saves[0].number(3), ParseManager::kOrdinarySave);
    // Nothing changed since the call, so a record built now must equal the text that was sent.
    EXPECT_EQ(saves[1].text(0), record());
    EXPECT_EQ(saves[1].number(3), ParseManager::kRenameSave);
    // No social user is known: the check asks with an empty id rather than failing.
    const auto checks = callsTo("checkFBDataAvailability");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].text(0), kOwnId);
    EXPECT_EQ(checks[0].text(1), "");
}

TEST_F(PlayerRecord, TheVersionReplyComparesVersionsWithoutTheirDots) {
    // With the dots removed the versions compare as numbers: "1.0.9" against "1.1.0" is 109
    // against 110, so no update is needed, and "1.10" against "1.9" is 110 against 19, so one is.
    // Equal versions are current, and an empty multiplier counts as 0.
    const struct {
        const char* server;
        const char* local;
        const char* multiplier;
        ParseManager::VersionState state;
        int expectedMultiplier;
    } cases[] = {
        {"1.0.9", "1.1.0", "3", ParseManager::VersionState::Current, 3},
        {"1.1.1", "1.1.0", "2", ParseManager::VersionState::UpdateRequired, 2},
        {"1.10", "1.9", "", ParseManager::VersionState::UpdateRequired, 0},
        {"1.0.0", "1.0.0", "5", ParseManager::VersionState::Current, 5},
    };
    ParseManager& bridge = ParseManager::sharedInstance();
    for (const auto& version : cases) {
        bridge.loadVersionData(fmt::format(
            R"({{"AppVersion":[{{"APP_VERSION":"{}","APP_VERSION_LOCAL":"{}","MULTIPLIER_VALUE":"{}"}}]}})",
            version.server, version.local, version.multiplier));
        EXPECT_EQ(bridge.getVersionState(), version.state) << version.server << " " << version.local;
        EXPECT_EQ(bridge.getMultiplierValue(), version.expectedMultiplier) << version.server;
        EXPECT_EQ(bridge.getServerVersion(), version.server);
    }
    // The last case left a multiplier of 5, so the 0 below shows that a reply without an entry
    // resets the value rather than leaving it.
    bridge.loadVersionData(R"({"AppVersion":[]})");
    EXPECT_EQ(bridge.getVersionState(), ParseManager::VersionState::Current);
    EXPECT_EQ(bridge.getMultiplierValue(), 0);
}

} // namespace
