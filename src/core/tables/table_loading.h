// How every data table is read: one record at a time into a row that starts with zeros and empty texts.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/tables/json_reader.h"
#include "core/util/single_instance.h"

inline constexpr char kTablePrefix[] = "Cricket_v15_";

inline std::string tableFileName(const std::string& table) {
    return kTablePrefix + table;
}

// The tables whose file was missing or broken, which has been reported already.
inline std::set<std::string>& unreadableTables() {
    static SingleInstance<std::set<std::string>> tables;
    return tables.get();
}

// fill(reader, row) reads the fields of the record at the reader's cursor. The file is named in full, without
// ".json".
template <class Row, class Fill>
std::vector<Row> loadTableFile(const std::string& file, Fill fill) {
    JsonReader reader;
    if (!reader.read(file)) {
        unreadableTables().insert(file);
    }
    std::vector<Row> rows;
    int count = reader.getArrayCount();
    rows.reserve(static_cast<std::size_t>(count));
    while (reader.moveNext()) {
        Row row{};
        fill(reader, row);
        rows.push_back(std::move(row));
    }
    reader.purge();
    return rows;
}

// The same, for a table named without the common prefix.
template <class Row, class Fill>
std::vector<Row> loadTable(const std::string& table, Fill fill) {
    return loadTableFile<Row>(tableFileName(table), fill);
}
