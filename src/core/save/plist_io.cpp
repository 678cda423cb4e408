/*
 * Turns short save names into paths in the writable folder and passes whole dictionaries to and
 * from the engine's kept files. Both forms of put store a string, so textOf can read numbers and
 * texts alike.
 */
#include "core/save/plist_io.h"

#include "engine/files.h"

namespace save_io {

std::string pathOf(std::string_view file) {
    return engine::files::writablePath() + std::string(file);
}

std::optional<engine::ValueMap> read(std::string_view file) {
    return engine::files::readKeptPropertyList(pathOf(file));
}

// Lets a save start from an empty dictionary when there is no file to build on.
engine::ValueMap readOrEmpty(std::string_view file) {
    return read(file).value_or(engine::ValueMap{});
}

bool write(std::string_view file, const engine::ValueMap& dictionary) {
    return engine::files::writeKeptPropertyList(pathOf(file), dictionary);
}

std::optional<std::string> textOf(const engine::ValueMap& dictionary, std::string_view key) {
    auto found = dictionary.find(key);
    if (found == dictionary.end()) {
        return std::nullopt;
    }
    std::string text = found->second.asString();
    // Empty text counts as absent, so a caller keeps its live value instead of taking a blank.
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

void put(engine::ValueMap& dictionary, const char* key, std::string text) {
    dictionary[key] = engine::Value(std::move(text));
}

// The number 42 is stored as the text 42.
void put(engine::ValueMap& dictionary, const char* key, std::int64_t number) {
    dictionary[key] = engine::Value(std::to_string(number));
}

} // namespace save_io
