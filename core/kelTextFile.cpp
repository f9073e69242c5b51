/*
 * Opens the file with POSIX open, then reads and writes through a C stream in binary mode, so the
 * CR LF translation happens in the code here and not in the library. A write error is remembered
 * until the next open, and close gives the final verdict. Without an open stream, reading and
 * writing answer with their end or failure value.
 */
#include "core/kelTextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "compat/win32/Files.h"

kelTextFile::~kelTextFile() { close(); }

int kelTextFile::open(const kelString& name, const char* mode) {
    close();
    std::string binaryMode;
    // Drops 't' and 'b': "wt+" becomes "w+", and the 'b' for fdopen is added back below.
    for (const char* m = mode; m && *m; ++m)
        if (*m != 't' && *m != 'b') binaryMode += *m;
    failed = false;
    if (binaryMode.empty()) {
        errno = EINVAL;
        return 0;
    }
    const bool update = binaryMode.find('+') != std::string::npos;
    int flags = O_CLOEXEC | (update ? O_RDWR : 0);
    if (binaryMode[0] == 'w') flags |= O_CREAT | O_TRUNC | (update ? 0 : O_WRONLY);
    else if (binaryMode[0] == 'a') flags |= O_CREAT | O_APPEND | (update ? 0 : O_WRONLY);
    else if (binaryMode[0] != 'r') {
        errno = EINVAL;
        return 0;
    }
    // The same path rules as the file calls: either separator. A file made here (a settings file, the
    // log) is the user's own: nobody else may read it.
    const int fd = ::open(compat::PathToUtf8(name.getBuffer()).c_str(), flags, 0600);
    if (fd >= 0) {
        // On success the stream owns the descriptor, so it is closed by hand only when fdopen
        // fails.
        stream = ::fdopen(fd, (binaryMode + 'b').c_str());
        if (!stream) ::close(fd);
    }
    struct stat st {};
    if (stream && fstat(fileno(stream), &st) == 0 && S_ISDIR(st.st_mode)) {
        // A folder opens for reading here, but it is no text file.
        std::fclose(stream);
        stream = nullptr;
        // Set after fclose, which may change errno itself.
        errno = EISDIR;
    }
    return stream ? 1 : 0;
}

int kelTextFile::readChar() {
    if (!stream) return -1;
    int c = std::getc(stream);
    if (c == '\r') {
        int next = std::getc(stream);
        if (next == '\n') return '\n';
        // A CR that starts no pair stays a character; the byte after it goes back for the next
        // call.
        if (next != EOF) std::ungetc(next, stream);
    }
    return c == EOF ? -1 : c;
}

int kelTextFile::readLine(std::string& line) {
    line.clear();
    if (!stream) return 0;
    int c;
    // Tells an empty line (1 with empty text) from the end of the file (0).
    bool any = false;
    while ((c = std::getc(stream)) != EOF) {
        any = true;
        if (c == '\n') break;
        line += static_cast<char>(c);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return any ? 1 : 0;
}

int kelTextFile::write(std::string_view bytes) {
    if (!stream) return 0;
    size_t start = 0;
    // For "a\n" the second round starts at 2, the size: it finds no '\n', writes nothing and ends
    // the loop.
    while (start <= bytes.size()) {
        size_t end = bytes.find('\n', start);
        size_t count = (end == std::string_view::npos ? bytes.size() : end) - start;
        if (count && std::fwrite(bytes.data() + start, 1, count, stream) != count) failed = true;
        if (end == std::string_view::npos) break;
        if (std::fwrite("\r\n", 1, 2, stream) != 2) failed = true;
        start = end + 1;
    }
    return failed ? 0 : 1;
}

int kelTextFile::close() {
    if (!stream) return 0;
    bool ok = !failed && std::ferror(stream) == 0;
    // fclose flushes the buffer, so a full disk may show up only here.
    if (std::fclose(stream) != 0) ok = false;
    stream = nullptr;
    return ok ? 1 : 0;
}
