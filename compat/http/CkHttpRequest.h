// CkHttpRequest of the outside component library: what one request carries besides its URL. Here that
// is the body, already in the form its content type asks for (for a form post, name=value pairs joined
// by "&" with every value percent-encoded), so that nothing of it has to travel in the URL.
#pragma once

#include <string>

class CkHttpRequest {
public:
    CkHttpRequest() = default;
    ~CkHttpRequest();
    CkHttpRequest(const CkHttpRequest&) = delete;
    CkHttpRequest& operator=(const CkHttpRequest&) = delete;

    // Replaces the body by the UTF-8 text, sent as it stands.
    void LoadBodyFromString(const char* utf8);
    const std::string& body() const { return bodyText; }

private:
    std::string bodyText;
};
