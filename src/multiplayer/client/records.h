// The values that the multiplayer client hands to its listeners.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Relay {

// Result codes. The service may answer with others, which are passed on unchanged.
namespace Result {
constexpr int kSuccess = 0;
constexpr int kRefused = 1;      // the log-in was refused, or the host look-up failed
constexpr int kNotFound = 2;     // no such room or user
constexpr int kBadRequest = 4;   // the client was busy, or the request too large
constexpr int kNotConnected = 5; // also: the link was lost for good
constexpr int kUnableToConnect = 6;
constexpr int kPropertiesTooLong = 7;
constexpr int kRecovered = 8;       // a lost session is back
constexpr int kLostRecoverable = 9; // the link was lost and the session can be recovered
} // namespace Result

// The reason that goes with Result::kRefused when the host look-up failed.
constexpr int kReasonLookupFailed = 22;

using Properties = std::map<std::string, std::string>;

struct room_struct {
    std::string roomId;
    std::string owner;
    int maxUsers = 0;
    std::string name;
    int result = 0;
};

struct lobby_struct {
    std::string lobbyId;
    std::string owner;
    int maxUsers = 0;
    std::string name;
    bool isPrimary = false;
    int result = 0;
};

struct liveroom_struct {
    room_struct room;
    std::string customData;
    std::vector<std::string> users;
    Properties properties;
    int result = 0;
};

struct livelobby_struct {
    room_struct room;
    std::string customData;
    std::vector<std::string> users;
    int result = 0;
};

struct liveuser_struct {
    std::string name;
    std::string locationId; // the room the user is in, empty when none
    std::string customData;
    int result = 0;
};

struct chat_struct {
    std::string chat;
    std::string sender;
    int locationId = 0;
    bool isLocationLobby = false;
};

struct move_struct {
    std::string sender;
    std::string moveData;
    std::string nextTurn;
    std::string roomId;
};

struct liveresult_struct {
    int result = 0;
    std::vector<std::string> list;
};

struct matchedroom_struct {
    int result = 0;
    std::vector<room_struct> rooms;
};

} // namespace Relay
