/*
 * Builds two SQL scripts from templates: one creates the standings table with its index and
 * triggers, the other fills the table from records and scores already stored. The triggers do the
 * upkeep, so code that writes fields or scores never touches standings itself. The second script
 * inserts into the table that the first creates, so it must run after it.
 */
#include "backend/standings.h"

#include <fmt/core.h>

namespace services::backend {
namespace {

// The fields of the records that boards rank by.
constexpr char kRankedFields[] = "('GAME_POINTS', 'PARSE_TROPHY_POINTS_ECO', 'TOTAL_TOUNRANAMENT_WON')";

// Takes a day number, as an SQL expression, to the number of its month's first day. Day 45 is 15
// February 1970, so the result is 31, for 1 February; 2440587.5 is the Julian day of 1 January
// 1970.
std::string monthOf(const char* day) {
    return fmt::format("CAST(julianday({} * 86400, 'unixepoch', 'start of month') - 2440587.5 AS INTEGER)",
                       day);
}

std::string named(const char* player) {
    return fmt::format(
        "EXISTS (SELECT 1 FROM fields AS name WHERE name.player = {} AND name.key = 'USER_NAME')", player);
}

// Arguments that a template does not use are ignored, so both share one list. A literal brace in
// the SQL would have to be doubled.
std::string filled(const char* pattern) {
    return fmt::format(fmt::runtime(pattern), fmt::arg("ranked", kRankedFields),
                       fmt::arg("month", monthOf("day")), fmt::arg("new_month", monthOf("NEW.day")),
                       fmt::arg("named", named("fields.player")),
                       fmt::arg("score_named", named("scores.player")),
                       fmt::arg("new_named", named("NEW.player")), fmt::arg("version", kStandingsVersion));
}

// Name and points may arrive in either order: the field trigger skips a player without a name, and
// the name trigger later fetches the fields and scores that were stored before. Replacing a field
// fires the insert trigger again, which covers changed values. A changed score moves the month by
// the difference: from 40 to 55 adds 15. Equal scores are ordered by serial, the lower first.
constexpr char kSchema[] = R"(
BEGIN;
CREATE TABLE IF NOT EXISTS standings (
    source TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL, serial INTEGER NOT NULL,
    PRIMARY KEY (source, player)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS standings_by_rank ON standings (source, score DESC, serial);

CREATE TRIGGER IF NOT EXISTS standing_of_field AFTER INSERT ON fields WHEN NEW.key IN {ranked} BEGIN
    INSERT OR REPLACE INTO standings SELECT NEW.key, NEW.player, CAST(NEW.value AS INTEGER), serial
    FROM players WHERE id = NEW.player AND {new_named};
END;
-- A rename changes nothing here: the rows that a name brings are there already.
CREATE TRIGGER IF NOT EXISTS standings_of_name AFTER INSERT ON fields WHEN NEW.key = 'USER_NAME' BEGIN
    INSERT OR IGNORE INTO standings SELECT key, player, CAST(value AS INTEGER), serial
    FROM fields JOIN players ON id = player WHERE player = NEW.player AND key IN {ranked};
    INSERT OR IGNORE INTO standings SELECT series || '/day/' || day, player, score, serial
    FROM scores JOIN players ON id = player WHERE player = NEW.player;
    INSERT OR IGNORE INTO standings SELECT series || '/month/' || {month}, player, sum(score), serial
    FROM scores JOIN players ON id = player WHERE player = NEW.player GROUP BY 1;
END;

CREATE TRIGGER IF NOT EXISTS standings_of_new_score AFTER INSERT ON scores BEGIN
    INSERT INTO standings SELECT NEW.series || '/day/' || NEW.day, NEW.player, NEW.score, serial
    FROM players WHERE id = NEW.player AND {new_named}
    ON CONFLICT DO UPDATE SET score = excluded.score;
    INSERT INTO standings SELECT NEW.series || '/month/' || {new_month}, NEW.player, NEW.score, serial
    FROM players WHERE id = NEW.player AND {new_named}
    ON CONFLICT DO UPDATE SET score = score + excluded.score;
END;
CREATE TRIGGER IF NOT EXISTS standings_of_score AFTER UPDATE OF score ON scores BEGIN
    UPDATE standings SET score = NEW.score WHERE source = NEW.series || '/day/' || NEW.day AND player = NEW.player;
    UPDATE standings SET score = score + NEW.score - OLD.score
    WHERE source = NEW.series || '/month/' || {new_month} AND player = NEW.player;
END;
COMMIT;
)";

// Rows that the triggers have already made are kept. The version is set in the same transaction,
// so a run that fails does not count as done. The months are grouped by player as well, since this
// covers all players at once.
constexpr char kRankStored[] = R"(
BEGIN;
INSERT OR IGNORE INTO standings SELECT key, player, CAST(value AS INTEGER), serial
FROM fields JOIN players ON id = player WHERE key IN {ranked} AND {named};
INSERT OR IGNORE INTO standings SELECT series || '/day/' || day, player, score, serial
FROM scores JOIN players ON id = player WHERE {score_named};
INSERT OR IGNORE INTO standings SELECT series || '/month/' || {month} AS source, player, sum(score), serial
FROM scores JOIN players ON id = player WHERE {score_named} GROUP BY source, player;
PRAGMA user_version = {version};
COMMIT;
)";

} // namespace

// Filled in at the first call and kept, so the reference stays valid.
const std::string& standingsSchema() {
    static const std::string schema = filled(kSchema);
    return schema;
}

const std::string& rankStoredPlayers() {
    static const std::string statements = filled(kRankStored);
    return statements;
}

} // namespace services::backend
