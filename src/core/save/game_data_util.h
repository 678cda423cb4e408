// The save files in the writable folder: which there are, and when each is written and read.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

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

// What the start-up has read for values that are applied together, by key. A value that no save held is
// absent, and its live value stays as it is.
struct UserData {
    std::map<std::string, std::string, std::less<>> texts;

    // Null when absent.
    const std::string* text(std::string_view key) const;
    void reset() { texts.clear(); }
};

class GameDataUtil {
public:
    static GameDataUtil& sharedInstance();

    // Opened by the start-up just before the restore, so that defaults never overwrite the main save.
    bool saveGateOpen = false;

    PlayState getState() const { return m_state; }
    void setState(PlayState state) { m_state = state; }

    // A saved number; 0 when the text is empty or not a number.
    static int _getIntValue(const std::string& text);

    // Each save is false when a file could not be written; that is told on standard error, naming the file,
    // and the next save writes the whole file again.
    bool saveData();
    // The small save: name, object id and the two balances.
    bool saveData_1();
    bool saveTournamentData();
    bool saveInventoryData();
    bool saveVersionDataPlist();
    bool saveEventlistData();
    bool saveAIData(const std::string& opponentList);
    bool saveBuddyList();
    bool saveCustomDatastr(const std::string& phrases);

    // Reads the saves, or else the older ones: some values straight into the live objects, the rest into the
    // record. Each save gives what it holds whatever became of the other. False on a first launch, when no
    // main save could be read; the record then holds only what the small save gave.
    bool getGuesteUserData();
    // Puts the record's values into the live objects.
    void applyUserData() const;
    const UserData& userData() const { return m_record; }
    void getDataFromVersionPlist();
    void getAIData();
    std::string getEventListData();

    // Back to a new player, in memory only.
    void resetUserProfile();

    // Whether the file or its copy is there; erasing removes both.
    bool isPlistFileExist(const std::string& name) const;
    bool tempPlistFileExist(const std::string& name) const { return isPlistFileExist(name); }
    bool eraseFileData(const std::string& name);
    void eraseData() { eraseFileData(save_file::kMain); }

    void setBackgroundEnterTime();
    TimeOfDay getBackgroundTimerEnter() const;

    // Removes what saves cut short by a crash left beside the files; run at start-up, before any save.
    static void removeUnfinishedSaves();

    // Migration from the saves of older versions; true when one was found.
    bool plistCheck();

private:
    GameDataUtil() = default;
    // False when there is no main save that can be read.
    bool readMainSave();

    PlayState m_state = PlayState::NoMatch;
    UserData m_record;
};
