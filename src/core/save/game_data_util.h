// The save files in the writable folder: which there are, and when each is written and read.
#pragma once

#include <string>

#include "core/util/timer.h"

namespace save_file {
inline constexpr char kMain[] = "Cricket_GameData_new.plist";
inline constexpr char kSmall[] = "Cricket_GameData_new_1.plist";
inline constexpr char kVersion[] = "VersionCheck.plist";
inline constexpr char kEvents[] = "EventList.plist";
inline constexpr char kOpponents[] = "aiimages.plist";
inline constexpr char kOlderMain[] = "Cricket_GameData.plist";
inline constexpr char kOlderSmall[] = "Cricket_GameData_1.plist";
} // namespace save_file

enum class PlayState { NoMatch = -1, MatchRunning = 1 };

class GameDataUtil {
public:
    static GameDataUtil& sharedInstance();

    // Opened by the start-up just before the restore, so that defaults never overwrite the main save.
    bool saveGateOpen = false;

    PlayState getState() const { return m_state; }
    void setState(PlayState state) { m_state = state; }

    void saveData();
    // The small save: name, object id and the two balances.
    void saveData_1();
    void saveTournamentData();
    void saveInventoryData();
    void saveVersionDataPlist();
    void saveEventlistData();
    void saveAIData(const std::string& opponentList);
    void saveBuddyList();
    void saveCustomDatastr(const std::string& phrases);

    // Reads the saves, or else the older ones, into the live objects. False on a first launch.
    bool getGuesteUserData();
    void getDataFromVersionPlist();
    void getAIData();
    std::string getEventListData();

    // Back to a new player, in memory only.
    void resetUserProfile();

    bool isPlistFileExist(const std::string& name) const;
    bool eraseFileData(const std::string& name);
    void eraseData() { eraseFileData(save_file::kMain); }

    void setBackgroundEnterTime();
    TimeOfDay getBackgroundTimerEnter() const;

private:
    GameDataUtil() = default;
    bool plistCheck();

    PlayState m_state = PlayState::NoMatch;
};
