// Reading and writing one save file of the writable folder as a dictionary of texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/value.h"

namespace save_io {

std::string pathOf(std::string_view file);
// Each save is kept twice, the file and a copy beside it. Reading takes the file, or its copy when the file
// is missing or cannot be understood; a file that cannot be understood is set aside for good.
std::optional<engine::ValueMap> read(std::string_view file);
// The save's dictionary, or an empty one, ready for new values.
engine::ValueMap readOrEmpty(std::string_view file);
// Temporary file, sync and rename, for the file and then its copy. False, with one line on standard error
// naming the file, when the bytes did not reach the disk; the copy then still holds the last whole save.
bool write(std::string_view file, const engine::ValueMap& dictionary);

// A key that is absent or holds the empty text gives nothing.
std::optional<std::string> textOf(const engine::ValueMap& dictionary, std::string_view key);

void put(engine::ValueMap& dictionary, const char* key, std::string text);
void put(engine::ValueMap& dictionary, const char* key, std::int64_t number);

} // namespace save_io
