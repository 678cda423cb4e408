// One row each of the game's data tables. A comment names the column where the field's name does not.
#pragma once

#include <string>

#include "core/util/list_codec.h"
#include "core/vocabulary/currency.h"

enum class PlayerRole { Batsman = 0, Bowler = 1 };
enum class BowlerType { Fast = 0, Medium = 1, LegSpin = 2, OffBreak = 3 };

// Ids up to this one belong to the batsman and bowler tables, higher ones to the table of names.
inline constexpr int kLastTablePlayerId = 54;
inline constexpr int kDefaultPlayerId = 1;

// The shop lists its match items first and then the stadiums.
inline constexpr int kMatchItemCount = 8;
inline constexpr int kDefaultStadiumId = 8;
inline constexpr int kStadiumCount = 20;
inline constexpr int kThemeCount = 4;

// The shirts at positions 0 to 13 have the ids 0 and 2 to 14. The inventory records positions, a User the id.
inline constexpr int kShirtCount = 14;
constexpr int shirtIdAt(int position) {
    return position == 0 ? 0 : position + 1;
}
constexpr int shirtPositionOf(int id) {
    return id <= 1 ? 0 : id - 1;
}

struct flagStruct {
    std::string timeZone;
    std::string code; // COUNTRY_ABV
    int countryId = 0;
    int shirtId = 0;
};

// A computer opponent's persona.
struct AIStruct {
    std::string name;
    int imageId = 0; // a picture code, see MenuDataManager::getAIImagePath
    std::string country;
    int shirtId = 0;
};

// What the batsman and bowler tables have in common.
struct TablePlayer {
    std::string name; // "Default" unless he is a star
    int id = 0;
    IntList costByRoom;                  // PLAYER_COST_ROOM; -1 where he is not offered
    Currency currency = Currency::Coins; // PLAYER_CURRENCY, of the room and tournament costs
    float skill = 0;
    float loopHeight = 0;      // a bowler's arc; a batsman's early timing factor
    IntLists costByTournament; // groups of 4
    int costumeId = 0;
    std::string hand;                        // "R" or "L"
    int cost = 0;                            // PLAYER_COST: to hire him for the squad
    Currency costCurrency = Currency::Coins; // PLAYER_COST_CURRENCY

    bool isStar() const;
};

struct BowlerStruct__ : TablePlayer {
    int roomAvailable = 0;
    BowlerType type = BowlerType::Fast;
    float speed = 0;
    float spin = 0;
    int side = 0;
    int accuracy = 0;
};

struct BatsManStruct__ : TablePlayer {
    int unlockRoom = 0;
    float goodTime = 0; // the late timing factor
};

struct PlayerNameStruct {
    int id = 0;
    std::string batsmanName;
    float batsmanAbility = 0;
    std::string batsmanHand;
    std::string bowlerName;
    std::string country;
    float bowlerAbility = 0;
    std::string bowlerHand;
    int imageId = 0;
};

// Boosts are whole percents; one that the item does not give is -1.
struct ShopStruct {
    int itemId = 0;
    std::string name;
    int price = 0;
    Currency currency = Currency::Coins;
    float battingAbilityIncrease = 0;
    float bowlingSpeedIncrease = 0;
    float spinIncrease = 0;
    float accuracyBar = 0;
    float energyConsumption = 0;
    int sessionCount = 0;
    std::string pitchName;
    int uiId = 0; // a stadium's theme
};

struct TshirtStruct {
    int id = 0; // the shirt's position
    int price = 0;
};

struct TrophyStruct {
    int id = 0;
    std::string name;
    int type = 0;
    int unlock = 0; // tournament wins needed
    int reward = 0;
    Currency rewardCurrency = Currency::Coins;
};

struct DailyRewardStruct {
    int day = 0; // TROPHY_ID
    int amount = 0;
    Currency currency = Currency::Coins;
};

struct BestScoreRewardStruct {
    int id = 0;
    int batsmanBest = 0;
    int bowlerBest = 0;
    IntList itemsReward; // a count for each match item, -1 for none
};

// The lists hold one entry for each round.
struct TournamentStruct {
    int id = 0;
    std::string name;
    int players = 0;
    int fees = 0;
    int score = 0;
    int unlockCoins = 0;
    Currency currency = Currency::Coins;
    IntList trophyPointsWin;
    IntList rewardWin;  // TOURNAMENT_REWARD
    IntList rewardLose; // TROPHY_REWARD_LOSE
    IntList trophyPointsLose;
    IntList overs;
    IntList rooms;
    int unlockRuns = 0;
};

struct RoomStruct {
    int roomId = 0;
    std::string roomName;
    int reward = 0;
    int entryFees = 0;
    int totalBalls = 0;
    int gamePoints = 0;
    int unlockScore = 0; // career runs that open the room
    std::string bowlerType;
    int batsmanId = 0;
    int bowlerId = 0;
    int aiRematch = 0;
    int unlockCoins = 0; // UNLOCK_CURRENCY_KS
    int aiBatting = 0;
    int playerEnergyConsume = 0;
    int legSpinType = 0;
    int offSpinType = 0;
};

struct RewardStruct {
    int id = 0;
    int coins = 0;
};

struct ChatStruct {
    int id = 0;
    std::string english;
    std::string hindi;
    IntList aiMessages; // CHAT_AI_MSG: the rows the computer may answer with
    IntList types;      // CHAT_TYPE: one for each answer
};
