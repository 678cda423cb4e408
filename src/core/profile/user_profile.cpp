/*
 * Keeps the player's running totals and brings them up to date when a match ends.
 * updateProfileScore takes the result from GameSession and the score from BoardManager, then
 * checks rooms and tournaments against the new run total and adds a row to the performance graph.
 * The unlock methods are const because they change nothing in the profile: what is unlocked lives
 * in GameSession, and the notices already announced live in MenuDataManager.
 */
#include "core/profile/user_profile.h"

#include "core/bridges/analytics.h"
#include "core/menu/menu_data_manager.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/session/unlock_notices.h"
#include "core/tables/data_manager.h"
#include "core/tables/table_managers.h"
#include "core/util/lists.h"
#include "core/util/random.h"
#include "core/util/single_instance.h"
#include "match/rules/board_manager.h"

namespace {

constexpr int kGraphRows = 15;
constexpr int kRandomNameLength = 10;
constexpr int kLetters = 26;

} // namespace

UserProfile& UserProfile::sharedInstance() {
    static SingleInstance<UserProfile> profile(
        [] { return std::shared_ptr<UserProfile>(new UserProfile()); });
    return profile.get();
}

UserProfile::UserProfile() {
    user.saveUserPhotoPath(User::genUserPicRandom());
}

int UserProfile::getNumberOFTournamentsWon() const {
    int won = tournamentsWon4P + tournamentsWon8P;
    return won < 0 ? 0 : won;
}

float UserProfile::getAvgTeamAbility() const {
    return GameSession::sharedInstance().getAvgAbilityOFTeam();
}

void UserProfile::resetData() {
    matchesWon = 0;
    matchesPlayed = 0;
    successPercent = 0;
    winStreak = 0;
    totalRuns = 0;
    gamePoints = 0;
    wickets = 0;
    tournamentsPlayed = 0;
}

bool UserProfile::dataIsDataReset() const {
    return matchesWon == 0 && successPercent == 0 && winStreak == 0 && totalRuns == 0 && gamePoints == 0 &&
           tournamentsPlayed == 0;
}

// Cut off, not rounded: 2 wins in 3 matches give 66. The test for matches played also keeps the
// division away from zero.
void UserProfile::updateSuccessPercent() {
    successPercent =
        matchesPlayed > 0
            ? static_cast<int>(static_cast<float>(matchesWon) / static_cast<float>(matchesPlayed) * 100.0f)
            : 0;
}

void UserProfile::updateProfileScore() {
    GameSession& session = GameSession::sharedInstance();
    switch (session.result) {
        case MatchResult::Won:
            ++matchesWon;
            ++winStreak;
            break;
        // A draw ends the streak just as a loss does, while None leaves both the wins and the
        // streak alone.
        case MatchResult::Lost:
        case MatchResult::Draw: winStreak = 0; break;
        case MatchResult::None: break;
    }
    const BoardManager& board = BoardManager::Instance();
    session.runsThisMatch = board.getUserTotalScore();
    totalRuns += session.runsThisMatch;
    // Needs matchesWon from the switch above. matchesPlayed is not raised here, as the match was
    // counted when it began.
    updateSuccessPercent();
    wickets += board.getOponTotalOut();

    // Both checks compare against totalRuns, so they must come after this match's runs are added.
    unlockRoomsByRuns();
    unlockTournamentsByRuns();

    IntLists& graph = session.performanceGraph;
    // Drops the oldest rows until at most 14 are left, so the new one makes 15 at most. A loop, so
    // that a list that is already too long is trimmed as well.
    while (static_cast<int>(graph.size()) >= kGraphRows) {
        graph.erase(graph.begin());
    }
    // The columns are runs, success percent, 1 outside a tournament or 0 in one, and a constant 0.
    graph.push_back(
        {session.runsThisMatch, successPercent, session.gameMode != GameMode::Tournament ? 1 : 0, 0});
}

void UserProfile::unlockRoomsByRuns() const {
    const std::vector<RoomStruct>& rooms = CRoomDataManager::sharedDataManager().getRoomDataMgrVector();
    GameSession& session = GameSession::sharedInstance();
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    // Goes from the last room down and stops at the first one the runs cover, so at most one room
    // is handled per match. With unlock scores of 0, 500 and 2000, a total of 700 runs ends at
    // index 1.
    for (int i = static_cast<int>(rooms.size()) - 1; i >= 0; --i) {
        if (rooms[static_cast<std::size_t>(i)].unlockScore > totalRuns) {
            continue;
        }
        AnalyticX::logEvent(analytics::kRoomNUnlockedByRuns, session.room.roomId);
        // The session holds a single room index, which is only ever raised here.
        if (session.getUnLockedRoomID() < i) {
            session.setUnLockedRoomID(i);
            // A notice code is its Unlock base plus the room index. Either code in the list means
            // the room was announced before, by coins or by runs, so no second popup is queued.
            int byCoins = static_cast<int>(Unlock::RoomByCoins) + i;
            int byRuns = static_cast<int>(Unlock::RoomByRuns) + i;
            if (!contains(menu.announcedNotices, byCoins) && !contains(menu.announcedNotices, byRuns)) {
                if (auto notice = unlock_notices::make(Unlock::RoomByRuns, i)) {
                    session.pendingPopups.push_back(notice);
                }
                menu.hubSlideState = SlideState::Closed;
                menu.announcedNotices.push_back(byRuns);
            }
        }
        return;
    }
}

void UserProfile::unlockTournamentsByRuns() const {
    GameSession& session = GameSession::sharedInstance();
    const std::vector<TournamentStruct>& tournaments =
        DataManager::sharedDataManager().getTournamentDataMgrVector();
    // Only the first two entries matter: index 0 is tied to the 4P flag and index 1 to the 8P
    // flag.
    for (std::size_t i = 0; i < tournaments.size() && i < 2; ++i) {
        if (tournaments[i].unlockRuns > totalRuns) {
            continue;
        }
        if (i == 0 && !session.getIsUnlokedTournament_4P()) {
            session.setIsUnlokedTournament_4P(true);
            // Saved only on the change from locked to unlocked, so later matches do not write the
            // file again for it.
            GameDataUtil::sharedInstance().saveTournamentData();
        } else if (i == 1 && !session.getIsUnlokedTournament_8P()) {
            session.setIsUnlokedTournament_8P(true);
            GameDataUtil::sharedInstance().saveTournamentData();
        }
    }
}

std::string UserProfile::genUserNameRandom() {
    rng::seedWithTime();
    std::string name;
    for (int i = 0; i < kRandomNameLength; ++i) {
        // Counts on the capitals having consecutive codes: an offset of 0 gives A and 25 gives Z.
        name += static_cast<char>('A' + rng::below(kLetters));
    }
    return name;
}
