/*
 * Keeps the sessions of the relay's users and decides what each request does. A link is announced
 * by opened(), its bytes go through received(), and its first request must be a log-in; later ones
 * pass through serve() to answer(). Session and link point at each other by user name and link id,
 * so both sides have to change together. A lost link only pauses its session, which a log-in with
 * the same session id can resume until runTimers() ends it.
 */
#include "relay/zone.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace services::relay {
namespace {

constexpr double kLogInSeconds = 10;
// A healthy client keeps well within the silence that it announces; this is for the network.
constexpr int kSilenceGrace = 2;
// Upper limits for what a client may ask for at log-in; admit() clamps to them.
constexpr int kMaxSilenceSeconds = 60;
constexpr int kMaxRecoverySeconds = 300;
// A tournament makes the room of its final before the first ball.
constexpr double kEmptyRoomSeconds = 1200;
constexpr std::size_t kMaxUserBytes = 64;
constexpr std::size_t kMaxChatBytes = 511;
constexpr std::size_t kMaxUserList = 32 * 1024;
constexpr int kMaxRoomsPerUser = 128;

bool sameSecret(const std::string& left, const std::string& right) {
    // CRYPTO_memcmp takes equally long inputs, hence the size test first. Its time does not depend
    // on where the texts differ.
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

std::uint32_t newSessionId(std::random_device& device) {
    // Zero is left out because admit() takes a session id of zero as a request for a new session.
    return std::uniform_int_distribution<std::uint32_t>(1, INT32_MAX)(device);
}

// Challenges outlive a run of the server, so room ids go on from the time of its start.
std::uint64_t firstRoomNumber() {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

} // namespace

Zone::Zone(Keys keys, Clock clock, Transport& transport)
    : m_keys(std::move(keys)),
      m_clock(std::move(clock)),
      m_transport(transport),
      m_nextRoom(firstRoomNumber()) {}

void Zone::opened(LinkId link) {
    // Until the log-in this deadline stands still, whatever arrives. The id must not be 0, which
    // means no link.
    m_links[link].deadline = m_clock() + kLogInSeconds;
}

void Zone::received(LinkId id, std::string_view bytes) {
    auto link = m_links.find(id);
    if (link != m_links.end())
        link->second.reader.feed(bytes);
    // Any request may end its own link.
    for (; link != m_links.end(); link = m_links.find(id)) {
        // The request owns its payload, so it outlives the link if handling it drops the link.
        const auto request = link->second.reader.next();
        if (!request) {
            // Without a whole request there is nothing to do but wait, unless the stream can no
            // longer be read.
            if (link->second.reader.broken())
                drop(id);
            return;
        }
        if (link->second.user.empty()) {
            logIn(id, *request);
        } else {
            // at() relies on a logged-in link having a session: endSession() removes the link
            // before the session.
            Session& session = m_sessions.at(link->second.user);
            // Only a whole request renews the deadline, not a part of one. This comes before
            // serve(), which may erase the link.
            link->second.deadline = m_clock() + session.silenceSeconds;
            serve(session, *request);
        }
    }
}

void Zone::drop(LinkId id) {
    // Taking the link out first makes a second drop of the same id do nothing, as does dropping
    // kNoLink. The extracted node still holds the user's name for the steps below.
    const auto link = m_links.extract(id);
    if (!link)
        return;
    m_transport.close(id);
    if (link.mapped().user.empty())
        return;
    Session& session = m_sessions.at(link.mapped().user);
    session.link = kNoLink;
    // With a recovery time of 0 the session is due at once, and a later runTimers() ends it.
    session.expiry = m_clock() + session.recoverySeconds;
    announcePresence(session);
}

void Zone::runTimers() {
    const double now = m_clock();
    // The iterator moves on before the body runs, since drop() erases the element just looked at.
    // The loop over sessions does the same.
    for (auto next = m_links.begin(); next != m_links.end();) {
        if (const auto& [id, link] = *next++; now > link.deadline)
            drop(id);
    }
    for (auto next = m_sessions.begin(); next != m_sessions.end();) {
        if (const Session& session = next++->second; session.link == kNoLink && now >= session.expiry)
            endSession(session.user);
    }
    // A room empty since second 100 is destroyed once the clock is past 1300.
    for (auto next = m_rooms.begin(); next != m_rooms.end();) {
        if (Room& room = next++->second; room.users.empty() && now > room.emptySince + kEmptyRoomSeconds)
            destroy(room);
    }
}

void Zone::logIn(LinkId id, const Request& request) {
    Session* session = request.op == Op::LogIn ? admit(Object(request.payload), request.sessionId) : nullptr;
    // The refusal goes out first because drop() closes the link.
    if (!session) {
        m_transport.send(id, responseFrame(request.op, Result::Refused, {}));
        drop(id);
        return;
    }
    // A recovery may come before its old link is known to be dead.
    drop(session->link);
    // Set after the drop above, which would otherwise reset it to kNoLink. For a new session that
    // drop finds nothing.
    session->link = id;
    Link& link = m_links.at(id);
    link.user = session->user;
    link.deadline = m_clock() + session->silenceSeconds;
    // Sent before the presence is announced, so the client learns its session id ahead of any
    // notice that follows.
    m_transport.send(id, responseFrame(Op::LogIn, Result::Success,
                                       Object().set("sessionid", std::to_string(session->id)).str()));
    announcePresence(*session);
}

// Returns the session to attach the link to, or null to refuse. A name may not contain ';' because
// onlineUsers() separates names with it.
Zone::Session* Zone::admit(const Object& logIn, std::uint32_t sessionId) {
    const std::string user = logIn.text("user");
    if (!sameSecret(logIn.text("signature"), logInSignature(logIn, m_keys.secret)) ||
        !sameSecret(logIn.text("apiKey"), m_keys.application) || user.empty() ||
        user.size() > kMaxUserBytes || user.find(';') != std::string::npos)
        return nullptr;
    const auto old = m_sessions.find(user);
    // A nonzero id asks for recovery: it must match the user's present session, which keeps its
    // room, data and time limits. A mismatch is refused and leaves that session alone.
    if (sessionId != 0)
        return old != m_sessions.end() && old->second.id == sessionId ? &old->second : nullptr;
    // A new log-in replaces the user's old session. That frees a place, so only a name without a
    // session is held to the limit: at 20,000 sessions a known user still gets in.
    if (old != m_sessions.end())
        endSession(user);
    else if (m_sessions.size() >= kMaxSessions)
        return nullptr;
    Session& session = m_sessions[user];
    session.user = user;
    session.id = newSessionId(m_random);
    // A keepalive of 30 allows 32 seconds of silence, 500 allows 62, and a missing one counts as 0
    // and allows 3.
    session.silenceSeconds = std::clamp(logIn.number("keepalive"), 1, kMaxSilenceSeconds) + kSilenceGrace;
    session.recoverySeconds = std::clamp(logIn.number("recoverytime"), 0, kMaxRecoverySeconds);
    return &session;
}

// By value: callers pass the session's own name, and the session is gone before the name's last use.
void Zone::endSession(std::string user) { // NOLINT(performance-unnecessary-value-param)
    Session& session = m_sessions.at(user);
    // Closes the link directly, since drop() would pause the session for recovery. A paused
    // session has no link to erase, so nothing is closed.
    if (m_links.erase(session.link) != 0)
        m_transport.close(session.link);
    // From here on sendTo() passes this user over.
    session.link = kNoLink;
    // Looked up while the session still names its room; whether it is empty is asked only after
    // leave().
    Room* room = findRoom(session.roomId);
    leave(session);
    // Otherwise a challenge would look open long after its challenger has gone.
    if (room && room->users.empty() && room->owner == user)
        destroy(*room);
    // at() throws for an unknown room, so subscriptions may hold only ids of rooms that exist.
    for (const std::string& id : session.subscriptions)
        m_rooms.at(id).subscribers.erase(user);
    // Comes last because session refers to the element erased here.
    m_sessions.erase(user);
}

void Zone::serve(Session& session, const Request& request) {
    // With 128 rooms of their own still standing, a user's next attempt costs the link instead of
    // getting an answer.
    if (request.op == Op::CreateRoom && m_roomsCreated[session.user] >= kMaxRoomsPerUser) {
        drop(session.link);
        return;
    }
    // Notices sent while answering reach the client before the response does.
    const Answer reply = answer(session, request);
    m_transport.send(session.link, responseFrame(request.op, reply.result, reply.json));
    // The session ends after the response, as ending it closes the link.
    if (request.op == Op::SignOut)
        endSession(session.user);
}

Zone::Answer Zone::answer(Session& session, const Request& request) {
    // These two go on with their payload untouched; for the other ops it is read as JSON.
    if (request.op == Op::Update || request.op == Op::Chat)
        return broadcast(session, request);
    const Object body(request.payload);
    switch (request.op) {
        // Nothing is left to do for a keep-alive: received() has already renewed the deadline.
        case Op::KeepAlive:
        case Op::SignOut: return {};
        case Op::OnlineUsers: return onlineUsers();
        case Op::UserInfo: return userInfo(body.text("name"));
        case Op::SetUserData:
            if (body.text("name") != session.user)
                return {Result::Refused};
            if (body.text("data").size() > kMaxUserDataBytes)
                return {Result::BadRequest};
            session.customData = body.text("data");
            return userInfo(session.user);
        case Op::PrivateChat: return privateChat(session, body);
        case Op::CreateRoom: return createRoom(session, body);
        case Op::JoinByProperties: return joinByProperties(session, body.properties("properties"));
        case Op::LockProperties: return lockProperties(session, body.properties("lockProperties"));
        case Op::JoinRoom:
        case Op::Subscribe:
        case Op::Unsubscribe:
        case Op::LeaveRoom:
        case Op::DeleteRoom:
        case Op::RoomInfo:
        case Op::UpdateProperties: return roomRequest(session, request.op, body);
        // Also takes op bytes that Op does not name, and a second log-in on the same link. The
        // link stays open.
        default: return {Result::BadRequest};
    }
}

Zone::Answer Zone::userInfo(const std::string& user) const {
    // Paused sessions are found too, since they stay in the map until they end.
    const auto found = m_sessions.find(user);
    if (found == m_sessions.end())
        return {Result::NotFound};
    const Session& session = found->second;
    return {
        Result::Success,
        Object().set("name", user).set("locationId", session.roomId).set("custom", session.customData).str()};
}

Zone::Answer Zone::onlineUsers() const {
    std::string names;
    // Gives "ann;bob;" in no particular order. The size is tested before a name is added, so the
    // list can pass the limit by one name.
    for (auto next = m_sessions.begin(); next != m_sessions.end() && names.size() < kMaxUserList; ++next)
        names += next->first + ';';
    return {Result::Success, Object().set("names", names).str()};
}

Zone::Answer Zone::privateChat(const Session& sender, const Object& request) {
    const std::string chat = request.text("chat");
    // Tested before the recipient, so an overlong chat is a bad request even when nobody has that
    // name.
    if (chat.size() > kMaxChatBytes)
        return {Result::BadRequest};
    const std::string recipient = request.text("to");
    // sendTo() needs an existing session. A paused recipient passes this test, and the sender is
    // told of success although nothing is delivered.
    if (!m_sessions.contains(recipient))
        return {Result::NotFound};
    sendTo(recipient,
           noticeFrame(Notice::PrivateChat, Object().set("sender", sender.user).set("chat", chat).str()));
    return {};
}

void Zone::sendTo(const std::string& user, const std::string& frame) {
    // Nothing is kept for a paused user: the games resend what they miss.
    if (const LinkId link = m_sessions.at(user).link; link != kNoLink)
        m_transport.send(link, frame);
}

} // namespace services::relay
