/*
 * Runs the backend behind an HTTP server on a local port and checks its answers to requests for
 * ranking, saving, logging in, challenges and events, as well as its refusals. Each test has its
 * own folder, and the database in it survives stop and start, so one test can look at a restart or
 * plant files in between. The helpers install, loggedIn and join build up a Player step by step,
 * and call sends that player's tokens and ids with a request. Time stands still unless a test
 * moves it, which decides days, months, paces and expiry.
 */
#include "backend/backend.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sqlite3.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "engine/json.h"
#include "http_front.h"
#include "platform/http/raw_client.h"

namespace {

using engine::Value;
using engine::ValueMap;
using testing::HasSubstr;
using testing::Not;

constexpr double kDay = 86400;
// Starting at noon leaves room to add minutes without changing the day. Two days later it is April
// 1, which the monthly board needs.
constexpr double kNoonOfMarch30 = 1774872000; // 2026, UTC

// What one installation knows of itself. The id is empty until the first record is saved, and both
// social members are empty for a guest. A copy has the same token and so acts as the same
// installation.
struct Player {
    std::string token;
    std::string id;
    std::string socialToken;
    std::string socialId;
};

// A status of 0 means that no HTTP answer came at all. The index operator gives a member as text,
// so a rank is compared as "3"; tests that want a number go through body.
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
        // The server must have stopped before its database folder is removed.
        stop();
        std::filesystem::remove_all(folder);
    }

    void start() {
        // If the settings are refused, the exception leaves before the thread is created, and a
        // later stop finds nothing to join.
        m_backend = std::make_unique<services::Backend>(folder, [this] { return now.load(); });
        m_server = std::make_unique<services::HttpFront>();
        m_backend->mount(*m_server);
        // Bound before the thread starts, so that the client can be given the port that the system
        // picked.
        port = m_server->bind_to_any_port("127.0.0.1");
        client = std::make_unique<httplib::Client>("127.0.0.1", port);
        client->set_read_timeout(60);
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        // Without this wait a test's first request, or an early stop, could come before the server
        // is listening.
        while (!m_server->is_running())
            std::this_thread::yield();
    }
    void stop() {
        // Makes a second stop harmless, as when a test has stopped the server and the destructor
        // follows.
        if (!m_thread.joinable())
            return;
        m_server->stop();
        m_thread.join();
        // The request handlers use the backend, so it goes only after the listening thread has
        // ended.
        m_backend.reset();
    }

    Answer post(const Player& caller, const std::string& operation, const std::string& body) {
        const httplib::Headers headers{{"X-Installation-Token", caller.token},
                                       {"X-Social-Token", caller.socialToken}};
        const auto result = client->Post("/api/" + operation, headers, body, "application/json");
        // A failed connection gives an empty Answer, and a body that is not JSON gives an empty
        // Value, so either shows up as a failed expectation and not as a crash.
        return result ? Answer{result->status, engine::parseJson(result->body).value_or(Value())} : Answer{};
    }
    Answer call(const Player& caller, const std::string& operation, ValueMap fields = {}) {
        // Fills in the caller's ids only where the test gave none. A test can therefore send Eve's
        // token with Ana's id by naming "player" itself.
        fields.try_emplace("player", caller.id);
        fields.try_emplace("social", caller.socialId);
        return post(caller, operation, engine::toJson(fields));
    }

    // Makes up a token of 32 digits, 31 zeros and a 1 for the first, and sends nothing. The server
    // first hears of the installation when the token is used.
    Player install() { return {fmt::format("{:032}", ++m_installations), "", "", ""}; }
    // Saves a first record and keeps the id that the server answers with; a refused record leaves
    // the id empty. Passing a player who is already logged in ties the new record to that account.
    Player join(const std::string& name, int points = 0, Player player = {}) {
        if (player.token.empty())
            player = install();
        player.id =
            call(player, "players/save",
                 {{"record", fmt::format("USER_NAME={};GAME_POINTS={};USER_IMG_PATH=0;USER_FLAG_IMG_PATH=NZ",
                                         name, points)}})["player"];
        return player;
    }
    // The first log-in under a name creates the account, and later ones must repeat its
    // passphrase. After a wrong one both the token and the social id stay empty.
    Player loggedIn(const std::string& name, const std::string& passphrase = "cover drive") {
        Player player = install();
        player.socialToken =
            call(player, "social/login", {{"name", name}, {"passphrase", passphrase}})["token"];
        player.socialId = call(player, "social/graph", {{"path", "me"}})["id"];
        return player;
    }
    void score(const Player& player, int points) {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(
            call(player, "scores/save", {{"series", "match"}, {"score", std::to_string(points)}}).status,
            200);
    }
    Answer board(const Player& player, const std::string& name, int rows = 10,
                 const std::string& friends = "") {
        return call(player, "scores/board",
                    {{"board", name}, {"rows", std::to_string(rows)}, {"friends", friends}});
    }
    // A board row as the server writes it; the leading 0 and NZ are the picture and flag that join
    // saves. For Bo with 20 points it is "0;NZ;Bo;20;" and then his id.
    static std::string row(const std::string& name, int points, const Player& player) {
        return fmt::format("0;NZ;{};{};{}", name, points, player.id);
    }

    std::filesystem::path folder;
    // The test changes the time while the server's threads read it through the callback, hence
    // atomic.
    std::atomic<double> now = kNoonOfMarch30;
    std::unique_ptr<httplib::Client> client;
    int port = 0;

private:
    std::unique_ptr<services::Backend> m_backend;
    std::unique_ptr<services::HttpFront> m_server;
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
    // Ana and Cy both have 9 points and the earlier player stands first. The comma in "Cy,x" has
    // become a space, because commas separate the rows.
    EXPECT_EQ(answer["rows"],
              row("Di' OR '1", 100, di) + "," + row("Anna", 9, ana) + "," + row("Cy x", 9, cy));
    // Equal points do not share a place: Cy is third although Ana has as many.
    EXPECT_EQ(answer["rank"], "3");
}

TEST_F(BackendService, SumsEntriesByDayAndByMonth) {
    const Player ana = join("Ana"), bo = join("Bo");
    score(ana, 30);
    now = now + kDay;
    // The loss adds nothing and takes nothing away: 5 and 5 give 10 for the day, and with
    // yesterday's 30 the month has 40.
    for (const int points : {5, -1, 5}) {
        score(ana, points);
        // Wins that follow too closely are refused, so time has to pass between them.
        now = now + 60;
    }
    score(bo, 20);
    EXPECT_EQ(board(ana, "daily")["rows"], row("Bo", 20, bo) + "," + row("Ana", 10, ana));
    EXPECT_EQ(board(ana, "monthly")["rows"], row("Ana", 40, ana) + "," + row("Bo", 20, bo));
    EXPECT_EQ(board(ana, "tournament-daily")["rows"], "");

    now = now + kDay;
    const Answer april = board(ana, "monthly");
    // Noon of March 30 plus two days and three minutes is April 1. The new month has no rows and
    // the rank is -1, so the two joined together read "-1".
    EXPECT_EQ(april["rows"] + april["rank"], "-1");
}

TEST_F(BackendService, BoardsTakeNoFigureThatMatchesCannotGive) {
    const Player ana = join("Ana", 40), bo = join("Bo", 30);
    const auto save = [&](const Player& player, const char* series, const std::string& points) {
        return call(player, "scores/save", {{"series", series}, {"score", points}}).status;
    };
    // More than the dearest room gives, or than a tournament saves for a win.
    EXPECT_EQ(save(ana, "match", "81"), 400);
    EXPECT_EQ(save(ana, "match", "9223372036854775807"), 400);
    EXPECT_EQ(save(ana, "tournament", "2"), 400);
    // One win after another, sooner than a match can be played; a loss or a draw may come any time.
    EXPECT_EQ(save(ana, "match", "80"), 200);
    for (int flood = 0; flood < 300; ++flood)
        ASSERT_EQ(save(ana, "match", "80"), 429);
    EXPECT_EQ(save(ana, "match", "-1"), 200);
    EXPECT_EQ(save(ana, "tournament", "1"), 200);
    // The pace is kept for each player, so Bo's win passes at the very moment when Ana's are
    // refused.
    EXPECT_EQ(save(bo, "match", "60"), 200);
    now = now + 20;
    EXPECT_EQ(save(ana, "match", "80"), 200);
    // Ana's 160 are the two accepted wins of 80. The refused ones, the loss and the tournament's
    // point leave no trace on this board.
    EXPECT_EQ(board(ana, "daily")["rows"], row("Ana", 160, ana) + "," + row("Bo", 60, bo));

    // The record's ranked figures are whole numbers that the game can hold.
    for (const char* figure :
         {"GAME_POINTS=9223372036854775807", "GAME_POINTS=2147483648", "GAME_POINTS=-5", "GAME_POINTS=12abc",
          "GAME_POINTS=", "PARSE_TROPHY_POINTS_ECO=1e9", "TOTAL_TOUNRANAMENT_WON=99999999999"})
        EXPECT_EQ(call(bo, "players/save", {{"record", figure}}).status, 400) << figure;
    EXPECT_EQ(
        call(install(), "players/save", {{"record", "USER_NAME=Eve;GAME_POINTS=9223372036854775807"}}).status,
        400);
    EXPECT_EQ(call(bo, "players/save", {{"record", "GAME_POINTS=120"}}).status, 200);
    // Bo has the 120 of his one valid save, and Eve, whose very first record was refused, does not
    // appear.
    EXPECT_EQ(board(ana, "global")["rows"], row("Bo", 120, bo) + "," + row("Ana", 40, ana));
}

TEST_F(BackendService, TheDailyBoardSurroundsThePlayer) {
    std::vector<Player> players;
    for (int rank = 1; rank <= 7; ++rank) {
        players.push_back(join(fmt::format("P{}", rank)));
        // Gives 79 points to the first player and down to 73 for the seventh, so that the places
        // are known and no score passes the limit.
        score(players.back(), 80 - rank);
    }
    // Pairs of the asking player's rank and the first rank shown. With three rows, rank 4 sees 3
    // to 5. At the ends the window shifts to stay full: rank 1 sees 1 to 3, and rank 7 sees 5 to
    // 7.
    for (const auto& [rank, first] : {std::pair{1, 1}, {4, 3}, {7, 5}}) {
        std::string rows;
        for (int shown = first; shown < first + 3; ++shown)
            rows += row(fmt::format("P{}", shown), 80 - shown, players[static_cast<std::size_t>(shown - 1)]) +
                    ",";
        const Answer answer = board(players[static_cast<std::size_t>(rank - 1)], "daily", 3);
        EXPECT_EQ(answer["rows"] + ",", rows);
        EXPECT_EQ(answer.body["rank"].asInt(), rank);
        EXPECT_EQ(answer.body["score"].asInt(), 80 - rank);
    }
}

TEST_F(BackendService, ALogInRestoresTheRecordAndNeverOverwritesIt) {
    const Player first = join("Ana", 70, loggedIn("Ana Lee"));
    call(first, "players/save", {{"record", "FB_REWARD=2"}});
    // Has more points than Ana but is no friend of hers, so the friends board below must leave
    // this player out.
    join("Guest", 99);

    Player second = loggedIn("ana lee");
    // The same account answers to "Ana Lee" and "ana lee".
    ASSERT_EQ(second.socialId, first.socialId);
    EXPECT_EQ(call(second, "players/social-record")["available"], "true");
    // The second installation has no player id yet. Its save is answered with the stored record
    // and its id, and the fresh zero points are not written over the 70.
    const Answer restored = call(second, "players/save", {{"record", "USER_NAME=New;GAME_POINTS=0"}});
    EXPECT_EQ(restored["player"], first.id);
    EXPECT_EQ(restored.body["record"]["GAME_POINTS"], Value("70"));
    EXPECT_EQ(restored.body["record"]["FB_REWARD"], Value("2"));
    second.id = first.id;
    EXPECT_EQ(call(second, "players/save", {{"record", "GAME_POINTS=71"}}).status, 200);
    // The friend id "5" belongs to nobody and simply gives no row.
    EXPECT_EQ(board(second, "friends", 10, "5," + first.socialId)["rows"], row("Ana", 71, first));

    EXPECT_EQ(loggedIn("Ana Lee", "a wrong guess").socialToken, "");
    call(second, "social/logout");
    EXPECT_EQ(call(second, "social/graph", {{"path", "me"}}).status, 401);

    // The server is stopped so that the database file can be read as it was left on disk.
    stop();
    std::ifstream file(folder / "backend.sqlite", std::ios::binary);
    const std::string stored{std::istreambuf_iterator<char>(file), {}};
    // Finding the id shows that the file really holds the player's data; otherwise the missing
    // secrets below would prove nothing.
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
    // Knowing the record's id is not enough without the token that made it or the log-in tied to
    // it.
    EXPECT_EQ(call(lost, "players/save", {{"record", "GAME_POINTS=71"}}).status, 403);
    Player stranger = loggedIn("Eve");
    stranger.id = ana.id;
    EXPECT_EQ(call(stranger, "players/link").status, 403); // another account proves nothing
    // A guest's record belongs to no account, so being logged in as someone else gives no right to
    // it either.
    stranger.id = guest.id;
    EXPECT_EQ(call(stranger, "players/save", {{"record", "GAME_POINTS=0"}}).status, 403);

    lost.socialToken = ana.socialToken;
    lost.socialId = ana.socialId;
    // With Ana's log-in the link is accepted, and it ties the new installation token to her
    // record.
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
    // The entry's id is the ten characters after the first semicolon of the answer.
    const std::string entry = joined.substr(joined.find(';') + 1, 10);
    const std::string before = board(ana, "global")["rows"];

    // Eve sends all of these, and call adds her own ids where a case names none. Cases with Ana's
    // id therefore try to act for Ana and get 403, while a social id without its log-in gets 401.
    // In the case of challenges/send the first record is Eve's own and the second is in Ana's
    // name; that one is enough to refuse them both.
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
    // At 60000 bytes the body is smaller than the one refused for its size above, so here it is
    // the deep nesting that has to be turned down.
    EXPECT_EQ(post(eve, "players/save", std::string(60000, '[')).status, 400);

    // Eve's own row is part of this text too, so it also shows that "GAME_POINTS=99;oops" was
    // refused whole and not saved up to its broken end.
    EXPECT_EQ(board(ana, "global")["rows"], before);
    EXPECT_EQ(board(ana, "daily")["rows"], "");
    EXPECT_EQ(call(ana, "challenges/list")["records"], "");
}

TEST_F(BackendService, ABodyTooLargeIsRefusedBeforeItHasAllCome) {
    const std::string piece(64 << 10, 'a');
    // One chunk of HTTP's chunked coding: the length in hexadecimal, here 10000 for 65536 bytes,
    // then the bytes, each followed by a line break.
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", piece.size(), piece);
    struct Case {
        const char* what;
        std::string head;
        const std::string& repeated;
    };
    // In chunks a body has no length to be judged by before it comes.
    const Case cases[] = {
        {"in chunks", "POST /api/players/save HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n",
         chunk},
        {"of a length too large",
         "POST /api/social/photo HTTP/1.1\r\nHost: x\r\nContent-Length: 1073741824\r\n\r\n", piece},
    };
    // Up to 128 MiB are on offer, in pieces of 64 KiB. The refusal has to come before 32 MiB are
    // sent, which shows that the server did not read the body to its end.
    constexpr std::size_t kOffered = 128 << 20;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        http_test::RawClient raw(port);
        std::size_t sent = 0;
        // Sending has its own thread because the answer is expected while the body is still on its
        // way. The loop ends when the server closes the connection or when all is offered.
        std::thread sender([&] {
            for (bool open = raw.send(test.head); open && sent < kOffered; sent += test.repeated.size())
                open = raw.send(test.repeated);
        });
        const std::string answer = raw.answer(std::chrono::seconds(10));
        // The count of bytes is written by the sender, so it is read only after the join.
        sender.join();
        EXPECT_THAT(answer, HasSubstr("HTTP/1.1 413"));
        EXPECT_LT(sent, kOffered / 4);
    }
    // The server must still answer others after it has cut off both bodies.
    EXPECT_EQ(call(install(), "version").status, 200);
}

TEST_F(BackendService, NewRecordsComeAtAPaceAndNoneGrowsPastItsSize) {
    const Player ana = join("Ana");
    // 40 KiB in one field is too much for a record, both when it is added to an existing one and
    // when it comes with a new one. 8 KiB is accepted.
    const std::string huge = "USER_TEAM_DATA=" + std::string(40 << 10, '7');
    EXPECT_EQ(call(ana, "players/save", {{"record", huge}}).status, 413);
    EXPECT_EQ(call(install(), "players/save", {{"record", "USER_NAME=Bo;" + huge}}).status, 413);
    EXPECT_EQ(call(ana, "players/save", {{"record", "USER_TEAM_DATA=" + std::string(8 << 10, '7')}}).status,
              200);

    // From one address, made-up installations get a few records at once, then one now and then.
    int made = 2;
    // Runs until a new player is refused and comes back without an id. The limit of 100 only ends
    // the loop if no refusal comes, and the check below then fails.
    while (made < 100 && !join("Cy").id.empty())
        ++made;
    EXPECT_GE(made, 10);
    EXPECT_LT(made, 100);
    const Answer refused = call(install(), "players/save", {{"record", "USER_NAME=Di"}});
    EXPECT_EQ(refused.status, 429);
    EXPECT_THAT(refused["error"], HasSubstr("new players"));
    // The pace holds back new records only; a player who exists can still save at the same moment.
    EXPECT_EQ(call(ana, "players/save", {{"record", "GAME_POINTS=5"}}).status, 200);
    now = now + 60;
    EXPECT_NE(join("Ed").id, "");
}

TEST_F(BackendService, ADatabaseStoredBeforeTheStandingsRanksAsItDid) {
    stop();
    // The -wal and -shm files belong to the database being removed, and SQLite must not find them
    // beside the new one.
    for (const char* file : {"backend.sqlite", "backend.sqlite-wal", "backend.sqlite-shm"})
        std::filesystem::remove(folder / file);
    // As a server of before left it: March 30 is day 20542, and its month began on day 20513.
    sqlite3* stored = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "backend.sqlite").c_str(), &stored), SQLITE_OK);
    // Only the players' fields and daily scores are stored, without ranks or sums, so the server
    // has to work those out when it opens the file. The player without a name must not be ranked,
    // not even with the most points.
    EXPECT_EQ(sqlite3_exec(stored, R"(
        CREATE TABLE players (id TEXT NOT NULL UNIQUE, social_id TEXT UNIQUE, serial INTEGER PRIMARY KEY);
        CREATE TABLE fields (player TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
                             PRIMARY KEY (player, key)) WITHOUT ROWID;
        CREATE TABLE scores (series TEXT NOT NULL, day INTEGER NOT NULL, player TEXT NOT NULL,
                             score INTEGER NOT NULL, PRIMARY KEY (series, day, player)) WITHOUT ROWID;
        INSERT INTO players (id) VALUES ('old-ana'), ('old-bo'), ('nameless');
        INSERT INTO fields VALUES ('old-ana', 'USER_NAME', 'Ana'), ('old-ana', 'GAME_POINTS', '50'),
            ('old-bo', 'USER_NAME', 'Bo'), ('old-bo', 'GAME_POINTS', '70'), ('nameless', 'GAME_POINTS', '99');
        INSERT INTO fields SELECT id, 'USER_IMG_PATH', '0' FROM players;
        INSERT INTO fields SELECT id, 'USER_FLAG_IMG_PATH', 'NZ' FROM players;
        INSERT INTO scores VALUES ('match', 20542, 'old-ana', 30), ('match', 20513, 'old-ana', 5),
            ('match', 20512, 'old-ana', 1000), ('match', 20530, 'old-bo', 20), ('match', 20542, 'nameless', 9);
    )",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(stored);
    start();

    const Player ana{"", "old-ana", "", ""}, bo{"", "old-bo", "", ""};
    const Answer global = board(ana, "global");
    EXPECT_EQ(global["rows"], row("Bo", 70, bo) + "," + row("Ana", 50, ana));
    EXPECT_EQ(global["rank"], "2");
    EXPECT_EQ(board(ana, "daily")["rows"], row("Ana", 30, ana));
    // Ana's month is 30 and 5, from its last shown day and its first. The 1000 of day 20512 fall
    // on the day before the month began and stay out.
    EXPECT_EQ(board(bo, "monthly")["rows"], row("Ana", 35, ana) + "," + row("Bo", 20, bo));
    // From then on they are kept up as new players and scores come.
    const Player cy = join("Cy", 60);
    score(cy, 40);
    // Cy's 60 points stand between Bo's 70 and Ana's 50.
    EXPECT_EQ(board(cy, "global")["rank"], "2");
    EXPECT_EQ(board(cy, "daily")["rows"], row("Cy", 40, cy) + "," + row("Ana", 30, ana));
}

TEST_F(BackendService, TheWriteAheadLogStaysBounded) {
    const Player ana = join("Ana");
    // Each save rewrites a record of some size, as a long-played game's is.
    for (int save = 0; save < 120; ++save) {
        // The letter changes with each save, so the stored value really differs and has to be
        // written again.
        const std::string team(24 << 10, static_cast<char>('a' + save % 26));
        ASSERT_EQ(call(ana, "players/save", {{"record", "USER_TEAM_DATA=" + team}}).status, 200);
    }
    // 120 saves of 24 KiB are 2880 KiB, more than the limit of 1536 KiB, so the log must have been
    // reused on the way. It is measured while the server runs, since SQLite normally removes it
    // when the last connection closes.
    EXPECT_LT(std::filesystem::file_size(folder / "backend.sqlite-wal"), 1536u << 10);
}

TEST_F(BackendService, ChallengesFindTheirPlayerByEitherIdAndExpire) {
    const Player ana = join("Ana"), cy = join("Cy");
    Player bob = join("Bob", 0, loggedIn("Bob"));
    const std::string record = "1;" + ana.id + ";Ana;0;77;v3";
    // Recipients and records are matched by position. Bob is named by his social id and Cy by her
    // player id, and the unknown one between them must not shift or stop the rest.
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
    // No record here has this id, so linking gives it to the installation without a log-in. For an
    // id that already has a record, the same call is refused.
    ASSERT_EQ(call(moved, "players/link").status, 200);
    EXPECT_EQ(call(moved, "players/save", {{"record", "USER_NAME=Ana"}}).status, 200);
}

TEST_F(BackendService, TheEventPageShowsSummedRunsAndEscapesNames) {
    const Player ana = join("Ana");
    const std::string joined =
        call(ana, "events/join", {{"event", "floodlight"}, {"user", "EUSER_NAME=<script>"}})["joined"];
    // Joining again gives the same answer, so a player has one entry in an event and its runs add
    // up there.
    EXPECT_EQ(call(ana, "events/join", {{"event", "floodlight"}, {"user", "EUSER_NAME=<script>"}})["joined"],
              joined);
    for (const char* runs : {"14", "9"}) {
        call(ana, "events/score", {{"entry", joined.substr(joined.find(';') + 1, 10)}, {"score", runs}});
        now = now + 60;
    }

    const std::string page = client->Get("/events/eventRuntimeList.html?eventId=floodlight")->body;
    // The runs 14 and 9 make 23. The name's closing bracket is written as &#62;, so the browser
    // shows the name as text and does not run it.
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
        // The stream is a temporary, so the file is closed and complete before start reads it.
        // Since start throws each time, no server is left running when the next text is written.
        std::ofstream(folder / "backend.json") << text;
        EXPECT_THAT([this] { start(); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("backend.json")))
            << text;
    }
}

} // namespace
