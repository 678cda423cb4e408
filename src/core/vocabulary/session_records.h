// The small records and groups of state that the game session is made of.
#pragma once

#include <string>
#include <vector>

#include "core/util/list_codec.h"
#include "match/rules/line_up.h"

using TextList = std::vector<std::string>;

struct BuddyStruct {
    std::string userId;
    std::string name;
    float star = 0; // his squad's ability as last reported
};

// Stored as numbers, like the slots. Shirts and stadiums are told from match items by their slot.
inline constexpr int kMatchItemCategory = 0;
inline constexpr int kMatchItemSlot = 0;
inline constexpr int kStadiumSlot = 1;

struct InventoryItem {
    int category = 0;
    int itemId = 0;
    int sessions = 0; // matches left
    int slot = 0;
};

struct RewardItem {
    int item = 0; // the match item's id
    int count = 0;
};

struct LineUp {
    BatsmanList batsmen;
    BowlerList bowlers;
};

struct Challenges {
    TextList received;
    TextList expired;   // answered or dropped
    TextList roomInfo;  // rooms being checked
    TextList toSend;    // user ids
    bool isNew = false; // one has arrived since the hub last looked
};

struct ChatLines {
    TextList sent;
    TextList received;
    TextList customPhrases; // newest first
};

enum class Board {
    Global,
    Daily,
    Monthly,
    Friends,
    TournamentGlobal,
    TournamentDaily,
    TournamentMonthly,
    TournamentFriends,
    EventDaily,
};
inline constexpr int kBoardCount = 9;

// What has been fetched of one leaderboard in this run.
struct LeaderboardCache {
    TextList rows;
    int myRank = 0;
    int myScore = 0;
    bool fetched = false;
};
