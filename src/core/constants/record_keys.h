// Keys of the records that the backend keeps. Stored data depends on their spelling.
#pragma once

namespace record_key {
// event_key has a kUserName too, with the text "EUSER_NAME" instead of "USER_NAME". Keep the
// namespace in front of the name, because it alone decides which of the two fields is read or
// written.
inline constexpr char kUserName[] = "USER_NAME";
inline constexpr char kTimeAppClose[] = "TIME_APP_CLOSE";
inline constexpr char kTimeFreeCoin[] = "TIME_FREE_COIN";
inline constexpr char kTotalRuns[] = "TOTAL_RUNS";
inline constexpr char kTotalCoins[] = "TOTAL_COINS";
// The constant speaks of a percentage but the stored key says "SUCCESS_PLAYER"; look for the text,
// not the constant's name, when matching it with saved records.
inline constexpr char kSuccessPercent[] = "SUCCESS_PLAYER";
inline constexpr char kMatchesWon[] = "TOTAL_MATCHES_WIN";
inline constexpr char kWinStreak[] = "WINNING_STREAK";
inline constexpr char kMatchesPlayed[] = "TOTAL_MATCHES_PLAYED";
inline constexpr char kCurrentState[] = "CURRENT_STATE";
inline constexpr char kTeamList[] = "USER_TEAM_LIST";
inline constexpr char kTeamData[] = "USER_TEAM_DATA";
// The 4P and 8P keys are pairs that differ in one digit. Their odd spellings are part of the key:
// values saved under "TOURNAMNET" or "TROPIES" would not be found under a corrected word.
inline constexpr char kTournamentsWon4P[] = "p_4PP_TOURNAMNET_WON";
inline constexpr char kTournamentsWon8P[] = "p_8PP_TOURNAMNET_WON";
inline constexpr char kTrophies4P[] = "p_4P_UNLOCKED_TROPIES";
inline constexpr char kTrophies8P[] = "p_8P_UNLOCKED_TROPIES";
inline constexpr char kItemInventory[] = "PARSE_ITEM_INVENTORY";
inline constexpr char kTotalWickets[] = "TOTAL_WICKETS";
inline constexpr char kGamePoints[] = "GAME_POINTS";
inline constexpr char kImagePath[] = "USER_IMG_PATH";
inline constexpr char kRateUs[] = "RATE_US";
inline constexpr char kSocialReward[] = "FB_REWARD";
inline constexpr char kFlagPath[] = "USER_FLAG_IMG_PATH";
inline constexpr char kShirtId[] = "USER_TSHIRT_ID";
inline constexpr char kUnlockedRoomId[] = "UNLOCKED_ROOM_ID";
inline constexpr char kUnlockedTournamentId[] = "UNLOCKED_TOURNMT_ID";
// This key, kTournamentsWin and the 4P and 8P counts above are separate fields with similar names.
// Writing one leaves the others as they were.
inline constexpr char kTotalTournamentsWon[] = "TOTAL_TOUNRANAMENT_WON";
inline constexpr char kTournamentsPlayed[] = "TOURNAMETS_PLAYED";
inline constexpr char kTournamentsWin[] = "TOURNAMETS_WIN";
inline constexpr char kUnlocked4P[] = "IS_T_UNLOCKED_4P";
inline constexpr char kUnlocked8P[] = "IS_T_UNLOCKED_8P";
inline constexpr char kGraphData[] = "USER_GRAPH_DATA";
inline constexpr char kTrophyPoints[] = "PARSE_TROPHY_POINTS_ECO";
} // namespace record_key

namespace event_key {
inline constexpr char kName[] = "EVENT_NAME";
inline constexpr char kCode[] = "EVENT_CODE";
inline constexpr char kObjectId[] = "objectId";
inline constexpr char kStatus[] = "EVENT_STATUS";
inline constexpr char kLeaderboardUrl[] = "EVENT_LEADERBOARD_URL";
inline constexpr char kRoomId[] = "EVENT_ROOM_ID";
// The EUSER prefix sets the fields about a user apart from the EVENT fields, so this id is not the
// one under kObjectId.
inline constexpr char kUserObjectId[] = "EUSER_PARSE_ID";
inline constexpr char kUserName[] = "EUSER_NAME";
inline constexpr char kUserImagePath[] = "EUSER_IMG_PATH";
} // namespace event_key

namespace tournament_time_key {
inline constexpr char kType[] = "TYPE";
// Each tournament size has its own cool-down, start and end key, so a further size would need all
// three.
inline constexpr char kCoolDown4P[] = "TIME_DIFF_4P";
inline constexpr char kCoolDown8P[] = "TIME_DIFF_8P";
inline constexpr char kStart4P[] = "TIME_START_4P";
inline constexpr char kStart8P[] = "TIME_START_8P";
inline constexpr char kEnd4P[] = "TIME_END_4P";
inline constexpr char kEnd8P[] = "TIME_END_8P";
inline constexpr char kUpdateForServerTime[] = "UPDATE_FOR_SERVER_TIME";
} // namespace tournament_time_key
