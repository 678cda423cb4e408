// The player record: the text in which it is sent, and how a stored one is applied.
#include <algorithm>

#include "backend/parse_helper.h"
#include "backend/parse_manager.h"
#include "backend/player_identity.h"
#include "backend/social/facebook.h"
#include "core/constants/record_keys.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "core/tables/json_reader.h"
#include "core/tables/table_managers.h"
#include "core/util/list_codec.h"
#include "core/util/lists.h"
#include "core/util/text.h"

using namespace record_key;

namespace {

// Stands for an empty list in the record. listOrNone writes it and hasList looks for it.
constexpr char kNoList[] = "N";
// The numbers in one row of each list. The item size must match the four fields that inventoryRows
// writes and applyProgress reads back.
constexpr int kGraphRowSize = 4, kTrophyRowSize = 2, kItemRowSize = 4;

// Ties each key to the profile field that it fills when a record is loaded. Sending does not use
// this table, so a new counter also needs its line in getparseDataString.
constexpr std::pair<const char*, int UserProfile::*> kCounters[] = {
    {kTotalRuns, &UserProfile::totalRuns},
    {kMatchesWon, &UserProfile::matchesWon},
    {kMatchesPlayed, &UserProfile::matchesPlayed},
    {kWinStreak, &UserProfile::winStreak},
    {kSuccessPercent, &UserProfile::successPercent},
    {kGamePoints, &UserProfile::gamePoints},
    {kTotalWickets, &UserProfile::wickets},
    {kTournamentsPlayed, &UserProfile::tournamentsPlayed},
    {kTournamentsWon4P, &UserProfile::tournamentsWon4P},
    {kTournamentsWon8P, &UserProfile::tournamentsWon8P},
};

// One "key=value" piece of the record. The two constructors let the list in getparseDataString mix
// texts, numbers and flags.
struct Pair {
    // The inner parentheses matter: they make a std::string first. Without them the key and "="
    // would be two character pointers, which cannot be added.
    Pair(const char* key, const std::string& value) : text(key + ("=" + value)) {}
    // Ints and bools widen to this type, so true is written as "1" and false as "0".
    Pair(const char* key, std::int64_t value) : Pair(key, std::to_string(value)) {}
    std::string text;
};

std::string listOrNone(const IntLists& lists) {
    return lists.empty() ? kNoList : encodeLists(lists);
}

// The order of the four fields is the stored format. applyProgress reads them back by position.
IntLists inventoryRows(const std::vector<InventoryItem>& inventory) {
    IntLists rows;
    for (const InventoryItem& item : inventory)
        rows.push_back({item.category, item.itemId, item.sessions, item.slot});
    return rows;
}

// Takes a whole record or a single pair. The ids are read at the time of sending, so they belong
// to the present player.
void sendRecord(const std::string& pairs, int flag) {
    createOrSaveUserJNI(pairs, player_identity::objectId(), player_identity::socialId(), flag);
}

// The one record of a reply. Its values will index tables, so they are checked as they are applied.
struct StoredRecord {
    // A reference, so the reply must outlive this object. loadUserDataFromParse keeps both as
    // locals and creates the reply first.
    const JsonReader& reply;

    std::string text(const char* key) const { return reply.getStringVal(key, 0); }
    int number(const char* key) const { return UtilHelper::toInt(text(key)); }
    bool hasList(const char* key) const { return text(key) != kNoList; }
    // The callers index the rows without a further check, so the size must cover the highest
    // position that they use.
    IntLists rows(const char* key, int size) const { return extractVectorOfVectors(text(key), size); }
};

void applyProfile(const StoredRecord& record) {
    UserProfile& profile = UserProfile::sharedInstance();
    // A negative or damaged count must not reach the profile, so 0 is the floor.
    for (const auto& [key, counter] : kCounters)
        profile.*counter = std::max(record.number(key), 0);
    profile.user.name = record.text(kUserName);
    profile.user.setflagPath(record.text(kFlagPath));
    // Shirt ids skip 1, so they run to the count itself.
    const int shirt = record.number(kShirtId);
    // An id outside the range falls back to shirt 0.
    profile.user.setTShirtID(shirt >= 0 && shirt <= kShirtCount ? shirt : 0);

    GameEconomyInfo& economy = GameEconomyInfo::sharedEconomyinfo();
    economy.coins().setCurrencyValue(record.number(kTotalCoins));
    economy.trophyPoints().setCurrencyValue(record.number(kTrophyPoints));
}

void applyMenuState(const StoredRecord& record) {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    menu.bonusCountdown = std::max(record.number(kTimeFreeCoin), 0);
    // Read as 64 bits before it is narrowed, because an unsigned 32-bit time can be larger than an
    // int holds.
    menu.setsavedTime(static_cast<std::uint32_t>(UtilHelper::toInt64(record.text(kTimeAppClose))));
    menu.rated = record.number(kRateUs);
    const int reward = record.number(kSocialReward);
    // A reward still due here becomes given when the record says that it was given already, so it
    // is not due a second time. The record cannot turn a given reward back into a due one.
    if (menu.getFBRewardState() == kSocialRewardDue && reward == kSocialRewardGiven)
        menu.setFBRewardState(kSocialRewardGiven);
    // The backend's own value is kept beside the menu's state, whatever it is.
    menu.setParseFBRewardState(reward);
}

void applySquad(const StoredRecord& record) {
    GameSession& session = GameSession::sharedInstance();
    // The selection is ids each followed by ",", with no brackets.
    IntList ids;
    for (const std::string& id : UtilHelper::tokenizeStr(record.text(kTeamList), ","))
        ids.push_back(UtilHelper::toInt(UtilHelper::trim(id)));
    // One unknown id, or too few of them, rejects the whole selection. Code that looks these
    // players up can then rely on finding them.
    const bool complete = std::ssize(ids) >= kSquadSize && std::all_of(ids.begin(), ids.end(), [](int id) {
                              return DataManager::sharedDataManager().getPlayerDataStruct(id) != nullptr;
                          });
    // The old squad is cleared in either case. An incomplete record leaves an empty squad, not a
    // mixture of the old one and the new.
    session.resetSelectedPlayersList();
    session.setSelectedPLayersList(complete ? record.text(kTeamList) : "");
    session.resetTeamData();
    // The team's rows belong to the selected players, so they are taken over together with a
    // complete selection or not at all.
    if (complete)
        session.setTeamData(extractVectorOfFloatVectors(record.text(kTeamData), GameSession::kSquadRowSize));
}

void applyTrophies(const StoredRecord& record, const char* key, IntLists& trophies) {
    // "N" leaves the trophies that the session already has.
    if (!record.hasList(key))
        return;
    trophies = record.rows(key, kTrophyRowSize);
    // The first number of a row is an index into the trophy table. Rows that point outside it are
    // removed before anything looks them up.
    std::erase_if(trophies, [](const IntList& row) {
        return !isIndexOf(DataManager::sharedDataManager().getTrophyDataMgrVector(), row[0]);
    });
}

template <class Table>
int clampToRows(int id, int lowest, const Table& table) {
    // For a table of 5 rows and a lowest of 0, an id of 9 becomes 4 and -3 becomes 0. The size is
    // cast before 1 is taken off, as an empty table would otherwise wrap to a huge number. The
    // lower bound is applied last, so it wins when the table is empty.
    return std::max(std::min(id, static_cast<int>(table.size()) - 1), lowest);
}

void applyProgress(const StoredRecord& record) {
    GameSession& session = GameSession::sharedInstance();
    session.setUnLockedRoomID(clampToRows(record.number(kUnlockedRoomId), 0,
                                          CRoomDataManager::sharedDataManager().getRoomDataMgrVector()));
    // Tournaments may go down to -1, where rooms stop at 0.
    session.setUnLockedTournamentID(
        clampToRows(record.number(kUnlockedTournamentId), -1,
                    DataManager::sharedDataManager().getTournamentDataMgrVector()));
    session.setIsUnlokedTournament_4P(record.number(kUnlocked4P) != 0);
    session.setIsUnlokedTournament_8P(record.number(kUnlocked8P) != 0);

    // The graph is emptied by "N", unlike the trophies and the inventory, which then stay as they
    // are.
    session.performanceGraph =
        record.hasList(kGraphData) ? record.rows(kGraphData, kGraphRowSize) : IntLists{};
    applyTrophies(record, kTrophies4P, session.trophies4P);
    applyTrophies(record, kTrophies8P, session.trophies8P);
    if (record.hasList(kItemInventory)) {
        // A stored inventory replaces the session's. Without this the loaded items would be added
        // to those already held.
        session.inventory.clear();
        for (const IntList& row : record.rows(kItemInventory, kItemRowSize))
            session.inventory.push_back({row[0], row[1], row[2], row[3]});
    }
}

} // namespace

// Gathers the present state from the profile, the menu, the session and the economy into one text,
// and changes none of them.
std::string ParseManager::getparseDataString() const {
    const UserProfile& profile = UserProfile::sharedInstance();
    const MenuDataManager& menu = MenuDataManager::sharedInstance();
    const GameSession& session = GameSession::sharedInstance();
    GameEconomyInfo& economy = GameEconomyInfo::sharedEconomyinfo();
    // Loading finds values by key, so the order of the lines carries no meaning there. The current
    // state, the image path and the two totals kTotalTournamentsWon and kTournamentsWin are sent
    // but not applied on loading. kSocialReward is the reverse: applyMenuState reads it, but it is
    // not among these pairs.
    const Pair pairs[] = {
        {kUserName, player_identity::name()},
        {kTimeAppClose, MenuDataManager::getCurrentTimeTicks()},
        {kTimeFreeCoin, menu.bonusCountdown},
        {kTotalRuns, profile.totalRuns},
        {kMatchesPlayed, profile.matchesPlayed},
        {kWinStreak, profile.winStreak},
        {kSuccessPercent, profile.successPercent},
        {kMatchesWon, profile.matchesWon},
        {kTotalCoins, economy.coins().getCurrencyValue()},
        {kCurrentState, static_cast<int>(menu.getCurrentState())},
        {kTotalWickets, profile.wickets},
        {kGamePoints, profile.gamePoints},
        {kImagePath, player_identity::pictureCode()},
        {kRateUs, menu.rated},
        {kFlagPath, profile.user.getflagPath()},
        {kShirtId, profile.user.getTShirtID()},
        {kUnlockedRoomId, session.getUnLockedRoomID()},
        {kUnlockedTournamentId, session.getUnLockedTournamentID()},
        {kTotalTournamentsWon, profile.getNumberOFTournamentsWon()},
        {kTournamentsPlayed, profile.tournamentsPlayed},
        {kTournamentsWin, profile.matchesWon}, // despite the key
        {kUnlocked4P, session.getIsUnlokedTournament_4P()},
        {kUnlocked8P, session.getIsUnlokedTournament_8P()},
        {kTeamList, session.getSelectedPlayerListINString()},
        {kTeamData, encodeLists(session.teamDataInString())},
        {kGraphData, listOrNone(session.performanceGraph)},
        {kTrophyPoints, economy.trophyPoints().getCurrencyValue()},
        {kTournamentsWon4P, profile.tournamentsWon4P},
        {kTournamentsWon8P, profile.tournamentsWon8P},
        {kTrophies4P, listOrNone(session.trophies4P)},
        {kTrophies8P, listOrNone(session.trophies8P)},
        {kItemInventory, listOrNone(inventoryRows(session.inventory))},
    };
    std::vector<std::string> texts;
    for (const Pair& pair : pairs)
        texts.push_back(pair.text);
    // Two pairs come out as "a=1;b=2".
    return UtilHelper::join(texts, ";");
}

void ParseManager::saveUsereDataToParse(int flag) {
    // The record is built at the time of the call. The flag travels beside it and is not one of
    // its pairs.
    sendRecord(getparseDataString(), flag);
}

void ParseManager::saveDataToParse(const std::string& key, int value) {
    // The number becomes text, so that a single pair is put together in one place.
    saveDataToParse(key, std::to_string(value));
}

void ParseManager::saveDataToParse(const std::string& key, const std::string& value) {
    // Sends this one pair without the rest of the record, and with the ordinary flag.
    sendRecord(key + "=" + value, kOrdinarySave);
}

void ParseManager::updateInstallationData() {
    updateInstallationDataJNI(player_identity::objectId(), player_identity::socialId());
}

void ParseManager::checkFBDataAvailability() {
    // The social id is taken from the Facebook object directly. player_identity::socialId() would
    // give an empty text while the session is not open.
    checkFBDataAvailabilityJNI(player_identity::objectId(),
                               social::facebook::Facebook::getInstance().getUserId());
}

void ParseManager::setParseObjectID(const std::string& objectId) {
    // Later requests carry this id, and loadUserDataFromParse compares replies with it. Nothing is
    // written to storage here.
    UserProfile::sharedInstance().user.objectId = objectId;
}

void ParseManager::setFBDataAvailable(const std::string& answer) {
    MenuDataManager::sharedInstance().setFBDataAvailability(answer);
}

void ParseManager::loadUserDataFromParse(const std::string& json, const std::string& objectId) {
    JsonReader reply;
    reply.createDictFromString(json, "UpdatedUserScore");
    // Exactly one record is expected. The id check drops an answer that arrives after the player
    // has changed, which would otherwise overwrite the new player with the old one's data.
    if (reply.getArrayCount() != 1 || objectId != player_identity::objectId())
        return;
    // The record only refers to the reply, which stays alive until this method returns.
    const StoredRecord record{reply};
    // Every stored record has a name. Applying anything else would zero the player.
    if (record.text(kUserName).empty())
        return;

    // From here on the local state is overwritten, so each reason to refuse the reply has to be
    // tested above.
    applyProfile(record);
    applyMenuState(record);
    applySquad(record);
    applyProgress(record);
    // Saved once, after all four steps, so that the stored game holds the complete record and not
    // a part of it.
    GameDataUtil::sharedInstance().saveData();
}
