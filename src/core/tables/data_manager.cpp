/*
 * Fills one vector for each table from JSON data, then answers lookups by scanning those vectors
 * in row order. The constructor runs initialize(), whose loaders hand loadTable() a function that
 * copies one record's columns into a row. The country ranges are worked out from the rows of
 * names, and a last step reports problems in the finished tables. Many lookups return pointers
 * into the vectors, so the vectors must not change once loading is over. Star and default rows
 * share a table, and the lookups differ in which of them they accept when an id repeats.
 */
#include "core/tables/data_manager.h"

#include "core/tables/table_loading.h"
#include "core/tables/table_rules.h"
#include "core/util/lists.h"
#include "core/util/random.h"
#include "core/util/single_instance.h"

namespace {

inline constexpr int kTournamentCostGroup = 4;

// Fills the part that bowlers and batsmen share. It does not move the reader, so the calling
// loader goes on to read its own columns from the same record. An absent number reads as 0 and an
// absent text as empty.
void readTablePlayer(const JsonReader& in, TablePlayer& row) {
    row.name = in.getString("PLAYER_NAME");
    row.id = in.getInt("PLAYER_ID");
    row.costByRoom = extractVector(in.getString("PLAYER_COST_ROOM"));
    row.currency = static_cast<Currency>(in.getInt("PLAYER_CURRENCY"));
    row.skill = in.getFloat("PLAYER_SKILL");
    row.loopHeight = in.getFloat("LOOP_HEIGHT");
    row.costByTournament =
        extractVectorOfVectors(in.getString("PLAYER_COST_TOURNAMENT"), kTournamentCostGroup);
    row.costumeId = in.getInt("COSTUME_ID");
    row.hand = in.getString("PLAYER_HAND");
    row.cost = in.getInt("PLAYER_COST");
    row.costCurrency = static_cast<Currency>(in.getInt("PLAYER_COST_CURRENCY"));
}

// The loop runs on after a match, so a later row replaces an earlier one: with the ids 3, 5, 3, a
// search for 3 gives the third row. Stars and defaults both count, unlike in firstDefault().
template <class Row>
const Row* lastWithId(const std::vector<Row>& rows, int id) {
    const Row* found = nullptr;
    for (const Row& row : rows) {
        if (row.id == id) {
            found = &row;
        }
    }
    return found;
}

// Keeps table order and gives an empty list when nothing fits. The loop variable has to stay a
// reference: the address of a copy would dangle as soon as the loop moved on.
template <class Row>
std::vector<const Row*> rowsWhere(const std::vector<Row>& rows, bool star) {
    std::vector<const Row*> chosen;
    for (const Row& row : rows) {
        if (row.isStar() == star) {
            chosen.push_back(&row);
        }
    }
    return chosen;
}

// Passes over stars, so the default row is found even when a star with the same id stands before
// it.
template <class Row>
const Row* firstDefault(const std::vector<Row>& rows, int id) {
    for (const Row& row : rows) {
        if (!row.isStar() && row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

// One star row with the id is enough, even if a default row has the same id; for such an id
// firstDefault() also finds a row.
template <class Row>
bool anyStar(const std::vector<Row>& rows, int id) {
    for (const Row& row : rows) {
        if (row.isStar() && row.id == id) {
            return true;
        }
    }
    return false;
}

// Compares the floats exactly, so the ability should be a skill as the table gives it: 6.5 finds a
// row of skill 6.5, while 6.4 finds none and gives 0. Stars are not left out here.
template <class Row>
int exactMatch(const std::vector<Row>& rows, float ability, std::string_view hand) {
    for (const Row& row : rows) {
        if (row.hand == hand && row.skill == ability) {
            return row.id;
        }
    }
    return 0;
}

} // namespace

// The constructor is private, so the instance is made by a lambda inside this member, which may
// call it; std::make_shared could not.
DataManager& DataManager::sharedDataManager() {
    static SingleInstance<DataManager> manager(
        [] { return std::shared_ptr<DataManager>(new DataManager()); });
    return manager.get();
}

DataManager::DataManager() {
    initialize();
}

void DataManager::initialize() {
    loadFLAGJSONFile();
    loadAIJSONFile();
    loadBOWLERJSONile();
    loadBATSMANJSONFile();
    loadPLAYERNAMEJSONFile();
    loadSHOPJSONFile();
    loadTSHIRTJSON();
    loadTROPHYJSON();
    // Reads m_names, so it has to come after loadPLAYERNAMEJSONFile(); before it, each range would
    // stay at -1.
    loadPlayerIdsAcctoCountry();
    loadDailyRewardJson();
    loadBestScoreRewardJson();
    loadTOURNAMENTJSONFile();
    // Comes last so that the check sees all the tables filled. It is given *this because the
    // constructor is still running and sharedDataManager() has no finished instance to return yet.
    reportTableProblems(dataTableProblems(*this));
}

// Like the other loaders, this assigns a whole new vector, so running one again would invalidate
// pointers already handed out.
void DataManager::loadFLAGJSONFile() {
    m_flags = loadTable<flagStruct>("Flag", [](const JsonReader& in, flagStruct& row) {
        row.timeZone = in.getString("COUNTRY_TIMEZONE");
        row.code = in.getString("COUNTRY_ABV");
        row.countryId = in.getInt("COUNTRY_ID");
        row.shirtId = in.getInt("TSHIRT_ID");
    });
}

void DataManager::loadAIJSONFile() {
    m_personas = loadTable<AIStruct>("AIData", [](const JsonReader& in, AIStruct& row) {
        row.name = in.getString("AI_NAME");
        row.imageId = in.getInt("AI_IMG_ID");
        // Read as text in spite of the column's name; a JSON number here would come out as an
        // empty string.
        row.country = in.getString("AI_COUNTRY_ID");
        row.shirtId = in.getInt("AI_SHIRT_ID");
    });
}

void DataManager::loadBOWLERJSONile() {
    m_bowlers = loadTable<BowlerStruct__>("Player_Bowler", [](const JsonReader& in, BowlerStruct__& row) {
        readTablePlayer(in, row);
        row.roomAvailable = in.getInt("PLAYER_ROOM_AVAILABLE");
        row.type = static_cast<BowlerType>(in.getInt("PLAYER_TYPE"));
        row.speed = in.getFloat("SPEED");
        row.spin = in.getFloat("SPIN");
        // The cast cuts the fraction toward zero: 1.8 becomes 1 and -1.8 becomes -1.
        row.side = static_cast<int>(in.getFloat("SIDE"));
        row.accuracy = in.getInt("ACCURACY");
    });
}

void DataManager::loadBATSMANJSONFile() {
    m_batsmen = loadTable<BatsManStruct__>("Player_Batsman", [](const JsonReader& in, BatsManStruct__& row) {
        readTablePlayer(in, row);
        row.unlockRoom = in.getInt("PLAYER_UNLOCK_ROOM");
        row.goodTime = in.getFloat("GOOD_TIME");
    });
}

// One row describes a player in both roles, with one id, country and picture but a separate name,
// ability and hand for batting and bowling. getTablePlayerName() picks the name by role.
void DataManager::loadPLAYERNAMEJSONFile() {
    m_names = loadTable<PlayerNameStruct>("Player", [](const JsonReader& in, PlayerNameStruct& row) {
        row.id = in.getInt("PLAYER_ID");
        row.batsmanName = in.getString("BATSMAN_NAME");
        row.batsmanAbility = in.getFloat("BATSMAN_ABILITY");
        row.batsmanHand = in.getString("BATSMAN_HAND");
        row.bowlerName = in.getString("BOWLER_NAME");
        // Must hold the same text as an entry of kCountryCodes, or loadPlayerIdsAcctoCountry()
        // leaves the row out of every range.
        row.country = in.getString("BATSMAN_COUNTRY_ID");
        row.bowlerAbility = in.getFloat("BOWLER_ABILITY");
        row.bowlerHand = in.getString("BOWLER_HAND");
        row.imageId = in.getInt("IMAGE_ID");
    });
}

void DataManager::loadSHOPJSONFile() {
    m_shop = loadTable<ShopStruct>("Shop", [](const JsonReader& in, ShopStruct& row) {
        row.itemId = in.getInt("ITEM_ID");
        row.name = in.getString("ITEM_NAME");
        row.price = in.getInt("ITEM_PRICE");
        row.currency = static_cast<Currency>(in.getInt("CURRENCY_TYPE"));
        // An absent boost column reads as 0, not as the -1 that marks a boost the item does not
        // give.
        row.battingAbilityIncrease = in.getFloat("BATTING_ABILITY_INCREASE");
        row.bowlingSpeedIncrease = in.getFloat("BOWLING_SPEED_INCREASE");
        row.spinIncrease = in.getFloat("SPIN_INCREASE");
        row.accuracyBar = in.getFloat("ACCURACY_BAR");
        row.energyConsumption = in.getFloat("ENERGY_CONSUMPTION");
        row.sessionCount = in.getInt("SESSION_COUNT");
        row.pitchName = in.getString("PITCH_NAME");
        row.uiId = in.getInt("UI_ID");
    });
}

void DataManager::loadTSHIRTJSON() {
    m_shirts = loadTable<TshirtStruct>("TShirt", [](const JsonReader& in, TshirtStruct& row) {
        row.id = in.getInt("TSHIRT_ID");
        row.price = in.getInt("TSHIRT_PRICE");
    });
}

void DataManager::loadTROPHYJSON() {
    m_trophies = loadTable<TrophyStruct>("Trophy", [](const JsonReader& in, TrophyStruct& row) {
        row.id = in.getInt("TROPHY_ID");
        row.name = in.getString("TROPHY_NAME");
        row.type = in.getInt("TROPHY_TYPE");
        row.unlock = in.getInt("TROPHY_UNLOCK");
        row.reward = in.getInt("TROPHY_REWARD");
        row.rewardCurrency = static_cast<Currency>(in.getInt("REWARD_CURRENCY"));
    });
}

void DataManager::loadDailyRewardJson() {
    m_dailyRewards =
        loadTable<DailyRewardStruct>("Daily_Reward", [](const JsonReader& in, DailyRewardStruct& row) {
            row.day = in.getInt("TROPHY_ID");
            row.amount = in.getInt("Reward_Amount");
            row.currency = static_cast<Currency>(in.getInt("Reward_Currency"));
        });
}

void DataManager::loadBestScoreRewardJson() {
    m_bestRewards =
        loadTable<BestScoreRewardStruct>("Best", [](const JsonReader& in, BestScoreRewardStruct& row) {
            row.id = in.getInt("BEST_ID");
            row.batsmanBest = in.getInt("BATSMAN_BEST");
            row.bowlerBest = in.getInt("BOWLER_BEST");
            row.itemsReward = extractVector(in.getString("ITEMS_REWARD"));
        });
}

void DataManager::loadTOURNAMENTJSONFile() {
    m_tournaments =
        loadTable<TournamentStruct>("Tournament", [](const JsonReader& in, TournamentStruct& row) {
            row.id = in.getInt("TOURNAMENT_ID");
            row.name = in.getString("TOURNAMENT_NAME");
            row.players = in.getInt("TOURNAMENT_PLAYERS");
            row.fees = in.getInt("TOURNAMENT_FEES");
            row.score = in.getInt("TOURNAMENT_SCORE");
            row.unlockCoins = in.getInt("TOURNAMENT_UNLOCK_COINS");
            row.currency = static_cast<Currency>(in.getInt("TOURNAMENT_CURRENCY_TYPE"));
            // The list columns hold their numbers as text. A real JSON array in one of them is not
            // a string, so extractVector() would be handed an empty text.
            row.trophyPointsWin = extractVector(in.getString("TROPHY_POINTS_WIN"));
            row.rewardWin = extractVector(in.getString("TOURNAMENT_REWARD"));
            row.rewardLose = extractVector(in.getString("TROPHY_REWARD_LOSE"));
            row.trophyPointsLose = extractVector(in.getString("TROPHY_POINTS_LOSE"));
            row.overs = extractVector(in.getString("TOURNAMENT_OVERS"));
            row.rooms = extractVector(in.getString("TOURNAMENT_ROOMS"));
            row.unlockRuns = in.getInt("TOURNAMENT_UNLOCK_RUNS");
        });
}

// Records the first and the last matching id in row order, not the smallest and the largest. Rows
// with the ids 60, 61, 62 give 60 to 62, and a single row 60 gives 60 to 60. The pair describes a
// proper range only while a country's rows stand together with rising ids. Entry i belongs to
// kCountryCodes[i], which getPlayerIdRange() relies on.
void DataManager::loadPlayerIdsAcctoCountry() {
    for (std::size_t i = 0; i < kCountryCodes.size(); ++i) {
        PlayerIdRange& range = m_countryRanges[i];
        // Back to -1 first, since -1 is what tells the loop below that no row has matched yet.
        range = PlayerIdRange{};
        for (const PlayerNameStruct& row : m_names) {
            if (row.country == kCountryCodes[i]) {
                if (range.first == -1) {
                    range.first = row.id;
                }
                range.last = row.id;
            }
        }
    }
}

const BowlerStruct__* DataManager::getBowlerDataMgrVector(int position) const {
    return entryAt(m_bowlers, position);
}

const BatsManStruct__* DataManager::getBatsManDataMgrVector(int position) const {
    return entryAt(m_batsmen, position);
}

const BowlerStruct__* DataManager::getBowlerDataStruct(int id) const {
    return lastWithId(m_bowlers, id);
}

const BatsManStruct__* DataManager::getBatsManDataStruct(int id) const {
    return lastWithId(m_batsmen, id);
}

const BowlerStruct__* DataManager::getDefaultBowlerDataStruct(int id) const {
    return firstDefault(m_bowlers, id);
}

const BatsManStruct__* DataManager::getDefaultBatsManDataStruct(int id) const {
    return firstDefault(m_batsmen, id);
}

const PlayerNameStruct* DataManager::getPlayerDataStruct(int id) const {
    return findBy(m_names, &PlayerNameStruct::id, id);
}

const ShopStruct* DataManager::getShopData(int itemId) const {
    return findBy(m_shop, &ShopStruct::itemId, itemId);
}

bool DataManager::isStarBowler(int id) const {
    return anyStar(m_bowlers, id);
}

bool DataManager::isStarBatsMan(int id) const {
    return anyStar(m_batsmen, id);
}

// Builds a new list on each call, but its pointers lead to the table's own rows, so they outlive
// the list.
std::vector<const BowlerStruct__*> DataManager::getDefaultBowlerDataStructVec() const {
    return rowsWhere(m_bowlers, false);
}

std::vector<const BatsManStruct__*> DataManager::getDefaultBatsManDataStructVec() const {
    return rowsWhere(m_batsmen, false);
}

std::vector<const BowlerStruct__*> DataManager::getStarBowlers() const {
    return rowsWhere(m_bowlers, true);
}

std::vector<const BatsManStruct__*> DataManager::getStarBatsMan() const {
    return rowsWhere(m_batsmen, true);
}

int DataManager::getRandomDefaultID_Batsman_Bowler(PlayerRole role, std::string_view hand, float ability,
                                                   BowlerType type) const {
    auto fits = [&](const TablePlayer& row) {
        // Both ends count: an ability of 6.5 accepts skills from 5.5 to 6.5. For an ability of 7
        // the skills 6 and 7 both fit, and the row that stands first in the table wins, not the
        // closer one.
        return !row.isStar() && row.hand == hand && row.skill <= ability && ability <= row.skill + 1.0f;
    };
    if (role == PlayerRole::Batsman) {
        for (const BatsManStruct__& row : m_batsmen) {
            if (fits(row)) {
                return row.id;
            }
        }
    } else if (role == PlayerRole::Bowler) {
        // The type matters for bowlers only; for a batsman the argument is ignored.
        for (const BowlerStruct__& row : m_bowlers) {
            if (fits(row) && row.type == type) {
                return row.id;
            }
        }
    }
    // Reached when no row fits, and also for a role that is neither batsman nor bowler.
    return kDefaultPlayerId;
}

int DataManager::getPlayerIDForBatsMan(float ability, std::string_view hand) const {
    return exactMatch(m_batsmen, ability, hand);
}

int DataManager::getPlayerIDForBowler(float ability, std::string_view hand) const {
    return exactMatch(m_bowlers, ability, hand);
}

std::string DataManager::getTablePlayerName(int id, PlayerRole role) const {
    // Ids from 55 up try the table of names first. If it has no such row, the search goes on in
    // the table for the role, so a high id there is still found. An id that is found nowhere gives
    // an empty name.
    if (id > kLastTablePlayerId) {
        if (const PlayerNameStruct* row = getPlayerDataStruct(id)) {
            return role == PlayerRole::Batsman ? row->batsmanName : row->bowlerName;
        }
    }
    if (role == PlayerRole::Batsman) {
        const BatsManStruct__* row = findBy(m_batsmen, &BatsManStruct__::id, id);
        return row ? row->name : std::string();
    }
    if (role == PlayerRole::Bowler) {
        const BowlerStruct__* row = findBy(m_bowlers, &BowlerStruct__::id, id);
        return row ? row->name : std::string();
    }
    return {};
}

// The role only has to be a valid one; it does not change the picture, which comes from the table
// of names alone. Picture 1 stands in for a bad role or an id without a row there.
int DataManager::getImageId(int id, PlayerRole role) const {
    if (role != PlayerRole::Batsman && role != PlayerRole::Bowler) {
        return 1;
    }
    const PlayerNameStruct* row = getPlayerDataStruct(id);
    return row ? row->imageId : 1;
}

int DataManager::getRandomPlayerID() const {
    if (m_names.empty()) {
        return 0;
    }
    // A single row is returned directly, because the draw below would have an empty range and its
    // + 1 would point past the end.
    if (m_names.size() < 2) {
        return m_names.front().id;
    }
    rng::seedWithTimeSquared();
    const int rows = static_cast<int>(m_names.size());
    // With 10 rows this calls below(9), and the + 1 moves the result past row 0, so the first row
    // is not drawn.
    const int row = rng::below(rows - 1) + 1;
    return m_names[static_cast<std::size_t>(row)].id;
}

// An unknown code gives the same -1 pair as a country without players, so check for -1 before
// using the ids.
PlayerIdRange DataManager::getPlayerIdRange(std::string_view countryCode) const {
    for (std::size_t i = 0; i < kCountryCodes.size(); ++i) {
        if (countryCode == kCountryCodes[i]) {
            return m_countryRanges[i];
        }
    }
    return PlayerIdRange{};
}
