#include "multiplayer/client/wire.h"

#include <cJSON.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>

namespace Relay {
namespace {

using Json = std::unique_ptr<cJSON, void (*)(cJSON*)>;

Json parse(std::string_view payload) {
    return Json(cJSON_ParseWithLength(payload.data(), payload.size()), cJSON_Delete);
}

std::string print(const cJSON* json) {
    const std::unique_ptr<char, void (*)(void*)> printed(cJSON_PrintUnformatted(json), cJSON_free);
    return printed ? printed.get() : "";
}

void appendWord(std::string& bytes, std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((word >> shift) & 0xFF);
}

} // namespace

std::uint32_t bytesToInteger(std::string_view bytes, std::size_t position) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i)
        word = word << 8 | static_cast<unsigned char>(bytes[position + i]);
    return word;
}

std::string buildRequestFrame(int code, std::string_view payload, std::uint32_t sessionId, Channel channel) {
    const bool raw =
        payload.empty() || code == RequestCode::kUpdatePeers || code == RequestCode::kPrivateUpdate;
    std::string frame;
    frame.reserve(kRequestHeaderBytes + payload.size());
    frame += static_cast<char>(MessageType::Request);
    frame += static_cast<char>(code);
    appendWord(frame, sessionId);
    appendWord(frame, 0);
    frame += static_cast<char>(channel);
    frame += static_cast<char>(raw ? PayloadType::Raw : PayloadType::Json);
    appendWord(frame, static_cast<std::uint32_t>(payload.size()));
    frame.append(payload);
    return frame;
}

FrameDecoder::Status FrameDecoder::feed(std::string_view chunk, std::vector<Frame>& frames) {
    m_held.append(chunk);
    const std::string_view bytes = m_held;
    std::size_t position = 0;
    while (position < bytes.size()) {
        const auto type = static_cast<MessageType>(bytes[position]);
        std::size_t header = 0;
        if (type == MessageType::Response)
            header = kResponseHeaderBytes;
        else if (type == MessageType::Notification)
            header = kNotifyHeaderBytes;
        else
            return m_held.clear(), Status::Broken;
        const std::size_t rest = bytes.size() - position;
        if (rest < header)
            break;
        const std::size_t length = bytesToInteger(bytes, position + header - 4);
        if (length > kMaxIncomingPayload)
            return m_held.clear(), Status::Broken;
        if (rest < header + length)
            break;
        frames.push_back({type, std::string(bytes.substr(position, header + length))});
        position += header + length;
    }
    m_held.erase(0, position);
    return Status::Ok;
}

response_struct buildResponse(std::string_view frame) {
    return {static_cast<unsigned char>(frame[0]), static_cast<unsigned char>(frame[1]),
            static_cast<unsigned char>(frame[2]), static_cast<unsigned char>(frame[3]),
            static_cast<unsigned char>(frame[4]), std::string(frame.substr(kResponseHeaderBytes))};
}

notify_struct buildNotify(std::string_view frame) {
    return {static_cast<unsigned char>(frame[0]), static_cast<unsigned char>(frame[1]),
            static_cast<unsigned char>(frame[2]), static_cast<unsigned char>(frame[3]),
            std::string(frame.substr(kNotifyHeaderBytes))};
}

JsonPayload::JsonPayload(std::string_view payload)
    : m_root(cJSON_ParseWithLength(payload.data(), payload.size()), cJSON_Delete) {
    m_node = cJSON_IsObject(m_root.get()) ? m_root.get() : nullptr;
}

JsonPayload::JsonPayload(std::shared_ptr<const cJSON> root, const cJSON* node)
    : m_root(std::move(root)), m_node(node) {}

const cJSON* JsonPayload::member(const char* key) const {
    return m_node ? cJSON_GetObjectItemCaseSensitive(m_node, key) : nullptr;
}

std::string JsonPayload::text(const char* key) const {
    const char* value = cJSON_GetStringValue(member(key));
    return value ? value : "";
}

int JsonPayload::integer(const char* key) const {
    const cJSON* value = member(key);
    if (!value)
        return -1;
    return cJSON_IsNumber(value) ? value->valueint : 0;
}

bool JsonPayload::flag(const char* key) const {
    return cJSON_IsTrue(member(key));
}

std::string JsonPayload::objectText(const char* key) const {
    const cJSON* value = member(key);
    return value ? print(value) : "";
}

Properties JsonPayload::properties(const char* key) const {
    const std::string text = this->text(key);
    const Json inner = parse(text);
    Properties properties;
    if (!cJSON_IsObject(inner.get()))
        return properties;
    for (const cJSON* item = inner->child; item; item = item->next) {
        if (item->string)
            properties[item->string] = cJSON_IsString(item) ? item->valuestring : "";
    }
    return properties;
}

std::vector<std::pair<std::string, JsonPayload>> JsonPayload::objects() const {
    std::vector<std::pair<std::string, JsonPayload>> objects;
    for (const cJSON* item = m_node ? m_node->child : nullptr; item; item = item->next)
        objects.emplace_back(item->string ? item->string : "",
                             JsonPayload(m_root, cJSON_IsObject(item) ? item : nullptr));
    return objects;
}

std::vector<JsonPayload> JsonPayload::list(const char* key) const {
    std::vector<JsonPayload> entries;
    const cJSON* array = member(key);
    if (!cJSON_IsArray(array))
        return entries;
    const cJSON* entry = nullptr;
    cJSON_ArrayForEach(entry, array) {
        if (cJSON_IsObject(entry))
            entries.push_back(JsonPayload(m_root, entry));
    }
    return entries;
}

std::string getJSONString(const char* key, std::string_view payload) {
    return JsonPayload(payload).text(key);
}

int getJSONInt(const char* key, std::string_view payload) {
    return JsonPayload(payload).integer(key);
}

bool getJSONBool(const char* key, std::string_view payload) {
    return JsonPayload(payload).flag(key);
}

std::string getJSONObjectAsString(const char* key, std::string_view payload) {
    return JsonPayload(payload).objectText(key);
}

Properties getJSONProperties(const char* key, std::string_view payload) {
    return JsonPayload(payload).properties(key);
}

std::vector<std::string> splitList(std::string_view text) {
    std::vector<std::string> items;
    for (std::size_t end = text.find(';'); end != std::string_view::npos; end = text.find(';')) {
        items.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return items;
}

std::string joinList(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : ";") + names[i];
    return text;
}

std::string propertiesText(const Properties& properties) {
    const Json object(cJSON_CreateObject(), cJSON_Delete);
    for (const auto& [name, value] : properties)
        cJSON_AddStringToObject(object.get(), name.c_str(), value.c_str());
    return print(object.get());
}

room_struct buildRoomData(const JsonPayload& payload, int result) {
    return {payload.text("id"), payload.text("owner"), payload.integer("maxUsers"), payload.text("name"),
            result};
}

lobby_struct buildLobbyData(const JsonPayload& payload, int result) {
    const room_struct room = buildRoomData(payload, result);
    return {room.roomId, room.owner, room.maxUsers, room.name, payload.flag("isPrimary"), result};
}

room_struct buildRoomData(std::string_view payload, int result) {
    return buildRoomData(JsonPayload(payload), result);
}

std::string getODataUTCDateFilter(std::time_t now) {
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%d-%02d-%02dT%d:%d:%d.000Z", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::string base64_encode(const unsigned char* bytes, std::size_t count) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t at = 0; at < count; at += 3) {
        const std::size_t left = count - at;
        const std::uint32_t group =
            bytes[at] << 16 | (left > 1 ? bytes[at + 1] << 8 : 0) | (left > 2 ? bytes[at + 2] : 0);
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        text += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return text;
}

std::string char2hex(unsigned char byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[byte >> 4], kDigits[byte & 15]};
}

std::string urlencode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        encoded += plain ? std::string(1, c) : "%" + char2hex(static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string authSignature(const AuthInput& input) {
    const std::string signedText = "apiKey" + input.appKey + "timeStamp" + input.timeStamp + "user" +
                                   input.user + "version" + input.version;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    HMAC(EVP_sha1(), input.secretKey.data(), static_cast<int>(input.secretKey.size()),
         reinterpret_cast<const unsigned char*>(signedText.data()), signedText.size(), digest, &length);
    return urlencode(base64_encode(digest, length));
}

std::string buildAuthPayload(const AuthInput& input) {
    const Json object(cJSON_CreateObject(), cJSON_Delete);
    cJSON_AddStringToObject(object.get(), "apiKey", input.appKey.c_str());
    cJSON_AddStringToObject(object.get(), "version", input.version.c_str());
    cJSON_AddStringToObject(object.get(), "timeStamp", input.timeStamp.c_str());
    cJSON_AddStringToObject(object.get(), "user", input.user.c_str());
    cJSON_AddStringToObject(object.get(), "signature", authSignature(input).c_str());
    cJSON_AddNumberToObject(object.get(), "keepalive", kKeepAliveSeconds);
    cJSON_AddNumberToObject(object.get(), "recoverytime", input.recoverySeconds);
    return print(object.get());
}

std::string buildAuthRequest(const AuthInput& input, std::uint32_t sessionId) {
    return buildRequestFrame(RequestCode::kAuth, buildAuthPayload(input), sessionId);
}

std::string buildSignOutRequest(std::uint32_t sessionId) {
    return buildRequestFrame(RequestCode::kSignOut, "{}", sessionId);
}

} // namespace Relay
