/*
 * Cuts the incoming bytes into requests, frames what goes back, and reads and writes the JSON
 * inside. Bytes enter through feed() and leave next() one whole request at a time; once the stream
 * is broken, no more come out. On the way back an Object is filled, printed with str() and wrapped
 * in a response or notice frame.
 */
#include "relay/wire.h"

#include <cJSON.h>
#include <fmt/core.h>
#include <openssl/hmac.h>

#include <cctype>

namespace services::relay {
namespace {

// Byte 0 is zero, byte 1 the op, bytes 2 to 5 the session id and bytes 12 to 15 the payload
// length; next() ignores the rest.
constexpr std::size_t kRequestHeader = 16;
constexpr char kRawPayload = 1;
constexpr char kJsonPayload = 2;

// Big-endian: the bytes 0, 0, 1, 2 give 258. The cast keeps a byte above 127 from being
// sign-extended over the higher bits.
std::uint32_t readWord(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (const char byte : bytes.substr(at, 4))
        word = word << 8 | static_cast<unsigned char>(byte);
    return word;
}

std::string withPayload(std::string header, std::string_view payload) {
    for (int shift = 24; shift >= 0; shift -= 8)
        header += static_cast<char>(payload.size() >> shift);
    return header.append(payload);
}

} // namespace

void RequestReader::feed(std::string_view bytes) {
    // Consumed bytes go only here, so several requests from one chunk cost a single shift of the
    // buffer.
    m_bytes.erase(0, m_used).append(bytes);
    m_used = 0;
}

std::optional<Request> RequestReader::next() {
    const std::string_view rest = std::string_view(m_bytes).substr(m_used);
    m_broken = m_broken || (!rest.empty() && rest[0] != 0);
    if (m_broken || rest.size() < kRequestHeader)
        return std::nullopt;
    const std::size_t length = readWord(rest, 12);
    // Judged from the header alone, so an oversized request is refused before its payload is
    // waited for.
    m_broken = length > kMaxPayload;
    if (m_broken || rest.size() < kRequestHeader + length)
        return std::nullopt;
    // Moves on only past a whole request; until the rest arrives, the same header is read again.
    m_used += kRequestHeader + length;
    return Request{static_cast<Op>(rest[1]), readWord(rest, 2),
                   std::string(rest.substr(kRequestHeader, length))};
}

std::string responseFrame(Op op, Result result, std::string_view json) {
    // The braces build the string from a list of chars, which keeps its zero bytes. With the
    // length, the header takes nine bytes; an empty answer is marked raw.
    return withPayload(
        {1, static_cast<char>(op), static_cast<char>(result), 0, json.empty() ? kRawPayload : kJsonPayload},
        json);
}

std::string noticeFrame(Notice notice, std::string_view payload) {
    return withPayload(
        {2, static_cast<char>(notice), 0, notice == Notice::Update ? kRawPayload : kJsonPayload}, payload);
}

Object::Object() : m_json(cJSON_CreateObject(), cJSON_Delete) {}

Object::Object(std::string_view json)
    : m_json(cJSON_ParseWithLength(json.data(), json.size()), cJSON_Delete) {
    // Failed parsing leaves null, which is no object either, so both cases end as an empty object.
    if (!cJSON_IsObject(m_json.get()))
        m_json.reset(cJSON_CreateObject());
}

std::string Object::text(const char* key) const {
    const char* value = cJSON_GetStringValue(cJSON_GetObjectItemCaseSensitive(m_json.get(), key));
    return value ? value : "";
}

int Object::number(const char* key) const {
    const cJSON* member = cJSON_GetObjectItemCaseSensitive(m_json.get(), key);
    return cJSON_IsNumber(member) ? member->valueint : 0;
}

Properties Object::properties(const char* key) const {
    // The member's text is parsed a second time: "{\"a\":\"1\"}" gives a = 1. Members that are not
    // strings are skipped, and a missing key gives an empty map.
    const Object inner(text(key));
    Properties properties;
    for (const cJSON* member = inner.m_json->child; member; member = member->next) {
        if (cJSON_IsString(member))
            properties[member->string] = member->valuestring;
    }
    return properties;
}

Object& Object::set(const char* key, const std::string& text) {
    // Adds without looking for an existing member, so each key should be set once.
    cJSON_AddStringToObject(m_json.get(), key, text.c_str());
    return *this;
}

Object& Object::set(const char* key, int number) {
    cJSON_AddNumberToObject(m_json.get(), key, number);
    return *this;
}

Object& Object::set(const char* key, const Properties& properties) {
    Object inner;
    for (const auto& [name, value] : properties)
        inner.set(name.c_str(), value);
    return set(key, inner.str());
}

Object& Object::setFalse(const char* key) {
    cJSON_AddFalseToObject(m_json.get(), key);
    return *this;
}

std::string Object::str() const {
    const std::unique_ptr<char, void (*)(void*)> printed(cJSON_PrintUnformatted(m_json.get()), cJSON_free);
    return printed ? printed.get() : "";
}

std::string logInSignature(const Object& logIn, const std::string& secretKey) {
    std::string signedText;
    // The order is part of the signature. Names and values are joined without separators, as in
    // "userannversion2".
    for (const char* key : {"apiKey", "timeStamp", "user", "version"})
        signedText += key + logIn.text(key);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    HMAC(EVP_sha1(), secretKey.data(), static_cast<int>(secretKey.size()),
         reinterpret_cast<const unsigned char*>(signedText.data()), signedText.size(), digest, &length);
    unsigned char base64[2 * EVP_MAX_MD_SIZE];
    // SHA-1's 20 bytes become 28 characters, the last of them "=", which the loop below writes as
    // "%3D".
    const int count = EVP_EncodeBlock(base64, digest, static_cast<int>(length));
    std::string signature;
    for (int i = 0; i < count; ++i)
        signature += std::isalnum(base64[i]) ? std::string(1, static_cast<char>(base64[i]))
                                             : fmt::format("%{:02X}", base64[i]);
    return signature;
}

} // namespace services::relay
