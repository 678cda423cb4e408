#include <cJSON.h>
#include <engine/curl_library.h>

#include "multiplayer/client/client.h"

namespace Relay {
namespace {

constexpr long kStatusOk = 200;
constexpr int kNoAnswer = 500;
constexpr long kConnectSeconds = 5;
constexpr long kTotalSeconds = 10;
constexpr std::size_t kMaxBodyBytes = 16 * 1024;

std::size_t gather(char* bytes, std::size_t size, std::size_t count, void* body) {
    auto& text = *static_cast<std::string*>(body);
    const std::size_t length = size * count;
    if (text.size() + length > kMaxBodyBytes)
        return 0;
    text.append(bytes, length);
    return length;
}

// The host is the text of the answer's first member, when that is "address".
void hostLookupCallback(const std::string& body, std::string& host) {
    cJSON* json = cJSON_ParseWithLength(body.data(), body.size());
    const cJSON* first = cJSON_IsObject(json) ? json->child : nullptr;
    if (first && first->string && std::string_view(first->string) == "address" && cJSON_IsString(first))
        host = first->valuestring;
    cJSON_Delete(json);
}

std::string escaped(const engine::curl::Functions& library, CURL* curl, const std::string& text) {
    char* escaped = library.easyEscape(curl, text.c_str(), static_cast<int>(text.size()));
    std::string result = escaped ? escaped : "";
    library.free(escaped);
    return result;
}

} // namespace

int lookupHost(const std::string& lookupUrl, const std::string& appKey, const std::string& geo,
               std::string& host) {
    const engine::curl::Functions* library = engine::curl::functions();
    CURL* curl = library ? library->easyInit() : nullptr;
    if (!curl)
        return kNoAnswer;
    std::string url = lookupUrl + "?api=" + escaped(*library, curl, appKey);
    if (!geo.empty())
        url += "&geo=" + escaped(*library, curl, geo);
    std::string body;
    library->easySetopt(curl, CURLOPT_URL, url.c_str());
    library->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    library->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    library->easySetopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    library->easySetopt(curl, CURLOPT_TIMEOUT, kTotalSeconds);
    library->easySetopt(curl, CURLOPT_WRITEFUNCTION, gather);
    library->easySetopt(curl, CURLOPT_WRITEDATA, &body);
    long status = kNoAnswer;
    if (library->easyPerform(curl) == CURLE_OK)
        library->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    else
        status = kNoAnswer;
    library->easyCleanup(curl);
    if (status == kStatusOk)
        hostLookupCallback(body, host);
    return static_cast<int>(status);
}

} // namespace Relay
