/*
 * Sends one form body by POST over HTTPS and returns the answer, or null with the reason in
 * lastError. PostUrlEncoded refuses other URLs first, then sets up a new curl handle, runs the
 * transfer while CollectBody gathers the answer, and turns curl's result into a response or an
 * error text. The time limits and the certificate file are the object's settings and carry over
 * from call to call.
 */
#include "compat/http/CkHttp.h"

#include <strings.h>

#include <cstdlib>

#include "compat/CurlHandles.h"

using compat::AppendToList;
using compat::CurlHandle;
using compat::EnsureCurlInitialised;
using compat::SlistHandle;

namespace {

// curl may call this many times for one answer, so the data is appended. Returning a number other
// than the bytes offered would make curl abort the transfer.
size_t CollectBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

} // namespace

CkHttp::CkHttp() {
    if (const char* ca = std::getenv("CORVANTA_CA_FILE")) tlsCaFile = ca;
}

void CkHttp::put_ConnectTimeout(int seconds) {
    connectTimeout = seconds >= 1 ? seconds : defaultConnectTimeout;
}

void CkHttp::put_ExchangeTimeout(int seconds) {
    exchangeTimeout = seconds >= 1 ? seconds : defaultExchangeTimeout;
}

std::unique_ptr<CkHttpResponse> CkHttp::PostUrlEncoded(const char* url, const CkHttpRequest& request) {
    lastError = "PostUrlEncoded:\n";
    auto refuse = [this](const std::string& reason) {
        lastError += "  " + reason + "\n";
        return nullptr;
    };
    if (!url || strncasecmp(url, "https://", 8) != 0) return refuse("Only https:// addresses are reached.");

    EnsureCurlInitialised();
    CurlHandle curl(curl_easy_init());
    if (!curl) return refuse("Could not start the HTTP client.");
    // curl keeps only the pointer to this list, so the list must live until the transfer has
    // ended.
    SlistHandle headers;
    // No "Expect: 100-continue": a server that ignores it would stall every larger body for a second.
    if (!AppendToList(headers, "Content-Type: application/x-www-form-urlencoded") ||
        !AppendToList(headers, "Expect:"))
        return refuse("Out of memory.");

    std::string answer;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(exchangeTimeout));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!tlsCaFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, tlsCaFile.c_str());
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Corvanta");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // curl does not copy the body, so the request must stay unchanged during the transfer. The
    // explicit size below keeps curl from measuring it with strlen, which would stop at a zero
    // byte.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body().data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body().size()));
    // Turns a status of 400 or above into a failed transfer, so such an answer ends in the null
    // return below.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &answer);

    const CURLcode result = curl_easy_perform(c);
    if (result != CURLE_OK) {
        // curl's own texts name the host at most; the URL's path, the body and the answer never reach them.
        const std::string reason = curl_easy_strerror(result);
        lastError += "  Failed: " + reason + "\n";
        // The buffer can be empty or repeat the general text; it is added only when it says
        // something more.
        if (errorBuffer[0] != '\0' && reason != errorBuffer)
            lastError += std::string("  ") + errorBuffer + "\n";
        return nullptr;
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    lastError += "  Success.\n";
    return std::make_unique<CkHttpResponse>(static_cast<int>(status), std::move(answer));
}
