// The shell and common-dialog calls that the file layer makes, and starting programs. The Program Files
// folder of the platform is the data root here: $CORVANTA_HOME, else $XDG_DATA_HOME, else
// ~/.local/share. The open-file dialog is whatever the toolkit registers; until then it answers cancel.
#pragma once

#include <string>
#include <vector>

#include "compat/win32/Win32Types.h"

#define CSIDL_PROGRAM_FILES 0x0026

#define OFN_READONLY 0x00000001u
#define OFN_HIDEREADONLY 0x00000004u
#define OFN_SHOWHELP 0x00000010u
#define OFN_EXTENSIONDIFFERENT 0x00000400u
#define OFN_PATHMUSTEXIST 0x00000800u
#define OFN_FILEMUSTEXIST 0x00001000u
#define OFN_EXPLORER 0x00080000u
#define OFN_LONGNAMES 0x00200000u

struct OPENFILENAMEW {
    DWORD lStructSize = sizeof(OPENFILENAMEW);
    HWND hwndOwner = nullptr;
    LPCWSTR lpstrFilter = nullptr;
    DWORD nFilterIndex = 0;
    LPWSTR lpstrFile = nullptr;  // in: the initial name; out: the chosen full path
    DWORD nMaxFile = 0;          // units in lpstrFile, the zero included
    LPCWSTR lpstrInitialDir = nullptr;
    LPCWSTR lpstrTitle = nullptr;
    DWORD Flags = 0;
    LPCWSTR lpstrDefExt = nullptr;
};

// Writes the folder without a trailing '/'. Only CSIDL_PROGRAM_FILES is known; FALSE for any other,
// and when the path does not fit in MAX_PATH units. With create the folder is made when missing.
BOOL SHGetSpecialFolderPathW(HWND owner, LPWSTR path, int csidl, BOOL create);

// Results of ShellExecuteW at or below 32 are failures.
#define SE_ERR_FNF 2
#define SE_ERR_NOASSOC 31

// The verb "open" (or none) of a file or a URL: the desktop's opener, xdg-open found on PATH, started
// with the path as its one argument, without a shell; it does not wait. The parameters, folder and
// show command are not read. Answers a value above 32 when the opener started, SE_ERR_FNF for a file
// that is not there, SE_ERR_NOASSOC for another verb or when there is no opener.
HINSTANCE ShellExecuteW(HWND owner, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory,
                        INT showCommand);

// TRUE when the user chose a file (its path is in lpstrFile), FALSE on cancel.
BOOL GetOpenFileNameW(OPENFILENAMEW* dialog);

namespace compat {

// The data root as an absolute UTF-8 path (a relative setting is taken from the current folder),
// without a trailing '/'.
std::string DataRoot();

// The absolute path of a program found in an absolute folder of $PATH (empty and relative entries are
// skipped, so the current folder is never searched); empty when there is none.
std::string FindProgramOnPath(const std::string& name);

// Starts the program at an absolute path with the arguments (argv[0] is the path), without a shell,
// and does not wait for it. The child is reaped when it ends. True when it started.
bool StartProgram(const std::string& path, const std::vector<std::string>& arguments);

} // namespace compat
