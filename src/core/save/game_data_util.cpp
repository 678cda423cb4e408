/*
 * Copies the live state of the shared objects into dictionaries of text, writes these to five
 * property lists and reads some of them back. A save first reads its file, replaces the keys it is
 * responsible for and writes the whole dictionary, so keys it does not touch survive. This is what
 * lets several methods share one file, as the tournament and inventory saves do with the main
 * save. saveData and saveTournamentData write nothing until saveGateOpen is set; the other saves
 * do not look at it.
 */
#include "core/save/game_data_util.h"

#include "backend/parse_manager.h"
#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/save/plist_io.h"
#include "core/save/save_keys.h"
#include "core/session/game_session.h"
#include "core/util/single_instance.h"
#include "core/util/text.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "multiplayer/relay_manager.h"
#include "tournament/event_manger.h"

using save_io::put;

namespace {

// setBackgroundEnterTime and getBackgroundTimerEnter meet through these names; a changed name
// would make the time stored before read as 0.
constexpr char kHourSetting[] = "hour";
constexpr char kMinuteSetting[] = "min";
constexpr char kSecondSetting[] = "sec";

// The columns have no names in the save, so their order is the format. An item of category 2 with
// id 7, 3 sessions and slot 1 becomes the row 2, 7, 3, 1.
IntLists inventoryRows(const std::vector<InventoryItem>& items) {
    IntLists rows;
    for (const InventoryItem& item : items) {
        rows.push_back({item.category, item.itemId, item.sessions, item.slot});
    }
    return rows;
}

// Two columns, the item first and then its count; a reader has to keep to this order too.
IntLists rewardRows(const std::vector<RewardItem>& items) {
    IntLists rows;
    for (const RewardItem& item : items) {
        rows.push_back({item.item, item.count});
    }
    return rows;
}

// Switches are stored as the text 1 or 0, like the other numbers in the saves.
int flag(bool value) {
    return value ? 1 : 0;
}

// Used by the full save and by saveTournamentData, so a key added here reaches both.
void putTournamentKeys(engine::ValueMap& save) {
    const GameSession& session = GameSession::sharedInstance();
    put(save, save_key::kUnlocked4P, flag(session.getIsUnlokedTournament_4P()));
    put(save, save_key::kUnlocked8P, flag(session.getIsUnlokedTournament_8P()));
    put(save, save_key::kStartTime4P, session.getStrTournamentStartTime_4P());
    put(save, save_key::kStartTime8P, session.getStrTournamentStartTime_8P());
    put(save, save_key::kTournamentsPlayed, UserProfile::sharedInstance().tournamentsPlayed);
}

// Every key of the main save, in the order in which they have always been written.
void putMainKeys(engine::ValueMap& save) {
    const GameSession& session = GameSession::sharedInstance();
    const UserProfile& profile = UserProfile::sharedInstance();
    const MenuDataManager& menu = MenuDataManager::sharedInstance();

    // Each key holds one string, so lists are first flattened into a single text by encodeList or
    // encodeLists.
    put(save, save_key::kAnnouncedNotices, encodeList(menu.announcedNotices));
    put(save, save_key::kTriedFeatures, encodeList(menu.triedFeatures));
    put(save, save_key::kSavedTime, menu.getsavedTime());
    put(save, save_key::kSquadNames, session.getTeamNameString());
    put(save, save_key::kGraph, encodeLists(session.performanceGraph));
    put(save, save_key::kTrophies4P, encodeLists(session.trophies4P));
    put(save, save_key::kTrophies8P, encodeLists(session.trophies8P));
    put(save, save_key::kRewards, encodeLists(rewardRows(session.rewardInventory)));
    put(save, save_key::kItems, encodeLists(inventoryRows(session.inventory)));
    put(save, save_key::kSquadRows, encodeLists(session.teamDataInString()));
    put(save, save_key::kTeamInfoSeen, menu.getIsteamInfoAccesed());
    put(save, save_key::kBonusCountdown, menu.bonusCountdown);
    put(save, save_key::kEnergyCountdown, menu.energyCountdown);
    // The name, the object id and the two balances are not among these keys, since saveData_1
    // keeps them in the small file.
    put(save, save_key::kMatchesWon, profile.matchesWon);
    put(save, save_key::kTotalRuns, profile.totalRuns);
    put(save, save_key::kMatchesPlayed, profile.matchesPlayed);
    put(save, save_key::kSuccessPercent, profile.successPercent);
    put(save, save_key::kWinStreak, profile.winStreak);
    // Enums are saved by number, so renumbering LoginType would change the meaning of saves that
    // players already have. The same goes for the batting control and the stadium setting below.
    put(save, save_key::kLoginType, static_cast<int>(profile.getLoginType()));
    put(save, save_key::kRelaySession, RelayManager::sharedInstance().keptSessionId);
    put(save, save_key::kGamePoints, profile.gamePoints);
    put(save, save_key::kWickets, profile.wickets);
    put(save, save_key::kRated, menu.rated);
    put(save, save_key::kComputerMatches, session.computerMatches);
    put(save, save_key::kSocialReward, menu.getFBRewardState());
    put(save, save_key::kFirstLaunch, menu.getIsFirstLauch());
    put(save, save_key::kSwipeTutorial, menu.getswipeTutorialStatus());
    put(save, save_key::kButtonTutorial, menu.getbtnTutorialStatus());
    put(save, save_key::kBattingControl, static_cast<int>(session.getPlayerControl()));
    put(save, save_key::kFlag, profile.user.getflagPath());
    put(save, save_key::kShirt, profile.user.getTShirtID());
    put(save, save_key::kUnlockedRoom, session.getUnLockedRoomID());
    put(save, save_key::kUnlockedTournament, session.getUnLockedTournamentID());
    putTournamentKeys(save);
    // A derived total, while the two counts behind it have keys of their own further down. With 2
    // wins in tournamentsWon4P and 1 in tournamentsWon8P, this key holds 3.
    put(save, save_key::kTournamentsWon, profile.getNumberOFTournamentsWon());
    put(save, save_key::kNormalSearchCountdown, menu.normalSearchCountdown);
    put(save, save_key::kStarSearchCountdown, menu.starSearchCountdown);
    put(save, save_key::kStadiumRotation, session.stadiumRotationIndex);
    put(save, save_key::kStadiumSetting, static_cast<int>(session.getstadiumSetting()));
    put(save, save_key::kSquadIds, session.getSelectedPlayerListINString());
    put(save, save_key::kPromotionalUrl, menu.getPromotionalUrl());
    put(save, save_key::kPromotionalPackage, menu.getPromotionalPackage());
    put(save, save_key::kTournamentsWon4P, profile.tournamentsWon4P);
    put(save, save_key::kTournamentsWon8P, profile.tournamentsWon8P);
    put(save, save_key::kDailyStamp, menu.getDailysavedTime());
    put(save, save_key::kDayCount, menu.getDayCount());
    put(save, save_key::kSound, flag(MediaPlayer::sharedInstance().isSoundEnabled()));
}

} // namespace

// The map's transparent comparison lets a string_view be looked up without building a string. The
// pointer leads into the record, so it must not be kept past a reset.
const std::string* UserData::text(std::string_view key) const {
    auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second;
}

GameDataUtil& GameDataUtil::sharedInstance() {
    // The constructor is private. A lambda written inside a member function may still call it,
    // which SingleInstance could not do by itself.
    static SingleInstance<GameDataUtil> util(
        [] { return std::shared_ptr<GameDataUtil>(new GameDataUtil()); });
    return util.get();
}

bool GameDataUtil::saveData() {
    // A shut gate counts as success, because no write was tried. It holds back the small save as
    // well, but only on this path: changeBy calls saveData_1 directly and is not stopped.
    if (!saveGateOpen) {
        return true;
    }
    // The result is kept for later instead of returned at once, so a failed small save does not
    // prevent the main one.
    const bool small = saveData_1();
    engine::ValueMap save = save_io::readOrEmpty(save_file::kMain);
    putMainKeys(save);
    // The write stands to the left of the && on purpose: with small first, a false there would
    // skip writing the main file.
    return save_io::write(save_file::kMain, save) && small;
}

bool GameDataUtil::saveData_1() {
    engine::ValueMap save = save_io::readOrEmpty(save_file::kSmall);
    const User& user = UserProfile::sharedInstance().user;
    GameEconomyInfo& economy = GameEconomyInfo::sharedEconomyinfo();
    put(save, save_key::kObjectId, user.objectId);
    put(save, save_key::kName, user.name);
    // Taken through getCurrencyValue, so an overdrawn balance of -30 is saved as 0.
    put(save, save_key::kCoins, economy.coins().getCurrencyValue());
    put(save, save_key::kTrophyPoints, economy.trophyPoints().getCurrencyValue());
    return save_io::write(save_file::kSmall, save);
}

bool GameDataUtil::saveTournamentData() {
    if (!saveGateOpen) {
        return true;
    }
    // The full file is read and written back even though few keys change, because a write replaces
    // the whole dictionary.
    engine::ValueMap save = save_io::readOrEmpty(save_file::kMain);
    putTournamentKeys(save);
    return save_io::write(save_file::kMain, save);
}

bool GameDataUtil::saveInventoryData() {
    engine::ValueMap save = save_io::readOrEmpty(save_file::kMain);
    // Uses the same row builder as the full save, so both writers of this key keep to one format.
    put(save, save_key::kItems, encodeLists(inventoryRows(GameSession::sharedInstance().inventory)));
    return save_io::write(save_file::kMain, save);
}

bool GameDataUtil::saveVersionDataPlist() {
    engine::ValueMap save = save_io::readOrEmpty(save_file::kVersion);
    const MenuDataManager& menu = MenuDataManager::sharedInstance();
    put(save, save_key::kLaunchCount, menu.getlaunchCount());
    // The multiplier lives in ParseManager, not in the menu data like its two neighbours;
    // getDataFromVersionPlist puts it back there.
    put(save, save_key::kStakeMultiplier, ParseManager::sharedInstance().getMultiplierValue());
    put(save, save_key::kLoginTutorial, menu.getLoginTutorialValue());
    return save_io::write(save_file::kVersion, save);
}

bool GameDataUtil::saveEventlistData() {
    const EventManger& events = EventManger::sharedInstance();
    // With no joined events the file is left as it is, and this counts as success.
    if (events.joined.empty()) {
        return true;
    }
    engine::ValueMap save = save_io::readOrEmpty(save_file::kEvents);
    put(save, save_key::kJoinedEvents, events.getUserJoinedEventDataString());
    return save_io::write(save_file::kEvents, save);
}

bool GameDataUtil::saveAIData(const std::string& opponentList) {
    // This file is shared with saveBuddyList and saveCustomDatastr. kCustomChat is not set here
    // and stays in the file only because the old contents are read first.
    engine::ValueMap save = save_io::readOrEmpty(save_file::kOpponents);
    const GameSession& session = GameSession::sharedInstance();
    // The list comes from the caller as finished text and is stored unchanged.
    put(save, save_key::kPersonas, opponentList);
    put(save, save_key::kPersonaRotation, MenuDataManager::sharedInstance().personaIndex);
    // saveBuddyList writes this same key from the same source, for when only the buddies have
    // changed.
    put(save, save_key::kBuddies, MenuDataManager::getBuddyDataString());
    put(save, save_key::kBowlerCandidates, session.saveBowler_searchData());
    put(save, save_key::kBatsmanCandidates, session.saveBatsMan_searchData());
    return save_io::write(save_file::kOpponents, save);
}

bool GameDataUtil::saveBuddyList() {
    engine::ValueMap save = save_io::readOrEmpty(save_file::kOpponents);
    put(save, save_key::kBuddies, MenuDataManager::getBuddyDataString());
    return save_io::write(save_file::kOpponents, save);
}

bool GameDataUtil::saveCustomDatastr(const std::string& phrases) {
    engine::ValueMap save = save_io::readOrEmpty(save_file::kOpponents);
    put(save, save_key::kCustomChat, phrases);
    return save_io::write(save_file::kOpponents, save);
}

void GameDataUtil::getDataFromVersionPlist() {
    std::optional<engine::ValueMap> save = save_io::read(save_file::kVersion);
    if (!save) {
        return;
    }
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    // A key that is absent or holds an empty text is skipped, so the live value stays. The pattern
    // repeats for each key, and one gap does not affect the others.
    if (auto text = save_io::textOf(*save, save_key::kLaunchCount)) {
        menu.setlaunchCount(_getIntValue(*text));
    }
    if (auto text = save_io::textOf(*save, save_key::kStakeMultiplier)) {
        ParseManager::sharedInstance().setMultiplierValue(_getIntValue(*text));
    }
    if (auto text = save_io::textOf(*save, save_key::kLoginTutorial)) {
        menu.setLoginTutorialValue(_getIntValue(*text));
    }
}

// Without a readable file nothing changes. Otherwise each key is handed to its owner on its own,
// so a missing chat list does not keep the buddies or the candidates from loading.
void GameDataUtil::getAIData() {
    std::optional<engine::ValueMap> save = save_io::read(save_file::kOpponents);
    if (!save) {
        return;
    }
    GameSession& session = GameSession::sharedInstance();
    if (auto text = save_io::textOf(*save, save_key::kPersonaRotation)) {
        MenuDataManager::sharedInstance().personaIndex = _getIntValue(*text);
    }
    if (auto text = save_io::textOf(*save, save_key::kCustomChat)) {
        session.getVectorFromCharStr(*text);
    }
    if (auto text = save_io::textOf(*save, save_key::kBuddies)) {
        MenuDataManager::convertfromStringToBuddyVector(*text);
    }
    if (auto text = save_io::textOf(*save, save_key::kBatsmanCandidates)) {
        session.loadTempBatsMan(*text);
    }
    if (auto text = save_io::textOf(*save, save_key::kBowlerCandidates)) {
        session.loadTempBowlerData(*text);
    }
}

// An unreadable file, a missing key and an empty value all give the same empty text, so the caller
// cannot tell them apart.
std::string GameDataUtil::getEventListData() {
    std::optional<engine::ValueMap> save = save_io::read(save_file::kEvents);
    return save ? save_io::textOf(*save, save_key::kJoinedEvents).value_or("") : "";
}

void GameDataUtil::removeUnfinishedSaves() {
    // These are the five files that the saves above write. A new save file has to be added here
    // too, or its leftovers would stay behind.
    for (const char* file : {save_file::kMain, save_file::kSmall, save_file::kVersion, save_file::kEvents,
                             save_file::kOpponents}) {
        const std::string path = save_io::pathOf(file);
        engine::files::removeUnfinishedWrites(path);
        // The kept copy beside each file is written as a file of its own, so it can have leftovers
        // of its own.
        engine::files::removeUnfinishedWrites(path + std::string(engine::files::kKeptCopySuffix));
    }
}

bool GameDataUtil::isPlistFileExist(const std::string& name) const {
    return engine::files::keptExists(save_io::pathOf(name));
}

bool GameDataUtil::eraseFileData(const std::string& name) {
    return engine::files::removeKept(save_io::pathOf(name));
}

// Stores the time of day without a date. Leaving at 23:50 and returning at 00:10 looks like going
// back 1420 minutes, so whoever takes the difference has to allow for midnight.
void GameDataUtil::setBackgroundEnterTime() {
    TimeOfDay now = Timer::SharedInstance().now();
    engine::settings::set(kHourSetting, now.hour);
    engine::settings::set(kMinuteSetting, now.minute);
    engine::settings::set(kSecondSetting, now.second);
}

TimeOfDay GameDataUtil::getBackgroundTimerEnter() const {
    // A setting that was never stored reads as 0, so before the first call to
    // setBackgroundEnterTime the result is 0:00:00, the same as a real midnight.
    return {engine::settings::get(kHourSetting, 0).asInt(), engine::settings::get(kMinuteSetting, 0).asInt(),
            engine::settings::get(kSecondSetting, 0).asInt()};
}
