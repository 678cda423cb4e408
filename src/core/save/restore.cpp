// The start-up restore of the saved game, the migration from older saves, and the reset to a new player.
#include <functional>
#include <string_view>

#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/save/plist_io.h"
#include "core/save/save_keys.h"
#include "core/session/game_session.h"
#include "core/tables/table_managers.h"
#include "core/util/text.h"
#include "multiplayer/relay_manager.h"

int GameDataUtil::_getIntValue(const std::string& text) {
    return UtilHelper::toInt(text);
}

namespace {

// The most graph rows a restore keeps. graphFrom drops the surplus from the front of the list, so
// the last rows of the text stay.
constexpr std::size_t kGraphRows = 15;
// Number of integers in one saved row. inventoryFrom reads row[0] to row[3] without a check of its
// own, so it relies on extractVectorOfVectors giving rows of this length; rewardsFrom relies on
// kRewardRecord in the same way.
constexpr int kInventoryRecord = 4;
constexpr int kRewardRecord = 2;
constexpr int kTrophyRecord = 2;
constexpr int kGraphRecord = 4;

std::vector<InventoryItem> inventoryFrom(const std::string& text) {
    std::vector<InventoryItem> items;
    for (const IntList& row : extractVectorOfVectors(text, kInventoryRecord)) {
        items.push_back({row[0], row[1], row[2], row[3]});
    }
    return items;
}

std::vector<RewardItem> rewardsFrom(const std::string& text) {
    std::vector<RewardItem> items;
    for (const IntList& row : extractVectorOfVectors(text, kRewardRecord)) {
        items.push_back({row[0], row[1]});
    }
    return items;
}

// Cuts the text into rows of four integers and keeps the last kGraphRows of them. With 18 rows in
// the save the first 3 are erased and 15 stay; with 15 or fewer the list is returned whole.
IntLists graphFrom(const std::string& text) {
    IntLists rows = extractVectorOfVectors(text, kGraphRecord);
    if (rows.size() > kGraphRows) {
        // Runs only above the limit: for a shorter list, end() minus 15 would point before
        // begin(). The cast keeps the iterator arithmetic signed.
        rows.erase(rows.begin(), rows.end() - static_cast<long>(kGraphRows));
    }
    return rows;
}

using Apply = std::function<void(const std::string&)>;

// Ties a key to the function that puts its text into a live object. readMainSave calls apply only
// when the key has a text, so an absent key leaves the live value as it was.
struct DirectKey {
    const char* key;
    Apply apply;
};

// The keys of the main save that go straight to their live value, in the order in which they are read.
std::vector<DirectKey> directKeys() {
    // The functions built here outlive this call. What they capture by reference are the shared
    // instances, not objects local to this function, so they can still be used after it returns.
    GameSession& session = GameSession::sharedInstance();
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    UserProfile& profile = UserProfile::sharedInstance();
    return {
        {save_key::kTeamInfoSeen,
         [&](const std::string& t) { menu.setIsteamInfoAccesed(GameDataUtil::_getIntValue(t)); }},
        {save_key::kEnergyCountdown,
         [&](const std::string& t) { menu.energyCountdown = GameDataUtil::_getIntValue(t); }},
        {save_key::kSwipeTutorial,
         [&](const std::string& t) { menu.setswipeTutorialStatus(GameDataUtil::_getIntValue(t)); }},
        {save_key::kButtonTutorial,
         [&](const std::string& t) { menu.setbtnTutorialStatus(GameDataUtil::_getIntValue(t)); }},
        {save_key::kBattingControl,
         [&](const std::string& t) {
             // Only the number of Tap gives Tap. Any other number, such as one from a damaged
             // text, falls back to Swipe, so no value outside the enum gets into the session.
             session.setPlayerControl(GameDataUtil::_getIntValue(t) == static_cast<int>(BattingControl::Tap)
                                          ? BattingControl::Tap
                                          : BattingControl::Swipe);
         }},
        {save_key::kUnlockedTournament,
         [&](const std::string& t) { session.setUnLockedTournamentID(GameDataUtil::_getIntValue(t)); }},
        {save_key::kUnlocked4P,
         [&](const std::string& t) {
             // The flag is saved as a number: 0 means locked and any other value means unlocked.
             session.setIsUnlokedTournament_4P(GameDataUtil::_getIntValue(t) != 0);
         }},
        {save_key::kUnlocked8P,
         [&](const std::string& t) {
             session.setIsUnlokedTournament_8P(GameDataUtil::_getIntValue(t) != 0);
         }},
        {save_key::kStartTime4P, [&](const std::string& t) { session.setStrTournamentStartTime_4P(t); }},
        {save_key::kStartTime8P, [&](const std::string& t) { session.setStrTournamentStartTime_8P(t); }},
        {save_key::kSquadIds, [&](const std::string& t) { session.setSelectedPLayersList(t); }},
        {save_key::kItems, [&](const std::string& t) { session.inventory = inventoryFrom(t); }},
        {save_key::kRewards, [&](const std::string& t) { session.rewardInventory = rewardsFrom(t); }},
        {save_key::kTrophies4P,
         [&](const std::string& t) { session.trophies4P = extractVectorOfVectors(t, kTrophyRecord); }},
        {save_key::kGraph, [&](const std::string& t) { session.performanceGraph = graphFrom(t); }},
        {save_key::kTrophies8P,
         [&](const std::string& t) { session.trophies8P = extractVectorOfVectors(t, kTrophyRecord); }},
        {save_key::kAnnouncedNotices,
         [&](const std::string& t) { menu.announcedNotices = extractVector(t); }},
        {save_key::kTriedFeatures, [&](const std::string& t) { menu.triedFeatures = extractVector(t); }},
        {save_key::kSquadNames, [&](const std::string& t) { session.setTeamPlayerNames(t); }},
        {save_key::kSquadRows,
         [&](const std::string& t) {
             // These rows hold floats, not integers like the other lists here, and their length is
             // the session's own kSquadRowSize. Changing that size changes how existing saves are
             // cut into rows.
             session.setTeamData(extractVectorOfFloatVectors(t, GameSession::kSquadRowSize));
         }},
        {save_key::kStarSearchCountdown,
         [&](const std::string& t) { menu.starSearchCountdown = GameDataUtil::_getIntValue(t); }},
        {save_key::kNormalSearchCountdown,
         [&](const std::string& t) { menu.normalSearchCountdown = GameDataUtil::_getIntValue(t); }},
        {save_key::kStadiumRotation,
         [&](const std::string& t) { session.stadiumRotationIndex = GameDataUtil::_getIntValue(t); }},
        {save_key::kStadiumSetting,
         [&](const std::string& t) {
             // Handled like the batting control: a number other than that of Chosen becomes
             // Random.
             session.setstadiumSetting(GameDataUtil::_getIntValue(t) ==
                                               static_cast<int>(StadiumSetting::Chosen)
                                           ? StadiumSetting::Chosen
                                           : StadiumSetting::Random);
         }},
        {save_key::kPromotionalUrl, [&](const std::string& t) { menu.setPromotionalUrl(t); }},
        {save_key::kPromotionalPackage, [&](const std::string& t) { menu.setPromotionalPackage(t); }},
        {save_key::kDailyStamp,
         [&](const std::string& t) { menu.setDailysavedTime(UtilHelper::toInt64(t)); }},
        {save_key::kDayCount, [&](const std::string& t) { menu.setDayCount(GameDataUtil::_getIntValue(t)); }},
        {save_key::kTournamentsWon4P,
         [&](const std::string& t) { profile.tournamentsWon4P = GameDataUtil::_getIntValue(t); }},
        {save_key::kTournamentsWon8P,
         [&](const std::string& t) { profile.tournamentsWon8P = GameDataUtil::_getIntValue(t); }},
    };
}

// The keys of the main save that wait in the record until the restore applies them all.
constexpr const char* kRecordKeys[] = {
    save_key::kTotalRuns,      save_key::kMatchesPlayed,
    save_key::kMatchesWon,     save_key::kSuccessPercent,
    save_key::kWinStreak,      save_key::kSavedTime,
    save_key::kBonusCountdown, save_key::kSound,
    save_key::kRelaySession,   save_key::kLoginType,
    save_key::kGamePoints,     save_key::kWickets,
    save_key::kRated,          save_key::kComputerMatches,
    save_key::kSocialReward,   save_key::kFirstLaunch,
    save_key::kFlag,           save_key::kShirt,
    save_key::kUnlockedRoom,   save_key::kTournamentsPlayed,
    save_key::kTournamentsWon,
};

// The keys that copyIdentity carries over. They are in neither kRecordKeys nor directKeys, so
// readMainSave does not deliver them.
constexpr const char* kIdentityKeys[] = {save_key::kCoins, save_key::kObjectId, save_key::kName,
                                         save_key::kTrophyPoints};

// Copies the identity texts of one save into the record, overwriting what is there. A key that the
// save lacks is skipped, so a value from an earlier call survives. The flag affects only the two
// numbers; the name and the object id are copied whenever they have a text.
void copyIdentity(const engine::ValueMap& save, UserData& record, bool numbersMustBeNonZero) {
    for (const char* key : kIdentityKeys) {
        std::optional<std::string> text = save_io::textOf(save, key);
        if (!text) {
            continue;
        }
        // The string_view makes this a comparison of characters. Comparing the bare pointers would
        // compare addresses instead.
        bool isNumber =
            std::string_view(key) == save_key::kCoins || std::string_view(key) == save_key::kTrophyPoints;
        // With the flag set, a balance of "0" is passed over and does not overwrite one already
        // copied. Without it, "0" counts as a real balance and is copied.
        if (isNumber && numbersMustBeNonZero && GameDataUtil::_getIntValue(*text) == 0) {
            continue;
        }
        record.texts[key] = *text;
    }
}

} // namespace

// Splits the main save in two: the texts of kRecordKeys wait in m_record for applyUserData, while
// the direct keys change the live objects at once. When neither the file nor its copy can be read
// it returns false before changing anything.
bool GameDataUtil::readMainSave() {
    std::optional<engine::ValueMap> save = save_io::read(save_file::kMain);
    if (!save) {
        return false;
    }
    // A key without a text adds no entry. applyUserData depends on that to tell a missing value
    // from a saved one.
    for (const char* key : kRecordKeys) {
        if (std::optional<std::string> text = save_io::textOf(*save, key)) {
            m_record.texts[key] = *text;
        }
    }
    for (const DirectKey& direct : directKeys()) {
        if (std::optional<std::string> text = save_io::textOf(*save, direct.key)) {
            direct.apply(*text);
        }
    }
    return true;
}

// Fills the record from the best saves there are. The result is true when the main save was read,
// or when both new saves are gone and an older one was found. A small save alone gives false,
// although its name and balances are then in the record.
bool GameDataUtil::getGuesteUserData() {
    // Emptied first, so that texts from an earlier load cannot mix with those of the saves read
    // now.
    m_record.reset();
    removeUnfinishedSaves();
    // A save that cannot be read, nor its copy, is set aside and counts as none. The name, the object id and
    // the balances live only in the small save, so it gives them even when the main save is lost.
    std::optional<engine::ValueMap> small = save_io::read(save_file::kSmall);
    const bool restored = readMainSave();
    if (small) {
        // False lets zero balances through: a player who has spent everything comes back with 0
        // coins.
        copyIdentity(*small, m_record, false);
    }
    if (restored || small) {
        // The older saves are not consulted once either new save was read, so old balances cannot
        // replace newer ones.
        return restored;
    }
    // With neither new save left, the older ones are the best there is.
    return plistCheck();
}

// Migrates only the identity keys. Both files go into the same record, the older small save last,
// so it wins where both have a value, except that a zero balance never overwrites. With coins of
// "500" in the older main save and "0" in the older small one, the record keeps "500"; with "300"
// in the small one it ends at "300". The result is true as soon as one file was read, even if it
// gave no key.
bool GameDataUtil::plistCheck() {
    bool found = false;
    for (const char* older : {save_file::kOlderMain, save_file::kOlderSmall}) {
        if (std::optional<engine::ValueMap> save = save_io::read(older)) {
            copyIdentity(*save, m_record, true);
            found = true;
        }
    }
    return found;
}

// Moves the record into the live objects. It reads m_record without changing it, so it must run
// after getGuesteUserData has filled it. The sound and the social reward are not applied here;
// loadDatafromPlist handles them, because they depend on more than the text alone.
void GameDataUtil::applyUserData() const {
    UserProfile& profile = UserProfile::sharedInstance();
    GameSession& session = GameSession::sharedInstance();
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    GameEconomyInfo& economy = GameEconomyInfo::sharedEconomyinfo();
    // Calls apply at once when the record has the key and does nothing otherwise, so a live value
    // without a saved text keeps what it had.
    auto with = [this](const char* key, const std::function<void(const std::string&)>& apply) {
        if (const std::string* text = m_record.text(key)) {
            apply(*text);
        }
    };
    with(save_key::kTournamentsPlayed,
         [&](const std::string& t) { profile.tournamentsPlayed = GameDataUtil::_getIntValue(t); });
    with(save_key::kTrophyPoints, [&](const std::string& t) {
        economy.trophyPoints().setCurrencyValue(GameDataUtil::_getIntValue(t));
    });
    with(save_key::kUnlockedRoom,
         [&](const std::string& t) { session.setUnLockedRoomID(GameDataUtil::_getIntValue(t)); });
    with(save_key::kShirt,
         [&](const std::string& t) { profile.user.setTShirtID(GameDataUtil::_getIntValue(t)); });
    with(save_key::kFlag, [&](const std::string& t) { profile.user.setflagPath(t); });
    with(save_key::kWinStreak,
         [&](const std::string& t) { profile.winStreak = GameDataUtil::_getIntValue(t); });
    with(save_key::kMatchesWon,
         [&](const std::string& t) { profile.matchesWon = GameDataUtil::_getIntValue(t); });
    with(save_key::kSuccessPercent,
         [&](const std::string& t) { profile.successPercent = GameDataUtil::_getIntValue(t); });
    with(save_key::kTotalRuns,
         [&](const std::string& t) { profile.totalRuns = GameDataUtil::_getIntValue(t); });
    with(save_key::kMatchesPlayed,
         [&](const std::string& t) { profile.matchesPlayed = GameDataUtil::_getIntValue(t); });
    with(save_key::kObjectId, [&](const std::string& t) { profile.user.objectId = t; });
    with(save_key::kName, [&](const std::string& t) { profile.user.name = t; });
    // Only the number of Guest restores a guest login; any other number counts as no login.
    with(save_key::kLoginType, [&](const std::string& t) {
        profile.setLoginType(GameDataUtil::_getIntValue(t) == static_cast<int>(LoginType::Guest)
                                 ? LoginType::Guest
                                 : LoginType::None);
    });
    with(save_key::kGamePoints,
         [&](const std::string& t) { profile.gamePoints = GameDataUtil::_getIntValue(t); });
    with(save_key::kWickets, [&](const std::string& t) { profile.wickets = GameDataUtil::_getIntValue(t); });
    with(save_key::kRated, [&](const std::string& t) { menu.rated = GameDataUtil::_getIntValue(t); });
    with(save_key::kComputerMatches,
         [&](const std::string& t) { session.computerMatches = GameDataUtil::_getIntValue(t); });
    with(save_key::kFirstLaunch,
         [&](const std::string& t) { menu.setIsFirstLauch(GameDataUtil::_getIntValue(t)); });
    // Parsed as 64 bits, like the daily stamp, so that a large time is not forced into an int.
    with(save_key::kSavedTime, [&](const std::string& t) { menu.setsavedTime(UtilHelper::toInt64(t)); });
    with(save_key::kBonusCountdown,
         [&](const std::string& t) { menu.bonusCountdown = GameDataUtil::_getIntValue(t); });
    with(save_key::kCoins,
         [&](const std::string& t) { economy.coins().setCurrencyValue(GameDataUtil::_getIntValue(t)); });
    with(save_key::kRelaySession, [&](const std::string& t) {
        RelayManager::sharedInstance().keptSessionId = GameDataUtil::_getIntValue(t);
    });
}

// Runs the start-up in a fixed order: read the saves into the record, apply the record, then
// either finish the restore or set first-launch defaults. The shirt colour at the end depends on
// the record having been applied.
void UserProfile::loadDatafromPlist() {
    GameDataUtil& util = GameDataUtil::sharedInstance();
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    bool restored = util.getGuesteUserData();
    // The record holds only what the saves gave, so it applies on a first launch too.
    util.applyUserData();
    // A record that came from the older saves holds only identity keys, so both lookups in this
    // branch then find nothing and change nothing.
    if (restored) {
        const UserData& record = util.userData();
        if (const std::string* sound = record.text(save_key::kSound)) {
            MediaPlayer& player = MediaPlayer::sharedInstance();
            // One saved number switches music and sound effects together, and the title music
            // starts only when it is not 0. Without a saved text the player's settings are left
            // alone.
            bool on = UtilHelper::toInt(*sound) != 0;
            player.setMusicEnabled(on);
            player.setSoundEnabled(on);
            if (on) {
                player.playMusic(Music::Title, true);
            }
        }
        // The state moves only from due to given, and only when the save says that the reward was
        // given. Any other state is kept.
        if (menu.getFBRewardState() == kSocialRewardDue) {
            const std::string* reward = record.text(save_key::kSocialReward);
            if (reward && UtilHelper::toInt(*reward) == kSocialRewardGiven) {
                menu.setFBRewardState(kSocialRewardGiven);
            }
        }
    } else {
        // Also reached when the small save alone was read. The main save was not applied in that
        // case, so the search times from the tables overwrite no restored countdown.
        GameSession::setFlagData();
        const CIAPDataManager& times = CIAPDataManager::sharedDataManager();
        menu.starSearchCountdown = times.getStarPLayerSearchTime();
        menu.normalSearchCountdown = times.getNormalPLayerSearchTime();
    }
    menu.loadAIImagesDataFromPlist();
    // Must follow applyUserData, which may have set the shirt from the save; earlier it would take
    // the shirt from before the restore.
    menu.setpreviousColorChanged(user.getTShirtID());
}

// Puts the live objects back to the state of a new player. The record is emptied as well, since a
// later applyUserData would otherwise bring the old player's values back.
void GameDataUtil::resetUserProfile() {
    m_record.reset();
    UserProfile& profile = UserProfile::sharedInstance();
    GameSession& session = GameSession::sharedInstance();
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    GameEconomyInfo& economy = GameEconomyInfo::sharedEconomyinfo();
    profile.resetData();
    profile.user.resetInfo();
    // The starting balance comes from the economy data and need not be 0.
    economy.coins().setCurrencyValue(economy.getCurencyInitial(Currency::Coins));
    menu.bonusCountdown = MenuDataManager::kBonusPeriod;
    menu.energyCountdown = CIAPDataManager::sharedDataManager().getEnergyTime();
    session.setUnLockedRoomID(0);
    // The squad and the text of selected players are held separately, so both have to be emptied.
    session.squad.clear();
    session.setSelectedPLayersList("");
    session.performanceGraph.clear();
    // The tournament counters and the trophy lists are separate values too, and are reset together
    // so that they agree.
    profile.tournamentsWon4P = 0;
    profile.tournamentsWon8P = 0;
    session.trophies4P.clear();
    session.trophies8P.clear();
    session.inventory.clear();
}
