/*
 * Opens a SQLite connection, prepares its tables and runs statements whose values are bound rather
 * than pasted into the SQL. A writer tightens the file's mode, creates the schema and ranks the
 * stored players when the stored version is behind; a reader merely sets how long it waits for a
 * lock. Each statement is prepared, bound, stepped to its end and finalized within one call, so no
 * cursor outlives it. Errors from SQLite become exceptions, and a transaction object undoes its
 * work when one passes through.
 */
#include "backend/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

#include "backend/standings.h"

namespace services::backend {
namespace {

// A full sync at each commit is what lets an acknowledged write survive a kill or a power cut. The log is
// folded back into the database every megabyte or so and then cut back, so that it never grows past that.
constexpr char kSchema[] = R"(
PRAGMA busy_timeout = 5000;
PRAGMA journal_mode = WAL;
PRAGMA synchronous = FULL;
PRAGMA wal_autocheckpoint = 256;
PRAGMA journal_size_limit = 1048576;
BEGIN;
CREATE TABLE IF NOT EXISTS players (
    id TEXT NOT NULL UNIQUE, social_id TEXT UNIQUE, serial INTEGER PRIMARY KEY);
CREATE TABLE IF NOT EXISTS fields (
    player TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (player, key)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS grants (
    token_hash TEXT NOT NULL, player TEXT NOT NULL, PRIMARY KEY (token_hash, player)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS scores (
    series TEXT NOT NULL, day INTEGER NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL,
    PRIMARY KEY (series, day, player)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS score_times (
    series TEXT NOT NULL, player TEXT NOT NULL, saved INTEGER NOT NULL, PRIMARY KEY (series, player))
    WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS challenges (
    player TEXT NOT NULL, record TEXT NOT NULL, sent INTEGER NOT NULL, UNIQUE (player, record));
CREATE TABLE IF NOT EXISTS entries (
    id TEXT NOT NULL UNIQUE, event TEXT NOT NULL, player TEXT NOT NULL, name TEXT NOT NULL DEFAULT '',
    picture TEXT NOT NULL DEFAULT '', played INTEGER NOT NULL, UNIQUE (player, event));
CREATE TABLE IF NOT EXISTS accounts (
    id TEXT NOT NULL UNIQUE, name TEXT NOT NULL UNIQUE COLLATE NOCASE, salt TEXT NOT NULL,
    passphrase_hash TEXT NOT NULL, photo BLOB);
CREATE TABLE IF NOT EXISTS logins (token_hash TEXT PRIMARY KEY, account TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS posts (
    id INTEGER PRIMARY KEY, account TEXT NOT NULL, kind TEXT NOT NULL, recipients TEXT NOT NULL,
    message TEXT NOT NULL);

COMMIT;
)";

// SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the parameters, and the string
// that a Blob points to, must stay alive and unchanged until the statement is finalized. run()
// holds to this by finishing the statement before it returns.
int bindParameter(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
    if (const auto* number = std::get_if<std::int64_t>(&parameter))
        return sqlite3_bind_int64(statement, index, *number);
    if (const auto* text = std::get_if<std::string>(&parameter))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    const std::string& bytes = *std::get<Database::Blob>(parameter).bytes;
    return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
}

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // A null pointer here means SQL NULL. Other values are taken up to their first zero byte.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "");
    }
    return row;
}

// The file holds the hashes of passphrases and tokens, so only its owner may read it, as with the keys.
// SQLite makes its journal files with the mode of the database; those of an older run are mended here.
void makePrivate(const std::filesystem::path& file) {
    // Creating the file with mode 0600 leaves no moment when others could open it; the fchmod is
    // for a file that already existed. A failed open is not reported here, since SQLite then meets
    // the same file and gives the reason.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor >= 0) {
        ::fchmod(descriptor, 0600);
        ::close(descriptor);
    }
    // A journal that does not exist makes chmod fail, which is ignored.
    for (const char* journal : {"-wal", "-shm", "-journal"})
        ::chmod((file.string() + journal).c_str(), 0600);
}

} // namespace

Database::Database(const std::filesystem::path& file, Access access) {
    // Must come before SQLite opens the file, which would otherwise create it with its own default
    // mode.
    if (access == Access::Writer)
        makePrivate(file);
    const int mode =
        access == Access::Reader ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // sqlite3_exec runs a whole script and stops at its first error, whereas run() prepares a
    // single statement.
    const auto fails = [this](const char* sql) {
        return sqlite3_exec(m_handle, sql, nullptr, nullptr, nullptr) != SQLITE_OK;
    };
    // The order counts: the tables come first, then the standings' schema, and the version is read
    // last to decide whether the stored players still have to be ranked.
    if (sqlite3_open_v2(file.c_str(), &m_handle, mode, nullptr) != SQLITE_OK ||
        (access == Access::Reader
             ? fails("PRAGMA busy_timeout = 5000")
             : fails(kSchema) || fails(standingsSchema().c_str()) ||
                   (version() < kStandingsVersion && fails(rankStoredPlayers().c_str())))) {
        // The message belongs to the connection, so it is copied before closing. The close is
        // needed even after a failed open, and the destructor will not do it, because it does not
        // run for a constructor that throws.
        const std::string reason = sqlite3_errmsg(m_handle);
        sqlite3_close(m_handle);
        throw std::runtime_error("cannot use " + file.string() + ": " + reason);
    }
}

int Database::version() {
    // The leading zero turns an empty answer into 0 and leaves a number as it was: "03" reads as
    // 3.
    return std::stoi("0" + first("PRAGMA user_version"));
}

Database::~Database() {
    sqlite3_close(m_handle);
}

std::vector<Database::Row> Database::run(const std::string& sql, const std::vector<Parameter>& parameters) {
    const auto expect = [this](int result, int wanted) {
        if (result != wanted)
            throw std::runtime_error(sqlite3_errmsg(m_handle));
    };
    sqlite3_stmt* statement = nullptr;
    expect(sqlite3_prepare_v2(m_handle, sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
    // Finalizes the statement on every way out, including a throw while binding or stepping.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);

    // The count is the highest ?N in the SQL, so a statement that uses just ?1 and ?3 still needs
    // three parameters. Too few make at() throw std::out_of_range.
    for (int index = 1; index <= sqlite3_bind_parameter_count(statement); ++index)
        expect(bindParameter(statement, index, parameters.at(static_cast<std::size_t>(index - 1))),
               SQLITE_OK);

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(readRow(statement));
    // Any end but SQLITE_DONE, such as a broken constraint or a lock held too long, throws, and
    // the rows read so far are dropped.
    expect(result, SQLITE_DONE);
    return rows;
}

std::string Database::first(const std::string& sql, const std::vector<Parameter>& parameters) {
    const auto rows = run(sql, parameters);
    // No row and a NULL value look the same to the caller. The whole result is read first, so a
    // query with many matches gains from a LIMIT.
    return rows.empty() ? "" : rows[0][0];
}

Database::Transaction::Transaction(Database& database) : m_database(database) {
    // SQLite does not nest BEGIN, so a second transaction on the same connection throws here.
    m_database.run("BEGIN");
}

Database::Transaction::~Transaction() {
    // Autocommit is off only while a transaction is open, so this does nothing after a commit or
    // after SQLite has rolled back by itself. A COMMIT that failed and left the transaction open
    // is undone here. sqlite3_exec is used because run() could throw, which a destructor must not
    // do.
    if (!sqlite3_get_autocommit(m_database.m_handle))
        sqlite3_exec(m_database.m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::commit() {
    m_database.run("COMMIT");
}

} // namespace services::backend
