#include "compat/http/CkHttpRequest.h"

#include <string.h>

namespace {
// A body may hold card numbers and merchant keys; they do not outlive the request in freed memory.
void Wipe(std::string& text) {
    if (!text.empty()) explicit_bzero(text.data(), text.size());
    text.clear();
}
} // namespace

CkHttpRequest::~CkHttpRequest() {
    Wipe(bodyText);
}

void CkHttpRequest::LoadBodyFromString(const char* utf8) {
    Wipe(bodyText);
    bodyText = utf8 ? utf8 : "";
}
