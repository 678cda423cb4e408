#include "backend/backend.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "engine/json.h"

namespace {

using engine::Value;
using engine::ValueMap;
using testing::HasSubstr;
using testing::Not;

constexpr double kDay = 86400;
constexpr double kNoonOfMarch30 = 1774872000; // 2026, UTC

struct Player {
    std::string token;
    std::string id;
    std::string socialToken;
    std::string socialId;
};

struct Answer {
    int status = 0;
    Value body;
    std::string operator[](std::string_view member) const { return body[member].asString(); }
};

class BackendService : public testing::Test {
protected:
    BackendService() {
        std::string pattern = testing::TempDir() + "backend-XXXXXX";
        folder = mkdtemp(pattern.data());
        start();
    }
    ~BackendService() override {
        stop();
        std::filesystem::remove_all(folder);
    }

    void start() {
        m_backend = std::make_unique<services::Backend>(folder, [this] { return now.load(); });
        m_server = std::make_unique<httplib::Server>();
        m_backend->mount(*m_server);
        client = std::make_unique<httplib::Client>("127.0.0.1", m_server->bind_to_any_port("127.0.0.1"));
        client->set_read_timeout(60);
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        while (!m_server->is_running())
            std::this_thread::yield();
    }
    void stop() {
        if (!m_thread.joinable())
            return;
        m_server->stop();
        m_thread.join();
        m_backend.reset();
    }

    Answer post(const Player& caller, const std::string& operation, const std::string& body) {
        const httplib::Headers headers{{"X-Installation-Token", caller.token},
                                       {"X-Social-Token", caller.socialToken}};
        const auto result = client->Post("/api/" + operation, headers, body, "application/json");
        return result ? Answer{result->status, engine::parseJson(result->body).value_or(Value())} : Answer{};
    }
    Answer call(const Player& caller, const std::string& operation, ValueMap fields = {}) {
        fields.try_emplace("player", caller.id);
        fields.try_emplace("social", caller.socialId);
        return post(caller, operation, engine::toJson(fields));
    }

    Player install() { return {fmt::format("{:032}", ++m_installations), "", "", ""}; }
    Player join(const std::string& name, int points = 0, Player player = {}) {
        if (player.token.empty())
            player = install();
        player.id =
            call(player, "players/save",
                 {{"record", fmt::format("USER_NAME={};GAME_POINTS={};USER_IMG_PATH=0;USER_FLAG_IMG_PATH=NZ",
                                         name, points)}})["player"];
        return player;
    }
    Player loggedIn(const std::string& name, const std::string& passphrase = "cover drive") {
        Player player = install();
        player.socialToken =
            call(player, "social/login", {{"name", name}, {"passphrase", passphrase}})["token"];
        player.socialId = call(player, "social/graph", {{"path", "me"}})["id"];
        return player;
    }
    void score(const Player& player, int points) {
        ASSERT_EQ(
            call(player, "scores/save", {{"series", "match"}, {"score", std::to_string(points)}}).status,
            200);
    }
    Answer board(const Player& player, const std::string& name, int rows = 10,
                 const std::string& friends = "") {
        return call(player, "scores/board",
                    {{"board", name}, {"rows", std::to_string(rows)}, {"friends", friends}});
    }
    static std::string row(const std::string& name, int points, const Player& player) {
        return fmt::format("0;NZ;{};{};{}", name, points, player.id);
    }

    std::filesystem::path folder;
    std::atomic<double> now = kNoonOfMarch30;
    std::unique_ptr<httplib::Client> client;

private:
    std::unique_ptr<services::Backend> m_backend;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_installations = 0;
};

TEST_F(BackendService, RanksByPointsAndKeepsThemOverARestart) {
    const Player ana = join("Ana", 9), bo = join("Bo'); --", 100), cy = join("Cy,x", 9);
    ASSERT_EQ(call(ana, "players/save", {{"record", "USER_NAME=Anna"}})["record"], "");
    stop();
    start();

    // A ";" ends a pair, so the second record was malformed and never made.
    EXPECT_EQ(bo.id, "");
    const Player di = join("Di' OR '1", 100);
    const Answer answer = board(cy, "global");
    EXPECT_EQ(answer["rows"],
              row("Di' OR '1", 100, di) + "," + row("Anna", 9, ana) + "," + row("Cy x", 9, cy));
    EXPECT_EQ(answer["rank"], "3");
}

TEST_F(BackendService, SumsEntriesByDayAndByMonth) {
    const Player ana = join("Ana"), bo = join("Bo");
    score(ana, 30);
    now = now + kDay;
    for (const int points : {5, -1, 5})
        score(ana, points);
    score(bo, 20);
    EXPECT_EQ(board(ana, "daily")["rows"], row("Bo", 20, bo) + "," + row("Ana", 10, ana));
    EXPECT_EQ(board(ana, "monthly")["rows"], row("Ana", 40, ana) + "," + row("Bo", 20, bo));
    EXPECT_EQ(board(ana, "tournament-daily")["rows"], "");

    now = now + kDay;
    const Answer april = board(ana, "monthly");
    EXPECT_EQ(april["rows"] + april["rank"], "-1");
}

TEST_F(BackendService, TheDailyBoardSurroundsThePlayer) {
    std::vector<Player> players;
    for (int rank = 1; rank <= 7; ++rank) {
        players.push_back(join(fmt::format("P{}", rank)));
        score(players.back(), 100 - rank);
    }
    for (const auto& [rank, first] : {std::pair{1, 1}, {4, 3}, {7, 5}}) {
        std::string rows;
        for (int shown = first; shown < first + 3; ++shown)
            rows +=
                row(fmt::format("P{}", shown), 100 - shown, players[static_cast<std::size_t>(shown - 1)]) +
                ",";
        const Answer answer = board(players[static_cast<std::size_t>(rank - 1)], "daily", 3);
        EXPECT_EQ(answer["rows"] + ",", rows);
        EXPECT_EQ(answer.body["rank"].asInt(), rank);
        EXPECT_EQ(answer.body["score"].asInt(), 100 - rank);
    }
}

TEST_F(BackendService, ALogInRestoresTheRecordAndNeverOverwritesIt) {
    const Player first = join("Ana", 70, loggedIn("Ana Lee"));
    call(first, "players/save", {{"record", "FB_REWARD=2"}});
    join("Guest", 99);

    Player second = loggedIn("ana lee");
    ASSERT_EQ(second.socialId, first.socialId);
    EXPECT_EQ(call(second, "players/social-record")["available"], "true");
    const Answer restored = call(second, "players/save", {{"record", "USER_NAME=New;GAME_POINTS=0"}});
    EXPECT_EQ(restored["player"], first.id);
    EXPECT_EQ(restored.body["record"]["GAME_POINTS"], Value("70"));
    EXPECT_EQ(restored.body["record"]["FB_REWARD"], Value("2"));
    second.id = first.id;
    EXPECT_EQ(call(second, "players/save", {{"record", "GAME_POINTS=71"}}).status, 200);
    EXPECT_EQ(board(second, "friends", 10, "5," + first.socialId)["rows"], row("Ana", 71, first));

    EXPECT_EQ(loggedIn("Ana Lee", "a wrong guess").socialToken, "");
    call(second, "social/logout");
    EXPECT_EQ(call(second, "social/graph", {{"path", "me"}}).status, 401);

    stop();
    std::ifstream file(folder / "backend.sqlite", std::ios::binary);
    const std::string stored{std::istreambuf_iterator<char>(file), {}};
    ASSERT_THAT(stored, HasSubstr(first.id));
    for (const std::string& secret : {first.token, first.socialToken, std::string("cover drive")})
        EXPECT_EQ(stored.find(secret), std::string::npos);
}

TEST_F(BackendService, AnInstallationThatLostItsTokenComesBackThroughItsLogIn) {
    const Player ana = join("Ana", 70, loggedIn("Ana"));
    const Player guest = join("Guest", 5);

    // The same phone with a new installation token, still naming its record and still logged in.
    Player lost = install();
    lost.id = ana.id;
    EXPECT_EQ(call(lost, "players/save", {{"record", "GAME_POINTS=71"}}).status, 403);
    Player stranger = loggedIn("Eve");
    stranger.id = ana.id;
    EXPECT_EQ(call(stranger, "players/link").status, 403); // another account proves nothing
    stranger.id = guest.id;
    EXPECT_EQ(call(stranger, "players/save", {{"record", "GAME_POINTS=0"}}).status, 403);

    lost.socialToken = ana.socialToken;
    lost.socialId = ana.socialId;
    EXPECT_EQ(call(lost, "players/link").status, 200);
    EXPECT_EQ(call(lost, "players/save", {{"record", "GAME_POINTS=71"}}).status, 200);
    // The record is now the new token's, with or without the log-in.
    lost.socialToken.clear();
    lost.socialId.clear();
    EXPECT_EQ(call(lost, "players/save", {{"record", "USER_NAME=Ana K"}}).status, 200);
    EXPECT_EQ(board(ana, "global")["rows"], row("Ana K", 71, ana) + "," + row("Guest", 5, guest));
    EXPECT_EQ(call(ana, "players/save", {{"record", "GAME_POINTS=72"}}).status,
              200); // the old one still holds
}

TEST_F(BackendService, BadRequestsAreRefusedAndChangeNothing) {
    const Player ana = join("Ana", 50, loggedIn("Ana")), eve = join("Eve", 1);
    const std::string joined = call(ana, "events/join", {{"event", "floodlight"}})["joined"];
    const std::string entry = joined.substr(joined.find(';') + 1, 10);
    const std::string before = board(ana, "global")["rows"];

    const std::tuple<const char*, ValueMap, int> cases[] = {
        {"players/save", {{"player", ana.id}, {"record", "GAME_POINTS=0"}}, 403},
        {"players/save", {{"player", ""}, {"social", ana.socialId}, {"record", "USER_NAME=x"}}, 401},
        {"players/link", {{"player", ana.id}}, 403},
        {"players/link", {{"player", ana.socialId}}, 403},
        {"players/save", {{"record", "GAME_POINTS=99;oops"}}, 400},
        {"players/save", {{"record", "GAME_POINTS=99;X=" + std::string(70000, 'x')}}, 413},
        {"players/save", {{"record", 5}}, 400},
        {"scores/save", {{"player", ana.id}, {"series", "match"}, {"score", "5"}}, 403},
        {"scores/save", {{"series", "match"}, {"score", "5x"}}, 400},
        {"scores/save", {{"series", "event:floodlight"}, {"score", "5"}}, 400},
        {"scores/board", {{"board", "global"}, {"rows", "-1"}}, 400},
        {"events/score", {{"entry", entry}, {"score", "5"}}, 403},
        {"events/join", {{"event", "nothing"}}, 404},
        {"challenges/list", {{"player", ana.id}}, 403},
        {"challenges/send",
         {{"recipients", ana.id + "," + ana.id},
          {"records", "1;" + eve.id + ";Eve;0;7,1;" + ana.id + ";Ana;0;7"}},
         403},
        {"social/login", {{"name", "a;b=c"}, {"passphrase", "long enough"}}, 400},
    };
    for (const auto& [operation, fields, status] : cases)
        EXPECT_EQ(call(eve, operation, fields).status, status)
            << operation << engine::toJson(fields).substr(0, 80);
    EXPECT_EQ(post(eve, "players/save", std::string(60000, '[')).status, 400);

    EXPECT_EQ(board(ana, "global")["rows"], before);
    EXPECT_EQ(board(ana, "daily")["rows"], "");
    EXPECT_EQ(call(ana, "challenges/list")["records"], "");
}

TEST_F(BackendService, ChallengesFindTheirPlayerByEitherIdAndExpire) {
    const Player ana = join("Ana"), cy = join("Cy");
    Player bob = join("Bob", 0, loggedIn("Bob"));
    const std::string record = "1;" + ana.id + ";Ana;0;77;v3";
    call(ana, "challenges/send",
         {{"recipients", bob.socialId + ",nobody," + cy.id},
          {"records", record + "," + record + "," + record}});
    EXPECT_EQ(call(bob, "challenges/list")["records"], record);
    EXPECT_EQ(call(cy, "challenges/list")["records"], record);
    now = now + 600;
    EXPECT_EQ(call(cy, "challenges/list")["records"], "");
}

TEST_F(BackendService, ASaveFromAnotherServerKeepsItsId) {
    Player moved = install();
    moved.id = "FromAfar01";
    ASSERT_EQ(call(moved, "players/link").status, 200);
    EXPECT_EQ(call(moved, "players/save", {{"record", "USER_NAME=Ana"}}).status, 200);
}

TEST_F(BackendService, TheEventPageShowsSummedRunsAndEscapesNames) {
    const Player ana = join("Ana");
    const std::string joined =
        call(ana, "events/join", {{"event", "floodlight"}, {"user", "EUSER_NAME=<script>"}})["joined"];
    EXPECT_EQ(call(ana, "events/join", {{"event", "floodlight"}, {"user", "EUSER_NAME=<script>"}})["joined"],
              joined);
    for (const char* runs : {"14", "9"})
        call(ana, "events/score", {{"entry", joined.substr(joined.find(';') + 1, 10)}, {"score", runs}});

    const std::string page = client->Get("/events/eventRuntimeList.html?eventId=floodlight")->body;
    EXPECT_THAT(page, HasSubstr("script&#62;<td>23"));
    EXPECT_THAT(page, Not(HasSubstr("<script>")));
    EXPECT_EQ(board(ana, "event-daily")["score"], "23");
}

TEST_F(BackendService, AWrongSettingsFileIsNamed) {
    stop();
    for (
        const char* text :
        {"{", "{}",
         R"({"version": {}, "tournaments": {}, "events": [{"objectId": "a,b"}], "invitable_friends": []})"}) {
        std::ofstream(folder / "backend.json") << text;
        EXPECT_THAT([this] { start(); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("backend.json")))
            << text;
    }
}

} // namespace
