// The managers of a single table each (rooms, rewards, chat, times and costs), loaded on first use.
#pragma once

#include <string>
#include <vector>

#include "core/tables/records.h"

class CRoomDataManager {
public:
    static CRoomDataManager& sharedDataManager();
    const std::vector<RoomStruct>& getRoomDataMgrVector() const { return m_rooms; }

private:
    CRoomDataManager();
    void loadJSONFile(const std::string& file);
    std::vector<RoomStruct> m_rooms;
};

// Rows of the reward table.
enum class Reward { HourlyBonus = 0, Video = 1, StartingCoins = 3 };

class CRewardDataManager {
public:
    static CRewardDataManager& sharedDataManager();
    const std::vector<RewardStruct>& getRewardDataMgrVector() const { return m_rewards; }
    // 0 when the table lacks the row.
    int coinsFor(Reward reward) const;

private:
    CRewardDataManager();
    void loadJSONFile(const std::string& file);
    std::vector<RewardStruct> m_rewards;
};

class ChatDataManager {
public:
    static ChatDataManager& sharedDataManager();
    const std::vector<ChatStruct>& getChatDataMgrVector() const { return m_phrases; }

private:
    ChatDataManager();
    void loadJSONFile(const std::string& file);
    std::vector<ChatStruct> m_phrases;
};

// A wait, and the coins that go with it by the squad's average ability.
struct TimedCost {
    int seconds = 0;
    IntList coins;
};

// Index the cost lists with clampedAt(list, int(average ability)).
class CIAPDataManager {
public:
    static CIAPDataManager& sharedDataManager();

    int getEnergyTime() const { return m_energy.seconds; }
    int getNormalPLayerSearchTime() const { return m_normalSearch.seconds; }
    int getStarPLayerSearchTime() const { return m_starSearch.seconds; }
    const IntList& getEnergyRefillCost() const { return m_energy.coins; }
    const IntList& getNormalPLayerSearchCost() const { return m_normalSearch.coins; }
    const IntList& getStarPLayerSearchCost() const { return m_starSearch.coins; }

private:
    CIAPDataManager();
    void loadCONSTJOSNFile(const std::string& file);
    TimedCost m_energy;
    TimedCost m_normalSearch;
    TimedCost m_starSearch;
};
