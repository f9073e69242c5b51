// CkHttp of the outside component library: posts one form body over HTTPS with libcurl and hands back
// the server's answer. A fresh object serves each request. Safe forms that the component left to its
// settings:
// - only https:// URLs are reached, and redirects are not followed, so the body never travels in clear;
// - the server's certificate and host name are verified (TLS 1.2 or later) against the system's store,
//   or against the file given by put_TlsCaFile, whose default is $CORVANTA_CA_FILE;
// - connecting and the whole exchange are bounded (15 and 60 seconds unless set);
// - the last error text says what failed, never the URL, the body or the answer.
#pragma once

#include <memory>
#include <string>

#include "compat/http/CkHttpRequest.h"
#include "compat/http/CkHttpResponse.h"

class CkHttp {
public:
    static constexpr int defaultConnectTimeout = 15;
    static constexpr int defaultExchangeTimeout = 60;

    CkHttp();
    CkHttp(const CkHttp&) = delete;
    CkHttp& operator=(const CkHttp&) = delete;

    // Seconds; values below 1 keep the default. The connect time covers the TLS handshake; the
    // exchange time covers everything from connecting to the last byte of the answer.
    void put_ConnectTimeout(int seconds);
    void put_ExchangeTimeout(int seconds);
    // A PEM file of the certificates to trust in place of the system's store; empty for the store.
    void put_TlsCaFile(const char* path) { tlsCaFile = path ? path : ""; }

    // POSTs the request's body to the URL as application/x-www-form-urlencoded. The answer, whatever
    // its status below 400; null when there is none (refused URL, no connection, TLS failure, time-out,
    // status 400 or above), with the reason in the last error text.
    std::unique_ptr<CkHttpResponse> PostUrlEncoded(const char* url, const CkHttpRequest& request);

    // The reason of the last failure; never null, valid until the next call on this object.
    const char* lastErrorText() const { return lastError.c_str(); }

private:
    int connectTimeout = defaultConnectTimeout;
    int exchangeTimeout = defaultExchangeTimeout;
    std::string tlsCaFile;
    std::string lastError;
};
