// The Win32 file functions that the file layer calls, over POSIX. Names are UTF-16 paths with '/'
// (a '\' is taken as '/'); they reach the system as UTF-8. Failures leave errno in the thread's
// last-error (GetLastError), and FormatMessageW turns such a code into the system's message text.
// Sharing: an open that shares nothing takes an exclusive lock on the file and one that shares takes
// a shared lock, so an exclusive open and any other open of the same file exclude each other, as on
// the platform (among programs that open files through these calls).
#pragma once

#include <string>

#include "compat/win32/Win32Types.h"

#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define FILE_SHARE_READ 0x00000001u
#define FILE_SHARE_WRITE 0x00000002u
#define CREATE_NEW 1u
#define CREATE_ALWAYS 2u
#define OPEN_EXISTING 3u
#define OPEN_ALWAYS 4u
#define TRUNCATE_EXISTING 5u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u
#define FILE_FLAG_RANDOM_ACCESS 0x10000000u
#define FILE_BEGIN 0u
#define FILE_CURRENT 1u
#define FILE_END 2u
#define INVALID_SET_FILE_POINTER 0xFFFFFFFFu
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200u
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000u
#ifndef MAX_PATH
#define MAX_PATH 260
#endif

namespace compat {
// Every handle that CloseHandle accepts is one of these; other kinds of kernel object (processes,
// mutexes) derive from it too, so that the one CloseHandle releases them all.
struct KernelObject {
    virtual ~KernelObject() = default;
};
} // namespace compat

union LARGE_INTEGER {
    struct {
        DWORD LowPart;
        LONG HighPart;
    } u;
    LONGLONG QuadPart = 0;
};

// 100-nanosecond intervals since 1 January 1601 (UTC, or local time after FileTimeToLocalFileTime).
struct FILETIME {
    DWORD dwLowDateTime = 0;
    DWORD dwHighDateTime = 0;
};

struct SYSTEMTIME {
    WORD wYear = 0;
    WORD wMonth = 0;
    WORD wDayOfWeek = 0;
    WORD wDay = 0;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;
};

struct WIN32_FIND_DATAW {
    DWORD dwFileAttributes = 0;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh = 0;
    DWORD nFileSizeLow = 0;
    DWORD dwReserved0 = 0;
    DWORD dwReserved1 = 0;
    WCHAR cFileName[MAX_PATH] = {};
    WCHAR cAlternateFileName[14] = {};
};

HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode, LPVOID securityAttributes,
                   DWORD creationDisposition, DWORD flagsAndAttributes, HANDLE templateFile);
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, DWORD* bytesRead, LPVOID overlapped);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, DWORD* bytesWritten, LPVOID overlapped);
BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER distance, LARGE_INTEGER* newPosition, DWORD moveMethod);
BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER* size);
BOOL CloseHandle(HANDLE object);

BOOL DeleteFileW(LPCWSTR fileName);
BOOL CopyFileW(LPCWSTR existingFileName, LPCWSTR newFileName, BOOL failIfExists);
BOOL CreateDirectoryW(LPCWSTR pathName, LPVOID securityAttributes);

// The pattern is a folder, '/', and a name pattern of '*' and '?' wildcards matched ignoring case
// ("*.*" matches every name). The entries "." and ".." are reported as the platform does.
HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* findData);
BOOL FindNextFileW(HANDLE find, WIN32_FIND_DATAW* findData);
BOOL FindClose(HANDLE find);

BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, FILETIME* localFileTime);
BOOL FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* systemTime);

// The roots offered as drives: "/" and the user's home folder with a trailing '/', each ended by a zero,
// the list ended by a second zero. Answers the length without the last zero, or the size needed when
// the buffer is too small.
DWORD GetLogicalDriveStringsW(DWORD bufferLength, LPWSTR buffer);

// The temporary folder: the data root's "temp" folder with a trailing '/', made when missing and kept
// private to the user (mode 0700). Answers the length without the zero, the size needed when the
// buffer is too small, 0 when the folder cannot be made.
DWORD GetTempPathW(DWORD bufferLength, LPWSTR buffer);
// Makes a new empty file (mode 0600, never an existing one) in the folder, named by the first three
// characters of the prefix, a hexadecimal number and ".TMP", and writes its path (at most MAX_PATH
// units) to tempFileName. Only unique 0 is offered. Answers the number used, 0 on failure.
UINT GetTempFileNameW(LPCWSTR pathName, LPCWSTR prefix, UINT unique, LPWSTR tempFileName);

// FORMAT_MESSAGE_FROM_SYSTEM only: the system's text for an error code (an errno value), without a line
// break. Answers the number of units written, 0 when nothing fits.
DWORD FormatMessageW(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPWSTR buffer,
                     DWORD size, LPVOID arguments);

namespace compat {
// Conversions for paths and messages (invalid sequences become U+FFFD).
std::string PathToUtf8(LPCWSTR path);
void Utf8ToWide(const char* text, LPWSTR buffer, DWORD size);
} // namespace compat
