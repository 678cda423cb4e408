// The installation's tokens on disk. The server grants a player's record to the installation token, so the
// file is kept twice and checked when read: a damaged copy gives way to the other one.
#pragma once

#include <optional>
#include <string>

namespace host {

struct Tokens {
    std::string installation;
    std::string social; // empty when no one is logged in
};

// Nothing when neither copy is whole. A file of an older version, which had no check, is written again with
// one.
std::optional<Tokens> readTokens(const std::string& path);
// False, with one line on standard error, when the file could not be written.
bool writeTokens(const std::string& path, const Tokens& tokens);

} // namespace host
