#include "compat/http/CkHttpResponse.h"

#include <utility>

#include "compat/Utf8.h"

CkHttpResponse::CkHttpResponse(int statusCode, std::string body)
    : status(statusCode), bodyBytes(std::move(body)) {}

bool CkHttpResponse::get_BodyStr(CkString& out) const {
    out.clear();
    // Broken UTF-8 comes back from the round trip with U+FFFD in place of the broken bytes.
    const bool text = bodyBytes.find('\0') == std::string::npos &&
                      compat::Utf16ToUtf8(compat::Utf8ToUtf16(bodyBytes)) == bodyBytes;
    if (text) out.setString(bodyBytes.c_str());
    return text;
}
