// libcurl's functions, from its library, which is opened on first use rather than linked: it brings some
// thirty libraries of its own (TLS, Kerberos, LDAP, SSH and theirs) that the first frame does not need. The
// queue of web requests opens it on its own thread as the game starts.
#pragma once

#include <curl/curl.h>

namespace engine::curl {

struct Functions {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_global_cleanup) globalCleanup = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_reset) easyReset = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_escape) easyEscape = nullptr;
    decltype(&curl_free) free = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

// Null when the library or one of its functions cannot be had. Opened on the first call; safe on any thread.
const Functions* functions();

} // namespace engine::curl
