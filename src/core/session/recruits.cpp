/*
 * Draws recruits for the squad and turns the two search lists into text and back. An ordinary draw
 * rolls an id, a number and an image for one of three grades, works out an ability from the
 * squad's average, and uses it with the hand and type to pick a table row, whose figures then
 * replace the rolled ones. A star comes from the tables' stars, less those in the squad or in
 * offeredStarIds. Both kinds of draw share one generator: the ordinary draw seeds it, the star
 * draw takes it as it stands. Saving and loading rely on searchRow and readSearchText agreeing on
 * the field order.
 */
#include <algorithm>
#include <array>
#include <cstdio>

#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "core/util/lists.h"
#include "core/util/random.h"
#include "core/util/text.h"
#include "multiplayer/rules/peer_text.h"

namespace {

constexpr float kRecruitEnergy = 100;
constexpr int kSearchListRows = 3;
constexpr std::size_t kSearchRowFields = 19;
// The longest redraw that a caller can ask for; more would only spin.
constexpr int kMaxAttempt = 1000;
// A country needs this many more ids than its first to be split into the three grades.
constexpr int kSmallestSpan = 5;
constexpr int kLevels = 3;
// One more than the largest draw, so that a draw divided by it is a fraction below 1.
constexpr float kDrawRange = 2147483648.0f;

struct AbilityBand {
    float low;
    float high;
    std::array<int, 5> weights; // in percent, for the star levels 1 to 5
};
constexpr std::array<AbilityBand, 4> kAbilityBands = {{
    {1, 2, {35, 30, 20, 10, 5}},
    {2, 3, {15, 40, 30, 10, 5}},
    {3, 4, {10, 20, 40, 20, 10}},
    {4, 5, {10, 20, 20, 30, 25}},
}};

// Puts the generator where it would be after a number of earlier draws.
void skipDraws(int attempt) {
    // The clamp turns a negative attempt into no draws and 5000 into 1000. Two calls with the same
    // time seed would draw the same recruit, so a higher attempt starts further along the
    // sequence.
    for (int i = 0; i < std::clamp(attempt, 0, kMaxAttempt); ++i) {
        rng::next();
    }
}

// The ids of the player's country, or of the default one when that country has too few to grade.
PlayerIdRange recruitRange() {
    const DataManager& tables = DataManager::sharedDataManager();
    std::string country = UserProfile::sharedInstance().user.getflagPath();
    if (!MenuDataManager::isFagPathExist(country)) {
        country = kDefaultCountry;
    }
    // One test serves both ranges, so the default country is checked as strictly as the player's
    // own.
    const auto usable = [](PlayerIdRange range) {
        return range.first >= 0 && range.last - range.first >= kSmallestSpan;
    };
    PlayerIdRange range = tables.getPlayerIdRange(country);
    if (!usable(range)) {
        range = tables.getPlayerIdRange(kDefaultCountry);
    }
    // With no usable range the result is an empty PlayerIdRange; generateRandomTeam gives up when
    // its first id is negative.
    return usable(range) ? range : PlayerIdRange{};
}

// Anything but exactly "L" counts as right-handed, so a saved row yields one of the two letters
// whatever text it holds.
std::string handLetter(std::string_view text) {
    return text == "L" ? "L" : "R";
}

// OffBreak is taken as the highest number: a type added after it would read back as Medium unless
// this check moves too.
BowlerType bowlerType(int number) {
    return number >= 0 && number <= static_cast<int>(BowlerType::OffBreak) ? static_cast<BowlerType>(number)
                                                                           : BowlerType::Medium;
}

// Writes 19 fields, where the zeros hold the places of match figures that a recruit does not have
// yet. The first 18 stand in the same order as the columns of GameSession::teamDataInString, and
// the name comes last. readSearchText picks fields by index, so a field added or moved here must
// change there as well.
std::string searchRow(const TeamStruct& recruit) {
    char row[512];
    std::snprintf(row, sizeof row, "%d,%.7f,0,0,0,0,0,0,0,%.7f,%s,%d,0,0,0,%d,0,%d,%s;", recruit.playerNameId,
                  static_cast<double>(recruit.energy), static_cast<double>(recruit.ability),
                  handLetter(recruit.hand).c_str(), static_cast<int>(recruit.type), recruit.image,
                  recruit.tableId, peer_text::asField(recruit.name).c_str());
    return row;
}

std::string searchText(const TeamList& list) {
    std::string text;
    for (const TeamStruct& recruit : list) {
        text += searchRow(recruit);
    }
    return text;
}

// The saved list, or nothing when it does not hold the three recruits that a search leaves.
std::optional<TeamList> readSearchText(std::string_view text, PlayerRole role) {
    const auto rows = UtilHelper::tokenizeStr(text, ";");
    // Any other number of rows rejects the whole text, and the loading methods then keep the list
    // they have. Rows skipped further down do not reject it, so an accepted list may hold fewer
    // than three recruits.
    if (std::ssize(rows) != kSearchListRows) {
        return std::nullopt;
    }
    TeamList list;
    for (const auto& row : rows) {
        const auto f = UtilHelper::splitAll(row, ",");
        if (f.size() < kSearchRowFields) {
            continue;
        }
        TeamStruct recruit;
        recruit.role = role;
        recruit.tableId = UtilHelper::toInt(f[17]);
        // The lookup takes no arguments and has just the recruit to go by, so the role and table
        // id are set before it. The saved figures are assigned after it and therefore win over
        // whatever it may have set.
        const TablePlayer* tableRow = recruit.takeTechniqueFromTable();
        if (!tableRow) {
            continue; // a row that our tables do not know cannot be hired
        }
        recruit.ability = std::max(1.0f, static_cast<float>(UtilHelper::toInt(f[9])));
        recruit.energy = static_cast<float>(UtilHelper::toInt(f[1]));
        recruit.playerNameId = UtilHelper::toInt(f[0]);
        recruit.hand = handLetter(UtilHelper::trim(f[10]));
        recruit.type = bowlerType(UtilHelper::toInt(f[11]));
        recruit.image = UtilHelper::toInt(f[15]);
        recruit.name = f[18];
        // The saved text carries no price, so it is taken again from the table row.
        recruit.cost = tableRow->cost;
        recruit.costCurrency = Currency::Coins;
        list.push_back(recruit);
    }
    return list;
}

// A recruit plays and costs as his table row; with no row he keeps what he has.
template <class Row>
void takeTableRow(TeamStruct& recruit, const Row* row) {
    if (row) {
        // The rolled ability has done its work in choosing the row and gives way here to the row's
        // own skill.
        recruit.ability = row->skill;
        recruit.tableId = row->id;
        recruit.takeTechnique(*row);
        recruit.cost = row->cost;
        recruit.costCurrency = row->costCurrency;
    }
}

// One of the stars whom the squad lacks and the current search has not offered yet, or null.
template <class Row, class InSquad>
const Row* drawStar(const std::vector<const Row*>& stars, const IntList& offered, InSquad inSquad) {
    std::vector<const Row*> left;
    for (const Row* row : stars) {
        if (!inSquad(row->id) && !contains(offered, row->id)) {
            left.push_back(row);
        }
    }
    // Leaving early keeps rng::below from being asked to choose among zero rows. The pointer
    // returned otherwise is one of those in stars, so the caller does not own it.
    if (left.empty()) {
        return nullptr;
    }
    return left[static_cast<std::size_t>(rng::below(static_cast<int>(left.size())))];
}

} // namespace

// Picks a star level by weight and returns it, or the average if that is higher, plus a random
// fraction. The weights depend on the band that holds the average; a boundary value such as 2
// belongs to the lower band, because the first match wins.
float GameSession::CalculateProbabilityForAbility(float averageAbility, int roll) {
    const auto band =
        std::find_if(kAbilityBands.begin(), kAbilityBands.end(), [&](const AbilityBand& candidate) {
            return averageAbility >= candidate.low && averageAbility <= candidate.high;
        });
    // An average outside 1 to 5, such as the 0 of an empty squad, uses the first band.
    const AbilityBand& chosen = band == kAbilityBands.end() ? kAbilityBands.front() : *band;
    int level = 1;
    int sum = 0;
    for (std::size_t k = 0; k < chosen.weights.size(); ++k) {
        const int before = sum;
        sum += chosen.weights[k];
        // The roll is compared with running sums. For an average of 2.5 these are 15, 55, 85 and
        // so on: a roll of 55 stops at level 2, and 56 goes on to level 3. Both ends are
        // inclusive, and the break gives a shared end to the lower level.
        if (roll >= before && roll <= sum) {
            level = static_cast<int>(k) + 1;
            break;
        }
    }
    const float fraction = static_cast<float>(rng::next()) / kDrawRange;
    return std::max(static_cast<float>(level), averageAbility) + fraction;
}

// The position must lie within the squad but does not influence the draw. A star draw ignores
// level and attempt.
std::optional<TeamStruct> GameSession::generateRandomTeam(int position, PlayerRole role, int level, bool star,
                                                          int attempt) const {
    if (position < 0 || position >= kSquadSize) {
        return std::nullopt;
    }
    if (star) {
        return generateRandomStartTeam(role);
    }
    const PlayerIdRange range = recruitRange();
    if (range.first < 0) {
        return std::nullopt;
    }
    const int lo = range.first;
    const int span = range.last - lo;
    const int third = span / 3;
    const int half = span / 2;

    rng::seedWithTimeSquared();
    skipDraws(attempt);
    // The ids from first to last are cut into three stretches, one for each grade. With first 100
    // and last 130, third is 10 and half is 15, giving 100 to 109, 111 to 124 and 126 to 129.
    // Values for all three grades are drawn whichever is wanted, so the level does not shift the
    // later draws.
    const std::array<int, kLevels> ids = {
        lo + rng::below(third),
        lo + third + 1 + rng::below(half - 1),
        lo + third + half + 1 + rng::below(span - third - half - 1),
    };
    // The upper limits differ by grade: 99, 59 and 39. As a left hand needs more than 50, grade 2
    // is right-handed every time, and just grade 0 can reach the fast and spin types.
    const std::array<int, kLevels> rolls = {rng::below(99) + 1, rng::below(59) + 1, rng::below(39) + 1};
    const std::array<int, kLevels> images = {rng::below(5) + 101, rng::below(2) + 101, rng::below(3) + 101};
    const auto grade = static_cast<std::size_t>(std::clamp(level, 0, kLevels - 1));
    const int id = ids[grade];
    const int r = rolls[grade];

    TeamStruct recruit;
    recruit.energy = kRecruitEnergy;
    recruit.tableId = position;
    recruit.type = BowlerType::Medium;
    recruit.playerNameId = id;
    // The ability's fraction comes from a fresh seed, so the earlier draws must be finished by
    // now.
    rng::seedWithTime();
    skipDraws(attempt);
    recruit.ability = CalculateProbabilityForAbility(getAvgAbilityOFTeam(), r);
    if (r <= 50) {
        recruit.hand = "R";
    } else {
        recruit.hand = "L";
        if (r > 90) {
            recruit.type = r % 2 == 0 ? BowlerType::LegSpin : BowlerType::OffBreak;
        } else if (r > 80) {
            recruit.type = BowlerType::Fast;
        }
    }

    const DataManager& tables = DataManager::sharedDataManager();
    if (const PlayerNameStruct* nameRow = tables.getPlayerDataStruct(id)) {
        recruit.tableName = nameRow->batsmanName;
    }
    recruit.role = role;
    recruit.name = getPlayerName(id, role);
    // The hand, ability and type must be settled before this call, since they select the default
    // row.
    const int d = tables.getRandomDefaultID_Batsman_Bowler(role, recruit.hand, recruit.ability, recruit.type);
    if (role == PlayerRole::Batsman) {
        const BatsManStruct__* row = tables.getDefaultBatsManDataStruct(d);
        takeTableRow(recruit, row ? row : tables.getBatsManDataStruct(kDefaultPlayerId));
    } else {
        const BowlerStruct__* row = tables.getDefaultBowlerDataStruct(d);
        takeTableRow(recruit, row ? row : tables.getBowlerDataStruct(kDefaultPlayerId));
    }
    // Asked for after the table row has been applied, this replaces the starting energy set above.
    recruit.energy = recruit.maxEnergy();
    recruit.costume = 1;
    recruit.image = images[grade];
    return recruit;
}

// Drawing does not add the star to offeredStarIds. Until his id is recorded there, a later draw
// may pick him again.
const BatsManStruct__* GameSession::generateStarPlayerID_batsman() const {
    return drawStar(DataManager::sharedDataManager().getStarBatsMan(), offeredStarIds,
                    [this](int id) { return isBatsManPresentInTeam(id); });
}

const BowlerStruct__* GameSession::generateStarPlayerID_bowler() const {
    return drawStar(DataManager::sharedDataManager().getStarBowlers(), offeredStarIds,
                    [this](int id) { return isBowlerPresentInTeam(id); });
}

std::optional<TeamStruct> GameSession::generateRandomStartTeam(PlayerRole role) const {
    const DataManager& tables = DataManager::sharedDataManager();
    // When no star is left, no recruit.
    const TablePlayer* chosen = nullptr;
    if (role == PlayerRole::Batsman) {
        chosen = generateStarPlayerID_batsman();
    } else {
        chosen = generateStarPlayerID_bowler();
    }
    if (chosen == nullptr) {
        return std::nullopt;
    }

    TeamStruct recruit;
    recruit.role = role;
    recruit.name = chosen->name;
    recruit.tableName = chosen->name;
    recruit.tableId = chosen->id;
    recruit.playerNameId = chosen->id;
    recruit.image = chosen->id;
    recruit.recordTableId = chosen->id;
    recruit.costume = chosen->costumeId;
    recruit.ability = chosen->skill;
    recruit.hand = chosen->hand;
    recruit.cost = chosen->cost;
    recruit.costCurrency = chosen->costCurrency;
    // This relies on the role and table id set above, as the lookup is given nothing else.
    recruit.takeTechniqueFromTable();
    if (role == PlayerRole::Bowler) {
        // The star is held as a plain TablePlayer, so the bowling type needs a second lookup by
        // id. Without a bowler row the type keeps its default.
        if (const BowlerStruct__* bowler = tables.getBowlerDataStruct(chosen->id)) {
            recruit.type = bowler->type;
        }
    }
    recruit.energy = recruit.maxEnergy();
    recruit.star = true;
    return recruit;
}

std::string GameSession::saveBatsMan_searchData() const {
    return searchText(batsmanSearchList);
}

std::string GameSession::saveBowler_searchData() const {
    return searchText(bowlerSearchList);
}

// A rejected text leaves the present list alone, while an accepted one replaces it entirely, even
// if each of its rows was skipped.
void GameSession::loadTempBatsMan(std::string_view text) {
    if (auto list = readSearchText(text, PlayerRole::Batsman)) {
        batsmanSearchList = std::move(*list);
    }
}

void GameSession::loadTempBowlerData(std::string_view text) {
    if (auto list = readSearchText(text, PlayerRole::Bowler)) {
        bowlerSearchList = std::move(*list);
    }
}
