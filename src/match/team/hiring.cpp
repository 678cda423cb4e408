/*
 * Works out which batsmen and bowlers a room offers, takes hires against the player's coins and
 * completes the line-up around them. fillRoomPools puts the addresses of table rows into
 * GameSession, and from then on a player for hire is known by his position in a pool. Hire keeps
 * just those positions and looks each price up again through cost, so refilling the pools while a
 * Hire is in use would change whom its choices mean. buildMyLineUp takes the same positions, so it
 * too needs the pools as they were when the choices were made.
 */
#include "match/team/hiring.h"

#include <algorithm>

#include "core/profile/economy.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"

namespace hiring {

// Ids 0 to 15 keep their row; 16 and -1 both become 0.
int recolourRow(int shirtId) {
    constexpr int kRows = 16;
    return shirtId >= 0 && shirtId < kRows ? shirtId : 0;
}

// The division drops a started over: with 6 balls to the over, 12 balls and 15 balls both give 2 +
// 1 = 3.
int bowlersAllowed(int totalBalls) {
    return totalBalls / kBallsPerOver + 1;
}

int costInRoom(const TablePlayer& row, int roomId) {
    if (roomId < 0 || roomId >= static_cast<int>(row.costByRoom.size())) {
        return kNotOffered;
    }
    return row.costByRoom[static_cast<std::size_t>(roomId)];
}

// The pools hold pointers into the table vectors, not copies, so the rows must stay in place while
// a pool is in use. Both pools are cleared first, which keeps a second call from listing a player
// twice.
void fillRoomPools(int roomId) {
    GameSession& session = GameSession::sharedInstance();
    const DataManager& tables = DataManager::sharedDataManager();
    session.roomBatsmanPool.clear();
    session.roomBowlerPool.clear();
    for (const BatsManStruct__& row : tables.getBatsManDataMgrVector()) {
        if (costInRoom(row, roomId) != kNotOffered && !session.isBatsManPresentInTeam(row.id)) {
            session.roomBatsmanPool.push_back(&row);
        }
    }
    for (const BowlerStruct__& row : tables.getBowlerDataMgrVector()) {
        if (costInRoom(row, roomId) != kNotOffered && !session.isBowlerPresentInTeam(row.id)) {
            session.roomBowlerPool.push_back(&row);
        }
    }
}

int Hire::cost(PlayerRole role, int poolIndex) const {
    const GameSession& session = GameSession::sharedInstance();
    if (poolIndex < 0) {
        return kNotOffered;
    }
    const auto index = static_cast<std::size_t>(poolIndex);
    if (role == PlayerRole::Batsman) {
        return index < session.roomBatsmanPool.size() ? costInRoom(*session.roomBatsmanPool[index], m_roomId)
                                                      : kNotOffered;
    }
    return index < session.roomBowlerPool.size() ? costInRoom(*session.roomBowlerPool[index], m_roomId)
                                                 : kNotOffered;
}

bool Hire::isChosen(PlayerRole role, int poolIndex) const {
    const auto& chosenList = chosen(role);
    return std::find(chosenList.begin(), chosenList.end(), poolIndex) != chosenList.end();
}

Choice Hire::choose(PlayerRole role, int poolIndex) {
    const int price = cost(role, poolIndex);
    // This must come before any coin is moved: kNotOffered is -1 and would otherwise be spent or
    // refunded as a price.
    if (price == kNotOffered) {
        return Choice::CoinsShort;
    }
    CGameEconomyManager& coins = GameEconomyInfo::sharedEconomyinfo().coins();
    auto& chosenList = list(role);
    const auto found = std::find(chosenList.begin(), chosenList.end(), poolIndex);
    // Taking back is tried before the coin and limit tests, so it works with an empty purse or a
    // full bowler list.
    if (found != chosenList.end()) {
        chosenList.erase(found);
        coins.EarnCurrency(price);
        return Choice::Unchosen;
    }
    // Coins are tested before the limit, so a bowler who fails both tests is reported as
    // CoinsShort. Neither refusal changes the list or the coins.
    if (!GameEconomyInfo::sharedEconomyinfo().isAvailable(Currency::Coins, price)) {
        return Choice::CoinsShort;
    }
    if (role == PlayerRole::Bowler && static_cast<int>(chosenList.size()) >= m_bowlerLimit) {
        return Choice::LimitReached;
    }
    chosenList.push_back(poolIndex);
    coins.SpendCurrency(price);
    return Choice::Chosen;
}

// Zero takes the singular as well: "0 Bowler Allowed".
std::string bowlerLimitText(int limit) {
    return std::to_string(limit) + (limit < 2 ? " Bowler Allowed" : " Bowlers Allowed");
}

void buildMyLineUp(const std::vector<int>& hiredBowlers, const std::vector<int>& hiredBatsmen) {
    GameSession& session = GameSession::sharedInstance();
    for (const int index : hiredBowlers) {
        session.fillPlayersData(Side::User, PlayerRole::Bowler, index, GameSession::kFromRoomPool);
    }
    session.getSelectedPLayersID();
    const int squadSize = static_cast<int>(session.squad.size());
    // With 3 bowlers allowed, 1 hired and a squad of 11, two places are left and go to squad[10]
    // and squad[9]. A squad that is too small ends the loop early.
    const int ownBowlers = GameSession::MAX_BOWLER_ALLOWED - static_cast<int>(hiredBowlers.size());
    for (int i = 0; i < ownBowlers && i < squadSize; ++i) {
        const TeamStruct& member = session.squad[static_cast<std::size_t>(squadSize - 1 - i)];
        session.FillTeamDataToGamePlay(Side::User, PlayerRole::Bowler, member.playerNameId,
                                       GameSession::kFromRoomPool);
    }
    for (const int index : hiredBatsmen) {
        session.fillPlayersData(Side::User, PlayerRole::Batsman, index, GameSession::kFromRoomPool);
    }
    // Counts the bowlers really in the line-up, not the allowance, so they must be filled in
    // first. With 3 bowlers and 2 hired batsmen, 11 - 3 - 2 = 6 places go to squad[0] to squad[5].
    const int bowlers = static_cast<int>(session.myLineUp.bowlers.size());
    const int ownBatsmen = kTeamSize - bowlers - static_cast<int>(hiredBatsmen.size());
    for (int i = 0; i < ownBatsmen && i < squadSize; ++i) {
        session.FillTeamDataToGamePlay(Side::User, PlayerRole::Batsman,
                                       session.squad[static_cast<std::size_t>(i)].tableId,
                                       GameSession::kFromRoomPool);
    }
    session.assumeBatsManDataandFill();
}

} // namespace hiring
