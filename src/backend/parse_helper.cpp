/*
 * Turns each backend request into a call of a static method on one Java class. A wrapper fixes the
 * Java method's name and the order of its arguments; callStatic works out the signature from the
 * argument types and hands everything to the engine. Nothing is returned, so a result comes back
 * later through the native callbacks. The method names are plain strings, which the C++ compiler
 * cannot check against the Java class.
 */
#include "backend/parse_helper.h"

#include <type_traits>

#include "engine/java.h"

namespace {

constexpr char kJavaClass[] = "com/brelmomobile/parse/ParseHelper";

// Every method returns nothing and takes texts and ints, so the arguments spell its signature.
template <class... Arguments>
void callStatic(const char* method, const Arguments&... arguments) {
    // Three texts and an int give "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
    // and no arguments give "()V". Anything that is not exactly an int is spelled as a String, so
    // a bool or a 64-bit number must be converted by the caller.
    std::string signature = "(";
    ((signature += std::is_same_v<Arguments, int> ? "I" : "Ljava/lang/String;"), ...);
    // The values are packed in the order in which the signature was spelled. The two have to
    // agree, since the Java method is found by name and signature.
    engine::java::call(kJavaClass, method, signature + ")V", {engine::Value(arguments)...});
}

} // namespace

void createOrSaveUserJNI(const std::string& record, const std::string& objectId, const std::string& socialId,
                         int flag) {
    // The first three arguments share one type, so the compiler would not notice if two of them
    // changed places.
    callStatic("createOrSaveUser", record, objectId, socialId, flag);
}

void checkNewVersionAvailableJNI() {
    callStatic("checkNewVersionAvailable");
}

void updateToLatestVersionJNI() {
    callStatic("updateToLatestVersion");
}

void uploadUserChallangesJNI(const std::string& recipients, const std::string& invitations,
                             const std::string& senderName) {
    callStatic("uploadUserChallanges", recipients, invitations, senderName);
}

void downloadUserChallangesJNI(const std::string& objectId) {
    callStatic("downloadUserChallanges", objectId);
}

void updateInstallationDataJNI(const std::string& objectId, const std::string& socialId) {
    callStatic("updateInstallationData", objectId, socialId);
}

void checkFBDataAvailabilityJNI(const std::string& objectId, const std::string& socialId) {
    callStatic("checkFBDataAvailability", objectId, socialId);
}

void fetchGlobalTopUsersJNI(int rows, int score) {
    callStatic("fetchGlobalTopUsers", rows, score);
}

void fetchMonthlyTopUsersJNI(int rows, int score) {
    callStatic("fetchMonthlyTopUsers", rows, score);
}

void fetchDailyTopUsersJNI(int rows, int score) {
    callStatic("fetchDailyTopUsers", rows, score);
}

void fetchFriendsTopUsersJNI(const std::string& friends, int score) {
    callStatic("fetchFriendsTopUsers", friends, score);
}

void fetchTournamnetGlobalTopUsersJNI(int rows, int score) {
    // The Java name differs from the wrapper's here, as it does for the next two requests.
    callStatic("fetchGlobalTopUsersForTournament", rows, score);
}

void fetchDailyTopUsersTournamnetJNI(int rows, int score) {
    callStatic("fetchTournamnetDailyTopUsers", rows, score);
}

void fetchTournamentFriendsTopUsersJNI(const std::string& friends, int score) {
    callStatic("fetchFriendsTopUsers_tournament", friends, score);
}

void fetchEDailyTopUsersJNI(int rows, int score) {
    callStatic("fetchEDailyTopUsers", rows, score);
}

void saveDateAndTimeJNI(const std::string& objectId, int score) {
    callStatic("saveDateAndTime", objectId, score);
}

void saveDateAndTimeTournamnetJNI(const std::string& objectId, int score) {
    // The underscore and the spelling belong to the Java method's name and must stay as they are.
    callStatic("saveDateAndTime_tournamnet", objectId, score);
}

void saveEventDateAndTimeJNI(const std::string& entryId, int score) {
    callStatic("saveEventDateAndTime", entryId, score);
}

void updateEventUserInfoJNI(const std::string& entryId, const std::string& eventUser) {
    callStatic("updateEventUserInfo", entryId, eventUser);
}

void uploadUserEventDataJNI(const std::string& joinedEvents, const std::string& eventId,
                            const std::string& objectId, const std::string& eventUser) {
    // The last text is the player's "key=value" pairs, as getParseEventDataString builds them.
    callStatic("uploadUserEventData", joinedEvents, eventId, objectId, eventUser);
}

void fetchTournamentTimeDataJNI() {
    callStatic("fetchTournamentTimeData");
}

void getTimeJNI() {
    // The capital G matters, because Java method names are case-sensitive.
    callStatic("GetTime");
}
