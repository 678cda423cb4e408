// Score entries and the leaderboards over them and over the player records. Days and months are UTC.
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>

#include "backend/api.h"

namespace services::backend {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kMostRows = 100;
// A won match gives the game points of its room, and the dearest room gives 80.
constexpr std::int64_t kMostPointsOfAMatch = 80;
// A tournament saves 1 for a win and -1 for anything else.
constexpr std::int64_t kMostPointsOfATournament = 1;
constexpr std::int64_t kHighestEventScore = 1'000'000;
// Two overs of a few deliveries, a toss and a line-up take longer than this, so no player wins more often.
constexpr std::int64_t kShortestMatchSeconds = 20;
// What the game keeps its counters in.
constexpr std::int64_t kHighestCounter = std::numeric_limits<std::int32_t>::max();
// The figures of the record that the boards rank.
constexpr const char* kRankedFields[] = {"GAME_POINTS", "PARSE_TROPHY_POINTS_ECO", "TOTAL_TOUNRANAMENT_WON"};

enum class Scope { Everyone, Friends, Today, ThisMonth };

struct Board {
    const char* name;
    Scope scope;
    const char* source; // a field of the record, or for a day or a month a series of scores
};

constexpr Board kBoards[] = {
    {"global", Scope::Everyone, "GAME_POINTS"},
    {"friends", Scope::Friends, "GAME_POINTS"},
    {"daily", Scope::Today, "match"},
    {"monthly", Scope::ThisMonth, "match"},
    {"tournament-global", Scope::Everyone, "PARSE_TROPHY_POINTS_ECO"},
    {"tournament-friends", Scope::Friends, "TOTAL_TOUNRANAMENT_WON"},
    {"tournament-daily", Scope::Today, "tournament"},
    {"event-daily", Scope::Today, nullptr}, // of the event that the player last joined or played
};

// In all of these ?1 is the source and ?2 the scope's limit.
const char* scoresOf(Scope scope) {
    switch (scope) {
        case Scope::Everyone: return "SELECT player, CAST(value AS INTEGER) FROM fields WHERE key = ?1";
        case Scope::Friends:
            return "SELECT player, CAST(value AS INTEGER) FROM fields JOIN players ON id = player "
                   "WHERE key = ?1 AND instr(',' || ?2 || ',', ',' || social_id || ',')";
        case Scope::Today:
        case Scope::ThisMonth: break;
    }
    return "SELECT player, sum(score) FROM scores WHERE series = ?1 AND day >= ?2 GROUP BY player";
}

Database::Parameter limitOf(Scope scope, const Call& call) {
    using namespace std::chrono;
    const std::int64_t today = call.now / kSecondsPerDay;
    if (scope == Scope::Friends)
        return call.field("friends");
    if (scope != Scope::ThisMonth)
        return today;
    const year_month_day date{sys_days{days{today}}};
    return today - static_cast<unsigned>(date.day()) + 1;
}

// Of equal scores the older record comes first.
std::string rankingOf(Scope scope) {
    return fmt::format(
        "WITH totals (player, score) AS ({}), ranking AS ("
        "SELECT player, score, name.value AS name, "
        "row_number() OVER (ORDER BY score DESC, serial) AS rank FROM totals "
        "JOIN players ON id = totals.player JOIN fields AS name USING (player) WHERE name.key = "
        "'USER_NAME') ",
        scoresOf(scope));
}

std::int64_t wholeNumber(const std::string& text, std::int64_t least, std::int64_t most) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    require(error == std::errc() && end == text.data() + text.size() && number >= least && number <= most,
            "a number is malformed or out of range");
    return number;
}

std::string sourceOf(const Board& board, const Call& call) {
    if (board.source)
        return board.source;
    return eventSeries(call.database.first("SELECT event FROM entries WHERE player = ?1 ORDER BY played DESC",
                                           {call.field("player")}));
}

} // namespace

std::string eventSeries(const std::string& eventId) {
    return "event:" + eventId;
}

void addScore(const Call& call, const std::string& series, const std::string& player) {
    const std::int64_t most = series == "match"        ? kMostPointsOfAMatch
                              : series == "tournament" ? kMostPointsOfATournament
                                                       : kHighestEventScore;
    // -1 stands for a match that was not won: it puts the player on the board and adds nothing.
    const std::int64_t score = std::max<std::int64_t>(wholeNumber(call.field("score"), -1, most), 0);
    if (score > 0) {
        const std::string last = call.database.first(
            "SELECT saved FROM score_times WHERE series = ?1 AND player = ?2", {series, player});
        require(last.empty() || call.now - std::stoll(last) >= kShortestMatchSeconds,
                "sooner than a match can end", Status::TooMany);
        call.database.run("INSERT OR REPLACE INTO score_times VALUES (?1, ?2, ?3)",
                          {series, player, call.now});
    }
    call.database.run(
        "INSERT INTO scores VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET score = score + ?4",
        {series, call.now / kSecondsPerDay, player, score});
}

void checkRankedFields(const Fields& pairs) {
    for (const char* ranked : kRankedFields) {
        if (pairs.contains(ranked))
            wholeNumber(valueOf(pairs, ranked), 0, kHighestCounter);
    }
}

std::string saveScore(const Call& call) {
    const std::string series = call.field("series");
    require(series == "match" || series == "tournament", "no such series");
    addScore(call, series, ownPlayer(call));
    return kDone;
}

std::string readBoard(const Call& call) {
    const auto board = std::find_if(std::begin(kBoards), std::end(kBoards),
                                    [&](const Board& known) { return call.field("board") == known.name; });
    require(board != std::end(kBoards), "no such board");
    const std::int64_t count = wholeNumber(call.field("rows"), 1, kMostRows);
    const std::string ranking = rankingOf(board->scope);
    const std::string source = sourceOf(*board, call);
    const Database::Parameter limit = limitOf(board->scope, call);

    const Database::Row standing =
        call.database.run(ranking +
                              "SELECT count(*), coalesce(max(rank) FILTER (WHERE player = ?3), -1), "
                              "coalesce(max(score) FILTER (WHERE player = ?3), 0) FROM ranking",
                          {source, limit, call.field("player")})[0];
    const std::int64_t players = std::stoll(standing[0]), rank = std::stoll(standing[1]);
    // A daily board shows the player's neighbours; the others show the top.
    const std::int64_t skipped =
        board->scope == Scope::Today
            ? std::max<std::int64_t>(std::min(rank - (count + 1) / 2, players - count), 0)
            : 0;

    std::vector<std::string> rows;
    for (auto& row : call.database.run(
             ranking +
                 "SELECT (SELECT value FROM fields WHERE player = ranking.player AND key = 'USER_IMG_PATH'), "
                 "(SELECT value FROM fields WHERE player = ranking.player AND key = 'USER_FLAG_IMG_PATH'), "
                 "name, score, player FROM ranking ORDER BY rank LIMIT ?3 OFFSET ?4",
             {source, limit, count, skipped})) {
        std::transform(row.begin(), row.end(), row.begin(), asRowField);
        rows.push_back(join(row, ";"));
    }
    return jsonObject({{"rows", join(rows, ",")}, {"rank", standing[1]}, {"score", standing[2]}});
}

} // namespace services::backend
