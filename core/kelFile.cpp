#include "core/kelFile.h"

#include "core/CoreHooks.h"

kelString getPathSeparator() { return kelString(u"/"); }
char16_t getPathSeparatorChar() { return u'/'; }

int copyFileIfAbsent(const kelString& from, const kelString& to) { return kelFile::copyFile(from, to, 1); }

kelFile::kelFile() : peer(std::make_unique<Win32File>()) {}
kelFile::~kelFile() = default;

void kelFile::writeLog(const kelString& text) {
    if (coreHooks().writeLog) coreHooks().writeLog(text);
}

HWND kelFile::windowOf(kelComponent* component) {
    return coreHooks().windowOfComponent ? coreHooks().windowOfComponent(component) : nullptr;
}
