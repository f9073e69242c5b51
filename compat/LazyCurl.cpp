// libcurl, opened on the first call of one of its functions (see compat/LazyLibrary.h). Without
// the library every call fails as libcurl does: no handle, CURLE_FAILED_INIT.
#define CURL_DISABLE_TYPECHECK // the stand-ins themselves must not be macros
#include <curl/curl.h>

#include <cstdarg>

#include "compat/LazyLibrary.h"

namespace {

constexpr const char* curl = "libcurl.so.4";
// A writable array and not a literal, because curl_version returns a plain char*, to which a
// string literal does not convert.
char unavailable[] = "libcurl cannot be opened";

} // namespace

// compat::EnsureCurlInitialised ignores this result, so its callers notice a missing library by
// the null handle from curl_easy_init.
CURLcode curl_global_init(long flags) {
    CORVANTA_LAZY_CALL(curl, curl_global_init, CURLE_FAILED_INIT, flags);
}
void curl_global_cleanup(void) {
    CORVANTA_LAZY_VOID(curl, curl_global_cleanup);
}
char* curl_version(void) {
    CORVANTA_LAZY_CALL(curl, curl_version, unavailable);
}
// Without the library each code gets the same text, CURLE_FAILED_INIT included.
const char* curl_easy_strerror(CURLcode code) {
    CORVANTA_LAZY_CALL(curl, curl_easy_strerror, unavailable, code);
}

// CurlHandle owns the result; when it is null, unique_ptr never runs CurlDeleter.
CURL* curl_easy_init(void) {
    CORVANTA_LAZY_CALL(curl, curl_easy_init, nullptr);
}
CURL* curl_easy_duphandle(CURL* handle) {
    CORVANTA_LAZY_CALL(curl, curl_easy_duphandle, nullptr, handle);
}
void curl_easy_cleanup(CURL* handle) {
    CORVANTA_LAZY_VOID(curl, curl_easy_cleanup, handle);
}
void curl_easy_reset(CURL* handle) {
    CORVANTA_LAZY_VOID(curl, curl_easy_reset, handle);
}
CURLcode curl_easy_perform(CURL* handle) {
    CORVANTA_LAZY_CALL(curl, curl_easy_perform, CURLE_FAILED_INIT, handle);
}
CURLcode curl_easy_pause(CURL* handle, int bitmask) {
    CORVANTA_LAZY_CALL(curl, curl_easy_pause, CURLE_FAILED_INIT, handle, bitmask);
}
// The text returned is libcurl's allocation and goes back through curl_free, which resolves to the
// same library and so to the matching allocator.
char* curl_easy_escape(CURL* handle, const char* text, int length) {
    CORVANTA_LAZY_CALL(curl, curl_easy_escape, nullptr, handle, text, length);
}
char* curl_easy_unescape(CURL* handle, const char* text, int length, int* outLength) {
    CORVANTA_LAZY_CALL(curl, curl_easy_unescape, nullptr, handle, text, length, outLength);
}
void curl_free(void* pointer) {
    CORVANTA_LAZY_VOID(curl, curl_free, pointer);
}

// The option's number says the type of its value, as libcurl itself reads it.
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
    // Written out because the macro cannot forward a "..." argument: the value must be taken out
    // with its right type and passed on again. decltype keeps the real function's variadic
    // signature, so the call follows the variadic convention.
    static const auto real =
        reinterpret_cast<decltype(&curl_easy_setopt)>(compat::LazySymbol(curl, "curl_easy_setopt"));
    // Leaves before va_start, so no va_end is owed.
    if (real == nullptr) return CURLE_FAILED_INIT;
    va_list values;
    va_start(values, option);
    CURLcode result;
    // Option numbers are grouped by type in steps of 10000, and the tests must stay in rising
    // order. CURLOPT_VERBOSE (41) takes a long, CURLOPT_URL (10002) and CURLOPT_WRITEFUNCTION
    // (20011) a pointer, CURLOPT_INFILESIZE_LARGE (30115) a curl_off_t.
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        result = real(handle, option, va_arg(values, long));
    } else if (option < CURLOPTTYPE_OFF_T) {
        result = real(handle, option, va_arg(values, void*)); // data, texts, lists and callbacks
    } else if (option < CURLOPTTYPE_BLOB) {
        // Needs its own type: where long has 32 bits, reading a long would cut a 64-bit size.
        result = real(handle, option, va_arg(values, curl_off_t));
    } else {
        // Blob options, from 40000 up, pass a pointer to a curl_blob.
        result = real(handle, option, va_arg(values, void*));
    }
    // The branches store their result instead of returning it, so that va_end runs on each path.
    va_end(values);
    return result;
}

// Every piece of information is answered through a pointer.
CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...) {
    // One void* serves long*, char** and the other result pointers alike, so no split by type is
    // needed. Without the library the caller's variable stays unwritten.
    static const auto real =
        reinterpret_cast<decltype(&curl_easy_getinfo)>(compat::LazySymbol(curl, "curl_easy_getinfo"));
    if (real == nullptr) return CURLE_FAILED_INIT;
    va_list values;
    va_start(values, info);
    const CURLcode result = real(handle, info, va_arg(values, void*));
    va_end(values);
    return result;
}

// Null leaves the old list intact and still the caller's; compat::AppendToList relies on this when
// it keeps its handle until the append has succeeded.
curl_slist* curl_slist_append(curl_slist* list, const char* text) {
    CORVANTA_LAZY_CALL(curl, curl_slist_append, nullptr, list, text);
}
void curl_slist_free_all(curl_slist* list) {
    CORVANTA_LAZY_VOID(curl, curl_slist_free_all, list);
}

curl_mime* curl_mime_init(CURL* handle) {
    CORVANTA_LAZY_CALL(curl, curl_mime_init, nullptr, handle);
}
void curl_mime_free(curl_mime* mime) {
    CORVANTA_LAZY_VOID(curl, curl_mime_free, mime);
}
curl_mimepart* curl_mime_addpart(curl_mime* mime) {
    CORVANTA_LAZY_CALL(curl, curl_mime_addpart, nullptr, mime);
}
CURLcode curl_mime_name(curl_mimepart* part, const char* name) {
    CORVANTA_LAZY_CALL(curl, curl_mime_name, CURLE_FAILED_INIT, part, name);
}
CURLcode curl_mime_filename(curl_mimepart* part, const char* name) {
    CORVANTA_LAZY_CALL(curl, curl_mime_filename, CURLE_FAILED_INIT, part, name);
}
CURLcode curl_mime_type(curl_mimepart* part, const char* type) {
    CORVANTA_LAZY_CALL(curl, curl_mime_type, CURLE_FAILED_INIT, part, type);
}
CURLcode curl_mime_encoder(curl_mimepart* part, const char* encoding) {
    CORVANTA_LAZY_CALL(curl, curl_mime_encoder, CURLE_FAILED_INIT, part, encoding);
}
// The size is passed on untouched, so CURL_ZERO_TERMINATED keeps its meaning.
CURLcode curl_mime_data(curl_mimepart* part, const char* data, size_t size) {
    CORVANTA_LAZY_CALL(curl, curl_mime_data, CURLE_FAILED_INIT, part, data, size);
}
CURLcode curl_mime_filedata(curl_mimepart* part, const char* file) {
    CORVANTA_LAZY_CALL(curl, curl_mime_filedata, CURLE_FAILED_INIT, part, file);
}
// Only success hands the parts over to the part. After CURLE_FAILED_INIT the caller still owns
// them and must free them.
CURLcode curl_mime_subparts(curl_mimepart* part, curl_mime* parts) {
    CORVANTA_LAZY_CALL(curl, curl_mime_subparts, CURLE_FAILED_INIT, part, parts);
}
// The same rule holds for the headers when takeOwnership is set: on an error they remain the
// caller's.
CURLcode curl_mime_headers(curl_mimepart* part, curl_slist* headers, int takeOwnership) {
    CORVANTA_LAZY_CALL(curl, curl_mime_headers, CURLE_FAILED_INIT, part, headers, takeOwnership);
}
