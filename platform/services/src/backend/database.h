// SQLite through prepared statements only. Not thread-safe: its owner holds a lock. Failures throw.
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

    explicit Database(const std::filesystem::path& file);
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
    sqlite3* m_handle = nullptr;
};

} // namespace services::backend
