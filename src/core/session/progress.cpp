/*
 * Works out what the player's wins, runs and coins have unlocked, and repairs missing profile
 * defaults. Tournament wins select a trophy row, stored as a pair of row index and claimed mark in
 * a list for each tournament size. Coins lead to pop-up notices for rooms and tournaments, with a
 * shared list of numbers preventing repeats. Total runs raise the unlocked room directly. An
 * unusable flag or shirt is first guessed from the time zone and then set to a fixed default.
 */
#include <algorithm>

#include "core/bridges/analytics.h"
#include "core/bridges/helper_and.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/session/unlock_notices.h"
#include "core/tables/data_manager.h"
#include "core/tables/table_managers.h"
#include "core/util/lists.h"
#include "core/util/text.h"

namespace {

// Rows below this belong to the four-player tournament, the rest to the eight-player one.
constexpr int kFirstEightPlayerTrophy = 6;
constexpr int kLastShirtId = 15;
constexpr int kNoShirt = -1;

// The highest row of the range that the wins have reached, or -1.
int reachedTrophy(int wins, int first, int last) {
    const auto& rows = DataManager::sharedDataManager().getTrophyDataMgrVector();
    int reached = -1;
    // The range excludes last and is cut to the table's size. With unlock values 1, 3 and 5 from
    // row 0, four wins reach row 1.
    for (int i = first; i < std::min<int>(last, static_cast<int>(rows.size())); ++i) {
        if (rows[static_cast<std::size_t>(i)].unlock <= wins) {
            reached = i;
        }
    }
    return reached;
}

int highestTrophy(const IntLists& list) {
    int highest = -1;
    for (const IntList& entry : list) {
        // The first number of an entry is the trophy's row; empty entries are skipped because
        // reading it would be out of bounds.
        if (!entry.empty()) {
            highest = std::max(highest, entry[0]);
        }
    }
    return highest;
}

void queueNotice(Unlock kind, int index) {
    if (auto notice = unlock_notices::make(kind, index)) {
        GameSession::sharedInstance().pendingPopups.push_back(notice);
    }
    // Recorded even if no notice could be made, so it is not tried again. Kind and index are
    // summed into one number, so the kinds' values must lie further apart than the indexes reach,
    // or two notices would count as the same one.
    MenuDataManager::sharedInstance().announcedNotices.push_back(static_cast<int>(kind) + index);
}

bool announced(Unlock kind, int index) {
    return contains(MenuDataManager::sharedInstance().announcedNotices, static_cast<int>(kind) + index);
}

bool badShirt(int id) {
    return id == kNoShirt || id > kLastShirtId;
}

} // namespace

// A newly reached trophy replaces the whole list with one unclaimed entry: {{1, 1}} becomes {{2,
// 0}} when row 2 is reached. If the trophy is already listed nothing is written, which preserves
// its claimed mark.
void GameSession::calculateUnLockedTropies() {
    const UserProfile& profile = UserProfile::sharedInstance();
    const int m4 = reachedTrophy(profile.tournamentsWon4P, 0, kFirstEightPlayerTrophy);
    const int m8 =
        reachedTrophy(profile.tournamentsWon8P, kFirstEightPlayerTrophy,
                      static_cast<int>(DataManager::sharedDataManager().getTrophyDataMgrVector().size()));
    if (m4 >= 0 && !checkIFPresentINTropies(m4, TrophyKind::FourPlayer)) {
        trophies4P = {{m4, 0}};
    }
    if (m8 >= 0 && !checkIFPresentINTropies(m8, TrophyKind::EightPlayer)) {
        trophies8P = {{m8, 0}};
    }
}

// Pays out on each call, as the claimed mark is neither read nor set here. An id without a row
// pays nothing.
void GameSession::calculateTrophyRewardItems(int trophyId) {
    const TrophyStruct* row = entryAt(DataManager::sharedDataManager().getTrophyDataMgrVector(), trophyId);
    if (row) {
        GameEconomyInfo::sharedEconomyinfo().earn(row->rewardCurrency, row->reward);
    }
}

int GameSession::getUnlocked4TrophyID() const {
    return highestTrophy(trophies4P);
}

int GameSession::getUnlocked8TrophyID() const {
    return highestTrophy(trophies8P);
}

bool GameSession::checkIFPresentINTropies(int trophyId, TrophyKind kind) const {
    const IntLists& list = kind == TrophyKind::FourPlayer ? trophies4P : trophies8P;
    return std::any_of(list.begin(), list.end(),
                       [&](const IntList& entry) { return !entry.empty() && entry[0] == trophyId; });
}

bool GameSession::checkIFClaimedTropy(int trophyId, TrophyKind kind) const {
    const IntLists& list = kind == TrophyKind::FourPlayer ? trophies4P : trophies8P;
    return std::any_of(list.begin(), list.end(), [&](const IntList& entry) {
        // Checking the size first keeps an entry without a claimed mark from being read past its
        // end; it counts as unclaimed.
        return entry.size() >= 2 && entry[0] == trophyId && entry[1] == 1;
    });
}

void GameSession::checkUnlockedRoomsFrmCoins() {
    const int coins = GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue();
    const auto& rooms = CRoomDataManager::sharedDataManager().getRoomDataMgrVector();
    // Runs from the top row down, so the highest room's notice is queued first. With costs 0, 200
    // and 400, room 0 unlocked and 500 coins, room 2 is announced and then room 1. A room already
    // announced for runs is skipped too, and the unlocked room id itself is not changed.
    for (int r = static_cast<int>(rooms.size()) - 1; r >= 0; --r) {
        if (coins >= rooms[static_cast<std::size_t>(r)].unlockCoins && getUnLockedRoomID() < r &&
            !announced(Unlock::RoomByRuns, r) && !announced(Unlock::RoomByCoins, r)) {
            queueNotice(Unlock::RoomByCoins, r);
            MenuDataManager::sharedInstance().hubSlideState = SlideState::Closed;
        }
    }
    const auto& tournaments = DataManager::sharedDataManager().getTournamentDataMgrVector();
    for (int t = static_cast<int>(tournaments.size()) - 1; t >= 0; --t) {
        if (coins >= tournaments[static_cast<std::size_t>(t)].unlockCoins &&
            !announced(Unlock::TournamentByCoins, t)) {
            queueNotice(Unlock::TournamentByCoins, t);
        }
    }
}

void GameSession::checkForDefaultData() {
    const UserProfile& profile = UserProfile::sharedInstance();
    const auto& rooms = CRoomDataManager::sharedDataManager().getRoomDataMgrVector();
    int reached = 0;
    for (int r = 0; r < static_cast<int>(rooms.size()); ++r) {
        if (rooms[static_cast<std::size_t>(r)].unlockScore > profile.totalRuns) {
            // Stopping at the first score not reached relies on the rooms being sorted by
            // unlockScore: with 0, 100 and 300, a total of 150 gives room 1.
            break;
        }
        reached = r;
    }
    // The stored room is only ever raised here, so a room above what the runs have earned is kept.
    if (getUnLockedRoomID() < reached) {
        AnalyticX::logEvent(analytics::kRoomNUnlockedByRuns, reached);
        setUnLockedRoomID(reached);
    }
    if (getUnLockedRoomID() == -1) {
        setUnLockedRoomID(0);
    }
    User& user = UserProfile::sharedInstance().user;
    if (!MenuDataManager::isFagPathExist(user.getflagPath())) {
        setFlagData();
        // Checked a second time because the time zone may match no row, or a row whose flag does
        // not exist either.
        if (!MenuDataManager::isFagPathExist(user.getflagPath())) {
            user.setflagPath(kWorldFlag);
        }
    }
    if (badShirt(user.getTShirtID())) {
        // Sets flag and shirt together, so repairing a shirt can change a good flag as well.
        setFlagData();
        if (badShirt(user.getTShirtID())) {
            user.setTShirtID(0);
        }
    }
}

void GameSession::setFlagData() {
    const std::string zone = HelperAnd::getTimeZone();
    User& user = UserProfile::sharedInstance().user;
    for (const flagStruct& row : DataManager::sharedDataManager().getflagDataMgrVector()) {
        // The table's zone has to occur somewhere within the device's zone, and the first such row
        // wins, so row order matters where several fit. Without a match flag and shirt stay
        // unchanged, and the caller has to supply a default.
        if (zone.find(UtilHelper::trim(row.timeZone)) != std::string::npos) {
            user.setflagPath(row.code);
            user.setTShirtID(row.shirtId);
            return;
        }
    }
}
