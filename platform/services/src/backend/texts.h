// The text forms that the backend reads and writes: flat JSON objects, delimited lists and HTML.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace services::backend {

using Fields = std::map<std::string, std::string>;

// A JSON object whose members are all strings. Anything else is refused.
Fields parseFields(const std::string& json);
// "KEY=value;KEY=value". A piece with no well-formed key is refused.
Fields parsePairs(std::string_view text);
// Empty when the key is missing.
std::string valueOf(const Fields& fields, const std::string& key);

// The texts become JSON strings; the raw members are JSON already.
std::string jsonObject(const Fields& texts, const Fields& raw = {});
std::string jsonArray(const std::vector<std::string>& raw);

// The empty text has no pieces.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
// Blanks the separators of board rows.
std::string asRowField(std::string text);
std::string escapeHtml(std::string_view text);
// One to 64 letters, digits, "_" or "-": safe in a list, an address and a file name.
bool isIdentifier(std::string_view text);

} // namespace services::backend
