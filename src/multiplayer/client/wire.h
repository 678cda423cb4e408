// The service's frames as bytes: building requests, cutting the incoming stream into responses and
// notifications, reading their JSON payloads, and the signed log-in.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "multiplayer/client/records.h"

struct cJSON;

namespace Relay {

enum class MessageType : std::uint8_t { Request = 0, Response = 1, Notification = 2 };
enum class PayloadType : std::uint8_t { Raw = 1, Json = 2 };

// The reserved byte of a request says which channel carries it.
enum class Channel : std::uint8_t { Tcp = 0, Udp = 2 };

namespace RequestCode {
constexpr int kAuth = 1;
constexpr int kJoinLobby = 2;
constexpr int kSubscribeLobby = 3;
constexpr int kUnsubscribeLobby = 4;
constexpr int kLeaveLobby = 5;
constexpr int kCreateRoom = 6;
constexpr int kJoinRoom = 7;
constexpr int kSubscribeRoom = 8;
constexpr int kUnsubscribeRoom = 9;
constexpr int kLeaveRoom = 10;
constexpr int kDeleteRoom = 11;
constexpr int kChat = 12;
constexpr int kUpdatePeers = 13;
constexpr int kSignOut = 14;
constexpr int kGetRooms = 17;
constexpr int kGetUsers = 18;
constexpr int kGetUserInfo = 19;
constexpr int kGetRoomInfo = 20;
constexpr int kSetRoomData = 21;
constexpr int kSetUserData = 22;
constexpr int kGetLobbyInfo = 23;
constexpr int kJoinRoomByNumber = 24;
constexpr int kUpdateRoomProperties = 25;
constexpr int kJoinRoomWithProperties = 27;
constexpr int kGetRoomsByNumber = 28;
constexpr int kGetRoomWithProperties = 29;
constexpr int kPrivateChat = 30;
constexpr int kMove = 31;
constexpr int kPrivateUpdate = 32;
constexpr int kLockProperties = 35;
constexpr int kUnlockProperties = 36;
constexpr int kJoinRoomInRange = 37;
constexpr int kGetRoomsInRange = 38;
constexpr int kKeepAlive = 63;
constexpr int kUdpInit = 64;
constexpr int kUdpAnswer = 65;
constexpr int kStartGame = 66;
constexpr int kStopGame = 67;
constexpr int kMoveHistory = 68;
constexpr int kSetNextTurn = 69;
} // namespace RequestCode

namespace NotifyCode {
constexpr int kRoomCreated = 1;
constexpr int kRoomDestroyed = 2;
constexpr int kUserJoinedLobby = 3;
constexpr int kUserLeftLobby = 4;
constexpr int kUserJoinedRoom = 5;
constexpr int kUserLeftRoom = 6;
constexpr int kChat = 9;
constexpr int kUpdatePeers = 10;
constexpr int kRoomPropertyChange = 11;
constexpr int kPrivateChat = 12;
constexpr int kMoveCompleted = 13;
constexpr int kUserPaused = 14;
constexpr int kUserResumed = 15;
constexpr int kGameStarted = 16;
constexpr int kGameStopped = 17;
constexpr int kPrivateUpdate = 18;
constexpr int kNextTurnRequest = 19;
} // namespace NotifyCode

constexpr std::size_t kRequestHeaderBytes = 16;
constexpr std::size_t kResponseHeaderBytes = 9;
constexpr std::size_t kNotifyHeaderBytes = 8;
// No answer of the service comes near this; a longer one means the stream is rubbish.
constexpr std::size_t kMaxIncomingPayload = 64 * 1024;

struct response_struct {
    int messageType = 0;
    int requestType = 0;
    int resultCode = 0;
    int reserved = 0;
    int payloadType = 0;
    std::string payload;
};

struct notify_struct {
    int messageType = 0;
    int updateType = 0;
    int reserved = 0;
    int payloadType = 0;
    std::string payload;
};

std::uint32_t bytesToInteger(std::string_view bytes, std::size_t position);

std::string buildRequestFrame(int code, std::string_view payload, std::uint32_t sessionId,
                              Channel channel = Channel::Tcp);

// Cuts the TCP stream into frames, keeping an unfinished one between reads.
class FrameDecoder {
public:
    struct Frame {
        MessageType type;
        std::string bytes; // the whole frame, header included
    };
    enum class Status { Ok, Broken };

    // Appends the chunk and moves every whole frame to `frames`. Broken when the stream holds a frame that
    // is too long or starts with an unknown byte; the held bytes are then useless.
    Status feed(std::string_view chunk, std::vector<Frame>& frames);
    void clear() { m_held.clear(); }
    bool holdsPartial() const { return !m_held.empty(); }

private:
    std::string m_held;
};

response_struct buildResponse(std::string_view frame);
notify_struct buildNotify(std::string_view frame);

// A JSON payload parsed once, at the edge, and then read member by member. A payload that is no JSON
// object reads as one without members.
class JsonPayload {
public:
    explicit JsonPayload(std::string_view payload);

    std::string text(const char* key) const;
    // -1 when the member is missing, 0 when it is no number.
    int integer(const char* key) const;
    bool flag(const char* key) const;
    std::string objectText(const char* key) const;
    // A JSON object inside a string member, read as a map of its text members.
    Properties properties(const char* key) const;
    // The object members of this object, each with its name.
    std::vector<std::pair<std::string, JsonPayload>> objects() const;
    // The object entries of an array member.
    std::vector<JsonPayload> list(const char* key) const;

private:
    JsonPayload(std::shared_ptr<const ::cJSON> root, const ::cJSON* node);
    const ::cJSON* member(const char* key) const;

    std::shared_ptr<const ::cJSON> m_root;
    const ::cJSON* m_node = nullptr;
};

// Readers of one member, for a payload that is read only once.
std::string getJSONString(const char* key, std::string_view payload);
int getJSONInt(const char* key, std::string_view payload);
bool getJSONBool(const char* key, std::string_view payload);
std::string getJSONObjectAsString(const char* key, std::string_view payload);
Properties getJSONProperties(const char* key, std::string_view payload);
// Every run of characters closed by ";".
std::vector<std::string> splitList(std::string_view text);
std::string joinList(const std::vector<std::string>& names);
// The map as a compact JSON object text, members in name order.
std::string propertiesText(const Properties& properties);

room_struct buildRoomData(const JsonPayload& payload, int result);
lobby_struct buildLobbyData(const JsonPayload& payload, int result);
room_struct buildRoomData(std::string_view payload, int result);

std::string getODataUTCDateFilter(std::time_t now);
std::string base64_encode(const unsigned char* bytes, std::size_t count);
std::string urlencode(std::string_view text);
std::string char2hex(unsigned char byte);

struct AuthInput {
    std::string user;
    std::string appKey;
    std::string secretKey;
    std::string version;
    std::string timeStamp;
    int recoverySeconds = 60;
};
constexpr int kKeepAliveSeconds = 6;

// The percent-encoded HMAC-SHA1 of the log-in's fields.
std::string authSignature(const AuthInput& input);
std::string buildAuthPayload(const AuthInput& input);
// The log-in frame; a recovery's carries the session it asks back.
std::string buildAuthRequest(const AuthInput& input, std::uint32_t sessionId);
std::string buildSignOutRequest(std::uint32_t sessionId);

} // namespace Relay
