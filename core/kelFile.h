// The toolkit's file object and the file-system helpers: whole-file reads and writes, path pieces,
// folders, the data root (which stands where the platform has its Program Files drive), the private
// temporary folder, listings and the open-file dialog. A kelFile forwards everything to its Win32File.
// Paths use '/', and every path helper accepts '\' as well.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "compat/win32/Win32Types.h"
#include "core/Win32File.h"
#include "core/kelFileEntry.h"
#include "core/kelString.h"

class kelComponent;

kelString getPathSeparator();   // "/"
char16_t getPathSeparatorChar(); // '/'

// kelFile::copyFile that refuses to replace an existing target.
int copyFileIfAbsent(const kelString& from, const kelString& to);
// Installs a shipped file (an image of the installation): copies it when the target is missing or is a
// copy of ours cut short (empty, or with the shipped file's modification time but not its size), so
// that a file the user put there instead stays. The copy takes the shipped file's time and is not
// synced: one cut short by a power loss is made again at the next start, and a kill leaves no part
// of a copy under the name. 1 when it copied.
int copyShippedFile(const kelString& from, const kelString& to);

class kelFile {
public:
    kelFile();
    virtual ~kelFile();
    kelFile(const kelFile&) = delete;
    kelFile& operator=(const kelFile&) = delete;

    // Open files, all for reading and writing. create empties an existing file unless failIfExists;
    // open and openExclusive (shared with nobody) create a missing file only with createIfMissing.
    int create(const kelString& name, int failIfExists) { return peer->create(name, failIfExists); }
    int open(const kelString& name, int createIfMissing) { return peer->open(name, createIfMissing); }
    int openExclusive(const kelString& name, int createIfMissing) { return peer->openExclusive(name, createIfMissing); }
    int close() { return peer->close(); }
    int64_t getSize() { return peer->getSize(); }
    int seek(int64_t position) { return peer->seek(position); }
    int rewind() { return peer->rewind(); }
    // 1 only when every byte was written.
    int write(const void* data, uint32_t count) { return peer->write(data, count); }
    // Zero-fills the buffer first, so a short read leaves zeros after what arrived; 1 only when every
    // byte was read.
    int read(void* buffer, uint32_t count) { return peer->read(buffer, count); }

    static int exists(const kelString& name) { return Win32File::exists(name); }
    static void deleteFile(const kelString& name) { Win32File::deleteFile(name); }
    static int copyFile(const kelString& from, const kelString& to, int failIfExists) {
        return Win32File::copyFile(from, to, failIfExists);
    }
    static int readBytes(const kelString& name, void* buffer, uint32_t count) {
        return Win32File::readBytes(name, buffer, count);
    }
    static int writeBytes(const kelString& name, const void* data, uint32_t count) {
        return Win32File::writeBytes(name, data, count);
    }
    // One character per byte (codes 0 to 255); CR LF on disk reads as '\n'. Answers the count read.
    static int32_t readTextFile(const kelString& name, kelString& text, int32_t maxChars) {
        return Win32File::readTextFile(name, text, maxChars);
    }
    // One byte per character, '\n' written as CR LF; 0 for a character above U+00FF.
    static int writeTextFile(const kelString& name, const kelString& text) {
        return Win32File::writeTextFile(name, text);
    }
    static kelString getFileName(const kelString& path) { return Win32File::getFileName(path); }
    static kelString getExtension(const kelString& path) { return Win32File::getExtension(path); }
    static kelString getFolder(const kelString& path) { return Win32File::getFolder(path); }
    // Creates every folder level of the path; a last element with a '.' names a file and is not made.
    static int createFolders(const kelString& path) { return Win32File::createFolders(path); }
    // The data root followed by "/".
    static void getProgramFilesDrive(kelString& drive) { Win32File::getProgramFilesDrive(drive); }
    // The data root's "temp" folder, private to the user (0700), with a trailing "/".
    static kelString getTempFolder() { return Win32File::getTempFolder(); }
    static int listDrives(std::vector<kelFileEntry>& out) { return Win32File::listDrives(out); }
    static int listFolder(std::vector<kelFileEntry>& out, const kelString& folder, const kelString& extension) {
        return Win32File::listFolder(out, folder, extension);
    }
    // The open-file dialog over the owner's window (the main window without an owner). Empty texts stand
    // for absent ones; options is not used.
    static int browseForFile(kelComponent* owner, std::vector<kelString>& out, int mustExist,
                             const kelString& title = kelString(), const kelString& initialFile = kelString(),
                             const kelString& defaultExtension = kelString(),
                             const kelString& initialFolder = kelString(), int32_t options = 0) {
        return Win32File::browseForFile(owner, out, mustExist, title, initialFile, defaultExtension, initialFolder);
    }

    // The log and the owner window of the layers above (core/CoreHooks.h says what each does while
    // no layer has filled it).
    static void writeLog(const kelString& text);
    static HWND windowOf(kelComponent* component);

private:
    std::unique_ptr<Win32File> peer;
};
