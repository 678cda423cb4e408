// How every data table is read: one record at a time into a row that starts with zeros and empty texts.
#pragma once

#include <string>
#include <vector>

#include "core/tables/json_reader.h"

inline constexpr char kTablePrefix[] = "Cricket_v15_";

inline std::string tableFileName(const std::string& table) {
    return kTablePrefix + table;
}

// fill(reader, row) reads the fields of the record at the reader's cursor.
template <class Row, class Fill>
std::vector<Row> loadTable(const std::string& table, Fill fill) {
    JsonReader reader;
    reader.read(tableFileName(table));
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
