// The game's one bridge to the hosted backend. Requests go to the Java side and return at once; its answers
// arrive on a later frame and are written straight into the game's state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

class ParseManager {
public:
    enum class VersionState { Unknown = -1, UpdateRequired = 1, Current = 2 };

    // The flags of saveUsereDataToParse. A save after a rename is acknowledged, which refreshes the boards.
    static constexpr int kOrdinarySave = -1;
    static constexpr int kRenameSave = 1;
    // The score that saveDateAndTime takes for a match that was not won.
    static constexpr int kNoWin = -1;

    static ParseManager& sharedInstance();

    // The player record
    std::string getparseDataString() const;
    void saveUsereDataToParse(int flag = kOrdinarySave);
    void saveDataToParse(const std::string& key, int value);
    void saveDataToParse(const std::string& key, const std::string& value);
    void updateInstallationData();
    void checkFBDataAvailability();
    void setParseObjectID(const std::string& objectId);
    void loadUserDataFromParse(const std::string& json, const std::string& objectId);
    void setFBDataAvailable(const std::string& answer);

    // The version check
    void checkVersion();
    void UpDateToLatestVersion();
    void loadVersionData(const std::string& json);
    VersionState getVersionState() const { return m_versionState; }
    const std::string& getServerVersion() const { return m_serverVersion; }
    int getMultiplierValue() const { return m_multiplier; }
    void setMultiplierValue(int multiplier) { m_multiplier = multiplier; }

    // Scores. Each acknowledgement starts a refresh of its boards a few seconds later.
    void saveDateAndTime(int score);
    void saveDateAndTimeTournamnet(int score);
    void setSaveDataCallback();
    void setSaveDataCallback_tournamnet();

    // Leaderboard requests. The first two start a chain in which each answer asks for the next board.
    void fetchLBData();
    void fetchLBData_tournamnet();
    void fetchGlobalTopUsers();
    void fetchMonthlyTopUsers();
    void fetchDailyTopUsers();
    void fetchFriendsTopUsers(const std::string& friendList);
    void fetchTournamnetGlobalTopUsers();
    void fetchDailyTournamnetTopUsers();
    void fetchTournamentFriendsTopUsers(const std::string& friendList);
    void fetchEDailyTopUsers();

    // Leaderboard answers
    void setGlobalScoreBoardData(const std::string& rows, int rank);
    void setMonthlyScoreBoardData(const std::string& rows, int rank, int score);
    void setDailyScoreBoardData(const std::string& rows, int rank, int score);
    void setFriendsScoreBoardData(const std::string& rows, int rank);
    void setTournamnetGlobalScoreBoardData(const std::string& rows, int rank);
    void setTournamnetMonthlyScoreBoardData(const std::string& rows, int rank, int score);
    void setTournamentDailyScoreBoardData(const std::string& rows, int rank, int score);
    void setTournamnetFriendsScoreBoardData(const std::string& rows, int rank);
    void setEDailyScoreBoardData(const std::string& rows, int rank, int score);

    // Challenges: user ids joined by ",", and one invitation for each, joined the same way.
    void uploadUserChallanges(const std::string& recipients, const std::string& invitations);
    void downloadUserChallanges();
    void loadChallengesData(const std::string& records);

    // Timed events. An entry id is the backend's id of this player's place in one event.
    std::string getParseEventDataString() const;
    void uploadEventData(const std::string& joinedEvents, const std::string& eventId,
                         const std::string& objectId);
    void updateEventUserInfo(const std::string& entryId);
    // Sends the player's present name and picture to every event that the player has joined.
    void updateJoinedEvents();
    void saveEventDateAndTime(const std::string& entryId, int score);
    void setEventListData(const std::string& json);
    void setUserJoinedEventListData(const std::string& joinedEvents);

    // Tournament windows
    void requestTournamentTimeDataFromParse();
    void loadTournamentTimeData(const std::string& json);

    // The network clock: the server's seconds since the epoch, 0 until it has answered. The device clock is
    // the same instant in the local time zone.
    void getTime();
    void setNetworkTime(const std::string& milliseconds);
    void startNetworkTimeScheduler(engine::Node& layer);
    void updateNetworkTime();
    static std::int64_t getNetworkTimeInSec() { return _networkTimeInSec; }
    static std::int64_t getDeviceTimeInSec() { return _deviceTimeInSec; }
    static std::int64_t getDeviceTimeTodayInSec();

    // The device
    void windowsFoucsChangedResume();
    void updateStencilCapability(int flag) { setStencilCapable(flag != 0); }
    bool getStencilCapable() const { return m_stencilCapable; }
    void setStencilCapable(bool capable) { m_stencilCapable = capable; }

    static std::string removeCharFromString(std::string_view text, std::string_view characters);

private:
    static inline std::int64_t _networkTimeInSec = 0;
    static inline std::int64_t _deviceTimeInSec = 0;

    VersionState m_versionState = VersionState::Unknown;
    std::string m_serverVersion;
    int m_multiplier = 2;
    bool m_stencilCapable = false;
};
