/*
 * Reads the room, reward, chat and time tables, each through a manager whose private constructor
 * loads its file. A load fills the rows field by field, keeps them, and passes them to the
 * matching rule check, which only reports: rows that break a rule stay in use. Checking the
 * rewards needs the rooms too, so the first use of the reward manager also brings in the room
 * manager.
 */
#include "core/tables/table_managers.h"

#include "core/tables/table_loading.h"
#include "core/tables/table_rules.h"
#include "core/util/lists.h"
#include "core/util/single_instance.h"

CRoomDataManager& CRoomDataManager::sharedDataManager() {
    // The lambda stands inside a member function and so may call the private constructor, which
    // std::make_shared could not reach.
    static SingleInstance<CRoomDataManager> manager(
        [] { return std::shared_ptr<CRoomDataManager>(new CRoomDataManager()); });
    return manager.get();
}

CRoomDataManager::CRoomDataManager() {
    loadJSONFile("Cricket_v15_Room");
}

void CRoomDataManager::loadJSONFile(const std::string& file) {
    m_rooms = loadTableFile<RoomStruct>(file, [](const JsonReader& in, RoomStruct& row) {
        row.roomId = in.getInt("ROOM_ID");
        row.roomName = in.getString("ROOM_NAME");
        row.reward = in.getInt("REWARD");
        row.entryFees = in.getInt("ENTRY_FEES");
        row.totalBalls = in.getInt("TOTAL_BALLS");
        row.gamePoints = in.getInt("GAME_POINTS");
        row.unlockScore = in.getInt("UNLOCK_SCORE");
        row.bowlerType = in.getString("BOWLER_TYPE");
        row.batsmanId = in.getInt("BATSMAN_ID");
        row.bowlerId = in.getInt("BOWLER_ID");
        row.aiRematch = in.getInt("AI_Rematch");
        row.unlockCoins = in.getInt("UNLOCK_CURRENCY_KS");
        row.aiBatting = in.getInt("AI_BATTING");
        row.playerEnergyConsume = in.getInt("PLAYER_ENERGY_CONSUME");
        row.legSpinType = in.getInt("BOWLER_LSPIN_TYPE");
        row.offSpinType = in.getInt("BOWLER_OSPIN_TYPE");
    });
    reportTableProblems(roomTableProblems(m_rooms));
}

CRewardDataManager& CRewardDataManager::sharedDataManager() {
    static SingleInstance<CRewardDataManager> manager(
        [] { return std::shared_ptr<CRewardDataManager>(new CRewardDataManager()); });
    return manager.get();
}

CRewardDataManager::CRewardDataManager() {
    loadJSONFile("Cricket_v15_Reward");
}

void CRewardDataManager::loadJSONFile(const std::string& file) {
    m_rewards = loadTableFile<RewardStruct>(file, [](const JsonReader& in, RewardStruct& row) {
        row.id = in.getInt("REWARD_ID");
        row.coins = in.getInt("REWARD_COINS");
    });
    // This can load the rooms while the reward manager is still being built, so loading rooms must
    // never ask for CRewardDataManager in turn.
    reportTableProblems(
        rewardTableProblems(m_rewards, CRoomDataManager::sharedDataManager().getRoomDataMgrVector()));
}

// The enumerator is a row position, not a REWARD_ID: StartingCoins reads row 3 whatever id that
// row holds.
int CRewardDataManager::coinsFor(Reward reward) const {
    const RewardStruct* row = entryAt(m_rewards, static_cast<int>(reward));
    return row ? row->coins : 0;
}

ChatDataManager& ChatDataManager::sharedDataManager() {
    static SingleInstance<ChatDataManager> manager(
        [] { return std::shared_ptr<ChatDataManager>(new ChatDataManager()); });
    return manager.get();
}

ChatDataManager::ChatDataManager() {
    loadJSONFile("Cricket_v15_Chat");
}

void ChatDataManager::loadJSONFile(const std::string& file) {
    m_phrases = loadTableFile<ChatStruct>(file, [](const JsonReader& in, ChatStruct& row) {
        row.id = in.getInt("CHAT_ID");
        row.english = in.getString("CHAT_MSG_ENGLISH");
        row.hindi = in.getString("CHAT_MSG_HINDI");
        // Each of these two lists arrives as text in a single field; chatTableProblems wants them
        // equally long.
        row.aiMessages = extractVector(in.getString("CHAT_AI_MSG"));
        row.types = extractVector(in.getString("CHAT_TYPE"));
    });
    reportTableProblems(chatTableProblems(m_phrases));
}

CIAPDataManager& CIAPDataManager::sharedDataManager() {
    static SingleInstance<CIAPDataManager> manager(
        [] { return std::shared_ptr<CIAPDataManager>(new CIAPDataManager()); });
    return manager.get();
}

CIAPDataManager::CIAPDataManager() {
    loadCONSTJOSNFile("Cricket_v15_Time");
}

void CIAPDataManager::loadCONSTJOSNFile(const std::string& file) {
    std::vector<TimedCost> rows = loadTableFile<TimedCost>(file, [](const JsonReader& in, TimedCost& row) {
        row.seconds = in.getInt("TIME");
        row.coins = extractVector(in.getString("COINS"));
    });
    // The check sees every row read, while only the first three are kept below. A row that is
    // absent leaves its member at 0 seconds with no costs.
    reportTableProblems(timeTableProblems(rows));
    // By position: energy refill, then the two searches; further rows mean nothing.
    if (const TimedCost* row = entryAt(rows, 0)) {
        m_energy = *row;
    }
    if (const TimedCost* row = entryAt(rows, 1)) {
        m_normalSearch = *row;
    }
    if (const TimedCost* row = entryAt(rows, 2)) {
        m_starSearch = *row;
    }
}
