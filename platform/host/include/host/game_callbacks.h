// All that the host knows of the game: the exported functions that it calls, always on the main thread.
#pragma once

#include <cstdint>

extern "C" {
// Sent with the id the server gives to a player saved without one, before loadUserDataFromParse
// passes the same id again along with the record.
void Java_com_brelmomobile_parse_ParseHelper_setParseObjectID(const char* objectId);
// The text is a temporary of the host and lives only until the call returns, so whoever keeps it
// must copy it. The version sits in a list of one: {"AppVersion": [{...}]}.
void Java_com_brelmomobile_parse_ParseHelper_loadVersionData(const char* json);
void Java_com_brelmomobile_parse_ParseHelper_loadUserDataFromParse(const char* json, const char* objectId);
void Java_com_brelmomobile_parse_ParseHelper_loadChallengesData(const char* records);
// Gets "true" or "false" as text; whatever else the server says, a refusal included, arrives as
// "false".
void Java_com_brelmomobile_parse_ParseHelper_setFBDataAvailable(const char* answer);
// The rank is -1 when the request failed, here and for the other boards.
void Java_com_brelmomobile_parse_ParseHelper_setGlobalScoreBoardData(const char* rows, int rank);
void Java_com_brelmomobile_parse_ParseHelper_setMonthlyScoreBoardData(const char* rows, int rank, int score);
void Java_com_brelmomobile_parse_ParseHelper_setDailyScoreBoardData(const char* rows, int rank, int score);
void Java_com_brelmomobile_parse_ParseHelper_setFriendsScoreBoardData(const char* rows, int rank);
void Java_com_brelmomobile_parse_ParseHelper_setTournamnetGlobalScoreBoardData(const char* rows, int rank);
void Java_com_brelmomobile_parse_ParseHelper_setTournamentDailyScoreBoardData(const char* rows, int rank,
                                                                              int score);
void Java_com_brelmomobile_parse_ParseHelper_setTournamnetFriendsScoreBoardData(const char* rows, int rank);
void Java_com_brelmomobile_parse_ParseHelper_setEDailyScoreBoardData(const char* rows, int rank, int score);
// Acknowledges a match score or a rename once the request has ended, whether or not the server
// accepted it.
void Java_com_brelmomobile_parse_ParseHelper_setSaveDataCallback();
void Java_com_brelmomobile_parse_ParseHelper_setSaveDataCallbacktournamnet();
void Java_com_brelmomobile_parse_ParseHelper_setEventListData(const char* json);
// Must follow setEventListData, because joined events that are not yet known are dropped.
void Java_com_brelmomobile_parse_ParseHelper_setUserJoinedEventListData(const char* joinedEvents);
void Java_com_brelmomobile_parse_ParseHelper_loadTournamentTimeData(const char* json);
void Java_com_brelmomobile_parse_ParseHelper_setNetworkTime(const char* milliseconds);
void Java_engine_Activity_windowsFoucsChangedResume();

void Java_com_social_facebook_Session_nativeInit(int state, const char* appId, const char* const* permissions,
                                                 int count);
void Java_com_social_facebook_Session_nativeUpdateState(int state, const char* const* permissions, int count);
void Java_com_social_facebook_Request_nativeCallback(std::int64_t code, int error, const char* message,
                                                     const char* json);
void Java_com_social_facebook_WebDialog_nativeCompleteAppRequest(std::int64_t code, int result,
                                                                 const char* message, const char* json);
void Java_com_social_facebook_Dialog_nativeCompleteDialog(std::int64_t code, bool didCancel,
                                                          const char* gesture, const char* postId,
                                                          int result);

// The host calls this once for each video card, after the progress bar has run its course, with a
// reward of 0.
void Java_com_util_POKKTVideoHelper_OnAdDissmiss(int reward);
}
