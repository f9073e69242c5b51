/*
 * Holds the copy helpers for installed files, the path separators, and the parts of kelFile that
 * create its Win32File or call the hooks of the layers above.
 */
#include "core/kelFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <string>

#include "compat/win32/Files.h"
#include "core/CoreHooks.h"

kelString getPathSeparator() { return kelString(u"/"); }
char16_t getPathSeparatorChar() { return u'/'; }

int copyFileIfAbsent(const kelString& from, const kelString& to) { return kelFile::copyFile(from, to, 1); }

int copyShippedFile(const kelString& from, const kelString& to) {
    const std::string source = compat::PathToUtf8(from.getBuffer()), target = compat::PathToUtf8(to.getBuffer());
    struct stat shipped {}, there {};
    if (::stat(source.c_str(), &shipped) != 0 || !S_ISREG(shipped.st_mode)) return 0;
    // lstat does not follow links, so a link at the target counts as present, even a dangling one,
    // and is kept.
    if (::lstat(target.c_str(), &there) == 0) {
        const bool ours = there.st_mtim.tv_sec == shipped.st_mtim.tv_sec && there.st_mtim.tv_nsec == shipped.st_mtim.tv_nsec;
        // With a shipped size of 500, a target of 200 bytes is replaced if its time matches to the
        // nanosecond; with another time it stays.
        const bool cutShort = S_ISREG(there.st_mode) && there.st_size != shipped.st_size && (there.st_size == 0 || ours);
        if (!cutShort) return 0;
    }
    if (!Win32File::copyFile(from, to, 0, kelAtomicFile::Durability::none)) return 0;
    // Set after the copy, because the test above knows our copies by this time.
    const struct timespec times[2] = {shipped.st_atim, shipped.st_mtim};
    ::utimensat(AT_FDCWD, target.c_str(), times, 0);
    return 1;
}

kelFile::kelFile() : peer(std::make_unique<Win32File>()) {}
kelFile::~kelFile() = default;

void kelFile::writeLog(const kelString& text) {
    if (coreHooks().writeLog) coreHooks().writeLog(text);
}

HWND kelFile::windowOf(kelComponent* component) {
    return coreHooks().windowOfComponent ? coreHooks().windowOfComponent(component) : nullptr;
}
