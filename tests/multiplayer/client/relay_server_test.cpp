// Two real clients against the project's own relay on loopback.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <services/server.h>

#include "multiplayer/client/scripted_service.h"
#include "pending.h"

namespace Relay {
namespace {

using testing::Recorder;
using testing::runUntil;

// Each test runs real clients against a services::Server in its own process. SetUp starts the
// server on a fresh data directory with a clock that the test holds, then takes the client
// settings from the configuration the server wrote. player() signs a client in and adds it to
// m_players, and the wait helpers run the frames of the whole list until a recorder has heard the
// wanted call. Outcomes are therefore read as recorded text such as "connect 0 0". Tap and
// RelayProgram serve the tests that need raw bytes or a relay that can be stopped.
class RelayServer : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name together keep test processes that run side by side
        // out of each other's directories. Whatever an earlier run left under the same name is
        // removed before the server starts.
        m_dir = std::filesystem::temp_directory_path() /
                ("relay-client-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        services::Options options;
        options.dataDir = m_dir;
        // With port 0 the system picks a free port, so the number is known only from the
        // configuration read below, once the server has been constructed.
        options.port = 0;
        // The server's time is m_now and moves only when a test sets it. The lambda holds this, so
        // the server must not outlive the fixture.
        options.clock = [this] { return m_now.load(); };
        m_server = std::make_unique<services::Server>(options);
        std::ifstream file(m_server->clientConfigPath());
        std::stringstream text;
        text << file.rdbuf();
        const std::string config = text.str();
        // The host is looked up, as a player's game does.
        m_settings = {getJSONString("app_key", config),
                      getJSONString("secret_key", config),
                      "",
                      getJSONString("lookup_url", config),
                      "1.0",
                      getJSONInt("port", config)};
    }
    // The server goes before its directory, so that it is not running on files that are being
    // removed. The players are locals of the test body and are gone by now, which leaves m_players
    // dangling: clients() must not be called from here on.
    void TearDown() override {
        m_server.reset();
        std::filesystem::remove_all(m_dir);
    }

    struct Player {
        std::shared_ptr<Client> client;
        Recorder recorder;
    };
    // Signs a player in and returns once the answer was heard. The pointer enters m_players before
    // the wait, because waitFor runs only the clients on that list. A failed sign-in is an EXPECT,
    // since gtest's ASSERT macros cannot be used in a function that returns a value, so the test
    // goes on after it.
    std::unique_ptr<Player> player(const std::string& name) {
        auto made = std::make_unique<Player>();
        made->client = std::make_shared<Client>(m_settings);
        made->recorder.listenTo(*made->client);
        made->client->connect(name);
        m_players.push_back(made.get());
        EXPECT_TRUE(waitFor(*made, "connect 0 0"));
        return made;
    }
    // Runs the frames of all players, not just this one's, so that both ends of an exchange make
    // progress. The recorder keeps what it heard, so a call from earlier in the test satisfies the
    // wait as well; clear the calls first when the same text has to come again.
    bool waitFor(Player& who, const std::string& call) {
        return runUntil(clients(), [&] { return who.recorder.saw(call); });
    }
    // For calls whose end the test cannot know beforehand, such as the id of a new room: it waits
    // for the beginning, and find() then gives the whole call.
    bool waitForStart(Player& who, const std::string& start) {
        return runUntil(clients(), [&] { return !who.recorder.find(start).empty(); });
    }
    // Built anew for each wait, so a player added later is included. The pointers are borrowed: a
    // test must keep each player alive for as long as it waits on anyone.
    std::vector<Client*> clients() {
        std::vector<Client*> all;
        for (Player* each : m_players)
            all.push_back(each->client.get());
        return all;
    }
    // A silent link, as the client's keep-alive finds it: three ticks without an answer end it.
    void cutLink(Player& who) {
        // Five ticks make up the whole run: the first only marks the link, the next three each
        // send a keep-alive, and the fifth finds them unanswered. No update() runs between them,
        // so the test gives the client no frame in which to read an answer.
        for (int tick = 0; tick < 5; ++tick)
            who.client->sendKeepAlive();
    }

    std::filesystem::path m_dir;
    // In seconds, the unit in which the recovery time is counted as well. It is atomic, so a test
    // may move it while another thread reads it.
    std::atomic<double> m_now{1.8e9};
    std::unique_ptr<services::Server> m_server;
    ClientSettings m_settings;
    std::vector<Player*> m_players;
};

TEST_F(RelayServer, TwoPlayersMeetExchangeAndRecover) {
    auto alice = player("alice");
    auto bob = player("bob");
    ASSERT_NE(alice->client->getSessionID(), 0);

    alice->client->createRoom("PublicRoom", "alice", 2, {{"mode", "2"}});
    ASSERT_TRUE(waitForStart(*alice, "createRoom "));
    const std::string created = alice->recorder.find("createRoom ");
    // "createRoom " is 11 characters long, so the id starts at index 11 and ends before the first
    // bar. In "createRoom r7|alice|2|PublicRoom|0" the bar is at 13, and 13 - 11 = 2 characters
    // give "r7".
    const std::string roomId = created.substr(11, created.find('|') - 11);
    ASSERT_EQ(created, "createRoom " + roomId + "|alice|2|PublicRoom|0");
    // Creating a room does not stand in for entering it here: the owner joins and subscribes like
    // anyone else, and the test waits for that before Bob comes in.
    alice->client->joinRoom(roomId);
    alice->client->subscribeRoom(roomId);
    ASSERT_TRUE(waitForStart(*alice, "subscribe " + roomId));

    // Bob gives no room id. He is matched by the property that Alice set on the room, and the id
    // in the answer shows that it is hers.
    bob->client->joinRoomWithProperties({{"mode", "2"}});
    ASSERT_TRUE(waitFor(*bob, "joinRoom " + roomId + "|alice|2|PublicRoom|0"));
    bob->client->subscribeRoom(roomId);
    ASSERT_TRUE(waitFor(*alice, "joined " + roomId + " bob"));
    ASSERT_TRUE(waitForStart(*bob, "subscribe " + roomId));

    alice->client->getLiveRoomInfo(roomId);
    ASSERT_TRUE(waitFor(*alice, "roomInfo " + roomId + "|alice|2|PublicRoom|0 0 alice,bob, mode=2,"));

    alice->client->sendUpdate("ba 3;alice");
    ASSERT_TRUE(waitFor(*bob, "update ba 3;alice"));
    bob->client->sendPrivateChat("alice", "hello");
    ASSERT_TRUE(waitFor(*alice, "private bob hello"));
    ASSERT_TRUE(waitFor(*bob, "privateChatDone 0"));

    // Answers come in the order of the requests, failures among them.
    bob->recorder.calls.clear();
    bob->client->getLiveRoomInfo("");
    bob->client->getLiveUserInfo("alice");
    bob->client->getLiveUserInfo("nobody");
    ASSERT_TRUE(waitFor(*bob, "userInfo |||2"));
    // The list was cleared before the three requests and the wait was for the last answer, so
    // comparing the whole list checks the order and also that nothing else was heard in between.
    EXPECT_EQ(bob->recorder.calls,
              (std::vector<std::string>{"roomInfo ||-1||2 2  ", "userInfo alice|" + roomId + "||0",
                                        "userInfo |||2"}));

    // A cut link: the other sees the pause, the recovery keeps the session and the room.
    const int session = alice->client->getSessionID();
    // The session id was noted before the cut. Outcome 9 reports a loss that can be recovered, and
    // outcome 8 the recovery itself.
    cutLink(*alice);
    ASSERT_TRUE(waitFor(*alice, "connect 9 0"));
    ASSERT_TRUE(waitFor(*bob, "paused alice " + roomId));
    alice->client->recoverConnection();
    ASSERT_TRUE(waitFor(*alice, "connect 8 0"));
    EXPECT_EQ(alice->client->getSessionID(), session);
    ASSERT_TRUE(waitFor(*bob, "resumed alice " + roomId));
    // Alice has neither joined nor subscribed again, so hearing this update shows that her place
    // in the room outlived the cut.
    bob->client->sendUpdate("bo 1;bob");
    ASSERT_TRUE(waitFor(*alice, "update bo 1;bob"));

    // An update that names another sender goes nowhere.
    bob->client->sendUpdate("bo 2;alice");
    // This valid update serves as a fence. It follows the refused one on the same link, so once
    // Alice has heard it, a forwarded "bo 2" would have been heard too, and its absence needs no
    // further waiting.
    bob->client->sendUpdate("bo 3;bob");
    ASSERT_TRUE(waitFor(*alice, "update bo 3;bob"));
    EXPECT_FALSE(alice->recorder.saw("update bo 2;alice"));

    // Signing out leaves the room.
    bob->client->disconnect();
    ASSERT_TRUE(waitFor(*bob, "disconnect 0"));
    ASSERT_TRUE(waitFor(*alice, "left " + roomId + " bob"));
}

// A driven frame waits for an answer on its way, but not for one that the client has read already, in the
// frame that asked for it or a later one.
TEST_F(RelayServer, AnAnswerAlreadyReadHoldsNoDrivenFrameBack) {
    using namespace std::chrono;
    auto alice = player("alice");
    alice->client->getLiveUserInfo("alice");
    ASSERT_TRUE(waitForStart(*alice, "userInfo alice"));
    // The timer starts only after the answer was heard. A true result alone would not tell an
    // immediate return from one that came late, hence the bound on the time as well.
    const auto start = steady_clock::now();
    EXPECT_TRUE(engine::pending::waitForSettled(1));
    EXPECT_LT(steady_clock::now() - start, milliseconds(500));
}

TEST_F(RelayServer, TheLookUpNamesTheRelayOnlyForItsKey) {
    std::string host;
    // Calls the look-up directly, without a client. The result is an HTTP status, and the host
    // comes back through the last argument.
    EXPECT_EQ(lookupHost(m_settings.lookupUrl, m_settings.appKey, "", host), 200);
    EXPECT_EQ(host, "127.0.0.1");
    std::string other;
    // A key of 64 characters that is not this relay's must be refused, and the host must stay
    // empty, so that a caller is not left with an address after a failed look-up.
    EXPECT_NE(lookupHost(m_settings.lookupUrl, std::string(64, 'f'), "", other), 200);
    EXPECT_EQ(other, "");
}

TEST_F(RelayServer, AnExpiredRecoveryIsRefusedAndASignInStartsAfresh) {
    auto alice = player("alice");
    const int session = alice->client->getSessionID();
    cutLink(*alice);
    ASSERT_TRUE(waitFor(*alice, "connect 9 0"));
    // The relay has seen the link end before its clock moves on.
    m_server->settle();
    // Past the 60 s that the log-in asked the relay to keep the session.
    m_now = m_now.load() + 61;
    // The predicate is never true, so each round simply runs the clients' frames for 0.05 s and
    // then lets the server settle. This gives the relay several turns at the new time before the
    // recovery is tried.
    for (int i = 0; i < 3; ++i) {
        runUntil(
            clients(), [] { return false; }, 0.05);
        m_server->settle();
    }
    alice->client->recoverConnection();
    // Outcome 1 is a refusal by the relay, unlike the 9 of a lost link, and it leaves the client
    // disconnected and free to connect anew.
    ASSERT_TRUE(waitFor(*alice, "connect 1 0"));
    EXPECT_EQ(alice->client->getState(), static_cast<int>(ConnectionState::Disconnected));
    alice->client->connect("alice");
    ASSERT_TRUE(waitFor(*alice, "connect 0 0"));
    EXPECT_NE(alice->client->getSessionID(), session);
}

// A player who speaks the protocol byte by byte and keeps every byte the relay sends it.
class Tap {
public:
    // A small receive buffer makes a reader that falls behind quickly.
    Tap(int port, const ClientSettings& settings, const std::string& user, int receiveBuffer = 0) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Has to come before connect(), because TCP settles the scale of its receive window while
        // the link is being set up.
        if (receiveBuffer > 0)
            setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        EXPECT_EQ(::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Only now does the socket stop blocking: connect() above may wait for its result, while
        // frames() needs a recv() that returns at once when nothing is there.
        fcntl(m_fd, F_SETFL, fcntl(m_fd, F_GETFL, 0) | O_NONBLOCK);
        // Built with the same helpers as a client's log-in and signed for the present wall-clock
        // time. The last field is the recovery time in seconds.
        const AuthInput logIn{user,
                              settings.appKey,
                              settings.secretKey,
                              settings.version,
                              getODataUTCDateFilter(std::time(nullptr)),
                              60};
        send(RequestCode::kAuth, buildAuthPayload(logIn));
    }
    ~Tap() { ::close(m_fd); }
    // False once the relay has ended the link.
    bool send(int code, const std::string& payload) {
        // The id is 0 until frames() has read the log-in's answer, so a test must see that first
        // frame before it sends requests that belong to the session.
        const std::string frame = buildRequestFrame(code, payload, m_sessionId);
        // The socket does not block, so a full send buffer or a short write gives false too.
        // MSG_NOSIGNAL turns a write to a closed link into an error instead of a SIGPIPE that
        // would end the test program.
        return ::send(m_fd, frame.data(), frame.size(), MSG_NOSIGNAL) == std::ssize(frame);
    }
    // Reads what has come; the frames of the whole stream so far.
    std::vector<FrameDecoder::Frame> frames() {
        char bytes[4096];
        // recv() gives 0 when the link has ended and -1 when nothing is waiting, and either one
        // stops the loop. The bytes are added to recorded, and a fresh decoder then goes through
        // the stream from its start, so the number of frames counts from the log-in onwards.
        for (ssize_t count; (count = ::recv(m_fd, bytes, sizeof bytes, 0)) > 0;)
            recorded.append(bytes, static_cast<std::size_t>(count));
        FrameDecoder decoder;
        std::vector<FrameDecoder::Frame> all;
        EXPECT_EQ(decoder.feed(recorded, all), FrameDecoder::Status::Ok);
        // The first frame is the log-in's answer, and its session id arrives as text. The "0" in
        // front keeps std::stoul from throwing when the field is empty: "" becomes "0", while "17"
        // becomes "017", which is still 17 in base ten.
        if (!all.empty() && m_sessionId == 0)
            m_sessionId = static_cast<std::uint32_t>(
                std::stoul("0" + getJSONString("sessionid", buildResponse(all[0].bytes).payload)));
        return all;
    }

    // The raw bytes in the order of their arrival, open to the tests so that one of them can
    // replay the stream.
    std::string recorded;

private:
    int m_fd = -1;
    std::uint32_t m_sessionId = 0;
};

TEST_F(RelayServer, AReaderThatFallsBehindIsDroppedAlone) {
    auto alice = player("alice");
    alice->client->createRoom("PublicRoom", "alice", 2, {});
    ASSERT_TRUE(waitForStart(*alice, "createRoom "));
    const std::string created = alice->recorder.find("createRoom ");
    const std::string roomId = created.substr(11, created.find('|') - 11);
    alice->client->joinRoom(roomId);
    alice->client->subscribeRoom(roomId);
    ASSERT_TRUE(waitForStart(*alice, "subscribe " + roomId));

    Tap slow(m_server->port(), m_settings, "slow", 4096);
    // Reading the log-in's answer gives the Tap its session id. It is also the last read from this
    // link, so all that follows piles up.
    ASSERT_TRUE(runUntil(clients(), [&] { return slow.frames().size() == 1; }));
    ASSERT_TRUE(slow.send(RequestCode::kJoinRoom, R"({"id":")" + roomId + R"("})"));
    ASSERT_TRUE(waitFor(*alice, "joined " + roomId + " slow"));
    // Large answers, asked for and never read: data as large as the relay keeps for a user.
    ASSERT_TRUE(slow.send(RequestCode::kSetUserData,
                          R"({"name":"slow","data":")" + std::string(1000, 'd') + R"("})"));
    bool open = true;
    // Requests go out in bursts of 50, with 2 ms of Alice's frames between bursts so that her own
    // link stays served. The loop ends at the first failed send. At 1000 bytes of data an answer,
    // the limit of 20'000 requests would stand for some 20 MB left unread.
    for (int asked = 0; asked < 20'000 && open; asked += 50) {
        for (int each = 0; each < 50 && open; ++each)
            open = slow.send(RequestCode::kGetUserInfo, R"({"name":"slow"})");
        runUntil(
            clients(), [] { return false; }, 0.002);
    }
    // The relay treats the dropped reader like any cut link, so the room hears a pause. Alice's
    // request after it shows that her own link still works.
    ASSERT_TRUE(waitFor(*alice, "paused slow " + roomId));
    alice->client->getLiveUserInfo("alice");
    EXPECT_TRUE(waitFor(*alice, "userInfo alice|" + roomId + "||0"));
    EXPECT_EQ(alice->client->getState(), static_cast<int>(ConnectionState::Connected));
}

TEST_F(RelayServer, ARecordedStreamDecodesTheSameAtEverySplit) {
    auto alice = player("alice");
    auto bob = player("bob");
    Tap carol(m_server->port(), m_settings, "carol");
    ASSERT_TRUE(runUntil(clients(), [&] { return carol.frames().size() == 1; }));

    alice->client->createRoom("PublicRoom", "alice", 3, {{"mode", "2"}});
    ASSERT_TRUE(waitForStart(*alice, "createRoom "));
    const std::string created = alice->recorder.find("createRoom ");
    const std::string roomId = created.substr(11, created.find('|') - 11);
    const std::string room = R"({"id":")" + roomId + R"("})";
    alice->client->joinRoom(roomId);
    alice->client->subscribeRoom(roomId);
    ASSERT_TRUE(waitForStart(*alice, "subscribe " + roomId));
    // Carol joins and subscribes before Bob enters, so that his arrival is part of her recorded
    // stream.
    ASSERT_TRUE(carol.send(RequestCode::kJoinRoom, room));
    ASSERT_TRUE(carol.send(RequestCode::kSubscribeRoom, room));
    ASSERT_TRUE(waitFor(*alice, "joined " + roomId + " carol"));
    bob->client->joinRoomWithProperties({{"mode", "2"}});
    ASSERT_TRUE(waitForStart(*bob, "joinRoom " + roomId));
    alice->client->sendUpdate("ba 3;alice");
    alice->client->sendChat("well played");
    bob->client->sendPrivateChat("carol", "hello");
    ASSERT_TRUE(carol.send(RequestCode::kGetRoomInfo, room));
    ASSERT_TRUE(carol.send(RequestCode::kGetUserInfo, R"({"name":"alice"})"));
    ASSERT_TRUE(carol.send(RequestCode::kGetUserInfo, R"({"name":"nobody"})"));
    // Ten frames: the log-in's answer, five more answers (join, subscribe, room info and two user
    // infos) and four notifications (Bob joining, the update, the chat and the private chat). Bob
    // leaves only after these, which makes his departure the eleventh and last frame.
    ASSERT_TRUE(runUntil(clients(), [&] { return carol.frames().size() == 10; }));
    bob->client->disconnect();
    ASSERT_TRUE(runUntil(clients(), [&] { return carol.frames().size() == 11; }));
    const std::vector<FrameDecoder::Frame> recorded = carol.frames();
    // Past the log-in's answer, which a client takes only once.
    const std::string stream = carol.recorded.substr(recorded[0].bytes.size());

    testing::ScriptedService service;
    // A real client takes Carol's place. The scripted service answers its log-in by itself, which
    // is why the recorded log-in answer was cut from the stream.
    Client replay({testing::kAppKey, testing::kSecret, "127.0.0.1", "", "1.0", service.port()});
    Recorder heard;
    heard.listenTo(replay);
    replay.connect("carol");
    ASSERT_TRUE(service.accept(replay));
    ASSERT_EQ(service.next(replay).code, RequestCode::kAuth);
    service.write(testing::response(1, 0, R"({"sessionid":"3"})"));
    ASSERT_TRUE(runUntil({&replay}, [&] { return heard.saw("connect 0 0"); }));
    // Plays the stream in two pieces and returns what the client reported. Each run ends on a
    // frame border, so the same signed-in client can take the next one without a new link.
    const auto hear = [&](std::size_t cut) {
        heard.calls.clear();
        service.write(stream.substr(0, cut));
        // Loopback hands the bytes over within the write, so the client reads the first part alone.
        replay.update(0);
        service.write(stream.substr(cut));
        // Each frame after the log-in's answer gives one call, so 11 recorded frames mean 10
        // calls. After 2 s it gives up and returns what there is, and the comparison then fails.
        runUntil(
            {&replay}, [&] { return heard.calls.size() >= recorded.size() - 1; }, 2);
        return heard.calls;
    };
    // Cutting at the very end puts everything in the first write and makes the second one empty.
    // This uncut run is the measure for the others.
    const std::vector<std::string> whole = hear(stream.size());
    ASSERT_EQ(whole.size(), recorded.size() - 1) << testing::join(whole);
    EXPECT_EQ(whole.front(), "joinRoom " + roomId + "|alice|3|PublicRoom|0");
    EXPECT_TRUE(heard.saw("private bob hello"));
    EXPECT_TRUE(heard.saw("chat alice well played"));
    EXPECT_TRUE(heard.saw("left " + roomId + " bob"));
    // Goes through each inner border between two bytes, inside headers as well as payloads. The
    // failure message names the cut, so a broken split can be played again alone.
    for (std::size_t cut = 1; cut < stream.size(); ++cut)
        ASSERT_EQ(hear(cut), whole) << "cut at " << cut;
    EXPECT_EQ(replay.getState(), static_cast<int>(ConnectionState::Connected));
}

// The relay as its own program, so that a test can stop it dead, as a stalled machine would be.
class RelayProgram {
public:
    // Starts the server binary that lies beside the test's own executable and waits until it
    // reports on its standard output that it is ready. Its settings are read after that.
    explicit RelayProgram(const std::filesystem::path& dir) {
        const std::string program =
            (std::filesystem::canonical("/proc/self/exe").parent_path() / "kovalta-server").string();
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        m_pid = fork();
        if (m_pid == 0) {
            dup2(output[1], STDOUT_FILENO);
            execl(program.c_str(), program.c_str(), "--data-dir", dir.c_str(), "--port", "0", "--http-port",
                  "0", static_cast<char*>(nullptr));
            // Reached only when execl() failed. _exit() leaves without running the exit handlers
            // or flushing the buffers that the child copied from the test program.
            _exit(127);
        }
        ::close(output[1]);
        std::string said;
        char byte = 0;
        pollfd ready{output[0], POLLIN, 0};
        // Reads one byte at a time, and gives up when 10 s pass without one. The parent has closed
        // its own writing end, so a child that dies early ends the loop through read() returning
        // 0.
        while (said.find("ready") == std::string::npos && poll(&ready, 1, 10'000) == 1 &&
               ::read(output[0], &byte, 1) == 1)
            said += byte;
        ::close(output[0]);
        EXPECT_NE(said.find("ready"), std::string::npos) << program << " said " << said;
        std::ifstream file(dir / "client.json");
        std::stringstream text;
        text << file.rdbuf();
        const std::string config = text.str();
        settings = {getJSONString("app_key", config),
                    getJSONString("secret_key", config),
                    "",
                    getJSONString("lookup_url", config),
                    "1.0",
                    getJSONInt("port", config)};
    }
    // The program may still be stopped when a test ends early. A stopped process does not act on
    // SIGTERM until it is continued, and waitpid() would hang on it, so SIGCONT goes first.
    ~RelayProgram() {
        kill(m_pid, SIGCONT);
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    // SIGSTOP cannot be caught, so the program stops wherever it is. The kernel still completes
    // connections and takes in bytes for it until its buffers are full, so to a client the relay
    // looks connected but mute.
    void stall() { kill(m_pid, SIGSTOP); }
    void resume() { kill(m_pid, SIGCONT); }

    ClientSettings settings;

private:
    pid_t m_pid = -1;
};

TEST_F(RelayServer, NoFrameWaitsOnAStalledRelay) {
    RelayProgram relay(m_dir / "program");
    Client alice(relay.settings);
    Recorder heard;
    heard.listenTo(alice);
    alice.connect("alice");
    ASSERT_TRUE(runUntil({&alice}, [&] { return heard.saw("connect 0 0"); }));

    using Clock = std::chrono::steady_clock;
    auto longest = Clock::duration::zero();
    // Keeps the longest time that any single call took. One long wait is what the test looks for,
    // and an average over thousands of quick calls would hide it.
    const auto timed = [&](const std::function<void()>& call) {
        const auto before = Clock::now();
        call();
        longest = std::max(longest, Clock::now() - before);
    };
    relay.stall();
    // The frame side goes on writing until every buffer on the way is full and the client gives the link up.
    const std::string update(999, 'u');
    int frames = 0;
    // Each round queues an update of 999 bytes, a chat of 500 and a room request, so 40'000 rounds
    // offer about 60 MB. The bound only ends the loop if the loss is never reported.
    for (; frames < 40'000 && !heard.saw("connect 9 0"); ++frames) {
        timed([&] { alice.update(0); });
        timed([&] { alice.sendUpdate(update); });
        timed([&] { alice.sendChat(update.substr(0, 500)); });
        timed([&] { alice.getLiveRoomInfo("r"); });
        // A tick on each hundredth round, starting with round 0, stands in for the game's regular
        // keep-alive.
        if (frames % 100 == 0)
            timed([&] { alice.sendKeepAlive(); });
    }
    EXPECT_TRUE(heard.saw("connect 9 0")) << frames << " frames";
    // A recovery and a fresh player's look-up, both unanswered while the relay stands still.
    Client bob(relay.settings);
    Recorder bobHeard;
    bobHeard.listenTo(bob);
    timed([&] { alice.recoverConnection(); });
    timed([&] { bob.connect("bob"); });
    const auto stalledUntil = Clock::now() + std::chrono::milliseconds(300);
    while (Clock::now() < stalledUntil) {
        timed([&] { alice.update(0); });
        timed([&] { bob.update(0); });
        timed([&] { bob.getLiveUserInfo("alice"); });
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A call that waited would wait for seconds: for the look-up's time-out, or for ever on a full socket.
    EXPECT_LT(longest, std::chrono::milliseconds(100));
    // Both states are still midway, which shows that nothing was answered during the stall and
    // that the times above were measured while the two were waiting.
    EXPECT_EQ(alice.getState(), static_cast<int>(ConnectionState::Recovering));
    EXPECT_EQ(bob.getState(), static_cast<int>(ConnectionState::Connecting));

    // Once it moves again, both get their answers.
    relay.resume();
    // Neither client is asked to connect again: the attempts begun during the stall must finish by
    // themselves, within 20 s.
    EXPECT_TRUE(runUntil(
        {&alice, &bob}, [&] { return heard.saw("connect 8 0") && bobHeard.saw("connect 0 0"); }, 20));
}

} // namespace
} // namespace Relay
