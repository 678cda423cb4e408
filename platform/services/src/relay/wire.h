// The relay's side of the wire: requests in, responses and notifications out. Nothing here touches a socket.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct cJSON;

namespace services::relay {

enum class Op : std::uint8_t {
    LogIn = 1,
    CreateRoom = 6,
    JoinRoom = 7,
    Subscribe = 8,
    Unsubscribe = 9,
    LeaveRoom = 10,
    DeleteRoom = 11,
    Chat = 12,
    Update = 13,
    SignOut = 14,
    OnlineUsers = 18,
    UserInfo = 19,
    RoomInfo = 20,
    SetUserData = 22,
    UpdateProperties = 25,
    JoinByProperties = 27,
    PrivateChat = 30,
    LockProperties = 35,
    KeepAlive = 63,
};

enum class Notice : std::uint8_t {
    RoomDestroyed = 2,
    UserJoined = 5,
    UserLeft = 6,
    Chat = 9,
    Update = 10,
    PrivateChat = 12,
    UserPaused = 14,
    UserResumed = 15,
};

enum class Result : std::uint8_t { Success = 0, Refused = 1, NotFound = 2, Conflict = 3, BadRequest = 4 };

using Properties = std::map<std::string, std::string>;

struct Request {
    Op op{};
    std::uint32_t sessionId = 0;
    std::string payload;
};

// Cuts a byte stream into requests.
class RequestReader {
public:
    static constexpr std::size_t kMaxPayload = 8192;

    void feed(std::string_view bytes);
    std::optional<Request> next();
    // The stream held something that is no request, or too large a one.
    bool broken() const { return m_broken; }

private:
    std::string m_bytes;
    std::size_t m_used = 0;
    bool m_broken = false;
};

std::string responseFrame(Op op, Result result, std::string_view json);
std::string noticeFrame(Notice notice, std::string_view payload);

// A flat JSON object. Text that is not an object reads as one with no members.
class Object {
public:
    Object();
    explicit Object(std::string_view json);

    std::string text(const char* key) const;
    int number(const char* key) const;
    // A member that holds an object of texts inside a string.
    Properties properties(const char* key) const;

    Object& set(const char* key, const std::string& text);
    Object& set(const char* key, int number);
    Object& set(const char* key, const Properties& properties);
    Object& setFalse(const char* key);
    std::string str() const;

private:
    std::unique_ptr<cJSON, void (*)(cJSON*)> m_json;
};

// The percent-encoded signature that a log-in with these members must carry.
std::string logInSignature(const Object& logIn, const std::string& secretKey);

} // namespace services::relay
