/*
 * Builds the batting and bowling line-ups of both sides and picks their top performers. Records
 * come from squad members, from table rows or from a room's pool, and are converted to shared
 * batsman or bowler records before size-limited helpers append them. The user's batting list can
 * then be completed from the bowlers, which needs the bowling list to be filled first. Squad
 * details are matched back onto the records by name, so names act as the link between squad and
 * line-up. Top lists share their records with the line-ups instead of copying them.
 */
#include <algorithm>
#include <functional>

#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "core/util/lists.h"

namespace {

// Upper bound of a batting list; add drops a further record without telling the caller.
constexpr std::size_t kMaxBatsmen = 11;
// From this many batsmen on, a line-up is named from the bowler names of the table of names.
constexpr std::size_t kBattingBatsmen = 7;
constexpr std::size_t kTopBatsmen = 2;
constexpr std::size_t kTopBowlers = 1;

// A negative limit is raised to 0 before the cast, since as an unsigned size it would become a
// huge number and lift the limit altogether.
std::size_t bowlerLimit() {
    return static_cast<std::size_t>(std::max(0, GameSession::MAX_BOWLER_ALLOWED));
}

void add(BatsmanList& list, std::shared_ptr<BatsmanStruct> record) {
    if (list.size() < kMaxBatsmen) {
        list.push_back(std::move(record));
    }
}

void add(BowlerList& list, std::shared_ptr<BowlerStruct> record) {
    if (list.size() < bowlerLimit()) {
        list.push_back(std::move(record));
    }
}

// Reads through each pointer without a check, so a list must not hold null records.
template <class List>
bool holdsName(const List& list, const std::string& name) {
    return std::any_of(list.begin(), list.end(), [&](const auto& record) { return record->name == name; });
}

// Image and playerNameId start out as the row's own id. Callers that give the player another name
// overwrite some of these fields afterwards. The factors have other names in the table: loopHeight
// feeds earlyFactor and goodTime feeds lateFactor.
std::shared_ptr<BatsmanStruct> fromRow(const BatsManStruct__& row) {
    auto record = std::make_shared<BatsmanStruct>();
    record->name = row.name;
    record->id = row.id;
    record->skill = row.skill;
    record->earlyFactor = row.loopHeight;
    record->lateFactor = row.goodTime;
    record->image = row.id;
    record->costume = row.costumeId;
    record->hand = row.hand;
    record->playerNameId = row.id;
    return record;
}

// As with batsmen, image and playerNameId begin as the row id and may be replaced by the caller.
std::shared_ptr<BowlerStruct> fromRow(const BowlerStruct__& row) {
    auto record = std::make_shared<BowlerStruct>();
    record->name = row.name;
    record->id = row.id;
    record->type = row.type;
    record->skill = row.skill;
    record->speed = row.speed;
    record->loopHeight = row.loopHeight;
    record->spin = row.spin;
    record->image = row.id;
    record->costume = row.costumeId;
    record->accuracy = row.accuracy;
    record->hand = row.hand;
    record->playerNameId = row.id;
    return record;
}

// Unlike a record made from a table row, this one carries the member's own ability, image and name
// id, plus a link to the squad record in squadTableId.
std::shared_ptr<BatsmanStruct> batsmanFromMember(const TeamStruct& member) {
    auto record = std::make_shared<BatsmanStruct>();
    record->name = member.name;
    record->id = member.tableId;
    record->skill = member.ability;
    record->earlyFactor = member.earlyFactor;
    record->lateFactor = member.lateFactor;
    record->image = member.image;
    record->costume = member.costume;
    record->squadTableId = member.recordTableId;
    record->hand = member.hand;
    record->playerNameId = member.playerNameId;
    return record;
}

std::shared_ptr<BowlerStruct> bowlerFromMember(const TeamStruct& member) {
    auto record = std::make_shared<BowlerStruct>();
    record->name = member.name;
    record->id = member.tableId;
    record->type = member.type;
    record->skill = member.ability;
    record->speed = member.speed;
    record->loopHeight = member.loopHeight;
    record->spin = member.spin;
    record->image = member.image;
    record->costume = member.costume;
    record->accuracy = member.accuracy;
    record->squadTableId = member.recordTableId;
    record->hand = member.hand;
    record->playerNameId = member.playerNameId;
    return record;
}

// The tables' look-ups for each kind of row.
template <class Row>
struct Lookups;

// The specialisations let rowOrDefault and rowAt be written once for both kinds of player. A row
// type without one does not compile there.
template <>
struct Lookups<BatsManStruct__> {
    static const BatsManStruct__* byId(int id) {
        return DataManager::sharedDataManager().getBatsManDataStruct(id);
    }
    static const BatsManStruct__* atPosition(int position) {
        return DataManager::sharedDataManager().getBatsManDataMgrVector(position);
    }
};

template <>
struct Lookups<BowlerStruct__> {
    static const BowlerStruct__* byId(int id) {
        return DataManager::sharedDataManager().getBowlerDataStruct(id);
    }
    static const BowlerStruct__* atPosition(int position) {
        return DataManager::sharedDataManager().getBowlerDataMgrVector(position);
    }
};

// A peer or a saved line-up may name a row that our tables lack: it plays as the default row.
template <class Row>
const Row* rowOrDefault(int id) {
    const Row* row = Lookups<Row>::byId(id);
    // Still null when the default row is missing too, so callers have to check the result.
    return row ? row : Lookups<Row>::byId(kDefaultPlayerId);
}

// The row at that place of the room's pool, or of the tables (where they lack it, the default row).
template <class Row>
const Row* rowAt(const std::vector<const Row*>& pool, bool fromPool, int index) {
    if (fromPool) {
        // A bad pool index gives null and no default row, and the caller then adds nobody.
        return isIndexOf(pool, index) ? pool[static_cast<std::size_t>(index)] : nullptr;
    }
    const Row* row = Lookups<Row>::atPosition(index);
    return row ? row : rowOrDefault<Row>(kDefaultPlayerId);
}

// Gives the line-up's members of the squad their squad record's id, stars and hand.
template <class List>
void takeSquadRecords(const List& list, const TeamList& squad) {
    for (const TeamStruct& member : squad) {
        // Stops at the first record with the member's name. The list is const but the records
        // behind its pointers are not, so the change shows wherever the same record is shared.
        for (const auto& record : list) {
            if (record->name == member.name) {
                // Replaces the recordTableId that a record built from a squad member had here.
                record->squadTableId = member.tableId;
                record->skill = member.ability;
                record->hand = member.hand;
                break;
            }
        }
    }
}

// The first record of each of the highest values, one name once, until enough are listed.
template <class List, class Value>
List topOf(const List& list, Value value, std::size_t wanted) {
    std::vector<int> values;
    for (const auto& record : list) {
        values.push_back(value(*record));
    }
    // Only the copied values are sorted; the line-up keeps its batting order.
    std::sort(values.begin(), values.end(), std::greater<>());
    List top;
    for (const int v : values) {
        if (top.size() >= wanted) {
            break;
        }
        // Skipping names already taken lets ties through: with runs 40, 12 and 40 and two wanted,
        // the first 40 finds the first player and the second 40 finds the third. A value that
        // finds nobody new is passed over, so the result can be shorter than wanted.
        const auto found = std::find_if(list.begin(), list.end(), [&](const auto& record) {
            return value(*record) == v && !holdsName(top, record->name);
        });
        if (found != list.end()) {
            top.push_back(*found);
        }
    }
    return top;
}

} // namespace

// Adds one player to a side. For the user, key selects a squad member, by tableId for a batsman
// but by playerNameId for a bowler, and nameId is not used. For the other side, key is a table id
// that supplies the abilities, while nameId supplies the name.
void GameSession::FillTeamDataToGamePlay(Side side, PlayerRole role, int key, int nameId) {
    LineUp& lineUp = this->lineUp(side);
    if (side == Side::User) {
        for (const TeamStruct& member : squad) {
            if (member.role != role) {
                continue;
            }
            // Checking the name as well as the key means that a repeated call does not list the
            // same member twice; the search goes on to a later member with that key, if there is
            // one.
            if (role == PlayerRole::Batsman && member.tableId == key &&
                !isPresentInBatsManVec(lineUp.batsmen, member.name)) {
                add(lineUp.batsmen, batsmanFromMember(member));
                return;
            }
            if (role == PlayerRole::Bowler && member.playerNameId == key &&
                !isPresentInBowlerVec(lineUp.bowlers, member.name)) {
                add(lineUp.bowlers, bowlerFromMember(member));
                return;
            }
        }
        // With no matching member the line-up stays as it was, and the caller is not told.
        return;
    }
    if (role == PlayerRole::Batsman) {
        const BatsManStruct__* row = rowOrDefault<BatsManStruct__>(key);
        if (!row) {
            return;
        }
        auto record = fromRow(*row);
        // The size is read before the record is added, so the first seven are named as batsmen and
        // the eighth is the first to get a bowler's name.
        const PlayerRole names =
            lineUp.batsmen.size() >= kBattingBatsmen ? PlayerRole::Bowler : PlayerRole::Batsman;
        record->name = getPlayerName(nameId, names);
        record->playerNameId = nameId;
        add(lineUp.batsmen, std::move(record));
    } else {
        const BowlerStruct__* row = rowOrDefault<BowlerStruct__>(key);
        if (!row) {
            return;
        }
        auto record = fromRow(*row);
        record->name = getPlayerName(nameId, PlayerRole::Bowler);
        record->playerNameId = nameId;
        add(lineUp.bowlers, std::move(record));
    }
}

// Adds one player by position in a table or in the room's pool. A nameId of kFromRoomPool selects
// the pool, and the row then keeps its own name and image. Otherwise nameId chooses both, while
// the row still supplies the abilities.
void GameSession::fillPlayersData(Side side, PlayerRole role, int index, int nameId,
                                  const std::string& name) {
    const DataManager& tables = DataManager::sharedDataManager();
    LineUp& lineUp = this->lineUp(side);
    const bool fromPool = nameId == kFromRoomPool;
    if (role == PlayerRole::Batsman) {
        const BatsManStruct__* row = rowAt(roomBatsmanPool, fromPool, index);
        if (!row) {
            return;
        }
        auto record = fromRow(*row);
        if (!fromPool) {
            if (lineUp.batsmen.size() >= kBattingBatsmen) {
                // A name handed in by the caller counts only from the eighth batsman on and only
                // outside the pool; elsewhere the parameter is ignored.
                record->name = !name.empty() ? name : getPlayerName(nameId, PlayerRole::Bowler);
                record->image = tables.getImageId(nameId, PlayerRole::Bowler);
            } else {
                record->name = getPlayerName(nameId, PlayerRole::Batsman);
                record->image = tables.getImageId(nameId, PlayerRole::Batsman);
            }
        }
        add(lineUp.batsmen, std::move(record));
        return;
    }
    const BowlerStruct__* row = rowAt(roomBowlerPool, fromPool, index);
    if (!row) {
        return;
    }
    auto record = fromRow(*row);
    if (!fromPool) {
        const PlayerRole names =
            lineUp.bowlers.size() > bowlerLimit() ? PlayerRole::Batsman : PlayerRole::Bowler;
        record->name = getPlayerName(nameId, names);
        record->image = tables.getImageId(nameId, names);
    }
    add(lineUp.bowlers, std::move(record));
}

// Completes the user's batting list with bowlers, who bat with the abilities of the default row.
// Squad bowlers not picked to bowl come first, then the picked ones. Run it after both lists are
// filled, as it counts them and looks names up in the bowling list.
void GameSession::assumeBatsManDataandFill() {
    const BatsManStruct__* row = DataManager::sharedDataManager().getBatsManDataStruct(kDefaultPlayerId);
    if (!row) {
        return;
    }
    // Each call makes a new record, so a bowler's batting figures are kept apart from his bowling
    // record.
    const auto asBatsman = [&](const std::string& name, int nameId, int image) {
        auto record = fromRow(*row);
        record->id = kDefaultPlayerId;
        record->name = name;
        record->playerNameId = nameId;
        record->image = image;
        return record;
    };
    for (const TeamStruct& member : squad) {
        if (!member.isBowler() || isPresentInBowlerVec(myLineUp.bowlers, member.name)) {
            continue;
        }
        // Room is kept for the picked bowlers, who are added below. With 5 batsmen and 4 bowlers,
        // two more squad bowlers bring the sum to 11 and the loop stops; the 4 bowlers then fill
        // the batting list to 11.
        if (myLineUp.batsmen.size() + myLineUp.bowlers.size() > 10) {
            break;
        }
        add(myLineUp.batsmen, asBatsman(member.name, member.playerNameId, member.image));
    }
    // Walks backwards, so the bowler picked first bats last.
    for (auto bowler = myLineUp.bowlers.rbegin(); bowler != myLineUp.bowlers.rend(); ++bowler) {
        const auto member = std::find_if(squad.begin(), squad.end(), [&](const TeamStruct& candidate) {
            return candidate.name == (*bowler)->name;
        });
        // A bowler hired for this match alone is nobody of the squad, and keeps his own picture.
        if (member != squad.end()) {
            add(myLineUp.batsmen, asBatsman((*bowler)->name, member->playerNameId, member->image));
        } else {
            add(myLineUp.batsmen, asBatsman((*bowler)->name, (*bowler)->playerNameId, (*bowler)->image));
        }
    }
}

// Matching is by name, so the lists must be filled beforehand; a record whose name is not in the
// squad keeps its values.
void GameSession::TeamBridgeID() {
    takeSquadRecords(myLineUp.batsmen, squad);
    takeSquadRecords(myLineUp.bowlers, squad);
}

// Ranks by the runs and wickets at the moment of the call. The top lists point at the line-ups'
// own records, so later figures show in them, but who is listed changes only when this runs again.
void GameSession::SortTeamData() {
    const auto runs = [](const BatsmanStruct& record) { return record.runs; };
    const auto wickets = [](const BowlerStruct& record) { return record.wickets; };
    myTopPerformers.batsmen = topOf(myLineUp.batsmen, runs, kTopBatsmen);
    myTopPerformers.bowlers = topOf(myLineUp.bowlers, wickets, kTopBowlers);
    opponentTopPerformers.batsmen = topOf(opponentLineUp.batsmen, runs, kTopBatsmen);
    opponentTopPerformers.bowlers = topOf(opponentLineUp.bowlers, wickets, kTopBowlers);
}

bool GameSession::isItemAlreadyPresentIn_BatsManVec(const std::string& name) const {
    return isPresentInBatsManVec(myLineUp.batsmen, name);
}

bool GameSession::isItemAlreadyPresentIn_BowllerVec(const std::string& name) const {
    return isPresentInBowlerVec(myLineUp.bowlers, name);
}

bool GameSession::isPresentInBatsManVec(const BatsmanList& list, const std::string& name) {
    return holdsName(list, name);
}

bool GameSession::isPresentInBowlerVec(const BowlerList& list, const std::string& name) {
    return holdsName(list, name);
}
