// A byte stream in the text mode of the system's files: a '\n' written becomes CR LF on disk, and
// reading gives CR LF back as '\n' (a lone LF is accepted as well). The settings files, the log and
// the text-file helpers use it. The stream is closed with the object.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "core/kelString.h"

class kelTextFile {
public:
    kelTextFile() = default;
    ~kelTextFile();
    kelTextFile(const kelTextFile&) = delete;
    kelTextFile& operator=(const kelTextFile&) = delete;

    // fopen modes ("rt", "wt+", "at+", "r+t"...); the 't' only says text mode. The name is passed as
    // UTF-8 (a '\' read as '/'). 1 when the file opened; otherwise errno tells why.
    int open(const kelString& name, const char* mode);
    bool isOpen() const { return stream != nullptr; }
    // The next byte (0 to 255), a CR LF pair read as one '\n'; -1 at the end.
    int readChar();
    // The bytes of the next line of any length, without its line end (LF, CR LF, or a CR before the end
    // of the file). 0 at the end of the file.
    int readLine(std::string& line);
    // 1 when every byte was written.
    int write(std::string_view bytes);
    // 1 when everything reached the file; 0 for a write error or when nothing was open.
    int close();

private:
    FILE* stream = nullptr;
    bool failed = false;
};
