// The platform peer of kelFile: it holds the file handle and makes the platform's file calls
// (compat/win32/Files.h). Every operation answers 1 or 0 (getSize -1) instead of raising an error; a
// failed open writes one line to the application log through the log writer that kelFile keeps.
#pragma once

#include <cstdint>
#include <vector>

#include "compat/win32/Win32Types.h"
#include "core/kelAtomicFile.h"
#include "core/kelFileEntry.h"
#include "core/kelString.h"

class kelComponent;

class Win32File {
public:
    Win32File() = default;
    virtual ~Win32File();
    Win32File(const Win32File&) = delete;
    Win32File& operator=(const Win32File&) = delete;

    int create(const kelString& name, int failIfExists);
    int open(const kelString& name, int createIfMissing);
    int openExclusive(const kelString& name, int createIfMissing);
    int close();
    int64_t getSize();
    int seek(int64_t position);
    int rewind();
    int write(const void* data, uint32_t count);
    int read(void* buffer, uint32_t count);

    static int exists(const kelString& name);
    static void deleteFile(const kelString& name);
    // Durability of the copy as kelAtomicFile's; all of it unless said otherwise.
    static int copyFile(const kelString& from, const kelString& to, int failIfExists,
                        kelAtomicFile::Durability durability = kelAtomicFile::Durability::fileAndFolder);
    static int readBytes(const kelString& name, void* buffer, uint32_t count);
    static int writeBytes(const kelString& name, const void* data, uint32_t count);
    static int32_t readTextFile(const kelString& name, kelString& text, int32_t maxChars);
    static int writeTextFile(const kelString& name, const kelString& text);
    static kelString getFileName(const kelString& path);
    static kelString getExtension(const kelString& path);
    static kelString getFolder(const kelString& path);
    static int createFolders(const kelString& path);
    static void getProgramFilesDrive(kelString& drive);
    static kelString getTempFolder();
    static int listDrives(std::vector<kelFileEntry>& out);
    static int listFolder(std::vector<kelFileEntry>& out, const kelString& folder, const kelString& extension);
    static int browseForFile(kelComponent* owner, std::vector<kelString>& out, int mustExist,
                             const kelString& title, const kelString& initialFile, const kelString& defaultExtension,
                             const kelString& initialFolder);

private:
    int openWith(const kelString& name, uint32_t shareMode, uint32_t disposition);

    // 0: never opened (or closed); INVALID_HANDLE_VALUE: the last open failed; else the open file.
    HANDLE handle = nullptr;
};
