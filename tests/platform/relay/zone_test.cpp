// The relay's rules, without sockets: links are numbers, the clock is the test's, and every frame the relay
// sends is written down per link.
#include "relay/zone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace services::relay {
namespace {

const std::string kAppKey(64, 'a');
// The zone under test is set up with this key and secret, and log-ins are signed with the same
// secret unless a test passes another.
const std::string kSecret(64, 'b');

// The highest byte goes first, so 258 becomes the bytes 0, 0, 1, 2 whatever the byte order of the
// machine.
std::string word(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// Builds a whole frame: a 16-byte header, then the payload. The header is a zero byte, the op, the
// session id, four zero bytes, the bytes 0 and 2, and the payload's length. The session id stays 0
// except where a log-in asks to recover a session.
std::string request(Op op, std::string_view payload, std::uint32_t sessionId = 0) {
    // The braces matter: they make a string of exactly the listed bytes, zeros included, where
    // parentheses would select other constructors, such as a count and a fill character.
    return std::string{0, static_cast<char>(op)} + word(sessionId) + word(0) + std::string{0, 2} +
           word(static_cast<std::uint32_t>(payload.size())) + std::string(payload);
}

std::string logInPayload(const std::string& user, const std::string& secret = kSecret, int recovery = 60) {
    Object logIn;
    logIn.set("apiKey", kAppKey).set("version", "1.0").set("timeStamp", "2026-3-30T12:0:0.000Z");
    logIn.set("user", user);
    // The signature covers the key, version, time stamp and user, so it is computed before the
    // fields below are added. The client announces a keep-alive of 6 seconds and 60 seconds to
    // come back after a loss; the waits in the tests lean on these two numbers.
    const std::string signature = logInSignature(logIn, secret);
    logIn.set("signature", signature).set("keepalive", 6).set("recoverytime", recovery);
    return logIn.str();
}

// A frame as one line: "r<code> <result> <payload>" for a response, "n<code> <payload>" for a notice.
std::string show(const std::string& frame) {
    // A response has its result in byte 2 and its payload from byte 9; a notice has no result and
    // its payload starts at byte 8. An empty payload still leaves the space before it, which is
    // why refusals are expected as "r1 1 " with a space at the end.
    if (frame[0] == 1)
        return "r" + std::to_string(frame[1]) + " " + std::to_string(frame[2]) + " " + frame.substr(9);
    return "n" + std::to_string(frame[1]) + " " + frame.substr(8);
}

// Takes the place of the sockets. Frames are kept as the text that show() makes of them. A link
// stays in the closed set for good, which works because no link number is used twice.
class Wire final : public Transport {
public:
    void send(LinkId link, const std::string& frame) override { frames[link].push_back(show(frame)); }
    void close(LinkId link) override { closed.insert(link); }

    std::map<LinkId, std::vector<std::string>> frames;
    std::set<LinkId> closed;
};

// A new fixture is made for every test, so no session, room or clock time carries over from one to
// the next.
class RelayZone : public testing::Test {
protected:
    // Signs a user in on a new link; the session id granted, 0 when refused.
    LinkId signIn(const std::string& user, std::uint32_t* sessionId = nullptr, std::uint32_t recovering = 0,
                  const std::string& secret = kSecret) {
        const LinkId link = ++lastLink;
        zone.opened(link);
        // The session to recover travels in the frame's header, not in the payload, and is not
        // covered by the signature; 0 asks for a fresh session.
        zone.received(link, request(Op::LogIn, logInPayload(user, secret), recovering));
        const std::string answer = response(link);
        // A granted log-in reads "r1 0 " and then the object, so the payload starts at character
        // 5. A refusal is just those five characters and gives an empty object.
        const Object granted(answer.size() > 5 ? answer.substr(5) : "");
        // The leading "0" keeps stoul from throwing when no id was granted: a refusal is read as
        // "0", and an id of 123 as "0123", which is still 123 in base ten.
        if (sessionId)
            *sessionId = static_cast<std::uint32_t>(std::stoul("0" + granted.text("sessionid")));
        return link;
    }
    // The last response on the link.
    std::string response(LinkId link) const {
        const auto found = wire.frames.find(link);
        if (found == wire.frames.end())
            return {};
        for (auto frame = found->second.rbegin(); frame != found->second.rend(); ++frame)
            if (frame->starts_with("r"))
                return *frame;
        return {};
    }
    // The answer is looked up as soon as received() returns, so the zone must respond within that
    // call. A request that got no response would show the response before it.
    std::string ask(LinkId link, Op op, const std::string& payload) {
        zone.received(link, request(op, payload));
        return response(link);
    }
    // The notices that a link has had since the last call.
    std::vector<std::string> notices(LinkId link) {
        std::vector<std::string> seen;
        auto& frames = wire.frames[link];
        for (const std::string& frame : frames)
            if (frame.starts_with("n"))
                seen.push_back(frame);
        // This drops the responses as well, so response() finds nothing on this link until the
        // next request is answered.
        frames.clear();
        return seen;
    }
    std::string makeRoom(LinkId link, const Properties& properties = {}, int seats = 2) {
        const std::string made = ask(link, Op::CreateRoom,
                                     Object()
                                         .set("name", "PublicRoom")
                                         .set("owner", "o")
                                         .set("maxUsers", seats)
                                         .set("properties", properties)
                                         .str());
        // In "r6 0 {...}" the search from character 3 skips the space after the code and finds the
        // one after the result, at 4. A refusal has nothing behind it, so the id comes back empty,
        // and tests use that to see that no room was made.
        return Object(made.substr(made.find(' ', 3) + 1)).text("id");
    }
    static std::string id(const std::string& roomId) { return Object().set("id", roomId).str(); }
    // The timers run once, at the new time, so a long jump counts as one unbroken silence on every
    // link. Use pass() where links have to stay alive.
    void later(double seconds) {
        now += seconds;
        zone.runTimers();
    }
    // Lets time pass while these links keep talking, as healthy clients do.
    void pass(double seconds, std::initializer_list<LinkId> talking) {
        // Steps of 4 seconds stay below the 6 that clients announce. A pass of 21 seconds is five
        // steps of 4 and one of 1, with a keep-alive from each talking link after every step.
        for (; seconds > 0; seconds -= 4) {
            later(std::min(seconds, 4.0));
            for (const LinkId link : talking)
                ask(link, Op::KeepAlive, "{}");
        }
    }

    // The zone is handed the wire and a clock that reads `now`, so both are declared before it:
    // members are built in this order and destroyed in reverse.
    Wire wire;
    double now = 1.8e9;
    Zone zone{{kAppKey, kSecret}, [this] { return now; }, wire};
    LinkId lastLink = 0;
};

TEST_F(RelayZone, SignsInOnlyWithTheSignatureAndNothingBefore) {
    std::uint32_t session = 0;
    // The payload is well formed and differs from a good one in the secret behind its signature.
    const LinkId forged = signIn("alice", &session, 0, std::string(64, 'c'));
    EXPECT_EQ(response(forged), "r1 1 ");
    EXPECT_TRUE(wire.closed.contains(forged));
    EXPECT_EQ(session, 0u);

    const LinkId early = ++lastLink;
    zone.opened(early);
    zone.received(early, request(Op::OnlineUsers, ""));
    EXPECT_EQ(response(early), "r18 1 ");
    EXPECT_TRUE(wire.closed.contains(early));

    // Who never signs in is dropped after a while.
    const LinkId idle = ++lastLink;
    zone.opened(idle);
    later(11);
    EXPECT_TRUE(wire.closed.contains(idle));

    const LinkId alice = signIn("alice", &session);
    EXPECT_NE(session, 0u);
    EXPECT_TRUE(response(alice).starts_with(R"(r1 0 {"sessionid":")")) << response(alice);
    EXPECT_EQ(ask(alice, Op::OnlineUsers, ""), R"(r18 0 {"names":"alice;"})");
}

TEST_F(RelayZone, ALostLinkIsPausedRecoveredWithItsSessionAndEndsAfterItsAllowance) {
    std::uint32_t aliceSession = 0;
    LinkId alice = signIn("alice", &aliceSession);
    const LinkId bob = signIn("bob");
    const std::string room = makeRoom(alice);
    ASSERT_FALSE(room.empty());
    EXPECT_EQ(ask(alice, Op::JoinRoom, id(room)).substr(0, 5), "r7 0 ");
    ask(alice, Op::Subscribe, id(room));
    ask(bob, Op::JoinRoom, id(room));
    ask(bob, Op::Subscribe, id(room));
    notices(alice);
    notices(bob);
    const std::string presence = R"({"user":"alice","id":")" + room + R"(","isLobby":false})";

    // Healthy gaps keep the link; silence past the announced keep-alive ends it.
    for (int gap = 0; gap < 3; ++gap) {
        // Both links speak every 4 seconds, within their 6.
        later(4);
        ask(alice, Op::KeepAlive, "{}");
        ask(bob, Op::KeepAlive, "{}");
    }
    EXPECT_FALSE(wire.closed.contains(alice));
    later(4);
    ask(bob, Op::KeepAlive, "{}");
    // Alice has now been silent for 4 + 5 = 9 seconds and is over her 6, while bob spoke 5 seconds
    // ago and is not.
    later(5);
    EXPECT_TRUE(wire.closed.contains(alice));
    EXPECT_EQ(notices(bob), std::vector<std::string>{"n14 " + presence});
    // Paused, still listed; an update meanwhile is not kept for later.
    EXPECT_NE(ask(bob, Op::RoomInfo, id(room)).find(R"("usernames":"alice;bob;")"), std::string::npos);
    ask(bob, Op::Update, "x;bob");
    // Clears bob's record, so that the recovery's own notice is the one thing found in it below.
    notices(bob);

    // A recovery needs the same user and the same id.
    std::uint32_t other = 0;
    // The id is right but belongs to another user. The refusal leaves bob's own live session
    // alone: his first link goes on being used below.
    signIn("bob", &other, aliceSession);
    EXPECT_EQ(other, 0u);
    signIn("alice", &other, aliceSession + 1);
    EXPECT_EQ(other, 0u);
    alice = signIn("alice", &other, aliceSession);
    EXPECT_EQ(other, aliceSession);
    EXPECT_EQ(notices(bob), std::vector<std::string>{"n15 " + presence});
    EXPECT_TRUE(notices(alice).empty());
    // Alice has not subscribed again on her new link. That she hears this shows that the seat and
    // the subscription belong to the session, not to the link.
    ask(bob, Op::Update, "y;bob");
    EXPECT_EQ(notices(alice), std::vector<std::string>{"n10 y;bob"});

    // Past its allowance a paused session is over: the room hears it leave, and a recovery is refused.
    zone.drop(alice);
    notices(bob);
    pass(64, {bob});
    EXPECT_EQ(notices(bob), (std::vector<std::string>{R"(n6 {"id":")" + room +
                                                      R"(","owner":"o","name":"PublicRoom",)"
                                                      R"("maxUsers":2,"user":"alice"})"}));
    const LinkId late = signIn("alice", &other, aliceSession);
    EXPECT_EQ(response(late), "r1 1 ");
}

TEST_F(RelayZone, AFreshLogInEndsTheOldSession) {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    const LinkId old = signIn("alice", &first);
    const LinkId bob = signIn("bob");
    const std::string room = makeRoom(bob);
    ask(bob, Op::JoinRoom, id(room));
    ask(bob, Op::Subscribe, id(room));
    ask(old, Op::JoinRoom, id(room));
    notices(bob);
    // No session id is given, so this is not a recovery although the old session is still live:
    // alice gets another id, her old link is closed and she loses her seat.
    signIn("alice", &second);
    EXPECT_NE(second, first);
    EXPECT_TRUE(wire.closed.contains(old));
    EXPECT_EQ(notices(bob).size(), 1u); // alice left
    EXPECT_NE(ask(bob, Op::RoomInfo, id(room)).find("\"usernames\":\"bob;\""), std::string::npos);
}

TEST_F(RelayZone, RoomsAreFoundJoinedAndLeftByTheirRules) {
    const LinkId alice = signIn("alice");
    const LinkId bob = signIn("bob");
    const LinkId carol = signIn("carol");
    const std::string first = makeRoom(alice, {{"fee", "100"}, {"mode", "1"}});
    const std::string second = makeRoom(alice, {{"fee", "500"}, {"mode", "1"}});
    ASSERT_NE(first, second);
    // Ids must stay clear of the separators used in the texts around them, such as the ";" that
    // ends each name in a list of users.
    for (const std::string& room : {first, second})
        EXPECT_EQ(room.find_first_of(";,:^"), std::string::npos) << room;

    const struct {
        LinkId who;
        Properties wanted;
        std::string room; // empty when none fits
        int result;
    } searches[] = {
        {bob, {{"fee", "500"}}, second, 0},
        {bob, {{"fee", "100"}, {"mode", "1"}}, first, 0}, // leaves the second room for the first
        {carol, {{"fee", "100"}, {"mode", "2"}}, "", 2},  // every given property must match
        {carol, {{"fee", "900"}}, "", 2},
        {alice, {{"fee", "100"}}, first, 0},
        {carol, {{"fee", "100"}}, "", 2}, // full
    };
    // The rows build on each other and must run in this order. Bob sits in the second room, then
    // moves to the first; alice takes the other of its two seats; so carol's last search, which
    // fits the first room, finds it full.
    for (const auto& search : searches) {
        const std::string answer =
            ask(search.who, Op::JoinByProperties, Object().set("properties", search.wanted).str());
        EXPECT_TRUE(answer.starts_with("r27 " + std::to_string(search.result))) << answer;
        // These codes have two digits, so the search starts at 4, one further than in makeRoom: in
        // "r27 0 {...}" it finds the space at 5 and the object starts at 6.
        EXPECT_EQ(Object(answer.substr(answer.find(' ', 4) + 1)).text("id"), search.room) << answer;
    }
    // Joining by id tells a full room, 3, from one that does not exist, 2. The search by
    // properties above answers 2 for both.
    EXPECT_TRUE(ask(carol, Op::JoinRoom, id(first)).starts_with("r7 3"));
    EXPECT_TRUE(ask(carol, Op::JoinRoom, id("nothing")).starts_with("r7 2"));
    const std::string info = ask(carol, Op::RoomInfo, id(first));
    // Names are listed in the order in which the players came, bob before alice.
    EXPECT_NE(info.find(R"("usernames":"bob;alice;")"), std::string::npos) << info;
    EXPECT_NE(info.find(R"("properties":"{\"fee\":\"100\",\"mode\":\"1\"}")"), std::string::npos) << info;

    // Properties merge; a lock writes them to the caller's room, once.
    ask(alice, Op::UpdateProperties,
        Object()
            .set("id", first)
            .set("addOrUpdate", Properties{{"fee", "200"}, {"x", "1"}})
            .set("remove", "mode")
            .str());
    // The expected text runs from the fee to the closing brace, so it would not match if "mode"
    // were still there between the two or after them.
    EXPECT_NE(ask(carol, Op::RoomInfo, id(first)).find(R"(\"fee\":\"200\",\"x\":\"1\"})"), std::string::npos);
    // The lock names no room; the relay takes the one where the caller sits. Bob sits in the same
    // room as alice, so his attempt finds "closed" already set and gets 3.
    const std::string lock = Object().set("lockProperties", Properties{{"closed", "1"}}).str();
    EXPECT_EQ(ask(alice, Op::LockProperties, lock), "r35 0 ");
    EXPECT_EQ(ask(bob, Op::LockProperties, lock), "r35 3 ");
    EXPECT_NE(ask(carol, Op::RoomInfo, id(first)).find(R"(\"closed\":\"1\")"), std::string::npos);

    // Either player deletes the room they share; a vanished room's leave and delete are still answered.
    EXPECT_TRUE(ask(carol, Op::DeleteRoom, id(first)).starts_with("r11 1"));
    EXPECT_TRUE(ask(bob, Op::DeleteRoom, id(first)).starts_with("r11 0"));
    EXPECT_EQ(ask(alice, Op::LeaveRoom, id(first)), "r10 2 ");
    EXPECT_EQ(ask(alice, Op::DeleteRoom, id(first)), "r11 2 ");
    const std::string third = makeRoom(carol);
    // Ids are compared as text here, so their order has to hold character by character.
    EXPECT_GT(third, second); // never an id used before, and later ones sort after
}

TEST_F(RelayZone, OnlyThoseWhoSitInARoomHearItChangeItOrDeleteIt) {
    const LinkId alice = signIn("alice");
    const LinkId bob = signIn("bob");
    const LinkId mallory = signIn("mallory");
    const std::string room = makeRoom(alice);
    ask(alice, Op::JoinRoom, id(room));
    ask(alice, Op::Subscribe, id(room));

    // The next room is not the one before plus one, nor anything else that can be counted to.
    const std::string next = makeRoom(mallory);
    const std::string after = makeRoom(mallory);
    EXPECT_GE(next.size(), 24u) << next;
    // The clock stands still between the two rooms and one user makes both, so the last 16
    // characters cannot owe their difference to the time or the owner.
    EXPECT_NE(next.substr(next.size() - 16), after.substr(after.size() - 16));

    const std::string changed = Object().set("id", room).set("addOrUpdate", Properties{{"x", "1"}}).str();
    // Mallory knows the id and is signed in, but has no seat, and each of the three requests is
    // refused with 1.
    EXPECT_EQ(ask(mallory, Op::Subscribe, id(room)), "r8 1 ");
    EXPECT_EQ(ask(mallory, Op::UpdateProperties, changed), "r25 1 ");
    EXPECT_EQ(ask(mallory, Op::DeleteRoom, id(room)), "r11 1 ");

    ask(bob, Op::JoinRoom, id(room));
    EXPECT_TRUE(ask(bob, Op::Subscribe, id(room)).starts_with("r8 0"));
    EXPECT_TRUE(ask(bob, Op::UpdateProperties, changed).starts_with("r25 0"));
    // Who has left keeps no ear and no say in the room, while the other still sits there.
    ask(bob, Op::LeaveRoom, id(room));
    notices(bob);
    ask(alice, Op::Update, "ba 3;alice");
    ask(alice, Op::Chat, R"({"chat":"hi"})");
    EXPECT_TRUE(notices(bob).empty());
    EXPECT_EQ(notices(mallory).size(), 0u);
    EXPECT_EQ(ask(bob, Op::UpdateProperties, changed), "r25 1 ");
    EXPECT_EQ(ask(bob, Op::DeleteRoom, id(room)), "r11 1 ");
    // Reading about a room is open to anyone signed in; a seat is needed to hear it or change it.
    EXPECT_TRUE(ask(mallory, Op::RoomInfo, id(room)).starts_with("r20 0"));

    // Once nobody sits in it, one who sat there may clear it away; a stranger still may not.
    ask(alice, Op::LeaveRoom, id(room));
    EXPECT_EQ(ask(mallory, Op::DeleteRoom, id(room)), "r11 1 ");
    // The same request from bob was refused above while alice was still seated. What differs now
    // is that the room is empty.
    EXPECT_TRUE(ask(bob, Op::DeleteRoom, id(room)).starts_with("r11 0"));
    EXPECT_TRUE(ask(alice, Op::RoomInfo, id(room)).starts_with("r20 2"));
}

TEST_F(RelayZone, TournamentLobbiesCloseToNewcomersAndEmptyRoomsWaitForTheirMatch) {
    const LinkId host = signIn("host");
    const LinkId late = signIn("late");
    const std::string lobby = makeRoom(host, {{"tour", "4"}}, 4);
    const std::string empty = makeRoom(host, {{"tour", "final"}}, 2);
    ask(host, Op::JoinRoom, id(lobby));
    // After 21 seconds the lobby still has three free seats, yet the search no longer offers it.
    pass(21, {host, late});
    const std::string search = Object().set("properties", Properties{{"tour", "4"}}).str();
    EXPECT_TRUE(ask(late, Op::JoinByProperties, search).starts_with("r27 2"));
    // The empty room is 1121 seconds old after this and must still stand; after 200 more, at 1321,
    // it must be gone. The lobby outlives both because its host sits in it and keeps talking.
    pass(1100, {host, late});
    EXPECT_TRUE(ask(late, Op::RoomInfo, id(empty)).starts_with("r20 0"));
    pass(200, {host, late});
    EXPECT_TRUE(ask(late, Op::RoomInfo, id(empty)).starts_with("r20 2"));
    EXPECT_TRUE(ask(late, Op::RoomInfo, id(lobby)).starts_with("r20 0"));
}

TEST_F(RelayZone, UpdatesAndChatsCarryTheSenderFromTheLink) {
    const LinkId alice = signIn("alice");
    const LinkId bob = signIn("bob");
    const LinkId watcher = signIn("watcher");
    const std::string room = makeRoom(alice);
    ask(alice, Op::JoinRoom, id(room));
    ask(bob, Op::JoinRoom, id(room));
    for (const LinkId each : {alice, bob, watcher})
        ask(each, Op::Subscribe, id(room));
    notices(bob);
    notices(watcher);

    // An update ends with a name after the ";", and it must be the sender's own: alice may not
    // speak as bob.
    EXPECT_EQ(ask(alice, Op::Update, "ba 3;bob"), "r13 1 ");
    EXPECT_EQ(ask(alice, Op::Update, "ba 3;alice"), "r13 0 ");
    EXPECT_TRUE(notices(watcher).empty()); // not in the room, so not subscribed
    EXPECT_EQ(notices(bob), std::vector<std::string>{"n10 ba 3;alice"});
    notices(alice);
    EXPECT_EQ(ask(watcher, Op::Update, "x;watcher"), "r13 2 ");

    // The "sender" in the payload is ignored. Alice is told the user who signed in on the link,
    // bob.
    ask(bob, Op::PrivateChat, R"({"to":"alice","chat":"hi","sender":"mallory"})");
    ask(alice, Op::PrivateChat, R"({"to":"alice","chat":"me"})");
    EXPECT_EQ(notices(alice), (std::vector<std::string>{R"(n12 {"sender":"bob","chat":"hi"})",
                                                        R"(n12 {"sender":"alice","chat":"me"})"}));
    EXPECT_EQ(ask(bob, Op::PrivateChat, R"({"to":"nobody","chat":"x"})"), "r30 2 ");
    EXPECT_EQ(ask(bob, Op::PrivateChat, Object().set("to", "alice").set("chat", std::string(512, 'x')).str()),
              "r30 4 ");

    // Custom data is one's own; a user who is not signed in has no information.
    EXPECT_EQ(ask(bob, Op::SetUserData, R"({"name":"alice","data":"x"})"), "r22 1 ");
    ask(alice, Op::SetUserData, R"({"name":"alice","data":"Al:pic:flag:3"})");
    EXPECT_EQ(ask(bob, Op::UserInfo, R"({"name":"alice"})"),
              R"(r19 0 {"name":"alice","locationId":")" + room + R"(","custom":"Al:pic:flag:3"})");
    EXPECT_EQ(ask(bob, Op::UserInfo, R"({"name":"ghost"})"), "r19 2 ");
}

TEST_F(RelayZone, AClientThatBreaksABoundIsDroppedAlone) {
    const LinkId bob = signIn("bob");
    const struct {
        const char* what;
        std::function<void(LinkId)> send;
    } breaches[] = {
        {"a frame over the size bound",
         [&](LinkId link) { zone.received(link, request(Op::Update, std::string(9000, 'x'))); }},
        {"rubbish", [&](LinkId link) { zone.received(link, "\x07garbage-garbage-garbage"); }},
        {"too many rooms",
         [&](LinkId link) {
             // Stops at the room that gets the link closed. The next test makes 100 rooms per user
             // without a refusal, so the bound must lie between that and 200.
             for (int room = 0; room < 200 && !wire.closed.contains(link); ++room)
                 makeRoom(link);
         }},
    };
    for (const auto& breach : breaches) {
        const LinkId link = signIn("mallory");
        breach.send(link);
        EXPECT_TRUE(wire.closed.contains(link)) << breach.what;
        EXPECT_FALSE(wire.closed.contains(bob)) << breach.what;
        EXPECT_EQ(ask(bob, Op::KeepAlive, "{}"), "r63 0 ") << breach.what;
        // Each breach signs in under the same name, and this lets the session of the one before
        // run out first.
        pass(64, {bob}); // the paused session ends
    }
}

TEST_F(RelayZone, SessionsRoomsAndUserDataHaveABoundAndARefusal) {
    const LinkId bob = signIn("bob");
    const auto userData = [](std::size_t bytes) {
        return Object().set("name", "bob").set("data", std::string(bytes, 'd')).str();
    };
    EXPECT_TRUE(ask(bob, Op::SetUserData, userData(Zone::kMaxUserDataBytes)).starts_with("r22 0 "));
    EXPECT_EQ(ask(bob, Op::SetUserData, userData(Zone::kMaxUserDataBytes + 1)), "r22 4 ");

    // Each under his own bound, fresh names fill the relay with rooms.
    for (std::size_t made = 0, user = 0; made < Zone::kMaxRooms; ++user) {
        const LinkId maker = signIn("maker" + std::to_string(user));
        for (int room = 0; room < 100 && made < Zone::kMaxRooms; ++room, ++made)
            ASSERT_FALSE(makeRoom(maker).empty());
    }
    EXPECT_EQ(makeRoom(bob), "");
    EXPECT_EQ(response(bob), "r6 1 ");
    // A full relay refuses the room but keeps the link, unlike a client that goes past its own
    // bound.
    EXPECT_FALSE(wire.closed.contains(bob));

    // And with sessions, paused ones included.
    for (std::size_t user = 0; user < Zone::kMaxSessions; ++user)
        signIn("visitor" + std::to_string(user));
    const LinkId late = signIn("late");
    EXPECT_EQ(response(late), "r1 1 ");
    EXPECT_TRUE(wire.closed.contains(late));
    // Bob gets in although the relay is full, because his new session takes the place of his old
    // one.
    const LinkId again = signIn("bob");
    EXPECT_TRUE(response(again).starts_with("r1 0 "));

    // What has gone makes room.
    pass(1201, {again});
    EXPECT_TRUE(response(signIn("late")).starts_with("r1 0 "));
    EXPECT_FALSE(makeRoom(again).empty());
}

TEST_F(RelayZone, AnswersKeepTheOrderOfTheRequests) {
    const LinkId alice = signIn("alice");
    const LinkId bob = signIn("bob");
    // Leaves the log-in's response out of the comparison below, which is over everything the link
    // receives.
    wire.frames[bob].clear();
    // Four frames arrive in one piece, so the zone has to cut them apart by the length in each
    // header. Refusals and answers with a payload are mixed, and none may overtake another.
    zone.received(bob, request(Op::RoomInfo, id("")) + request(Op::UserInfo, R"({"name":"alice"})") +
                           request(Op::UserInfo, R"({"name":"nobody"})") + request(Op::KeepAlive, "{}"));
    EXPECT_EQ(wire.frames[bob], (std::vector<std::string>{"r20 2 ",
                                                          R"(r19 0 {"name":"alice","locationId":"",)"
                                                          R"("custom":""})",
                                                          "r19 2 ", "r63 0 "}));
    (void)alice;
}

} // namespace
} // namespace services::relay
