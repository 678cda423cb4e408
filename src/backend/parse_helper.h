// Calls of the Java class that talks to the backend, one wrapper for each of its request methods. Without
// that class they do nothing, and their answers never come.
#pragma once

#include <string>

// Record text, object id (may be empty), social id (empty unless the session is open), flag.
void createOrSaveUserJNI(const std::string& record, const std::string& objectId, const std::string& socialId,
                         int flag);
void checkNewVersionAvailableJNI();
void updateToLatestVersionJNI();
void uploadUserChallangesJNI(const std::string& recipients, const std::string& invitations,
                             const std::string& senderName);
void downloadUserChallangesJNI(const std::string& objectId);
void updateInstallationDataJNI(const std::string& objectId, const std::string& socialId);
void checkFBDataAvailabilityJNI(const std::string& objectId, const std::string& socialId);

// Row count (or the friend list) and the player's own score.
void fetchGlobalTopUsersJNI(int rows, int score);
void fetchMonthlyTopUsersJNI(int rows, int score);
void fetchDailyTopUsersJNI(int rows, int score);
void fetchFriendsTopUsersJNI(const std::string& friends, int score);
void fetchTournamnetGlobalTopUsersJNI(int rows, int score);
void fetchDailyTopUsersTournamnetJNI(int rows, int score);
void fetchTournamentFriendsTopUsersJNI(const std::string& friends, int score);
void fetchEDailyTopUsersJNI(int rows, int score);

void saveDateAndTimeJNI(const std::string& objectId, int score);
void saveDateAndTimeTournamnetJNI(const std::string& objectId, int score);
void saveEventDateAndTimeJNI(const std::string& entryId, int score);
void updateEventUserInfoJNI(const std::string& entryId, const std::string& eventUser);
void uploadUserEventDataJNI(const std::string& joinedEvents, const std::string& eventId,
                            const std::string& objectId, const std::string& eventUser);
void fetchTournamentTimeDataJNI();
void getTimeJNI();
