// The tables of countries, players, shop, trophies and tournaments, loaded on first use. Rows never move, so
// pointers to them stay good. A damaged pack can leave any table empty.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants/countries.h"
#include "core/tables/records.h"

// The ids of one country's rows in the table of names; both -1 when it has none.
struct PlayerIdRange {
    int first = -1;
    int last = -1;
};

class DataManager {
public:
    static DataManager& sharedDataManager();

    const std::vector<flagStruct>& getflagDataMgrVector() const { return m_flags; }
    const std::vector<AIStruct>& getAIDataMgrVector() const { return m_personas; }
    const std::vector<BowlerStruct__>& getBowlerDataMgrVector() const { return m_bowlers; }
    const std::vector<BatsManStruct__>& getBatsManDataMgrVector() const { return m_batsmen; }
    const std::vector<PlayerNameStruct>& getPlayerNameMgrVector() const { return m_names; }
    const std::vector<ShopStruct>& getShopDataMgrVector() const { return m_shop; }
    const std::vector<TshirtStruct>& getTShirtDataMgrVector() const { return m_shirts; }
    const std::vector<TrophyStruct>& getTrophyDataMgrVector() const { return m_trophies; }
    const std::vector<DailyRewardStruct>& getDailyRewardDataMgrVector() const { return m_dailyRewards; }
    const std::vector<BestScoreRewardStruct>& getBestScoreRewardDataManger() const { return m_bestRewards; }
    const std::vector<TournamentStruct>& getTournamentDataMgrVector() const { return m_tournaments; }

    // By position; null outside the table.
    const BowlerStruct__* getBowlerDataMgrVector(int position) const;
    const BatsManStruct__* getBatsManDataMgrVector(int position) const;

    // By id; null when there is no such row.
    const BowlerStruct__* getBowlerDataStruct(int id) const;
    const BatsManStruct__* getBatsManDataStruct(int id) const;
    const BowlerStruct__* getDefaultBowlerDataStruct(int id) const;
    const BatsManStruct__* getDefaultBatsManDataStruct(int id) const;
    const PlayerNameStruct* getPlayerDataStruct(int id) const;
    const ShopStruct* getShopData(int itemId) const;

    // True for any row of the table, star or not.
    bool isPresentInBowlerDefaultVec(int id) const { return getBowlerDataStruct(id) != nullptr; }
    bool isPresentInBatsManDefaultVec(int id) const { return getBatsManDataStruct(id) != nullptr; }
    bool isStarBowler(int id) const;
    bool isStarBatsMan(int id) const;

    std::vector<const BowlerStruct__*> getDefaultBowlerDataStructVec() const;
    std::vector<const BatsManStruct__*> getDefaultBatsManDataStructVec() const;
    std::vector<const BowlerStruct__*> getStarBowlers() const;
    std::vector<const BatsManStruct__*> getStarBatsMan() const;

    // The first default player of that hand (and type) whose skill is at most one below the ability, else
    // kDefaultPlayerId. No chance is involved.
    int getRandomDefaultID_Batsman_Bowler(PlayerRole role, std::string_view hand, float ability,
                                          BowlerType type = BowlerType::Fast) const;
    // The first player of exactly that skill and hand, else 0.
    int getPlayerIDForBatsMan(float ability, std::string_view hand) const;
    int getPlayerIDForBowler(float ability, std::string_view hand) const;
    // The tables' name; GameSession::getPlayerName puts the squad's own names first.
    std::string getTablePlayerName(int id, PlayerRole role) const;
    int getImageId(int id, PlayerRole role) const;
    int getRandomPlayerID() const;
    PlayerIdRange getPlayerIdRange(std::string_view countryCode) const;

private:
    DataManager();
    // Reads every table, in the order below; the country ranges need the table of names first.
    void initialize();
    void loadFLAGJSONFile();
    void loadAIJSONFile();
    void loadBOWLERJSONile();
    void loadBATSMANJSONFile();
    void loadPLAYERNAMEJSONFile();
    void loadSHOPJSONFile();
    void loadTSHIRTJSON();
    void loadTROPHYJSON();
    void loadPlayerIdsAcctoCountry();
    void loadDailyRewardJson();
    void loadBestScoreRewardJson();
    void loadTOURNAMENTJSONFile();

    std::vector<flagStruct> m_flags;
    std::vector<AIStruct> m_personas;
    std::vector<BowlerStruct__> m_bowlers;
    std::vector<BatsManStruct__> m_batsmen;
    std::vector<PlayerNameStruct> m_names;
    std::vector<ShopStruct> m_shop;
    std::vector<TshirtStruct> m_shirts;
    std::vector<TrophyStruct> m_trophies;
    std::vector<DailyRewardStruct> m_dailyRewards;
    std::vector<BestScoreRewardStruct> m_bestRewards;
    std::vector<TournamentStruct> m_tournaments;
    std::array<PlayerIdRange, kCountryCodes.size()> m_countryRanges{};
};
