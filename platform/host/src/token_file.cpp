/*
 * Turns the two tokens into a small JSON object with a check over both, and back. readTokens gives
 * readKept the parser as its test of a copy, so a damaged one is refused there; writeTokens
 * formats and hands the text to writeKept.
 */
#include "token_file.h"

#include <algorithm>

#include "engine/files.h"
#include "engine/json.h"

namespace host {
namespace {

// A few hundred bytes in use; anything far larger is damage.
constexpr std::size_t kLargestFile = 4096;
// The server takes no shorter token, and ours are hexadecimal.
constexpr std::size_t kShortestToken = 32;

// The newline marks where one token ends: without it "ab" with "c" and "a" with "bc" would give
// the same check.
std::string checkOf(const Tokens& tokens) {
    return engine::files::checkOf(tokens.installation + "\n" + tokens.social);
}

bool isToken(const std::string& text) {
    return text.size() >= kShortestToken && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

struct Parsed {
    Tokens tokens;
    bool checked = false;
};

std::optional<Parsed> parse(std::string_view bytes) {
    const std::optional<engine::Value> file = engine::parseJson(bytes);
    if (!file || !file->isMap()) {
        return std::nullopt;
    }
    const engine::Value& installation = (*file)["installation"];
    const engine::Value& social = (*file)["social"];
    const engine::Value& check = (*file)["check"];
    if (!installation.isText() || !social.isText()) {
        return std::nullopt;
    }
    Parsed parsed{{installation.asString(), social.asString()}, !check.isNull()};
    // Only the installation token must look like one, as the social token may be empty. A file
    // without a check passes on that test alone and is marked unchecked.
    if (!isToken(parsed.tokens.installation) ||
        (parsed.checked && check.asString() != checkOf(parsed.tokens))) {
        return std::nullopt;
    }
    return parsed;
}

std::string format(const Tokens& tokens) {
    return engine::toJson(engine::ValueMap{
        {"installation", tokens.installation}, {"social", tokens.social}, {"check", checkOf(tokens)}});
}

} // namespace

std::optional<Tokens> readTokens(const std::string& path) {
    std::optional<Parsed> parsed;
    engine::files::readKept(
        path, kLargestFile,
        [&parsed](std::string_view bytes) {
            parsed = parse(bytes);
            return parsed.has_value();
        },
        engine::files::Access::OwnerOnly);
    if (!parsed) {
        return std::nullopt;
    }
    if (!parsed->checked) {
        // The result is not looked at: if the rewrite fails, the tokens are still good, and the
        // next read tries again.
        writeTokens(path, parsed->tokens);
    }
    return parsed->tokens;
}

bool writeTokens(const std::string& path, const Tokens& tokens) {
    return engine::files::writeKept(path, format(tokens), engine::files::Access::OwnerOnly);
}

} // namespace host
