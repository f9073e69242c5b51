#include "gui/controls/kelTextWords.h"

#include <algorithm>

namespace kelTextWords {

int32_t previousWordStart(const kelString& text, int32_t from) {
    int32_t at = std::min(from, text.length());
    if (at > 0) --at;
    while (at > 0 && text.charAt(at) == u' ')
        --at;
    while (at > 0 && text.charAt(at) != u' ')
        --at;
    if (text.charAt(at) == u' ') ++at;
    return at;
}

int32_t nextWordEnd(const kelString& text, int32_t from) {
    const int32_t length = text.length();
    int32_t at = std::clamp(from, 0, length);
    while (at < length && text.charAt(at) == u' ')
        ++at;
    while (at < length && text.charAt(at) != u' ')
        ++at;
    while (at < length && text.charAt(at) == u' ')
        ++at;
    return at;
}

} // namespace kelTextWords
