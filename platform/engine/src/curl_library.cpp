/*
 * Opens libcurl while the program runs and hands out a table of its functions. functions() calls
 * open() the first time it is asked and keeps the outcome, so a failure is printed once and not
 * tried again.
 */
#include "engine/curl_library.h"

#include <fmt/core.h>

#include <optional>

#include "shared_library.h"

namespace engine::curl {
namespace {

constexpr char kLibrary[] = "libcurl.so.4";

std::optional<Functions> open() {
    SharedLibrary library(kLibrary);
    Functions curl;
    // The chain stops at the first name that is not found, and a table filled only in part is not
    // handed out.
    const bool found = library.find(curl.globalInit, "curl_global_init") &&
                       library.find(curl.globalCleanup, "curl_global_cleanup") &&
                       library.find(curl.easyInit, "curl_easy_init") &&
                       library.find(curl.easyCleanup, "curl_easy_cleanup") &&
                       library.find(curl.easyReset, "curl_easy_reset") &&
                       library.find(curl.easySetopt, "curl_easy_setopt") &&
                       library.find(curl.easyPerform, "curl_easy_perform") &&
                       library.find(curl.easyGetinfo, "curl_easy_getinfo") &&
                       library.find(curl.easyEscape, "curl_easy_escape") &&
                       library.find(curl.free, "curl_free") &&
                       library.find(curl.slistAppend, "curl_slist_append") &&
                       library.find(curl.slistFreeAll, "curl_slist_free_all");
    if (!found) {
        fmt::print(stderr, "{}, and web requests all go unanswered\n", library.problem());
        return std::nullopt;
    }
    return curl;
}

} // namespace

const Functions* functions() {
    static const std::optional<Functions> opened = open();
    // The pointer leads into the static above, so callers share one table and must not free it.
    // Null means that the library or one of its functions was not found.
    return opened ? &*opened : nullptr;
}

} // namespace engine::curl
