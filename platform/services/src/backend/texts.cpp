/*
 * Converts between the backend's values and the texts it exchanges. Incoming JSON and "KEY=value"
 * lists become Fields, and malformed input is refused by throwing through require. Outgoing JSON
 * is put together as text: jsonString escapes plain values, while nested objects and arrays are
 * passed on as finished JSON.
 */
#include "backend/texts.h"

#include <fmt/core.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "backend/refusal.h"

namespace services::backend {
namespace {

std::string jsonString(std::string_view text) {
    std::string json = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\' || static_cast<unsigned char>(letter) < ' ')
            json += fmt::format("\\u{:04x}", static_cast<int>(letter));
        else
            json += letter;
    }
    return json + '"';
}

} // namespace

Fields parseFields(const std::string& json) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str());
    require(!document.HasParseError() && document.IsObject(), "the body must be a JSON object");
    Fields fields;
    // Read through a constant document: its iterators compare without the conversion that C++20 finds
    // ambiguous.
    for (const auto& member : std::as_const(document).GetObject()) {
        require(member.value.IsString(), "every member must be a string");
        fields[member.name.GetString()] = member.value.GetString();
    }
    return fields;
}

// Only the first "=" divides, so "A=1=2" gives A the value "1=2". A repeated key keeps its last
// value. A ";" at the end is accepted, but ";;" leaves an empty piece, which is refused.
Fields parsePairs(std::string_view text) {
    Fields fields;
    for (const std::string& pair : split(text, ';')) {
        const std::size_t equals = pair.find('=');
        require(equals != std::string::npos && isIdentifier(pair.substr(0, equals)), "malformed pair");
        fields[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return fields;
}

std::string valueOf(const Fields& fields, const std::string& key) {
    const auto found = fields.find(key);
    return found == fields.end() ? "" : found->second;
}

// Members come out in key order, texts before raw ones: {"a": "1"} with raw {"b": "[]"} gives
// {"a":"1","b":[]}. A name in both would appear twice.
std::string jsonObject(const Fields& texts, const Fields& raw) {
    std::vector<std::string> members;
    for (const auto& [name, text] : texts)
        members.push_back(jsonString(name) + ':' + jsonString(text));
    for (const auto& [name, json] : raw)
        members.push_back(jsonString(name) + ':' + json);
    return '{' + join(members, ",") + '}';
}

std::string jsonArray(const std::vector<std::string>& raw) {
    return '[' + join(raw, ",") + ']';
}

// Empty pieces are kept except after a last separator: ",a,,b," gives "", "a", "" and "b".
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // Without another separator find returns npos, and the minimum makes the rest of the text
        // the last piece.
        const std::size_t end = std::min(text.find(separator), text.size());
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // The address tells the first piece from a later one with the same text.
        if (&piece != pieces.data())
            text += separator;
        text += piece;
    }
    return text;
}

std::string asRowField(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char letter) { return letter == ',' || letter == ';'; }, ' ');
    return text;
}

std::string escapeHtml(std::string_view text) {
    std::string html;
    for (const char letter : text) {
        // These five are ASCII, so the number is their character code: "<" becomes "&#60;".
        if (std::string_view("<>&\"'").find(letter) != std::string_view::npos)
            html += fmt::format("&#{};", static_cast<int>(letter));
        else
            html += letter;
    }
    return html;
}

bool isIdentifier(std::string_view text) {
    constexpr std::size_t kLongest = 64;
    return !text.empty() && text.size() <= kLongest &&
           std::all_of(text.begin(), text.end(), [](unsigned char letter) {
               // std::isalnum needs a value that fits unsigned char, hence the parameter's type.
               return std::isalnum(letter) || letter == '_' || letter == '-';
           });
}

} // namespace services::backend
