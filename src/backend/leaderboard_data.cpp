// Score entries, and the two chains of requests that fill the session's leaderboards.
#include "backend/parse_helper.h"
#include "backend/parse_manager.h"
#include "backend/player_identity.h"
#include "backend/social/session.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/util/text.h"
#include "multiplayer/connection_overlay.h"

namespace {

// The number of rows asked for: the long size for the two global boards, the short one for the
// monthly and daily boards.
constexpr int kLongBoard = 50;
constexpr int kShortBoard = 10;
// The wait between the acknowledgement of a saved score and the new request for the boards.
constexpr float kRefreshSeconds = 4;
constexpr float kTournamentRefreshSeconds = 6;

int gamePoints() {
    return UserProfile::sharedInstance().gamePoints;
}

int tournamentsWon() {
    return UserProfile::sharedInstance().getNumberOFTournamentsWon();
}

// Drops the old rows before a request goes out. Rank and score keep their former values until
// fillBoard replaces the entry. With fetched false the board counts as still waiting for its
// answer.
void emptyBoards(std::initializer_list<Board> boards, bool fetched) {
    for (const Board board : boards) {
        LeaderboardCache& cache = GameSession::sharedInstance().leaderboard(board);
        cache.rows.clear();
        cache.fetched = fetched;
    }
}

// Replaces the whole cache entry, rank and score included, and marks it fetched. An answer without
// rows therefore still ends the wait. The score stays 0 for the global and friends boards, whose
// answers bring none.
void fillBoard(Board board, const std::string& rows, int rank, int score = 0) {
    GameSession::sharedInstance().leaderboard(board) = {UtilHelper::tokenizeStr(rows, ","), rank, score,
                                                        true};
}

} // namespace

void ParseManager::saveDateAndTime(int score) {
    // The boards are not asked for here. The Java side first acknowledges the save through
    // setSaveDataCallback, which starts the refresh timer.
    saveDateAndTimeJNI(player_identity::objectId(), score);
}

void ParseManager::saveDateAndTimeTournamnet(int score) {
    saveDateAndTimeTournamnetJNI(player_identity::objectId(), score);
}

// The timers run on the connection overlay because it outlives every scene.
void ParseManager::setSaveDataCallback() {
    connection_overlay::get().schedule_fetchLBData(kRefreshSeconds);
}

void ParseManager::setSaveDataCallback_tournamnet() {
    connection_overlay::get().schedule_fetchLBData_tournamnet(kTournamentRefreshSeconds);
}

void ParseManager::fetchLBData() {
    // The friends board is asked for while the social session is open. Otherwise its cache is left
    // as it is, and the global chain still starts.
    if (social::facebook::isSessionOpen())
        fetchFriendsTopUsers(GameSession::sharedInstance().getMyFriendList());
    fetchGlobalTopUsers();
}

void ParseManager::fetchFriendsTopUsers(const std::string& friendList) {
    emptyBoards({Board::Friends}, false);
    fetchFriendsTopUsersJNI(friendList, gamePoints());
}

void ParseManager::fetchGlobalTopUsers() {
    // All three are emptied at the start of the chain, though this request asks for the global
    // board alone. Old monthly and daily rows would otherwise stay on show until their turn.
    emptyBoards({Board::Global, Board::Monthly, Board::Daily}, false);
    fetchGlobalTopUsersJNI(kLongBoard, gamePoints());
}

void ParseManager::fetchMonthlyTopUsers() {
    // This board is sent the number of tournaments won, where the global and daily ones are sent
    // game points.
    fetchMonthlyTopUsersJNI(kShortBoard, tournamentsWon());
}

void ParseManager::fetchDailyTopUsers() {
    fetchDailyTopUsersJNI(kShortBoard, gamePoints());
}

void ParseManager::setFriendsScoreBoardData(const std::string& rows, int rank) {
    fillBoard(Board::Friends, rows, rank);
}

void ParseManager::setGlobalScoreBoardData(const std::string& rows, int rank) {
    fillBoard(Board::Global, rows, rank);
    // The next link of the chain: global, then monthly, then daily. Without this call the monthly
    // and daily boards, emptied at the start, would stay unfetched.
    fetchMonthlyTopUsers();
}

void ParseManager::setMonthlyScoreBoardData(const std::string& rows, int rank, int score) {
    fillBoard(Board::Monthly, rows, rank, score);
    // Passes the chain on to its last board, whose answer asks for nothing more.
    fetchDailyTopUsers();
}

void ParseManager::setDailyScoreBoardData(const std::string& rows, int rank, int score) {
    fillBoard(Board::Daily, rows, rank, score);
}

void ParseManager::fetchLBData_tournamnet() {
    // The same pattern as fetchLBData, on the tournament boards.
    if (social::facebook::isSessionOpen())
        fetchTournamentFriendsTopUsers(GameSession::sharedInstance().getMyFriendList());
    fetchTournamnetGlobalTopUsers();
}

void ParseManager::fetchTournamentFriendsTopUsers(const std::string& friendList) {
    emptyBoards({Board::TournamentFriends}, false);
    // Friends are compared by tournaments won here, not by game points.
    fetchTournamentFriendsTopUsersJNI(friendList, tournamentsWon());
}

void ParseManager::fetchTournamnetGlobalTopUsers() {
    // These count as fetched at once. The monthly one is never asked for, and its tab would wait for ever.
    emptyBoards({Board::TournamentGlobal, Board::TournamentMonthly, Board::TournamentDaily}, true);
    fetchTournamnetGlobalTopUsersJNI(kLongBoard, gamePoints());
}

void ParseManager::fetchDailyTournamnetTopUsers() {
    fetchDailyTopUsersTournamnetJNI(kShortBoard, gamePoints());
}

void ParseManager::setTournamnetFriendsScoreBoardData(const std::string& rows, int rank) {
    fillBoard(Board::TournamentFriends, rows, rank);
}

void ParseManager::setTournamnetGlobalScoreBoardData(const std::string& rows, int rank) {
    fillBoard(Board::TournamentGlobal, rows, rank);
    // This chain goes from the global board straight to the daily one.
    fetchDailyTournamnetTopUsers();
}

void ParseManager::setTournamnetMonthlyScoreBoardData(const std::string& rows, int rank, int score) {
    fillBoard(Board::TournamentMonthly, rows, rank, score);
    // A monthly answer also leads on to the daily board, as in the ordinary chain.
    fetchDailyTournamnetTopUsers();
}

void ParseManager::setTournamentDailyScoreBoardData(const std::string& rows, int rank, int score) {
    fillBoard(Board::TournamentDaily, rows, rank, score);
}

void ParseManager::fetchEDailyTopUsers() {
    // The event board stands outside both chains. It has its own request, and its answer starts no
    // other.
    emptyBoards({Board::EventDaily}, false);
    fetchEDailyTopUsersJNI(kShortBoard, gamePoints());
}

void ParseManager::setEDailyScoreBoardData(const std::string& rows, int rank, int score) {
    fillBoard(Board::EventDaily, rows, rank, score);
}
