// CkString of the outside component library: a UTF-8 text that the library's operations fill as an
// out argument. Shared by every stand-in of that library (mail here, HTTP beside it).
#pragma once

#include <string>

class CkString {
public:
    CkString() = default;

    // Never null; valid until the next change of this text.
    const char* getString() const { return text.c_str(); }
    void setString(const char* utf8) { text = utf8 ? utf8 : ""; }
    void clear() { text.clear(); }
    int getSizeUtf8() const { return static_cast<int>(text.size()); }

private:
    std::string text;
};
