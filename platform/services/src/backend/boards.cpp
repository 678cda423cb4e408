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

// The players that a board ranks, from their standings (see the database's schema): ?1 is the standings'
// source and ?2, for friends, their social ids.
const char* rankedOf(Scope scope) {
    if (scope != Scope::Friends)
        return "WITH ranked AS (SELECT player, score, serial FROM standings WHERE source = ?1) ";
    return "WITH RECURSIVE cut (social, rest) AS (SELECT NULL, ?2 || ',' UNION ALL "
           "SELECT substr(rest, 1, instr(rest, ',') - 1), substr(rest, instr(rest, ',') + 1) FROM cut "
           "WHERE rest <> ''), ranked AS (SELECT standings.player, score, standings.serial "
           "FROM (SELECT DISTINCT social FROM cut) JOIN players ON social_id = social "
           "JOIN standings ON source = ?1 AND standings.player = id) ";
}

std::string standingsOf(Scope scope, const std::string& source, std::int64_t now) {
    using namespace std::chrono;
    const std::int64_t today = now / kSecondsPerDay;
    if (scope == Scope::Today)
        return fmt::format("{}/day/{}", source, today);
    if (scope != Scope::ThisMonth)
        return source;
    const year_month_day date{sys_days{days{today}}};
    return fmt::format("{}/month/{}", source, today - static_cast<unsigned>(date.day()) + 1);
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
    const std::string ranked = rankedOf(board->scope);
    const std::string source = standingsOf(board->scope, sourceOf(*board, call), call.now);
    const std::string friends = call.field("friends");
    const std::string player = call.field("player");
    const auto number = [&](const std::string& sql, const std::vector<Database::Parameter>& more = {}) {
        std::vector<Database::Parameter> parameters{source, friends};
        parameters.insert(parameters.end(), more.begin(), more.end());
        return std::stoll("0" + call.database.first(ranked + sql, parameters));
    };

    // Of equal scores the older record comes first.
    const std::int64_t players = number("SELECT count(*) FROM ranked");
    const auto mine = call.database.run(ranked + "SELECT score, serial FROM ranked WHERE player = ?3",
                                        {source, friends, player});
    std::int64_t rank = -1, score = 0;
    if (!mine.empty()) {
        score = std::stoll(mine[0][0]);
        rank = 1 + number("SELECT count(*) FROM ranked WHERE score > ?3", {score}) +
               number("SELECT count(*) FROM ranked WHERE score = ?3 AND serial < ?4",
                      {score, std::stoll(mine[0][1])});
    }
    // A daily board shows the player's neighbours; the others show the top.
    const std::int64_t skipped =
        board->scope == Scope::Today
            ? std::max<std::int64_t>(std::min(rank - (count + 1) / 2, players - count), 0)
            : 0;

    std::vector<std::string> rows;
    for (auto& row : call.database.run(
             ranked +
                 "SELECT (SELECT value FROM fields WHERE player = ranked.player AND key = 'USER_IMG_PATH'), "
                 "(SELECT value FROM fields WHERE player = ranked.player AND key = 'USER_FLAG_IMG_PATH'), "
                 "(SELECT value FROM fields WHERE player = ranked.player AND key = 'USER_NAME'), "
                 "score, player FROM ranked ORDER BY score DESC, serial LIMIT ?3 OFFSET ?4",
             {source, friends, count, skipped})) {
        std::transform(row.begin(), row.end(), row.begin(), asRowField);
        rows.push_back(join(row, ";"));
    }
    return jsonObject(
        {{"rows", join(rows, ",")}, {"rank", std::to_string(rank)}, {"score", std::to_string(score)}});
}

} // namespace services::backend
