/*
 * Decides whether a room is locked, what a tap on it leads to and whether it can be bought early,
 * and turns times and room indices into text. The functions work only on the values passed in, so
 * callers gather the facts first and carry out the decision themselves. The order of the checks
 * settles which refusal the player sees when several apply.
 */
#include "hub/room/room_rules.h"

#include <fmt/format.h>

#include <charconv>

#include "core/util/lists.h"

namespace {
constexpr char kRoomButtonSuffix[] = "RoomName";
} // namespace

bool isRoomLocked(const RoomStruct& room, int index, int runTotal, int unlockedRoomId) {
    // Either way opens a room. With an unlock score of 500, room 3 is locked at 300 runs while 2
    // is unlocked; reaching 500 runs or unlocking 3 opens it.
    return runTotal < room.unlockScore && index > unlockedRoomId;
}

// The network comes first because squadFit is not worked out without it.
RoomEntry decideRoomEntry(const RoomEntryFacts& facts) {
    if (!facts.network) {
        return RoomEntry::NoNetwork;
    }
    if (facts.index != facts.centredPage) {
        return RoomEntry::Nothing;
    }
    if (!facts.squadFit) {
        return RoomEntry::NeedEnergy;
    }
    if (facts.coins < facts.entryFee) {
        return RoomEntry::NeedCoins;
    }
    switch (facts.mode) {
        case GameMode::Friend: return RoomEntry::InviteFriends;
        case GameMode::RandomPlayer: return RoomEntry::StartMatch;
        case GameMode::None:
        case GameMode::Tournament: break;
    }
    return RoomEntry::Nothing;
}

EarlyUnlock decideEarlyUnlock(int index, int centredPage, int unlockedRoomId, int coins, int price) {
    if (index != centredPage) {
        return EarlyUnlock::Nothing;
    }
    // With 1 unlocked, room 2 can be bought but room 3 cannot.
    if (index > unlockedRoomId + 1) {
        return EarlyUnlock::NamePreviousRoom;
    }
    return coins >= price ? EarlyUnlock::Buy : EarlyUnlock::NeedCoins;
}

bool opensFirstTournament(int unlockedRoomId, int unlockedTournamentId) {
    // Storing tournament 0 ends the -1 state, so this holds only until then.
    return unlockedRoomId >= 2 && unlockedTournamentId == -1;
}

std::string energyCountdownText(int seconds) {
    const int hours = seconds / 3600;
    // 3725 seconds give "1h 2m 5s".
    const int minutes = seconds % 3600 / 60;
    const int rest = seconds % 60;
    if (hours > 0) {
        return fmt::format("{}h {}m {}s", hours, minutes, rest);
    }
    if (minutes > 0) {
        return fmt::format("{}m {}s", minutes, rest);
    }
    return fmt::format("{} s", rest);
}

std::string freeCoinCountdownText(int seconds) {
    // Minutes are not split into hours: 3725 seconds give "62m 5s".
    return fmt::format("{}m {}s", seconds / 60, seconds % 60);
}

int costByAbility(const IntList& costs, float averageAbility) {
    // The cast drops the fraction, so an average of 2.9 looks up entry 2.
    return clampedAt(costs, static_cast<std::int64_t>(averageAbility));
}

int roomIndexOfButton(const std::string& name) {
    int index = -1;
    // Parsing stops at the first character that is not part of the number, so "3 RoomName" gives
    // 3. This is why roomButtonName must put the index first.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    return error == std::errc() && end != name.data() ? index : -1;
}

std::string roomButtonName(int index) {
    return fmt::format("{} {}", index, kRoomButtonSuffix);
}
