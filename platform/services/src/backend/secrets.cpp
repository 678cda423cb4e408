/*
 * Draws ids and tokens from OpenSSL's random generator, and turns tokens and passphrases into the
 * hex text of a 32-byte digest. A token takes one plain SHA-256, so that its row can be found by
 * the hash alone. A passphrase goes through salted scrypt, and its hash is compared with sameHash.
 * A failed draw or scrypt run throws std::runtime_error.
 */
#include "backend/secrets.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace services::backend {
namespace {

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLettersAndDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string randomText(std::size_t length, std::string_view alphabet) {
    std::string text;
    while (text.size() < length) {
        std::uint32_t draw = 0;
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&draw), sizeof draw) != 1)
            throw std::runtime_error("the system has no random numbers");
        text += alphabet[draw % alphabet.size()];
    }
    return text;
}

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Two digits for each byte, 0x0a as "0a", so the text is always 64 characters long.
std::string toHex(const Digest& digest) {
    std::string text;
    for (const unsigned char byte : digest)
        text += fmt::format("{:02x}", byte);
    return text;
}

} // namespace

std::string newObjectId() {
    return randomText(10, kLettersAndDigits);
}

std::string newSocialId() {
    return '1' + randomText(14, kDigits);
}

std::string newToken() {
    return randomText(43, kLettersAndDigits);
}

std::string hashToken(const std::string& token) {
    Digest digest{};
    SHA256(bytesOf(token), token.size(), digest.data());
    return toHex(digest);
}

std::string hashPassphrase(const std::string& passphrase, const std::string& salt) {
    // scrypt needs about 128 * kCost * kBlockSize bytes, here 128 * 32768 * 8 = 32 MiB, and fails
    // above kMemoryLimit (64 MiB), so a higher cost may need a higher limit. Other parameters give
    // other hashes, which would no longer match the stored ones.
    constexpr std::uint64_t kCost = 1 << 15, kBlockSize = 8, kLanes = 1, kMemoryLimit = 64 << 20;
    Digest digest{};
    if (EVP_PBE_scrypt(passphrase.data(), passphrase.size(), bytesOf(salt), salt.size(), kCost, kBlockSize,
                       kLanes, kMemoryLimit, digest.data(), digest.size()) != 1)
        throw std::runtime_error("scrypt failed");
    return toHex(digest);
}

// The sizes come first because CRYPTO_memcmp reads the same length from both sides.
bool sameHash(const std::string& left, const std::string& right) {
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

} // namespace services::backend
