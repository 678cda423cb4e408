// What the hub decides about rooms and energy, apart from the screen that shows it.
#pragma once

#include <string>
#include <vector>

#include "core/tables/records.h"
#include "core/vocabulary/session_codes.h"

// Rooms open with the player's run total, or earlier for coins.
bool isRoomLocked(const RoomStruct& room, int index, int runTotal, int unlockedRoomId);

// What a tap on a room's page leads to.
enum class RoomEntry {
    Nothing,    // not centred, or a mode without rooms
    NoNetwork,  // nothing happens
    NeedEnergy, // the energy popup
    NeedCoins,  // the toast kNotEnoughCoins
    InviteFriends,
    StartMatch,
};

struct RoomEntryFacts {
    bool network = false;
    int index = 0;
    int centredPage = 0;
    bool squadFit = false; // more than a fifth of the squad's energy is left
    int coins = 0;
    int entryFee = 0;
    GameMode mode = GameMode::None;
};

RoomEntry decideRoomEntry(const RoomEntryFacts& facts);

// What a tap on a locked room's overlay leads to.
enum class EarlyUnlock {
    Nothing,          // not centred
    NamePreviousRoom, // the room before must be opened first
    NeedCoins,        // the toast kNotEnoughCoins
    Buy,
};

EarlyUnlock decideEarlyUnlock(int index, int centredPage, int unlockedRoomId, int coins, int price);
// Buying the third room opens the first tournament.
bool opensFirstTournament(int unlockedRoomId, int unlockedTournamentId);

inline constexpr char kNotEnoughCoins[] = "Not Enough Coins";
inline constexpr char kRoomEnergyTooLow[] = "is Less than %d %s";

// "%dh %dm %ds", "%dm %ds" or "%d s": the squad's energy countdown, and a star search's.
std::string energyCountdownText(int seconds);
// "%dm %ds".
std::string freeCoinCountdownText(int seconds);
// The list's entry at the whole average ability; its last entry beyond its end.
int costByAbility(const IntList& costs, float averageAbility);
// The room index at the start of a room button's name, "%d %s"; -1 for a name that has none.
int roomIndexOfButton(const std::string& name);
std::string roomButtonName(int index);
