/*
 * Checks the loaded tables against the rules the game relies on and turns each breach into one
 * line of text that starts with the table's file name. The rule functions only collect: they go on
 * after a breach, so every later step has to guard its own indexing. Loaders pass their result to
 * reportTableProblems, which cuts the table name off again and reports at most one problem per
 * table in a call. allTableProblems gathers the full list over all tables instead. Several
 * messages spell out numbers that are constants here, so the two must be changed together.
 */
#include "core/tables/table_rules.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "core/constants/countries.h"
#include "core/constants/texts.h"
#include "core/tables/data_manager.h"
#include "core/tables/table_loading.h"
#include "core/tables/table_managers.h"
#include "core/util/lists.h"
#include "engine/diagnostics.h"

namespace {

// Ids in the name table follow directly on those of the two player tables, so the ranges cannot
// overlap. The message in checkNames writes this value out as 55.
constexpr int kFirstNameId = kLastTablePlayerId + 1;
constexpr int kLeastNamesPerCountry = 11;
constexpr int kLeastStarBatsmen = 10;
constexpr int kLeastStarBowlers = 7;
constexpr int kLeastPersonas = 13; // the rotation skips the first 12
// Items come first in the shop table and stadiums after them; checkOthers relies on that order
// when it applies the boost rules to the item rows alone.
constexpr int kShopRows = kMatchItemCount + kStadiumCount;
constexpr int kDailyRewardRows = 5;
constexpr int kLeastTrophies = 7; // four-player ones first, eight-player from row 6
constexpr int kEightPlayerTrophyRow = 6;
constexpr int kBestItemsMax = kMatchItemCount;
constexpr int kLeastRewardRows = 4;
constexpr int kTimeRows = 3;
constexpr int kLeastCostsByAbility = 7;
constexpr int kMaxBalls = 24; // four squad bowlers with an over each
constexpr int kMaxEnergyCost = 40;
constexpr int kChatTypes = 3;
constexpr int kMostOfferedPerRoom = 5;
constexpr int kUnusedBoost = -1;
// These two bound the abilities that the default players of each hand must cover; the lower one is
// also the least skill a player row may have.
constexpr float kLowestSkill = 1;
constexpr float kHighestCoveredSkill = 5;

// Collects the problems of one table under its file name.
class Check {
public:
    // The list is held by reference and must outlive the Check. The short table name gets the
    // common prefix here, so "Room" yields lines such as "Cricket_v15_Room: is empty".
    Check(TableProblems& out, const std::string& table) : m_out(out), m_table(tableFileName(table)) {}
    // Arguments are evaluated before the call, so the text is built even when the rule holds, and
    // a condition that indexes a list must test the bounds itself.
    void require(bool holds, const std::string& problem) {
        if (!holds) {
            // The first colon is what reportTableProblems looks for to find the table name, so a
            // table name must not contain one.
            m_out.push_back(m_table + ": " + problem);
        }
    }

private:
    TableProblems& m_out;
    std::string m_table;
};

// The index counts from 0, as the ids in the tables do.
std::string row(std::size_t index) {
    return " (row " + std::to_string(index) + ")";
}

// True when none of the forbidden characters occurs in the text; an empty text passes, so callers
// test for that separately.
bool fitsInField(std::string_view text, std::string_view forbidden) {
    return text.find_first_of(forbidden) == std::string_view::npos;
}

template <class Row, class Extra>
void checkPlayerTable(TableProblems& out, const std::string& table, const std::vector<Row>& rows,
                      std::size_t roomCount, int leastStars, Extra extra) {
    // Rules shared by batsmen and bowlers; extra adds those of one table and runs once for each
    // row, after the shared ones. A roomCount of 0 switches off the rules that compare players
    // with rooms.
    Check check(out, table);
    check.require(rows.size() > 1, "needs a row 1");
    std::set<std::string> starNames;
    int stars = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& player = rows[i];
        check.require(player.id == static_cast<int>(i), "PLAYER_ID must be the row index" + row(i));
        check.require(player.id <= kLastTablePlayerId,
                      "PLAYER_ID above " + std::to_string(kLastTablePlayerId) + row(i));
        check.require(player.skill >= kLowestSkill, "PLAYER_SKILL below 1" + row(i));
        check.require(player.hand == "R" || player.hand == "L", "PLAYER_HAND must be R or L" + row(i));
        // Without the test for 0, an empty room table, which roomTableProblems reports itself,
        // would also bring up every player who has a cost list.
        check.require(roomCount == 0 || player.costByRoom.size() == roomCount,
                      "PLAYER_COST_ROOM needs one entry per room" + row(i));
        if (player.isStar()) {
            ++stars;
            // insert gives false for a name already in the set, so the first star of a name passes
            // and the next one is reported. An empty name stops at the first test and never enters
            // the set.
            check.require(!player.name.empty() && starNames.insert(player.name).second,
                          "star names must be unique" + row(i));
        } else {
            for (int cost : player.costByRoom) {
                // A cost of -1 means that the player is not offered in that room; the count per
                // room below uses the same mark.
                check.require(cost == -1, "a default player is offered in no room" + row(i));
            }
        }
        check.require(player.costumeId == 0 || player.costumeId == 1, "COSTUME_ID must be 0 or 1" + row(i));
        extra(check, player, i);
    }
    for (std::size_t room = 0; room < roomCount; ++room) {
        auto offered = std::count_if(rows.begin(), rows.end(), [&](const Row& player) {
            // A cost list may be too short, since that was only reported above; rooms past its end
            // count as not offered.
            return room < player.costByRoom.size() && player.costByRoom[room] != -1;
        });
        check.require(offered <= kMostOfferedPerRoom,
                      "more than 5 players offered in room " + std::to_string(room));
    }
    // The size is tested again because the earlier rule on it does not stop the function, and
    // rows[1] would otherwise be read from a table with fewer rows.
    check.require(rows.size() > 1 && !rows[1].isStar(), "row 1 must be Default");
    check.require(stars >= leastStars, "needs at least " + std::to_string(leastStars) + " stars");
}

template <class Row, class Fits>
bool coversAbilities(const std::vector<Row>& rows, const std::string& hand, Fits fits) {
    // A default player covers the abilities from his skill to skill + 1, both ends included: skill
    // 2 serves 2, 2.25 and so on to 3. Skills 1, 2, 3 and 4 that satisfy fits are therefore enough
    // for the whole range. The step of 0.25 is exact in a float, so the loop does reach 5 itself,
    // after 17 values.
    for (float ability = kLowestSkill; ability <= kHighestCoveredSkill; ability += 0.25f) {
        bool found = false;
        for (const Row& player : rows) {
            // Stars are left out on purpose of the rule: a range that only a star covers counts as
            // uncovered.
            if (!player.isStar() && player.hand == hand && player.skill <= ability &&
                ability <= player.skill + 1 && fits(player)) {
                found = true;
                break;
            }
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

void checkNames(TableProblems& out, const std::vector<PlayerNameStruct>& names) {
    Check check(out, "Player");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const PlayerNameStruct& player = names[i];
        // Row 0 holds kFirstNameId, row 3 holds kFirstNameId + 3; a gap or a swapped pair shows up
        // at each row that is off.
        check.require(player.id == kFirstNameId + static_cast<int>(i),
                      "PLAYER_ID must run on from 55" + row(i));
        check.require(contains(kCountryCodes, player.country), "BATSMAN_COUNTRY_ID is no country" + row(i));
        for (const std::string* name : {&player.batsmanName, &player.bowlerName}) {
            // Commas and semicolons are refused in names, and so is the text that marks a default
            // player.
            check.require(!name->empty() && *name != texts::kDefaultPlayer && fitsInField(*name, ",;"),
                          "a name must be non-empty, not Default, and free of , and ;" + row(i));
            // Batsman and bowler names share one set for the whole table, so a name used twice is
            // reported even within one row or across two countries.
            check.require(seen.insert(*name).second, "names must be unique: " + *name);
        }
        check.require(player.batsmanAbility > 0 && player.bowlerAbility > 0,
                      "abilities must be above 0" + row(i));
        // A row passes if it is the first, continues the country of the row before, or opens a
        // country not seen earlier. With countries A, A, B, A the last row fails: the row before
        // is B, and A already occurs in row 0.
        check.require(i == 0 || names[i - 1].country == player.country ||
                          std::none_of(names.begin(), names.begin() + static_cast<long>(i),
                                       [&](const PlayerNameStruct& earlier) {
                                           return earlier.country == player.country;
                                       }),
                      "each country's rows must stand together" + row(i));
    }
    for (const char* code : kCountryCodes) {
        auto count = std::count_if(names.begin(), names.end(),
                                   [&](const PlayerNameStruct& p) { return p.country == code; });
        // The loop runs over the known countries, not over the rows, so a country with no row at
        // all counts 0 and is reported too.
        check.require(count >= kLeastNamesPerCountry, std::string("too few players for ") + code);
    }
}

void checkTournaments(TableProblems& out, const std::vector<TournamentStruct>& tournaments,
                      const std::vector<RoomStruct>& rooms) {
    Check check(out, "Tournament");
    check.require(tournaments.size() == 2, "needs the four- and the eight-player row");
    // Further rows are caught by the size rule alone; the number of rounds is defined for the
    // first two only.
    for (std::size_t i = 0; i < tournaments.size() && i < 2; ++i) {
        const TournamentStruct& t = tournaments[i];
        // Four players need two rounds to leave one winner (4, 2, 1) and eight need three (8, 4,
        // 2, 1).
        std::size_t rounds = i == 0 ? 2 : 3;
        for (const IntList* list :
             {&t.trophyPointsWin, &t.rewardWin, &t.rewardLose, &t.trophyPointsLose, &t.overs, &t.rooms}) {
            check.require(list->size() == rounds, "every per-round list needs one entry per round" + row(i));
        }
        // The lengths were only reported above, so the loop stops at the shorter of the two lists.
        for (std::size_t r = 0; r < t.rooms.size() && r < t.overs.size(); ++r) {
            const RoomStruct* room = entryAt(rooms, t.rooms[r]);
            check.require(room != nullptr, "TOURNAMENT_ROOMS names no room" + row(i));
            // Overs are compared in balls, six to an over: 2 overs need a room with at least 12
            // balls. When the room does not exist, only the minimum of one over is tested, which
            // keeps the missing room from being reported twice.
            check.require(t.overs[r] >= 1 && (!room || t.overs[r] * 6 <= room->totalBalls),
                          "TOURNAMENT_OVERS above the stage room's overs" + row(i));
        }
    }
}

void checkOthers(TableProblems& out, const DataManager& tables) {
    {
        Check check(out, "Flag");
        for (std::size_t i = 0; i < tables.getflagDataMgrVector().size(); ++i) {
            const flagStruct& flag = tables.getflagDataMgrVector()[i];
            check.require(contains(kCountryCodes, flag.code), "COUNTRY_ABV is no country" + row(i));
            // 0 is allowed as well as the shirts from 2 upwards; 1 and negative ids are refused.
            check.require(flag.shirtId == 0 || (flag.shirtId >= 2 && flag.shirtId <= kShirtCount),
                          "TSHIRT_ID must be 0 or 2 to 14" + row(i));
        }
        check.require(!tables.getflagDataMgrVector().empty(), "is empty");
    }
    {
        Check check(out, "AIData");
        const auto& personas = tables.getAIDataMgrVector();
        check.require(static_cast<int>(personas.size()) >= kLeastPersonas, "needs more than 12 rows");
        for (std::size_t i = 0; i < personas.size(); ++i) {
            int code = personas[i].imageId;
            // The accepted values form two separate ranges, so 2 to 9 fail although they lie
            // between them.
            check.require(code == 0 || code == 1 || (code >= 10 && code <= 19),
                          "AI_IMG_ID must be 0, 1 or 10 to 19" + row(i));
            check.require(!personas[i].name.empty() && fitsInField(personas[i].name, ",;"),
                          "AI_NAME empty or with , or ;" + row(i));
        }
    }
    {
        Check check(out, "Shop");
        const auto& shop = tables.getShopDataMgrVector();
        check.require(static_cast<int>(shop.size()) == kShopRows, "needs 8 items and 20 stadiums");
        for (std::size_t i = 0; i < shop.size(); ++i) {
            check.require(shop[i].itemId == static_cast<int>(i), "ITEM_ID must be the row index" + row(i));
            check.require(shop[i].uiId >= 0 && shop[i].uiId < kThemeCount, "UI_ID must be 0 to 3" + row(i));
            // Rows from kMatchItemCount on are stadiums and have to meet only the id and theme
            // rules above.
            if (static_cast<int>(i) < kMatchItemCount) {
                const ShopStruct& item = shop[i];
                for (float boost : {item.battingAbilityIncrease, item.bowlingSpeedIncrease, item.spinIncrease,
                                    item.accuracyBar, item.energyConsumption}) {
                    // A boost of 0 fails as well: a boost that does nothing has to be written as
                    // -1, not left at the 0 a fresh row starts with.
                    check.require(boost == kUnusedBoost || boost > 0, "an unused boost must be -1" + row(i));
                }
                check.require(item.sessionCount > 0, "SESSION_COUNT must be above 0" + row(i));
            }
        }
    }
    // The temporary Check lives until the end of the statement and writes straight into out, so
    // nothing is lost with it.
    Check(out, "TShirt")
        .require(static_cast<int>(tables.getTShirtDataMgrVector().size()) == kShirtCount, "needs 14 rows");
    Check(out, "Daily_Reward")
        .require(static_cast<int>(tables.getDailyRewardDataMgrVector().size()) == kDailyRewardRows,
                 "needs 5 rows");
    {
        Check check(out, "Trophy");
        const auto& trophies = tables.getTrophyDataMgrVector();
        check.require(static_cast<int>(trophies.size()) >= kLeastTrophies,
                      "needs six four-player rows and eight-player rows");
        for (std::size_t i = 0; i < trophies.size(); ++i) {
            check.require(trophies[i].id == static_cast<int>(i), "TROPHY_ID must be the row index" + row(i));
            // Thresholds rise strictly within each kind and start afresh at row 6. Row 6 may thus
            // be lower than row 5, while row 7 must again be above row 6.
            check.require(i == 0 || i == kEightPlayerTrophyRow || trophies[i].unlock > trophies[i - 1].unlock,
                          "TROPHY_UNLOCK must rise within a kind" + row(i));
        }
    }
    {
        Check check(out, "Best");
        const auto& best = tables.getBestScoreRewardDataManger();
        check.require(!best.empty(), "is empty");
        for (std::size_t i = 0; i < best.size(); ++i) {
            // Both thresholds must rise from row to row; a row that raises just one of them is
            // reported.
            check.require(i == 0 || (best[i].batsmanBest > best[i - 1].batsmanBest &&
                                     best[i].bowlerBest > best[i - 1].bowlerBest),
                          "thresholds must ascend" + row(i));
            check.require(static_cast<int>(best[i].itemsReward.size()) <= kBestItemsMax,
                          "ITEMS_REWARD has more than 8 entries" + row(i));
        }
    }
}

} // namespace

// The player, name and other general tables come from the argument, but the rooms come from their
// own manager, which is loaded here if this is its first use.
TableProblems dataTableProblems(const DataManager& tables) {
    TableProblems out;
    const auto& rooms = CRoomDataManager::sharedDataManager().getRoomDataMgrVector();
    checkPlayerTable(
        out, "Player_Batsman", tables.getBatsManDataMgrVector(), rooms.size(), kLeastStarBatsmen,
        [&](Check& check, const BatsManStruct__& p, std::size_t i) {
            // Any value that is not an index into the rooms passes, though the message asks for
            // -1; stars are free to name a room.
            check.require(p.isStar() || !isIndexOf(rooms, p.unlockRoom),
                          "a default player joins no room's pool: PLAYER_UNLOCK_ROOM -1" + row(i));
            check.require(p.loopHeight > 0 && p.loopHeight <= 1 && p.goodTime > 0 && p.goodTime <= 1,
                          "timing factors must lie in 0 to 1" + row(i));
        });
    checkPlayerTable(
        out, "Player_Bowler", tables.getBowlerDataMgrVector(), rooms.size(), kLeastStarBowlers,
        [&](Check& check, const BowlerStruct__& p, std::size_t i) {
            check.require(p.isStar() || !isIndexOf(rooms, p.roomAvailable),
                          "a default player joins no room's pool: PLAYER_ROOM_AVAILABLE -1" + row(i));
            check.require(p.speed > 0, "SPEED must be above 0" + row(i));
            check.require(p.loopHeight > 0 && p.loopHeight <= 1, "LOOP_HEIGHT must lie in 0 to 1" + row(i));
            // The number is tested as an int, since an enum read from a table can hold a value
            // with no enumerator.
            check.require(static_cast<int>(p.type) >= 0 && static_cast<int>(p.type) <= 3,
                          "PLAYER_TYPE must be 0 to 3" + row(i));
        });
    // Batsmen must cover the range once per hand, bowlers once per hand and type, which makes two
    // and eight checks. A single default bowler counts for just one of those eight.
    for (const std::string hand : {"R", "L"}) {
        Check(out, "Player_Batsman")
            .require(
                coversAbilities(tables.getBatsManDataMgrVector(), hand, [](const auto&) { return true; }),
                "default batsmen leave abilities 1 to 5 uncovered for hand " + hand);
        for (int type = 0; type < 4; ++type) {
            Check(out, "Player_Bowler")
                .require(coversAbilities(
                             tables.getBowlerDataMgrVector(), hand,
                             [type](const BowlerStruct__& p) { return static_cast<int>(p.type) == type; }),
                         "default bowlers leave abilities 1 to 5 uncovered for hand " + hand + ", type " +
                             std::to_string(type));
        }
    }
    checkNames(out, tables.getPlayerNameMgrVector());
    checkTournaments(out, tables.getTournamentDataMgrVector(), rooms);
    checkOthers(out, tables);
    return out;
}

TableProblems roomTableProblems(const std::vector<RoomStruct>& rooms) {
    TableProblems out;
    Check check(out, "Room");
    check.require(!rooms.empty(), "is empty");
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const RoomStruct& room = rooms[i];
        check.require(room.roomId == static_cast<int>(i), "ROOM_ID must be the row index" + row(i));
        // Row 0 must be open from the start, and each later room needs strictly more: scores 0,
        // 500, 500 report row 2.
        check.require(i == 0 ? room.unlockScore == 0 : room.unlockScore > rooms[i - 1].unlockScore,
                      "UNLOCK_SCORE must ascend from 0" + row(i));
        // With six balls to an over, the values that pass are 6, 12, 18 and 24.
        check.require(room.totalBalls > 0 && room.totalBalls % 6 == 0 && room.totalBalls <= kMaxBalls,
                      "TOTAL_BALLS must be a multiple of 6, at most 24" + row(i));
        check.require(room.playerEnergyConsume >= 0 && room.playerEnergyConsume <= kMaxEnergyCost,
                      "PLAYER_ENERGY_CONSUME must be 0 to 40" + row(i));
        // Equal amounts pass, so a room may pay back exactly its fee, but a negative fee does not.
        check.require(room.entryFees >= 0 && room.reward >= room.entryFees,
                      "REWARD must cover ENTRY_FEES" + row(i));
        check.require(room.batsmanId == 1 || room.batsmanId == 17, "BATSMAN_ID must be 1 or 17" + row(i));
        check.require(room.bowlerId == 1 || room.bowlerId == 17 || room.bowlerId == 18,
                      "BOWLER_ID must be 1, 17 or 18" + row(i));
    }
    return out;
}

TableProblems rewardTableProblems(const std::vector<RewardStruct>& rewards,
                                  const std::vector<RoomStruct>& rooms) {
    TableProblems out;
    Check check(out, "Reward");
    check.require(static_cast<int>(rewards.size()) >= kLeastRewardRows, "needs at least 4 rows");
    // Row 3 is Reward::StartingCoins. Both sizes are tested because the rule above only reports a
    // short table, and an empty room table has no fee to compare with.
    if (rewards.size() > 3 && !rooms.empty()) {
        check.require(rewards[3].coins >= rooms[0].entryFees, "the starting coins must cover room 0's fee");
    }
    return out;
}

TableProblems chatTableProblems(const std::vector<ChatStruct>& phrases) {
    TableProblems out;
    Check check(out, "Chat");
    check.require(!phrases.empty(), "is empty");
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        const ChatStruct& phrase = phrases[i];
        check.require(!phrase.english.empty() && !phrase.hindi.empty(), "both texts are needed" + row(i));
        // Either language may be the text in use, so both must be free of the three separators.
        check.require(fitsInField(phrase.english, ";:|") && fitsInField(phrase.hindi, ";:|"),
                      "a text holds ; : or |" + row(i));
        // The two lists are checked one by one below, so a difference in length does not keep
        // their entries from being tested.
        check.require(phrase.aiMessages.size() == phrase.types.size(),
                      "CHAT_TYPE must be as long as CHAT_AI_MSG" + row(i));
        for (int answer : phrase.aiMessages) {
            // Answers are row positions in this same table, so removing or moving a phrase means
            // renumbering the answers that point to it.
            check.require(isIndexOf(phrases, answer), "CHAT_AI_MSG names no row" + row(i));
        }
        for (int type : phrase.types) {
            check.require(type >= 0 && type < kChatTypes, "CHAT_TYPE must be 0 to 2" + row(i));
        }
    }
    return out;
}

TableProblems timeTableProblems(const std::vector<TimedCost>& rows) {
    TableProblems out;
    Check check(out, "Time");
    check.require(static_cast<int>(rows.size()) == kTimeRows, "needs 3 rows");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        check.require(rows[i].seconds > 0, "TIME must be above 0" + row(i));
        // The lists are indexed by the whole part of the average ability, and seven entries give
        // positions 0 to 6; an average of 4.8 takes entry 4.
        check.require(static_cast<int>(rows[i].coins.size()) >= kLeastCostsByAbility,
                      "COINS needs entries 0 to 6" + row(i));
    }
    return out;
}

// Works on a copy of the set of unreadable tables, so the names added below are forgotten at the
// end and that set keeps its meaning.
void reportTableProblems(const TableProblems& problems) {
    // A table that could not be read at all has been named already.
    std::set<std::string> tables = unreadableTables();
    for (const std::string& problem : problems) {
        // The key is the text before the first colon: "Cricket_v15_Room: is empty" gives
        // "Cricket_v15_Room", the same form in which loadTableFile notes a failed file. insert
        // succeeds once per name, so a table's later problems are skipped here, and a table
        // already noted as unreadable is skipped altogether.
        if (tables.insert(problem.substr(0, problem.find(':'))).second) {
            engine::reportProblem(problem);
        }
    }
}

// Gathers every problem and does not leave out unreadable tables. A manager used here for the
// first time loads its table and reports on it as well, in addition to the list given back.
TableProblems allTableProblems() {
    TableProblems all = dataTableProblems(DataManager::sharedDataManager());
    for (const TableProblems& more :
         {roomTableProblems(CRoomDataManager::sharedDataManager().getRoomDataMgrVector()),
          rewardTableProblems(CRewardDataManager::sharedDataManager().getRewardDataMgrVector(),
                              CRoomDataManager::sharedDataManager().getRoomDataMgrVector()),
          chatTableProblems(ChatDataManager::sharedDataManager().getChatDataMgrVector())}) {
        all.insert(all.end(), more.begin(), more.end());
    }
    // The manager keeps three rows of the table, so the rule on their number needs the table itself.
    TableProblems timeProblems =
        timeTableProblems(loadTable<TimedCost>("Time", [](const JsonReader& in, TimedCost& row) {
            // The same two fields as in CIAPDataManager::loadCONSTJOSNFile; a renamed field has to
            // be changed in both places, or this check would judge other values than the game
            // uses.
            row.seconds = in.getInt("TIME");
            row.coins = extractVector(in.getString("COINS"));
        }));
    all.insert(all.end(), timeProblems.begin(), timeProblems.end());
    return all;
}
