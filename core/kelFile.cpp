#include "core/kelFile.h"

namespace {
kelFile::LogWriter logWriter = nullptr;
kelFile::WindowOfComponent windowOfComponent = nullptr;
} // namespace

kelString getPathSeparator() { return kelString(u"/"); }
char16_t getPathSeparatorChar() { return u'/'; }

int copyFileIfAbsent(const kelString& from, const kelString& to) { return kelFile::copyFile(from, to, 1); }

kelFile::kelFile() : peer(std::make_unique<Win32File>()) {}
kelFile::~kelFile() = default;

void kelFile::setLogWriter(LogWriter writer) { logWriter = writer; }
void kelFile::setWindowOfComponent(WindowOfComponent resolver) { windowOfComponent = resolver; }

void kelFile::writeLog(const kelString& text) {
    if (logWriter) logWriter(text);
}

HWND kelFile::windowOf(kelComponent* component) {
    return windowOfComponent ? windowOfComponent(component) : nullptr;
}
