/*
 * Carries out what clients ask of rooms: making, finding, joining, leaving and deleting them,
 * writing their properties, and passing on chat and updates. A seat is recorded twice, in the
 * room's users and the session's roomId, and so is a subscription; join(), leave() and destroy()
 * must keep both sides in step. Changes are told through notify(), which reaches a room's
 * subscribers and not everyone seated. Nothing here takes a lock: the listener calls the zone with
 * its own mutex held.
 */
#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "relay/zone.h"

namespace services::relay {
namespace {

constexpr int kMaxSeats = 16;
constexpr std::size_t kMaxNameBytes = 128;
constexpr std::size_t kMaxPropertyBytes = 4096;
// After this a tournament lobby is about to close, and a newcomer had better open another.
constexpr double kLobbyOpenSeconds = 20;

// The serial keeps the ids in the order of making, which matchmaking goes by; the random tail keeps a room
// that one has not been told of from being found by counting.
std::string newRoomId(std::uint64_t serial, std::random_device& device) {
    const std::uint64_t tail = std::uniform_int_distribution<std::uint64_t>()(device);
    // The tail is padded to 16 digits, so serial 26 gives 1a followed by 16 digits. The fixed
    // width means that rooms with different serials cannot share an id.
    return fmt::format("{:x}{:016x}", serial, tail);
}

std::string presence(const std::string& user, const std::string& roomId) {
    return Object().set("user", user).set("id", roomId).setFalse("isLobby").str();
}

} // namespace

Zone::Room* Zone::findRoom(const std::string& id) {
    const auto found = m_rooms.find(id);
    return found == m_rooms.end() ? nullptr : &found->second;
}

Object Zone::describe(const Room& room) {
    Object object;
    object.set("id", room.id).set("owner", room.owner).set("name", room.name).set("maxUsers", room.maxUsers);
    return object;
}

Zone::Answer Zone::roomInfo(const Room& room) {
    std::string names;
    for (const std::string& user : room.users)
        names += user + ';';
    return {Result::Success, describe(room).set("usernames", names).set("properties", room.properties).str()};
}

void Zone::notify(const Room& room, Notice notice, std::string_view payload, std::string_view except) {
    // The frame is built once and the same bytes go to each subscriber.
    const std::string frame = noticeFrame(notice, payload);
    for (const std::string& user : room.subscribers) {
        if (user != except)
            sendTo(user, frame);
    }
}

void Zone::announcePresence(const Session& session) {
    const Room* room = findRoom(session.roomId);
    if (!room)
        return;
    notify(*room, session.link == kNoLink ? Notice::UserPaused : Notice::UserResumed,
           presence(session.user, room->id), session.user);
    // One who comes back has missed the pauses of the others.
    for (const std::string& other : room->users) {
        // at() throws for an unknown user, so whoever is listed in a room must have a session.
        if (m_sessions.at(other).link == kNoLink)
            sendTo(session.user, noticeFrame(Notice::UserPaused, presence(other, room->id)));
    }
}

Zone::Answer Zone::createRoom(const Session& session, const Object& request) {
    if (m_rooms.size() >= kMaxRooms)
        return {Result::Refused};
    // The room is built and checked as a local value, so a bad request leaves nothing in m_rooms;
    // it does use up a serial. The creator gets no seat and has to join like anyone else.
    Room room{newRoomId(m_nextRoom++, m_random), request.text("name"), request.text("owner"), session.user,
              request.number("maxUsers")};
    if (room.maxUsers < 1 || room.maxUsers > kMaxSeats || room.name.size() > kMaxNameBytes ||
        room.owner.size() > kMaxNameBytes ||
        writeProperties(room, request.properties("properties"), {}).result != Result::Success)
        return {Result::BadRequest};
    room.created = room.emptySince = m_clock();
    ++m_roomsCreated[session.user];
    return {Result::Success, describe(m_rooms.emplace(room.id, room).first->second).str()};
}

Zone::Answer Zone::roomRequest(Session& session, Op op, const Object& request) {
    Room* room = findRoom(request.text("id"));
    if (!room)
        return {Result::NotFound};
    // Listening, rewriting and deleting take a seat: one who has left a room has no say in it any more. An
    // empty room may still be cleared away by one who sat in it, as the games do when they leave.
    const bool seated = session.roomId == room->id;
    switch (op) {
        case Op::JoinRoom: return join(session, *room);
        case Op::RoomInfo: return roomInfo(*room);
        case Op::UpdateProperties:
            return seated ? writeProperties(*room, request.properties("addOrUpdate"), request.text("remove"))
                          : Answer{Result::Refused};
        case Op::DeleteRoom: {
            if (!seated && !(room->users.empty() && room->visitors.contains(session.user)))
                return {Result::Refused};
            // Taken before destroy(), after which the room can no longer be described.
            Answer last{Result::Success, describe(*room).str()};
            destroy(*room);
            return last;
        }
        case Op::Subscribe:
            if (!seated)
                return {Result::Refused};
            room->subscribers.insert(session.user);
            session.subscriptions.insert(room->id);
            break;
        case Op::Unsubscribe:
            room->subscribers.erase(session.user);
            session.subscriptions.erase(room->id);
            break;
        default:
            // Naming a room one does not sit in changes nothing and still succeeds.
            if (session.roomId == room->id)
                leave(session);
    }
    return {Result::Success, describe(*room).str()};
}

Zone::Answer Zone::join(Session& session, Room& room) {
    if (session.roomId != room.id) {
        // Tested before leave(), so that one turned away from a full room keeps the old seat.
        // Joining the room one already sits in succeeds without a second notice.
        if (std::ssize(room.users) >= room.maxUsers)
            return {Result::Conflict};
        // This relies on leave() never erasing a room, which keeps the reference to the new one
        // valid.
        leave(session);
        session.roomId = room.id;
        room.users.push_back(session.user);
        room.visitors.insert(session.user);
        notify(room, Notice::UserJoined, describe(room).set("user", session.user).str());
    }
    return {Result::Success, describe(room).str()};
}

Zone::Answer Zone::joinByProperties(Session& session, const Properties& wanted) {
    const double now = m_clock();
    for (auto& entry : m_rooms) {
        Room& room = entry.second;
        // A room for 8 made at second 100 still takes players at 120 but is passed over at 121 if
        // anyone sits in it. Empty rooms and rooms for two are not held to this.
        const bool closingLobby =
            room.maxUsers > 2 && !room.users.empty() && now > room.created + kLobbyOpenSeconds;
        if (std::ssize(room.users) < room.maxUsers && !closingLobby &&
            std::includes(room.properties.begin(), room.properties.end(), wanted.begin(), wanted.end()))
            return join(session, room);
    }
    return {Result::NotFound};
}

void Zone::leave(Session& session) {
    Room* room = findRoom(session.roomId);
    if (!room)
        return;
    // An empty roomId means no seat; findRoom() never matches it, because ids have at least 17
    // characters.
    session.roomId.clear();
    std::erase(room->users, session.user);
    // What is said in the room is for those who sit in it.
    room->subscribers.erase(session.user);
    session.subscriptions.erase(room->id);
    room->emptySince = m_clock();
    notify(*room, Notice::UserLeft, describe(*room).set("user", session.user).str());
}

void Zone::destroy(Room& room) {
    // Sent first, while the subscribers are still listed.
    notify(room, Notice::RoomDestroyed, describe(room).str());
    for (const std::string& user : room.users)
        m_sessions.at(user).roomId.clear();
    for (const std::string& user : room.subscribers)
        m_sessions.at(user).subscriptions.erase(room.id);
    if (--m_roomsCreated[room.creator] == 0)
        m_roomsCreated.erase(room.creator);
    // Comes last, because room refers into the map and is dead after this.
    m_rooms.erase(m_rooms.find(room.id));
}

Zone::Answer Zone::writeProperties(Room& room, const Properties& written, std::string_view removed) {
    Properties merged = written;
    // insert() leaves existing names alone, so written values win: a=1, b=2 with b=3, c=4 written
    // gives a=1, b=3, c=4.
    merged.insert(room.properties.begin(), room.properties.end());
    // The semicolons on both sides make only full names match: removing a;c searches in ;a;c; and
    // leaves ab alone. A name both written and removed ends up removed.
    const std::string removedList = fmt::format(";{};", removed);
    std::erase_if(merged, [&](const auto& entry) {
        return removedList.find(';' + entry.first + ';') != std::string::npos;
    });
    // Measured on the merged result as it is sent; when it is too large the room keeps its old
    // properties.
    if (Object().set("", merged).str().size() > kMaxPropertyBytes)
        return {Result::BadRequest};
    room.properties = std::move(merged);
    return roomInfo(room);
}

Zone::Answer Zone::lockProperties(const Session& session, const Properties& properties) {
    Room* room = findRoom(session.roomId);
    if (!room)
        return {Result::NotFound};
    // The first to lock a name wins: a later call with any locked name gets Conflict and writes
    // none of its properties, even if the value is the same.
    if (std::any_of(properties.begin(), properties.end(),
                    [&](const auto& entry) { return room->locked.contains(entry.first); }))
        return {Result::Conflict};
    const Result result = writeProperties(*room, properties, {}).result;
    // Names are locked only after the write succeeded, so a rejected one can be tried again.
    if (result == Result::Success) {
        for (const auto& entry : properties)
            room->locked.insert(entry.first);
    }
    return {result};
}

Zone::Answer Zone::broadcast(const Session& sender, const Request& request) {
    const Room* room = findRoom(sender.roomId);
    if (!room)
        return {Result::NotFound};
    // Chat is rebuilt here with the sender's name taken from the session, whatever the client
    // wrote.
    if (request.op == Op::Chat) {
        notify(*room, Notice::Chat,
               Object()
                   .set("chat", Object(request.payload).text("chat"))
                   .set("sender", sender.user)
                   .setFalse("isLocationLobby")
                   .str());
        return {};
    }
    // The receiver takes the last field for the sender's name.
    if (!request.payload.ends_with(';' + sender.user))
        return {Result::Refused};
    notify(*room, Notice::Update, request.payload);
    return {};
}

} // namespace services::relay
