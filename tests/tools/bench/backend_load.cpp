/*
 * Measures how fast the backend answers over a database of a given size. backendLoad fills a new
 * SQLite file in a temporary folder, starts the real server on it and sends requests over
 * loopback, one after another. It times the score boards, then a version request alone and again
 * while two threads keep reading a board, and last makes a run of saves to see how large the
 * write-ahead log grows. The database must be filled and committed before the server opens it, and
 * the server must be gone before the folder is removed. A request that is timed and fails ends the
 * run with an exception.
 */
#include "backend_load.h"

#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "backend/database.h"
#include "backend/secrets.h"
#include "services/server.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr double kNow = 1'798'000'000;
// The day's number since 1970, 20810 for this time. The server's clock is fixed at kNow, so its
// idea of today matches the rows that fill() writes.
constexpr std::int64_t kToday = static_cast<std::int64_t>(kNow) / 86400;
constexpr int kRequestsEach = 60;
constexpr int kSaves = 2000;
constexpr char kToken[] = "bench-installation-token-0123456789abcdef";
// As many fields as a played game's record has, the boards' own among them.
constexpr int kOtherFields = 26;
constexpr int kFriends = 50;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Records as the game makes them, with scores of this month, written straight into the database.
void fill(const fs::path& folder, int players) {
    services::backend::Database database(folder / "backend.sqlite");
    services::backend::Database::Transaction transaction(database);
    const std::string count = std::to_string(players);
    database.run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
        "INSERT INTO players (id, social_id) SELECT printf('p%07d', i), printf('s%07d', i) FROM n",
        {players});
    // The count starts at 0 and stops at kOtherFields - 1, so each player gets 26 fields, FIELD_00
    // to FIELD_25.
    database.run(
        "WITH RECURSIVE k(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM k WHERE i < ?1) "
        "INSERT INTO fields SELECT id, printf('FIELD_%02d', i), printf('%d', abs(random()) % 1000) "
        "FROM players, k",
        {kOtherFields - 1});
    for (const char* key : {"GAME_POINTS", "PARSE_TROPHY_POINTS_ECO", "TOTAL_TOUNRANAMENT_WON"})
        database.run("INSERT INTO fields SELECT id, ?1, printf('%d', abs(random()) % 100000) FROM players",
                     {std::string(key)});
    database.run("INSERT INTO fields SELECT id, 'USER_NAME', 'Player ' || serial FROM players");
    database.run("INSERT INTO fields SELECT id, 'USER_IMG_PATH', '0' FROM players");
    database.run("INSERT INTO fields SELECT id, 'USER_FLAG_IMG_PATH', 'NZ' FROM players");
    // Ten days of matches: on each of the first nine about a third of the players have a score,
    // and on the last, today, all of them do.
    for (std::int64_t day = kToday - 9; day <= kToday; ++day)
        database.run(
            "INSERT INTO scores SELECT 'match', ?1, id, abs(random()) % 500 FROM players "
            "WHERE abs(random()) % 3 = 0 OR ?1 = ?2",
            {day, kToday});
    database.run("INSERT INTO scores SELECT 'tournament', ?1, id, abs(random()) % 500 FROM players",
                 {kToday});
    // One installation holds every record, so that the saves can go to one player after another: a player's
    // second score comes no sooner than a match can end.
    database.run("INSERT INTO grants SELECT ?1, id FROM players", {services::backend::hashToken(kToken)});
    transaction.commit();
}

std::string boardBody(const std::string& board) {
    std::string friends;
    // Every 97th player is a friend, from s0000097 to s0004850, so with fewer than 4850 players
    // some of these name nobody.
    for (int index = 1; index <= kFriends; ++index)
        friends += fmt::format("{}s{:07d}", index > 1 ? "," : "", index * 97);
    return fmt::format(R"({{"board":"{}","rows":"100","player":"p0000001","friends":"{}"}})", board, friends);
}

Latencies timed(httplib::Client& client, const std::string& path, const std::string& body, int count,
                const httplib::Headers& headers = {}) {
    Latencies latencies;
    for (int index = 0; index < count; ++index) {
        const auto start = Clock::now();
        const auto answer = client.Post(path, headers, body, "application/json");
        if (!answer || answer->status != 200)
            throw std::runtime_error(fmt::format("{} failed", path));
        latencies.milliseconds.push_back(millisecondsSince(start));
    }
    return latencies;
}

} // namespace

BackendFigures backendLoad(int players) {
    // mkdtemp replaces the six X's in place, so the string must be writable and holds the real
    // folder's name afterwards.
    std::string pattern = (fs::temp_directory_path() / "kovalta-bench-backend-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no folder for the backend");
    const fs::path folder = pattern;
    fill(folder, players);

    BackendFigures figures;
    {
        // Port 0 lets the system pick a free one, which httpPort() then tells.
        const services::Server server({.dataDir = folder, .port = 0, .clock = [] { return kNow; }});
        httplib::Client client("127.0.0.1", server.httpPort());
        for (const char* board :
             {"global", "friends", "daily", "monthly", "tournament-global", "tournament-daily"})
            figures.boards.emplace_back(board,
                                        timed(client, "/api/scores/board", boardBody(board), kRequestsEach));
        figures.versionAlone = timed(client, "/api/version", "{}", kRequestsEach);

        std::atomic<bool> reading = true;
        std::vector<std::thread> readers;
        // Each reader has a client of its own, so the two boards are asked for side by side and
        // neither waits for the timed client.
        for (int index = 0; index < 2; ++index) {
            readers.emplace_back([&] {
                httplib::Client own("127.0.0.1", server.httpPort());
                while (reading)
                    own.Post("/api/scores/board", boardBody("global"), "application/json");
            });
        }
        // Gives the readers time to be at work before the timing starts.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        figures.versionBesideBoards = timed(client, "/api/version", "{}", kRequestsEach);
        // The flag is looked at between requests, so join waits for the board each reader is still
        // fetching.
        reading = false;
        for (std::thread& reader : readers)
            reader.join();

        const httplib::Headers token{{"X-Installation-Token", kToken}};
        for (int index = 0; index < kSaves; ++index) {
            // With 1000 players the saves go round twice: 0 is p0000001, 999 is p0001000, and 1000
            // is p0000001 again.
            const std::string save =
                fmt::format(R"({{"player":"p{:07d}","series":"match","score":"12"}})", index % players + 1);
            timed(client, "/api/scores/save", save, 1, token);
            std::error_code error;
            // SQLite keeps its write-ahead log beside the database under this name. It can shrink
            // or be missing, so it is measured after every save and the largest size is kept; with
            // the error code a missing file is skipped instead of throwing.
            const auto size = fs::file_size(folder / "backend.sqlite-wal", error);
            if (!error)
                figures.largestLogKilobytes = std::max(figures.largestLogKilobytes, size / 1024.0);
        }
        figures.saves = kSaves;
    }
    fs::remove_all(folder);
    return figures;
}

} // namespace bench
