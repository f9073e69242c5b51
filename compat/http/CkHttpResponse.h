// CkHttpResponse of the outside component library: the status and body of one answered request, as
// CkHttp::PostUrlEncoded returns it.
#pragma once

#include <string>

#include "compat/mail/CkString.h"

class CkHttpResponse {
public:
    CkHttpResponse(int statusCode, std::string body);
    CkHttpResponse(const CkHttpResponse&) = delete;
    CkHttpResponse& operator=(const CkHttpResponse&) = delete;

    int get_StatusCode() const { return status; }
    // The body as text. False, with out emptied, when the body is not text: it holds a zero byte or
    // bytes that are not UTF-8. An empty body is text.
    bool get_BodyStr(CkString& out) const;

private:
    int status = 0;
    std::string bodyBytes;
};
