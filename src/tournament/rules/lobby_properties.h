// What a tournament writes into the properties of its rooms, and the profile that each user publishes.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "tournament/rules/entrants.h"

class User;

using RoomProperties = std::map<std::string, std::string>;

inline constexpr char kLobbyName[] = "TLOBBY";
inline constexpr int kLockSeconds = 20;

// What the creator of a lobby decides for all its entrants.
struct LobbySetup {
    std::int64_t createTime = 0; // network seconds
    int stadium = 0;
    std::vector<std::string> roomIds;
    std::vector<ComputerPlan> plans;
};

RoomProperties lobbySearchProperties(int players);
RoomProperties lobbyProperties(const LobbySetup& setup);
// Nothing unless every value fits a tournament of that many players.
std::optional<LobbySetup> parseLobbySetup(const RoomProperties& properties, int players);

std::string matchRoomName(int room);
RoomProperties matchRoomProperties(int room);

bool isRoomOpen(const RoomProperties& properties);
RoomProperties withRoomClosed(RoomProperties properties);

// "name:photo:flag:shirt".
std::string formatUserProfile(const User& user);
// Takes it into the seat, as far as it is there and harmless.
void applyUserProfile(std::string_view customData, TGAMEPLAYER& seat);
