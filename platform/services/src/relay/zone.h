// Everything that the relay knows and decides: sessions (zone.cpp) and rooms (rooms.cpp). It sees connections
// only as numbers, so it runs without sockets. Not thread-safe.
#pragma once

#include <random>
#include <set>
#include <unordered_map>
#include <vector>

#include "relay/wire.h"
#include "services/server.h"

namespace services::relay {

using LinkId = std::uint64_t;

struct Keys {
    std::string application;
    std::string secret;
};

// Neither call may come back into the zone.
class Transport {
public:
    virtual ~Transport() = default;
    virtual void send(LinkId link, const std::string& frame) = 0;
    virtual void close(LinkId link) = 0;
};

class Zone {
public:
    // What the relay holds at most. A log-in past the sessions, or a room past the rooms, is refused.
    static constexpr std::size_t kMaxSessions = 20'000;
    static constexpr std::size_t kMaxRooms = 10'000;
    static constexpr std::size_t kMaxUserDataBytes = 1024;

    Zone(Keys keys, Clock clock, Transport& transport);

    void opened(LinkId link);
    void received(LinkId link, std::string_view bytes);
    // Closes the link and pauses its session, which may still be recovered.
    void drop(LinkId link);
    // Ends silent links, sessions paused for too long and rooms that have stood empty.
    void runTimers();

private:
    static constexpr LinkId kNoLink = 0;

    struct Link {
        RequestReader reader;
        std::string user; // empty until the log-in
        double deadline = 0;
    };
    struct Session {
        std::string user;
        std::uint32_t id = 0;
        LinkId link = kNoLink; // none while paused
        int silenceSeconds = 0;
        int recoverySeconds = 0;
        double expiry = 0;
        std::string roomId;
        std::string customData;
        std::set<std::string> subscriptions;
    };
    struct Room {
        std::string id, name, owner, creator;
        int maxUsers = 0;
        double created = 0;
        double emptySince = 0;
        Properties properties;
        std::set<std::string> locked;
        std::vector<std::string> users; // in the order of joining
        std::set<std::string> subscribers;
        std::set<std::string> visitors; // all who have ever joined
    };
    struct Answer {
        Result result = Result::Success;
        std::string json;
    };

    void logIn(LinkId link, const Request& request);
    Session* admit(const Object& logIn, std::uint32_t sessionId);
    void endSession(std::string user);
    void serve(Session& session, const Request& request);
    Answer answer(Session& session, const Request& request);
    Answer userInfo(const std::string& user) const;
    Answer onlineUsers() const;
    Answer privateChat(const Session& sender, const Object& request);
    void sendTo(const std::string& user, const std::string& frame);

    Room* findRoom(const std::string& id);
    static Object describe(const Room& room);
    static Answer roomInfo(const Room& room);
    void notify(const Room& room, Notice notice, std::string_view payload, std::string_view except = {});
    void announcePresence(const Session& session);
    Answer createRoom(const Session& session, const Object& request);
    Answer roomRequest(Session& session, Op op, const Object& request);
    Answer join(Session& session, Room& room);
    Answer joinByProperties(Session& session, const Properties& wanted);
    void leave(Session& session);
    void destroy(Room& room);
    Answer writeProperties(Room& room, const Properties& written, std::string_view removed);
    Answer lockProperties(const Session& session, const Properties& properties);
    Answer broadcast(const Session& sender, const Request& request);

    Keys m_keys;
    Clock m_clock;
    Transport& m_transport;
    std::unordered_map<LinkId, Link> m_links;
    std::unordered_map<std::string, Session> m_sessions; // by user
    std::map<std::string, Room> m_rooms;                 // by id, which is oldest first
    std::unordered_map<std::string, int> m_roomsCreated; // by user: those that still exist
    std::uint64_t m_nextRoom;
    // Opened once: opening the system's source for every session and room is what costs.
    std::random_device m_random;
};

} // namespace services::relay
