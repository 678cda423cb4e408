// The client against a service whose every byte the test writes: the requests that the relay of this
// project does not serve, and the faults of a link.
#include "multiplayer/client/scripted_service.h"

#include "engine/clock.h"

namespace Relay {
namespace {

using testing::Recorder;
using testing::runUntil;

using testing::bindLoopback;
using testing::kAppKey;
using testing::kSecret;
using testing::notification;
using testing::Request;
using testing::response;
using testing::ScriptedService;
using testing::word;

// Each test plays the server's part by hand: it accepts the client's link, reads the next request,
// checks it and writes the answer byte for byte. The client's frames run inside these helpers, and
// its callbacks end up as text in the recorder. signIn() brings a test to the connected state,
// from which it sends requests, damages the stream or cuts the link. Since the service answers
// nothing by itself, a test has to take requests off the link in the order in which they were
// sent.
class ScriptedClient : public ::testing::Test {
protected:
    void SetUp() override { start(std::make_unique<ScriptedService>()); }
    // Also called by a test that needs another kind of service. It replaces the service and the
    // client together, because the client's settings carry the port of the service it belongs to.
    void start(std::unique_ptr<ScriptedService> service) {
        m_service = std::move(service);
        client = std::make_shared<Client>(
            ClientSettings{kAppKey, kSecret, "127.0.0.1", "", "1.0", m_service->port()});
        recorder.listenTo(*client);
    }
    bool waitFor(const std::string& call) {
        return runUntil({client.get()}, [&] { return recorder.saw(call); });
    }
    // Signs in, answering the log-in with this session id.
    void signIn(const std::string& user, int sessionId) {
        // The order is fixed: the link must be accepted before the log-in can be read, and the
        // log-in read before it is answered. A failed ASSERT in here leaves only this helper, not
        // the test that called it.
        client->connect(user);
        ASSERT_TRUE(m_service->accept(*client));
        const Request logIn = m_service->next(*client);
        ASSERT_EQ(logIn.code, RequestCode::kAuth);
        m_service->write(response(1, 0, R"({"sessionid":")" + std::to_string(sessionId) + R"("})"));
        ASSERT_TRUE(waitFor("connect 0 0"));
    }

    std::unique_ptr<ScriptedService> m_service;
    std::shared_ptr<Client> client;
    Recorder recorder;
};

TEST_F(ScriptedClient, SignsInWithASignedLogIn) {
    client->connect("alice");
    ASSERT_TRUE(m_service->accept(*client));
    const Request logIn = m_service->next(*client);
    ASSERT_EQ(logIn.code, RequestCode::kAuth);
    // There is no session yet, so the header carries 0. A recovery puts its old session id in the
    // same place.
    EXPECT_EQ(logIn.sessionId, 0u);
    EXPECT_EQ(logIn.payloadType, 2);
    EXPECT_EQ(getJSONString("apiKey", logIn.payload), kAppKey);
    EXPECT_EQ(getJSONString("user", logIn.payload), "alice");
    EXPECT_EQ(getJSONInt("keepalive", logIn.payload), 6);
    EXPECT_EQ(getJSONInt("recoverytime", logIn.payload), 60);
    // The signature covers a time that the client chose itself, so the expected one is computed
    // from the timeStamp found in the payload.
    const AuthInput expected{"alice", kAppKey, kSecret, "1.0", getJSONString("timeStamp", logIn.payload), 60};
    EXPECT_EQ(getJSONString("signature", logIn.payload), authSignature(expected));
    // The secret only goes into the signature and must not travel in the log-in.
    EXPECT_EQ(logIn.payload.find(kSecret), std::string::npos);
    // Busy while it connects.
    client->connect("alice");
    // Heard without another frame being run: the second connect is refused on the spot, and the
    // first goes on undisturbed, as its answer below shows.
    EXPECT_TRUE(recorder.saw("connect 4 0"));
    m_service->write(response(1, 0, R"({"sessionid":"4711"})"));
    ASSERT_TRUE(waitFor("connect 0 0"));
    // The id travels as JSON text, and the client gives it as a number.
    EXPECT_EQ(client->getSessionID(), 4711);
    EXPECT_EQ(client->getState(), static_cast<int>(ConnectionState::Connected));
}

TEST_F(ScriptedClient, RefusalsBeforeAnySocket) {
    client->connect("");
    client->recoverConnection();
    client->joinRoom("r1");
    client->getLiveRoomInfo("r1");
    client->sendChat("hi");
    // No frame ran before this comparison, so the refusals are reported from within the calls
    // themselves. Result 4 stands for an empty name or a recovery without a session, and 5 for a
    // request without a link.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"connect 4 0", "connect 4 0", "joinRoom ||0||5",
                                                        "roomInfo ||0||0 5  ", "chatDone 5"}));
}

TEST_F(ScriptedClient, ARefusedLogInDropsTheSocket) {
    client->connect("alice");
    ASSERT_TRUE(m_service->accept(*client));
    ASSERT_EQ(m_service->next(*client).code, RequestCode::kAuth);
    // The reasonCode of the payload comes out as the second number of the reported call, after the
    // result of 1.
    m_service->write(response(1, 1, R"({"reasonCode":3})"));
    ASSERT_TRUE(waitFor("connect 1 3"));
    EXPECT_EQ(client->getState(), static_cast<int>(ConnectionState::Disconnected));
    // Free to try again.
    signIn("alice", 5);
}

TEST_F(ScriptedClient, RequestsTheRelayDoesNotServe) {
    signIn("alice", 9);
    // One row holds the call to make, the request code and the exact payload expected on the wire,
    // the answer to write back and the text the recorder should then hold. The payloads are
    // compared as text, so the order of their fields counts.
    const struct {
        std::function<void()> send;
        int code;
        std::string payload;
        std::string answer;
        std::string call;
    } cases[] = {
        {[&] { client->joinLobby(); }, 2, R"({"isPrimary":true})",
         R"({"id":"L","owner":"o","name":"n","maxUsers":9,"isPrimary":true})", "joinLobby L|o|9|n|primary|0"},
        {[&] {
             // The properties are given as b, a but sent as a, b, and as a JSON text inside a
             // string, hence the escaped quotes. The rooms of the answer are reported in the order
             // they arrive, r2 before r1.
             client->getRoomWithProperties({{"b", "2"}, {"a", "1"}});
         },
         29, R"({"properties":"{\"a\":\"1\",\"b\":\"2\"}"})",
         R"({"r2":{"name":"x","owner":"p","maxUsers":2},"r1":{"name":"y","owner":"q","maxUsers":4}})",
         "matched 0 r2|p|2|x|0 r1|q|4|y|0"},
        {[&] { client->getMoveHistory(); }, 68, R"({"count":5})",
         R"({"history":[{"id":"r","sender":"s","moveData":"m","nextTurn":"t"},7]})", "history 0 r|s|m|t"},
        {[&] {
             // The keys to remove are joined with semicolons, so {"a", "b", "c"} is sent as
             // "a;b;c".
             client->updateRoomProperties("r1", {{"k", "v"}}, {"a", "b", "c"});
         },
         25, R"({"id":"r1","addOrUpdate":"{\"k\":\"v\"}","remove":"a;b;c"})",
         R"({"id":"r1","owner":"o","name":"n","maxUsers":2,"usernames":"x;y;z","properties":"{\"k\":\"v\"}"})",
         "updateProperty r1|o|2|n|0 k=v,"},
        {[&] { client->createRoom("n", "o", 2, {}); }, 6,
         R"({"name":"n","owner":"o","maxUsers":2,"properties":"{}","turnTime":0,"inox":true})",
         R"({"id":"r3","owner":"o","name":"n","maxUsers":2})", "createRoom r3|o|2|n|0"},
        {[&] { client->joinRoomInUserRange(1, 3, true); }, 37,
         R"({"minUsers":1,"maxUsers":3,"maxPreferred":true})",
         R"({"id":"r4","owner":"o","name":"n","maxUsers":3})", "joinRoom r4|o|3|n|0"},
    };
    // One request is out at a time: it is read and compared before its answer is written, so a
    // mismatch belongs to the row at hand. The checks are EXPECTs, which lets the remaining rows
    // run after a failure.
    for (const auto& request : cases) {
        request.send();
        const Request sent = m_service->next(*client);
        EXPECT_EQ(sent.code, request.code);
        EXPECT_EQ(sent.sessionId, 9u);
        EXPECT_EQ(sent.payload, request.payload);
        m_service->write(response(request.code, 0, request.answer));
        EXPECT_TRUE(waitFor(request.call)) << request.call << " not in " << testing::join(recorder.calls);
    }
    // Answers to requests that the client never sends still arrive; unknown ones are consumed.
    m_service->write(response(24, 2, "") + response(50, 0, "{}") + response(28, 0, "{}"));
    // The three answers were written together and this one was the last, so the refused join
    // before it has been handled as well. An empty object counts as no matches.
    EXPECT_TRUE(waitFor("matched 0"));
    EXPECT_TRUE(recorder.saw("joinRoom ||-1||2"));
}

TEST_F(ScriptedClient, SizeLimitsSendNothing) {
    signIn("alice", 9);
    // These sizes are the first ones refused: a chat of 512 characters and an update of 1000. Both
    // report 4, while the oversized properties report 7.
    client->sendChat(std::string(512, 'x'));
    client->sendUpdate(std::string(1000, 'x'));
    Properties huge;
    huge["k"] = std::string(2048, 'v');
    client->createRoom("n", "o", 2, huge);
    EXPECT_EQ(recorder.calls.back(), "createRoom ||0||7");
    EXPECT_TRUE(recorder.saw("chatDone 4"));
    EXPECT_TRUE(recorder.saw("updateDone 4"));
    client->sendUpdate(std::string(999, 'u'));
    // The largest update allowed, at 999 bytes, is the first request to reach the service after
    // the log-in. Had one of the three refused calls sent something, that would be read here
    // instead.
    const Request update = m_service->next(*client);
    EXPECT_EQ(update.code, RequestCode::kUpdatePeers);
    // Peer updates travel as plain bytes with payload type 1, where the JSON requests use 2.
    EXPECT_EQ(update.payloadType, 1);
    EXPECT_EQ(update.payload.size(), 999u);
}

TEST_F(ScriptedClient, NotificationsAndTheirRubbish) {
    signIn("alice", 9);
    // In code 18 the first byte gives the length of the sender's name. Length 0 leaves "data" from
    // nobody, and 3 splits "bobxy" into "bob" and "xy". A length of 5 with only two bytes behind
    // it must be dropped. The literals are split after the escape because "\x05ab" would read a
    // and b as further hex digits.
    m_service->write(notification(18, std::string("\0data", 5), 1) +
                     notification(18,
                                  "\x05"
                                  "ab",
                                  1) +
                     notification(18, "", 1) +
                     notification(18,
                                  "\x03"
                                  "bobxy",
                                  1) +
                     notification(10, "", 1) + notification(10, "u;bob", 1) +
                     notification(11, R"({"id":"r","sender":"bob","properties":"{\"k\":\"v\"}"})") +
                     notification(14, R"({"user":"bob","id":"r","isLobby":false})") + notification(99, "{}") +
                     notification(12, R"({"sender":"bob","chat":"hi"})"));
    ASSERT_TRUE(waitFor("private bob hi"));
    // Ten notifications went in and six are heard after the log-in's call. The short and the empty
    // private update, the empty peer update and the unknown code 99 vanish without ending the
    // link. The valid chat comes last, so waiting for it covers all the others.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{
                                  "connect 0 0", "privateUpdate [] data", "privateUpdate [bob] xy",
                                  "update u;bob", "property r bob k=v, ", "paused bob r", "private bob hi"}));
}

TEST_F(ScriptedClient, AnUnaskedKeepAliveAnswerDoesNotEndTheLink) {
    signIn("alice", 9);
    m_service->write(response(63, 0, ""));
    // The predicate is never true, so this runs frames for 0.05 s and must end by time-out. It
    // gives the client time to read the unasked answer.
    ASSERT_TRUE(runUntil(
                    {client.get()}, [] { return false; }, 0.05) == false);
    // Ticks on a silent link: the first only marks, then three keep-alives go unanswered.
    for (int tick = 0; tick < 4; ++tick) {
        client->sendKeepAlive();
        client->update(0);
        EXPECT_EQ(client->getState(), static_cast<int>(ConnectionState::Connected)) << "tick " << tick;
    }
    // Four ticks sent three keep-alives, since the first tick only marks the link.
    for (int sent = 0; sent < 3; ++sent)
        EXPECT_EQ(m_service->next(*client).code, RequestCode::kKeepAlive);
    // The fifth tick finds three keep-alives unanswered and reports the loss. The session id
    // stays, because a recovery needs it.
    client->sendKeepAlive();
    client->update(0);
    EXPECT_EQ(recorder.calls.back(), "connect 9 0");
    EXPECT_EQ(client->getSessionID(), 9);
}

TEST_F(ScriptedClient, RegularTrafficNeedsNoKeepAlive) {
    signIn("alice", 9);
    // Six ticks would be enough to end a silent link. If one of them had sent a keep-alive despite
    // the chat, it would be read in place of the next chat and its code would not match.
    for (int tick = 0; tick < 6; ++tick) {
        client->sendChat("line " + std::to_string(tick));
        client->sendKeepAlive();
        const Request sent = m_service->next(*client);
        EXPECT_EQ(sent.code, RequestCode::kChat) << "tick " << tick;
        m_service->write(response(RequestCode::kChat, 0, ""));
    }
    // A tick that follows a silent interval sends one.
    client->sendKeepAlive();
    EXPECT_EQ(m_service->next(*client).code, RequestCode::kKeepAlive);
    EXPECT_EQ(client->getState(), static_cast<int>(ConnectionState::Connected));
}

TEST_F(ScriptedClient, ALossClearsThePartialFrameBeforeTheRecovery) {
    signIn("alice", 9);
    // The header of a response takes 9 bytes: five single ones and a length of four. Twelve bytes
    // are therefore a whole header and the first 3 bytes of the payload, which leaves the decoder
    // waiting for more.
    m_service->write(response(20, 0, R"({"id":"r1","usernames":"a;"})").substr(0, 12));
    runUntil(
        {client.get()}, [] { return false; }, 0.05);
    m_service->cut();
    ASSERT_TRUE(waitFor("connect 9 0"));
    client->recoverConnection();
    ASSERT_TRUE(m_service->accept(*client));
    const Request logIn = m_service->next(*client);
    EXPECT_EQ(logIn.code, RequestCode::kAuth);
    // A recovery is a log-in that carries the old session id in its header.
    EXPECT_EQ(logIn.sessionId, 9u);
    // If the 12 bytes from before the loss were still held, this answer would be taken as the rest
    // of that frame and the recovery would never be reported.
    m_service->write(response(1, 0, R"({"sessionid":"9"})"));
    ASSERT_TRUE(waitFor("connect 8 0"));
    EXPECT_EQ(client->getSessionID(), 9);
}

TEST_F(ScriptedClient, OversizedOrUnknownFramesAreALoss) {
    // The first sample is a well-formed header that announces a payload of 0x7FFFFFFF bytes. The
    // second begins with 7, where a frame has 1 for a response or 2 for a notification. Neither
    // leaves a point from which the stream could be read on.
    for (const std::string& rubbish :
         {std::string{1, 20, 0, 0, 2} + word(0x7FFFFFFF), std::string("\x07rubbish")}) {
        signIn("alice", 9);
        m_service->write(rubbish);
        ASSERT_TRUE(waitFor("connect 9 0"));
        // Without this, the next round's waits would be satisfied by the "connect 0 0" and
        // "connect 9 0" of this one.
        recorder.calls.clear();
    }
}

TEST_F(ScriptedClient, WithoutAllowanceALossForgetsTheSession) {
    // Set before the log-in. With no time for a recovery, the loss comes as 5 instead of 9, and
    // the session id goes back to 0.
    client->setRecoveryAllowance(0);
    signIn("alice", 9);
    m_service->cut();
    ASSERT_TRUE(waitFor("connect 5 0"));
    EXPECT_EQ(client->getSessionID(), 0);
}

TEST_F(ScriptedClient, AWriteToAClosedLinkIsALossNotASignal) {
    signIn("alice", 9);
    m_service->cut();
    // The first write draws the reset, the next would raise SIGPIPE and end the game.
    for (int chat = 0; chat < 3; ++chat) {
        client->sendChat("hi");
        // The pause gives the reset time to arrive between two writes. No frame runs in this loop,
        // so the client's own sends are what meets the closed link.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(waitFor("connect 9 0"));
    EXPECT_EQ(client->getState(), static_cast<int>(ConnectionState::Disconnected));
}

TEST_F(ScriptedClient, DisconnectSignsOut) {
    signIn("alice", 9);
    client->disconnect();
    ASSERT_TRUE(waitFor("disconnect 0"));
    // The sign-out can still be read after the client has reported the disconnect, so it was sent
    // before the link was given up.
    EXPECT_EQ(m_service->next(*client).code, RequestCode::kSignOut);
    EXPECT_EQ(client->getSessionID(), 0);
    // With no link left, a second disconnect is refused with 4.
    client->disconnect();
    EXPECT_EQ(recorder.calls.back(), "disconnect 4");
}

TEST_F(ScriptedClient, ALogInThatIsNeverAnsweredEndsAsAFailedConnect) {
    // The client measures its patience on this clock, so the test can pass the time limit without
    // waiting for it in real time.
    engine::clock::freezeAt(1'774'872'000);
    // Tests both sides of the limit. One second before kLogInSeconds nothing may be reported; two
    // more seconds put the clock one second past it, and exactly one call must follow. The
    // recorder has to be empty at the start, and it is emptied again at the end for the next use.
    const auto waitSilently = [&](const char* outcome) {
        ASSERT_TRUE(m_service->accept(*client));
        ASSERT_EQ(m_service->next(*client).code, RequestCode::kAuth);
        // The worker hands the link over just after it has sent the log-in.
        runUntil(
            {client.get()}, [] { return false; }, 0.1);
        engine::clock::advance(Client::kLogInSeconds - 1);
        runUntil(
            {client.get()}, [] { return false; }, 0.05);
        EXPECT_TRUE(recorder.calls.empty());
        EXPECT_NE(client->getState(), static_cast<int>(ConnectionState::Disconnected));
        engine::clock::advance(2);
        ASSERT_TRUE(waitFor(outcome)) << (recorder.calls.empty() ? "" : recorder.calls.back());
        EXPECT_EQ(recorder.calls.size(), 1u);
        EXPECT_EQ(client->getState(), static_cast<int>(ConnectionState::Disconnected));
        recorder.calls.clear();
    };
    client->connect("alice");
    // A failed ASSERT inside the lambda returns only from the lambda, so this macro is what stops
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(waitSilently("connect 5 0"));
    // The same for a recovery, which keeps its session for the next try.
    signIn("alice", 9);
    m_service->cut();
    ASSERT_TRUE(waitFor("connect 9 0"));
    recorder.calls.clear();
    client->recoverConnection();
    ASSERT_NO_FATAL_FAILURE(waitSilently("connect 9 0"));
    // A fresh connect that times out reports 5, a recovery 9. The session id is still there, so
    // the recovery can be tried again.
    EXPECT_EQ(client->getSessionID(), 9);
    // And the client is free to connect again.
    client->recoverConnection();
    ASSERT_TRUE(m_service->accept(*client));
    ASSERT_EQ(m_service->next(*client).code, RequestCode::kAuth);
    m_service->write(response(1, 0, R"({"sessionid":"9"})"));
    ASSERT_TRUE(waitFor("connect 8 0"));
}

TEST_F(ScriptedClient, AFailedLookUpIsReportedWithItsReason) {
    // Nothing listens on the look-up's port once the probe is closed.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    // Binding and closing the probe yields a port that was free a moment ago, so the look-up's
    // connection is refused at once instead of timing out.
    const int port = bindLoopback(probe);
    ::close(probe);
    ASSERT_GT(port, 0);
    Client lost({kAppKey, kSecret, "", "http://127.0.0.1:" + std::to_string(port) + "/lookup", "1.0", 1});
    // The recorder now hears this client too. The fixture's own client never connects in this
    // test, so the calls come from the look-up alone.
    recorder.listenTo(lost);
    lost.connect("alice");
    ASSERT_TRUE(runUntil({&lost}, [&] { return !recorder.calls.empty(); }));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"connect 1 22"}));
}

TEST_F(ScriptedClient, ShortWritesKeepTheStreamWhole) {
    // With small buffers at both ends the kernel takes only a little at a time, so the client must
    // keep the rest and carry on in the middle of a frame.
    start(std::make_unique<ScriptedService>(4096));
    signIn("alice", 9);
    constexpr int kChats = 1200;
    // Some 600 kB are queued before the service reads anything. The longest text has 504
    // characters, which stays under the limit for a chat.
    for (int i = 0; i < kChats; ++i)
        client->sendChat(std::to_string(i) + std::string(500, 'x'));
    // The number at the front of each chat shows a lost, repeated or reordered one, and the
    // comparison of the whole text shows bytes that were cut or mixed.
    for (int i = 0; i < kChats; ++i) {
        const Request chat = m_service->next(*client);
        ASSERT_EQ(chat.code, RequestCode::kChat) << i;
        ASSERT_EQ(getJSONString("chat", chat.payload), std::to_string(i) + std::string(500, 'x'));
    }
    EXPECT_EQ(client->getState(), static_cast<int>(ConnectionState::Connected));
}

} // namespace
} // namespace Relay

namespace Relay {
namespace {

TEST_F(ScriptedClient, TheUdpChannel) {
    // The channel goes to the same port number as the stream.
    const int udp = ::socket(AF_INET, SOCK_DGRAM, 0);
    // TCP and UDP count their ports separately, so this socket can hold the number that the
    // service's listener already has.
    ASSERT_EQ(bindLoopback(udp, static_cast<std::uint16_t>(m_service->port())), m_service->port());
    signIn("alice", 9);
    // The peer's address, which hides the fixture's client of the same name; that one is reached
    // through this-> in the rest of the test.
    sockaddr_in client{};
    socklen_t length = sizeof client;
    // Runs the client's frames until a datagram is there and notes where it came from. reply()
    // sends to that address, so it can only be used after a first receive().
    const auto receive = [&] {
        std::string datagram(2048, '\0');
        EXPECT_TRUE(runUntil({this->client.get()}, [&] {
            pollfd wanted{udp, POLLIN, 0};
            return poll(&wanted, 1, 0) == 1;
        }));
        // recvfrom() overwrites the length with the size of the address it found, so it is set
        // again before each use.
        length = sizeof client;
        const ssize_t count =
            recvfrom(udp, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&client), &length);
        datagram.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
        return datagram;
    };
    const auto reply = [&](const std::string& datagram) {
        sendto(udp, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&client), length);
    };

    this->client->initUDP();
    const std::string init = receive();
    // The opening datagram is a bare header without a payload. The service acknowledges it, and
    // the client answers once more before the channel counts as open.
    ASSERT_EQ(init.size(), kRequestHeaderBytes);
    EXPECT_EQ(init[1], RequestCode::kUdpInit);
    EXPECT_EQ(init[10], 2);
    reply(response(RequestCode::kUdpInit, 0, "", 1));
    const std::string answer = receive();
    ASSERT_EQ(answer.size(), kRequestHeaderBytes);
    EXPECT_EQ(answer[1], RequestCode::kUdpAnswer);
    EXPECT_TRUE(recorder.saw("udp 0"));

    // Only peer updates come this way.
    reply(notification(12, R"({"sender":"bob","chat":"hi"})"));
    // Sent after the private chat, so once this update is heard, the chat has had its turn and was
    // dropped. The "udp" at the end of the call tells the two channels apart.
    reply(notification(10, "u;bob", 1));
    ASSERT_TRUE(waitFor("update u;bob udp"));
    EXPECT_FALSE(recorder.saw("private bob hi"));

    this->client->sendUdpUpdate("x;alice");
    const std::string update = receive();
    // The datagram is one whole request frame with the session id 9, built for the UDP channel.
    EXPECT_EQ(update, buildRequestFrame(RequestCode::kUpdatePeers, "x;alice", 9, Channel::Udp));
    ::close(udp);
}

} // namespace
} // namespace Relay

namespace Relay {
namespace {

TEST_F(ScriptedClient, NoFrameWaitsForASlowLookUp) {
    // A look-up server that takes the link and never answers.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    const int port = bindLoopback(silent);
    ASSERT_GT(port, 0);
    // The kernel completes connections to a listening socket by itself, so the look-up gets its
    // link although the test never calls accept().
    ASSERT_EQ(listen(silent, 4), 0);
    auto slow = std::make_shared<Client>(ClientSettings{
        kAppKey, kSecret, "", "http://127.0.0.1:" + std::to_string(port) + "/lookup", "1.0", 1});
    recorder.listenTo(*slow);
    using Clock = std::chrono::steady_clock;
    auto longest = Clock::duration::zero();
    const auto start = Clock::now();
    slow->connect("alice");
    // With 1 ms of sleep in each of 200 rounds, the loop lasts at least 200 ms. The sleep lies
    // outside the measured span, so longest covers only the client's own calls.
    for (int frame = 0; frame < 200; ++frame) {
        const auto before = Clock::now();
        slow->update(0);
        slow->getLiveRoomInfo("r");
        longest = std::max(longest, Clock::now() - before);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_LT(longest, std::chrono::milliseconds(20));
    EXPECT_GT(Clock::now() - start, std::chrono::milliseconds(200));
    // Still connecting: every request meanwhile was refused at once, and nothing else was said.
    EXPECT_EQ(slow->getState(), static_cast<int>(ConnectionState::Connecting));
    // One refusal for each of the 200 frames and nothing more: the pending connect has reported
    // neither success nor failure.
    EXPECT_EQ(recorder.calls.size(), 200u);
    EXPECT_EQ(recorder.calls.back(), "roomInfo ||0||0 5  ");
    ::close(silent);
}

} // namespace
} // namespace Relay

namespace Relay {
namespace {

TEST_F(ScriptedClient, APropertyAnswerForNoRoomIsDroppedWhileNoneIsHeld) {
    signIn("alice", 9);
    bool held = false;
    // The probe reads held by reference, so setting the variable later changes the client's view
    // without a new probe.
    client->setRoomHeldProbe([&] { return held; });
    // The first answer names no room and must vanish while none is held. The second names r1 and
    // is reported, which also shows that the first has been dealt with by then.
    m_service->write(response(25, 2, "") + response(25, 0, R"({"id":"r1"})"));
    ASSERT_TRUE(waitFor("updateProperty r1||-1||0 "));
    held = true;
    m_service->write(response(25, 2, ""));
    ASSERT_TRUE(waitFor("updateProperty ||-1||2 "));
    // Three calls: the log-in, the answer for r1 and the refusal that came while a room was held.
    // A fourth would mean that the first refusal had been reported after all.
    EXPECT_EQ(recorder.calls.size(), 3u);
}

} // namespace
} // namespace Relay
