// The libcurl handles that HTTPS and mail hold, owned RAII-style, and the one-time global set-up that
// must come before the first easy handle.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>

namespace compat {

inline void EnsureCurlInitialised() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;
using SlistHandle = std::unique_ptr<curl_slist, SlistDeleter>;

// Appends a copy of the text; false, with the list as it was, when libcurl is out of memory.
inline bool AppendToList(SlistHandle& list, const char* text) {
    curl_slist* grown = curl_slist_append(list.get(), text);
    if (!grown) return false;
    list.release();
    list.reset(grown);
    return true;
}
inline bool AppendToList(SlistHandle& list, const std::string& text) { return AppendToList(list, text.c_str()); }

} // namespace compat
