// Random ids and tokens, and the hashes under which tokens and passphrases are stored.
#pragma once

#include <string>

namespace services::backend {

// Ten letters and digits.
std::string newObjectId();
// Fifteen digits, so that it is never taken for the code of a built-in avatar.
std::string newSocialId();
std::string newToken();

std::string hashToken(const std::string& token);
// Slow on purpose (scrypt).
std::string hashPassphrase(const std::string& passphrase, const std::string& salt);
bool sameHash(const std::string& left, const std::string& right);

} // namespace services::backend
