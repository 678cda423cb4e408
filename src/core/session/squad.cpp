/*
 * Builds the player's squad, keeps its members' figures from match to match and converts them to
 * and from saved rows. The selected ids come first: they are parsed from text or drawn for a
 * country, and fillMyPlayersData makes one member from each, the position deciding his role. Squad
 * order therefore matters throughout, because names and saved rows are matched to members by
 * position. setTeamData and setTeamPlayerNames change existing members, so the squad must be
 * filled for them to have effect; the latter sees to that itself. After a match, upDateTeamData
 * adds the figures and raises ability.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "core/constants/texts.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "core/util/lists.h"
#include "core/util/random.h"
#include "core/util/text.h"
#include "multiplayer/rules/peer_text.h"

namespace {

// Indexed by squad position, so the order must follow the order of the members.
constexpr std::array<int, kSquadSize> kFirstSquadImages = {101, 102, 103, 104, 105, 102,
                                                           106, 102, 101, 103, 104};
constexpr float kFirstSquadEnergy = 100;
// The row of the table of names that stands in for an id that it lacks.
constexpr int kFallbackNameId = 55;
// Enough tries to find eleven different ids among many; a short list is then filled in order.
constexpr int kDrawAttempts = 1000;
constexpr float kGrowth = 0.1f;
constexpr float kBestBonus = 0.1f;
constexpr int kIdleMatchesForGrowth = 3;
// Serves both as the lowest ability given to a squad member on filling or loading and as the
// smallest divisor for growth.
constexpr float kMinAbility = 1;

// The distinct ids of a country's rows of the table of names, in table order.
IntList countryIds(const std::string& code) {
    IntList ids;
    for (const PlayerNameStruct& row : DataManager::sharedDataManager().getPlayerNameMgrVector()) {
        if (row.country == code && !contains(ids, row.id)) {
            ids.push_back(row.id);
        }
    }
    return ids;
}

void noteAbilityUp(IntList& list, int id) {
    if (!contains(list, id)) {
        list.push_back(id);
    }
}

// Gives the whole-number step of an ability: 1.5 is band 0, 2.0 is band 1 and 3.9 is band 2.
// Abilities are expected to start at 1, as whatever the three tests do not catch lands in band 3.
int abilityBand(float ability) {
    if (ability >= 1 && ability < 2) {
        return 0;
    }
    if (ability >= 2 && ability < 3) {
        return 1;
    }
    if (ability >= 3 && ability < 4) {
        return 2;
    }
    return 3;
}

// std::max and std::clamp can let a NaN through because its comparisons are false, so values pass
// through here before they are limited.
float sane(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

// A saved figure as a whole number; one that no int can hold, as a damaged save may give, reads as 0.
int wholeFigure(float value) {
    // Converting a float outside the range of int is undefined behaviour, so the limit stays a
    // little below the largest int. For example, 41.9 reads as 41 and 3e9 as 0.
    constexpr float kLargest = 2e9f;
    return std::isfinite(value) && std::fabs(value) < kLargest ? static_cast<int>(value) : 0;
}

BowlerType bowlerType(int number) {
    return number >= 0 && number <= static_cast<int>(BowlerType::OffBreak) ? static_cast<BowlerType>(number)
                                                                           : BowlerType::Medium;
}

} // namespace

// Draws a squad's worth of different ids for the country, in random order. An unknown country, the
// world flag or a country with fewer than kSquadSize ids gives way to the default one. The result
// is shorter than a squad if the default country has too few ids as well.
IntList GameSession::syncPlayerSelectAccToCountry(const std::string& flag) {
    rng::seedWithTimeSquared();
    std::string country = flag;
    if (country.empty() || country == kWorldFlag || !MenuDataManager::isFagPathExist(country)) {
        country = kDefaultCountry;
    }
    IntList candidates = countryIds(country);
    if (candidates.size() < static_cast<std::size_t>(kSquadSize)) {
        candidates = countryIds(kDefaultCountry);
    }
    IntList drawn;
    const int count = static_cast<int>(candidates.size());
    // Repeated ids cost an attempt, hence the limit on tries. The test of count keeps rng::below
    // from being called with zero.
    for (int attempt = 0; attempt < kDrawAttempts && std::ssize(drawn) < kSquadSize && count > 0; ++attempt) {
        const int id = candidates[static_cast<std::size_t>(rng::below(count))];
        if (!contains(drawn, id)) {
            drawn.push_back(id);
        }
    }
    for (const int id : candidates) {
        if (std::ssize(drawn) >= kSquadSize) {
            break;
        }
        if (!contains(drawn, id)) {
            drawn.push_back(id);
        }
    }
    return drawn;
}

// Fills the cached ids on demand and then returns them unchanged until they are cleared. Entries
// beyond kSquadSize are cut off.
IntList GameSession::getSelectedPLayersID() {
    if (std::ssize(m_selectedIds) < kSquadSize) {
        IntList parsed;
        for (const auto& entry : UtilHelper::tokenizeStr(m_selectedIdsText, ",")) {
            parsed.push_back(UtilHelper::toInt(UtilHelper::trim(entry)));
        }
        // A saved or sent list that is too short makes a new squad rather than half of one.
        if (std::ssize(parsed) >= kSquadSize) {
            parsed.resize(kSquadSize);
            m_selectedIds = parsed;
        } else {
            m_selectedIds = syncPlayerSelectAccToCountry(UserProfile::sharedInstance().user.getflagPath());
        }
    }
    return m_selectedIds;
}

void GameSession::setSelectedPLayersList(const std::string& text) {
    // The text is the selection from now on; it is read when the ids are next asked for.
    m_selectedIdsText = text;
    // The new text is read just when the cached ids are fewer than kSquadSize, so without this the
    // old selection would stay in force. The squad itself is untouched until it is rebuilt.
    m_selectedIds.clear();
}

void GameSession::resetSelectedPlayersList() {
    m_selectedIds.clear();
    // If the old text stayed, a draw that came out short would let getSelectedPLayersID read the
    // old selection again.
    m_selectedIdsText.clear();
    m_selectedIds = syncPlayerSelectAccToCountry(UserProfile::sharedInstance().user.getflagPath());
}

// A member's own name goes before the table's, so a name given through setTeamPlayerNames is the
// one returned.
std::string GameSession::getPlayerName(int id, PlayerRole role) const {
    // A member of the other role may carry the same table id, and he is another player.
    for (const TeamStruct& member : squad) {
        if (member.tableId == id && member.role == role) {
            return member.name;
        }
    }
    return DataManager::sharedDataManager().getTablePlayerName(id, role);
}

void GameSession::fillMyPlayersData() {
    // A complete squad is left alone, which makes repeated calls harmless. Any other size is
    // discarded and rebuilt from the start, along with its figures; resetTeamData clears the squad
    // to force this.
    if (std::ssize(squad) == kSquadSize) {
        return;
    }
    squad.clear();
    const DataManager& tables = DataManager::sharedDataManager();
    const IntList ids = getSelectedPLayersID();
    for (int i = 0; i < kSquadSize; ++i) {
        const int p = i < std::ssize(ids) ? ids[static_cast<std::size_t>(i)] : kFallbackNameId;
        const PlayerNameStruct* row = tables.getPlayerDataStruct(p);
        // The member keeps the id he was selected with even when the fallback row supplies his
        // details. The fallback may be absent too, which is why later uses of row test it.
        row = row ? row : tables.getPlayerDataStruct(kFallbackNameId);
        TeamStruct member;
        member.role = roleAtPosition(i);
        member.playerNameId = p;
        member.energy = kFirstSquadEnergy;
        member.type = BowlerType::Medium;
        member.name = getPlayerName(p, member.role);
        if (row) {
            member.tableName = row->batsmanName;
        }
        if (member.isBowler()) {
            member.hand = row ? row->bowlerHand : "R";
            member.ability = row ? row->bowlerAbility : kMinAbility;
            // The hand and ability from the table of names serve to find a playing row. That row's
            // skill then replaces the ability, while the hand stays.
            const int d = tables.getRandomDefaultID_Batsman_Bowler(PlayerRole::Bowler, member.hand,
                                                                   member.ability, BowlerType::Medium);
            const BowlerStruct__* bowler = tables.getDefaultBowlerDataStruct(d);
            bowler = bowler ? bowler : tables.getBowlerDataStruct(d);
            if (bowler) {
                member.ability = bowler->skill;
                member.takeTechnique(*bowler);
                member.type = bowler->type;
                member.tableId = bowler->id;
            }
        } else {
            member.hand = row ? row->batsmanHand : "R";
            member.ability = row ? row->batsmanAbility : kMinAbility;
            const int d =
                tables.getRandomDefaultID_Batsman_Bowler(PlayerRole::Batsman, member.hand, member.ability);
            const BatsManStruct__* batsman = tables.getDefaultBatsManDataStruct(d);
            batsman = batsman ? batsman : tables.getBatsManDataStruct(d);
            // Unlike a bowler, a batsman takes the drawn id even when neither lookup finds a row
            // for it.
            member.tableId = d;
            if (batsman) {
                member.ability = batsman->skill;
                member.takeTechnique(*batsman);
            }
        }
        member.ability = std::max(member.ability, kMinAbility);
        member.costume = 1;
        member.image = kFirstSquadImages[static_cast<std::size_t>(i)];
        squad.push_back(member);
    }
}

void GameSession::setTeamPlayerNames(std::string_view text) {
    // Filling first gives the names members to go to. Surplus names are ignored, and members
    // beyond the last name keep theirs.
    fillMyPlayersData();
    const auto names = UtilHelper::tokenizeStr(text, ";");
    for (std::size_t i = 0; i < names.size() && i < squad.size(); ++i) {
        squad[i].name = names[i];
    }
}

void GameSession::resetTeamData() {
    squad.clear();
    fillMyPlayersData();
}

void GameSession::flushMyTeamData() {
    const bool unnamed = std::any_of(squad.begin(), squad.end(), [](const TeamStruct& member) {
        return member.name.empty() || member.name == texts::kDefaultPlayer;
    });
    if (unnamed || std::ssize(squad) != kSquadSize) {
        // One unnamed member is enough to replace the whole squad, figures included. The ids must
        // be redrawn before resetTeamData, which rebuilds the squad from the current selection.
        resetSelectedPlayersList();
        getSelectedPLayersID();
        resetTeamData();
    }
}

void GameSession::chipkiTeam() {
    const DataManager& tables = DataManager::sharedDataManager();
    for (TeamStruct& member : squad) {
        const bool known = member.isBowler() ? tables.isPresentInBowlerDefaultVec(member.tableId)
                                             : tables.isPresentInBatsManDefaultVec(member.tableId);
        if (!known) {
            // Just the id changes here; the member keeps his ability, technique and name.
            member.tableId = kDefaultPlayerId;
        }
    }
}

std::string GameSession::getSelectedPlayerListINString() const {
    IntList ids;
    // A filled squad is the authority, since a recruit's name id is not in m_selectedIds. With no
    // squad the cached ids are used as they are, without parsing the text or drawing, so the list
    // may be empty.
    if (squad.empty()) {
        ids = m_selectedIds;
    }
    for (const TeamStruct& member : squad) {
        ids.push_back(member.playerNameId);
    }
    return peer_text::listField(ids);
}

// Each name is followed by the separator at which setTeamPlayerNames splits, in squad order.
std::string GameSession::getTeamNameString() const {
    std::string text;
    for (const TeamStruct& member : squad) {
        text += peer_text::asField(member.name) + ";";
    }
    return text;
}

// The column order is a contract with setTeamData, which reads by index. Names and the star mark
// are left out: names travel through getTeamNameString, and the mark is worked out again from the
// table id. Whole numbers are carried as floats, which hold them exactly up to 16777216.
FloatLists GameSession::teamDataInString() const {
    FloatLists rows;
    for (const TeamStruct& m : squad) {
        rows.push_back({
            static_cast<float>(m.playerNameId),
            m.energy,
            static_cast<float>(m.wickets),
            static_cast<float>(m.matches),
            static_cast<float>(m.runs),
            static_cast<float>(m.bestScore),
            static_cast<float>(m.idleMatches),
            static_cast<float>(m.bestBowlingRuns),
            static_cast<float>(m.bestBowlingWickets),
            m.ability,
            m.hand == "L" ? 1.0f : 0.0f,
            static_cast<float>(static_cast<int>(m.type)),
            static_cast<float>(m.fifties),
            static_cast<float>(m.hundreds),
            static_cast<float>(m.threeWicketMatches),
            static_cast<float>(m.image),
            static_cast<float>(m.fiveWicketMatches),
            static_cast<float>(m.tableId),
        });
    }
    return rows;
}

void GameSession::setTeamData(const FloatLists& rows) {
    const DataManager& tables = DataManager::sharedDataManager();
    // Row i is the member at position i: a recruit may share his name id with a member of the other role.
    for (std::size_t i = 0; i < rows.size() && i < squad.size(); ++i) {
        const FloatList& row = rows[i];
        // The basic figures need columns 0 to 5. A shorter row is skipped and its member stays as
        // he was; one between this and kSquadRowSize updates just those figures.
        if (row.size() < 6) {
            continue;
        }
        TeamStruct& member = squad[i];
        const auto at = [&](std::size_t k) { return wholeFigure(row[k]); };
        member.playerNameId = at(0);
        member.wickets = at(2);
        member.runs = at(4);
        member.matches = at(3);
        member.bestScore = at(5);
        // Column 17 is read below, so kSquadRowSize must not drop under 18.
        if (row.size() >= static_cast<std::size_t>(kSquadRowSize)) {
            member.idleMatches = at(6);
            member.bestBowlingRuns = at(7);
            member.bestBowlingWickets = at(8);
            member.ability = std::max(sane(row[9], kMinAbility), kMinAbility);
            // Unreadable energy becomes 0, and the rest is held between 0 and the member's own
            // maximum.
            member.energy = std::clamp(sane(row[1], 0), 0.0f, member.maxEnergy());
            member.tableId = at(17);
            member.hand = row[10] != 0 ? "L" : "R";
            member.type = bowlerType(at(11));
            member.hundreds = at(13);
            member.fifties = at(12);
            member.threeWicketMatches = at(14);
            member.fiveWicketMatches = at(16);
            member.image = at(15);
            member.cost = 0;
            member.costCurrency = Currency::Coins;
        }
        // Everyone plays as his table row says, star or not: the save keeps only the row's id.
        const TablePlayer* tableRow = member.takeTechniqueFromTable();
        member.star =
            member.isBowler() ? tables.isStarBowler(member.tableId) : tables.isStarBatsMan(member.tableId);
        // A star bowler takes his hand from the table, overriding the saved column. A star batsman
        // keeps the saved one.
        if (member.star && member.isBowler() && tableRow) {
            member.hand = tableRow->hand;
        }
    }
}

// Records one match for the member with this name id and role, or does nothing if there is none.
// Without figures the match counts as idle.
void GameSession::upDateTeamData(PlayerRole role, int playerNameId, std::optional<MatchFigures> figures) {
    const auto found = std::find_if(squad.begin(), squad.end(), [&](const TeamStruct& member) {
        return member.playerNameId == playerNameId && member.role == role;
    });
    if (found == squad.end()) {
        return;
    }
    TeamStruct& member = *found;
    const auto grow = [&](float divisor) {
        // The growth shrinks as ability rises: at 2.0 it is 0.05 and at 4.0 it is 0.025. From 1.95
        // the result is about 2.001, which enters the next band, so the id is noted in both lists.
        const float grown = member.ability + kGrowth / std::max(divisor, kMinAbility);
        if (isAbilityInCreased(member.ability, grown)) {
            noteAbilityUp(abilityUpIds, member.playerNameId);
            noteAbilityUp(abilityUpIdsThisMatch, member.playerNameId);
        }
        member.ability = grown;
        member.idleMatches = 0;
    };
    const auto markBest = [&] {
        if (!isPresentInTeamVector(bestList, member)) {
            // The list receives a copy made before the bonus. A name already in it earns no second
            // bonus.
            bestList.push_back(member);
            member.ability += kBestBonus;
        }
    };
    if (!figures) {
        ++member.idleMatches;
        if (member.idleMatches % kIdleMatchesForGrowth == 0) {
            // Every third idle match in a row brings growth, and grow then sets the count back to
            // 0. The whole part is the divisor, so at 3.4 the gain is 0.1 / 3.
            grow(std::floor(member.ability));
        }
        return;
    }
    const int a = figures->wickets;
    const int b = figures->runs;
    const int e = figures->runs;
    member.wickets += a;
    // Counted before the bowling comparison below, which recognises a first match by a count of 1.
    member.matches += 1;
    if (!member.isBowler() && member.bestScore < e) {
        member.bestScore = e;
        if (e != 0) {
            markBest();
        }
    }
    member.bestScore = std::max(member.bestScore, e);
    grow(member.ability);
    if (!member.isBowler()) {
        member.runs += b;
        // A score counts once: 99 is a fifty, and 100 is a hundred without also being a fifty.
        if (b >= 50 && b < 100) {
            ++member.fifties;
        } else if (b >= 100) {
            ++member.hundreds;
        }
        return;
    }
    // More wickets win, and with equal wickets fewer runs do: 3 for 20 beats 3 for 25. The first
    // match needs its own test, because 0 for 24 would otherwise not beat the starting runs of 0.
    if (a > member.bestBowlingWickets ||
        (a == member.bestBowlingWickets && (b < member.bestBowlingRuns || member.matches == 1))) {
        member.bestBowlingWickets = a;
        member.bestBowlingRuns = b;
        markBest();
    }
    if (a != 0 && a % 3 == 0) {
        ++member.threeWicketMatches;
    }
    if (a != 0 && a % 5 == 0) {
        ++member.fiveWicketMatches;
    }
}

void GameSession::upDateTeamData(int position, const TeamStruct& recruit) {
    TeamStruct* member = entryAt(squad, position);
    if (!member) {
        return;
    }
    // The recruit comes with his own figures: nothing of the member he replaces stays with him.
    const PlayerRole role = member->role;
    // The role and costume belong to the place in the squad, so they are saved before the
    // assignment overwrites them.
    const int costume = member->costume;
    *member = recruit;
    member->role = role;
    member->costume = costume;
    // The role has to be restored by this point, since the lookup and the star test below depend
    // on it.
    member->takeTechniqueFromTable();
    const DataManager& tables = DataManager::sharedDataManager();
    member->star =
        member->isBowler() ? tables.isStarBowler(member->tableId) : tables.isStarBatsMan(member->tableId);
}

float GameSession::getAvgAbilityOFTeam() const {
    // An empty squad would mean dividing by zero. CalculateProbabilityForAbility takes the
    // resulting 0 as a case for its first band.
    if (squad.empty()) {
        return 0;
    }
    float sum = 0;
    for (const TeamStruct& member : squad) {
        sum += member.ability;
    }
    return sum / static_cast<float>(squad.size());
}

// The role is compared as well because a batsman and a bowler may have the same table id.
bool GameSession::isBatsManPresentInTeam(int tableId) const {
    return std::any_of(squad.begin(), squad.end(),
                       [&](const TeamStruct& m) { return !m.isBowler() && m.tableId == tableId; });
}

bool GameSession::isBowlerPresentInTeam(int tableId) const {
    return std::any_of(squad.begin(), squad.end(),
                       [&](const TeamStruct& m) { return m.isBowler() && m.tableId == tableId; });
}

// Members are matched by name alone, so their ids and roles play no part.
bool GameSession::isPresentInTeamVector(const TeamList& list, const TeamStruct& member) {
    return std::any_of(list.begin(), list.end(), [&](const TeamStruct& m) { return m.name == member.name; });
}

// True when growth crosses into a higher band: 2.95 to 3.05 does, 3.1 to 3.2 does not. From 4
// upwards there is no higher band, so further growth is not reported.
bool GameSession::isAbilityInCreased(float before, float after) {
    return abilityBand(after) > abilityBand(before);
}
