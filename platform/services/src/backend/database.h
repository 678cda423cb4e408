// SQLite through prepared statements only. One connection is not thread-safe: its owner holds a lock, or
// gives each thread a connection of its own. Failures throw.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace services::backend {

class Database {
public:
    struct Blob {
        const std::string* bytes;
    };
    using Parameter = std::variant<std::string, std::int64_t, Blob>;
    // Every column as text; NULL is the empty text.
    using Row = std::vector<std::string>;

    // The writer makes the file and its tables, and brings a stored one up to date; a reader opens them as
    // they are, and reads beside the writer and the other readers.
    enum class Access { Writer, Reader };
    explicit Database(const std::filesystem::path& file, Access access = Access::Writer);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Parameters are ?1, ?2, ...; those that the statement does not reach are ignored.
    std::vector<Row> run(const std::string& sql, const std::vector<Parameter>& parameters = {});
    // The first column of the first row, or the empty text.
    std::string first(const std::string& sql, const std::vector<Parameter>& parameters = {});

    // Rolls back unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();
        void commit();

    private:
        Database& m_database;
    };

private:
    int version();

    sqlite3* m_handle = nullptr;
};

} // namespace services::backend
