// The backend class's callbacks: each hands its arguments to the bridge's operation of the same name.
#include "backend/native_callbacks.h"

#include "backend/parse_manager.h"
#include "backend/social/java_bridge.h"

namespace {

using social::jni::Helper::jString2String;

// The callbacks are free functions with no object of their own, so each reaches the one shared
// manager through this.
ParseManager& bridge() {
    return ParseManager::sharedInstance();
}

} // namespace

// The id is kept in the player's profile, from where later requests take it. Like the other texts
// here, it becomes a std::string before the bridge sees it.
void Java_com_brelmomobile_parse_ParseHelper_setParseObjectID(const char* objectId) {
    bridge().setParseObjectID(jString2String(objectId));
}

// The bridge reads the versions, the promotion and the multiplier from this one reply.
void Java_com_brelmomobile_parse_ParseHelper_loadVersionData(const char* json) {
    bridge().loadVersionData(jString2String(json));
}

// The id says whose record this is. The bridge drops the reply if the id is not that of the
// present player.
void Java_com_brelmomobile_parse_ParseHelper_loadUserDataFromParse(const char* json, const char* objectId) {
    bridge().loadUserDataFromParse(jString2String(json), jString2String(objectId));
}

// Several records come in one text, joined by ",".
void Java_com_brelmomobile_parse_ParseHelper_loadChallengesData(const char* records) {
    bridge().loadChallengesData(jString2String(records));
}

// The answer to checkFBDataAvailability, passed on to the menu as text.
void Java_com_brelmomobile_parse_ParseHelper_setFBDataAvailable(const char* answer) {
    bridge().setFBDataAvailable(jString2String(answer));
}

// Filling this board also sends the request for the monthly one, so this callback does more than
// store rows.
void Java_com_brelmomobile_parse_ParseHelper_setGlobalScoreBoardData(const char* rows, int rank) {
    bridge().setGlobalScoreBoardData(jString2String(rows), rank);
}

// The monthly answer brings the player's score besides the rank, and leads on to the daily
// request.
void Java_com_brelmomobile_parse_ParseHelper_setMonthlyScoreBoardData(const char* rows, int rank, int score) {
    bridge().setMonthlyScoreBoardData(jString2String(rows), rank, score);
}

// The end of the ordinary chain.
void Java_com_brelmomobile_parse_ParseHelper_setDailyScoreBoardData(const char* rows, int rank, int score) {
    bridge().setDailyScoreBoardData(jString2String(rows), rank, score);
}

void Java_com_brelmomobile_parse_ParseHelper_setFriendsScoreBoardData(const char* rows, int rank) {
    bridge().setFriendsScoreBoardData(jString2String(rows), rank);
}

// Filling this board sends the request for the tournament's daily one.
void Java_com_brelmomobile_parse_ParseHelper_setTournamnetGlobalScoreBoardData(const char* rows, int rank) {
    bridge().setTournamnetGlobalScoreBoardData(jString2String(rows), rank);
}

// Stores the tournament's monthly rows and then asks for its daily ones.
void Java_com_brelmomobile_parse_ParseHelper_setTournamnetMonthlyScoreBoardData(const char* rows, int rank,
                                                                                int score) {
    bridge().setTournamnetMonthlyScoreBoardData(jString2String(rows), rank, score);
}

void Java_com_brelmomobile_parse_ParseHelper_setTournamentDailyScoreBoardData(const char* rows, int rank,
                                                                              int score) {
    bridge().setTournamentDailyScoreBoardData(jString2String(rows), rank, score);
}

void Java_com_brelmomobile_parse_ParseHelper_setTournamnetFriendsScoreBoardData(const char* rows, int rank) {
    bridge().setTournamnetFriendsScoreBoardData(jString2String(rows), rank);
}

void Java_com_brelmomobile_parse_ParseHelper_setEDailyScoreBoardData(const char* rows, int rank, int score) {
    bridge().setEDailyScoreBoardData(jString2String(rows), rank, score);
}

// A score has been saved. No data comes with it; it starts the timer after which the boards are
// fetched again.
void Java_com_brelmomobile_parse_ParseHelper_setSaveDataCallback() {
    bridge().setSaveDataCallback();
}

// The same for a tournament score, with its own timer and boards.
void Java_com_brelmomobile_parse_ParseHelper_setSaveDataCallbacktournamnet() {
    bridge().setSaveDataCallback_tournamnet();
}

void Java_com_brelmomobile_parse_ParseHelper_setEventListData(const char* json) {
    bridge().setEventListData(jString2String(json));
}

// Storing the list also sends the player's present name and picture to the joined events.
void Java_com_brelmomobile_parse_ParseHelper_setUserJoinedEventListData(const char* joinedEvents) {
    bridge().setUserJoinedEventListData(jString2String(joinedEvents));
}

void Java_com_brelmomobile_parse_ParseHelper_loadTournamentTimeData(const char* json) {
    bridge().loadTournamentTimeData(jString2String(json));
}

// The time travels as text because the milliseconds since the epoch do not fit a 32-bit int.
void Java_com_brelmomobile_parse_ParseHelper_setNetworkTime(const char* milliseconds) {
    bridge().setNetworkTime(jString2String(milliseconds));
}

// Any flag other than 0 counts as capable.
void Java_com_brelmomobile_parse_ParseHelper_updateStencilCapability(int flag) {
    bridge().updateStencilCapability(flag);
}

// This one answers no request. It belongs to the activity, not to the backend class, and lets the
// bridge look at the network again.
void Java_engine_Activity_windowsFoucsChangedResume() {
    bridge().windowsFoucsChangedResume();
}
