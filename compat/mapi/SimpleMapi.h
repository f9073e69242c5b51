// Simple MAPI as the program loads it at run time: LoadLibraryW("mapi32.dll"), GetProcAddress of the
// five calls below, FreeLibrary. Our stand-in hands the prepared message to the desktop's mail program
// through xdg-email (no shell), as one mailto: address that we encode ourselves so that every text
// arrives unchanged; the mail program shows it to the user, who sends it, so every MAPISendMail behaves
// as with MAPI_DIALOG. Without xdg-email on $PATH the library cannot
// be loaded. Only "mapi32.dll" is known to LoadLibraryW. Texts are 8-bit, taken as UTF-8.
#pragma once

#include "compat/win32/Win32Types.h"

using ULONG_PTR = uintptr_t;  // the same alias may come from the windowing layer too
using FLAGS = ULONG;
using LHANDLE = ULONG_PTR;
using LPLHANDLE = LHANDLE*;
using LPSTR = char*;
using LPCSTR = const char*;
using FARPROC = LONG_PTR (*)();

#define SUCCESS_SUCCESS 0
#define MAPI_USER_ABORT 1
#define MAPI_E_USER_ABORT MAPI_USER_ABORT
#define MAPI_E_FAILURE 2
#define MAPI_E_LOGIN_FAILURE 3
#define MAPI_E_LOGON_FAILURE MAPI_E_LOGIN_FAILURE
#define MAPI_E_INSUFFICIENT_MEMORY 5
#define MAPI_E_TOO_MANY_SESSIONS 8
#define MAPI_E_TOO_MANY_FILES 9
#define MAPI_E_TOO_MANY_RECIPIENTS 10
#define MAPI_E_ATTACHMENT_NOT_FOUND 11
#define MAPI_E_ATTACHMENT_OPEN_FAILURE 12
#define MAPI_E_UNKNOWN_RECIPIENT 14
#define MAPI_E_BAD_RECIPTYPE 15
#define MAPI_E_TEXT_TOO_LARGE 18
#define MAPI_E_AMBIGUOUS_RECIPIENT 21
#define MAPI_E_INVALID_SESSION 19
#define MAPI_E_INVALID_RECIPS 25

#define MAPI_ORIG 0
#define MAPI_TO 1
#define MAPI_CC 2
#define MAPI_BCC 3

#define MAPI_LOGON_UI 0x00000001u
#define MAPI_NEW_SESSION 0x00000002u
#define MAPI_DIALOG 0x00000008u

struct MapiRecipDesc {
    ULONG ulReserved = 0;
    ULONG ulRecipClass = 0;  // MAPI_TO, MAPI_CC or MAPI_BCC
    LPSTR lpszName = nullptr;
    LPSTR lpszAddress = nullptr;  // "addr" or "SMTP:addr"
    ULONG ulEIDSize = 0;
    LPVOID lpEntryID = nullptr;
};
using lpMapiRecipDesc = MapiRecipDesc*;

struct MapiFileDesc {
    ULONG ulReserved = 0;
    ULONG flFlags = 0;
    ULONG nPosition = 0;  // (ULONG)-1: no place in the text
    LPSTR lpszPathName = nullptr;
    LPSTR lpszFileName = nullptr;
    LPVOID lpFileType = nullptr;
};
using lpMapiFileDesc = MapiFileDesc*;

struct MapiMessage {
    ULONG ulReserved = 0;
    LPSTR lpszSubject = nullptr;
    LPSTR lpszNoteText = nullptr;
    LPSTR lpszMessageType = nullptr;
    LPSTR lpszDateReceived = nullptr;
    LPSTR lpszConversationID = nullptr;
    FLAGS flFlags = 0;
    lpMapiRecipDesc lpOriginator = nullptr;
    ULONG nRecipCount = 0;
    lpMapiRecipDesc lpRecips = nullptr;
    ULONG nFileCount = 0;
    lpMapiFileDesc lpFiles = nullptr;
};
using lpMapiMessage = MapiMessage*;

// The signatures behind GetProcAddress("MAPISendMail") and the others.
using LPMAPILOGON = ULONG (*)(ULONG_PTR ulUIParam, LPSTR lpszProfileName, LPSTR lpszPassword, FLAGS flFlags,
                              ULONG ulReserved, LPLHANDLE lplhSession);
using LPMAPILOGOFF = ULONG (*)(LHANDLE lhSession, ULONG_PTR ulUIParam, FLAGS flFlags, ULONG ulReserved);
using LPMAPISENDMAIL = ULONG (*)(LHANDLE lhSession, ULONG_PTR ulUIParam, lpMapiMessage lpMessage, FLAGS flFlags,
                                 ULONG ulReserved);
using LPMAPIRESOLVENAME = ULONG (*)(LHANDLE lhSession, ULONG_PTR ulUIParam, LPSTR lpszName, FLAGS flFlags,
                                   ULONG ulReserved, lpMapiRecipDesc* lppRecip);
using LPMAPIFREEBUFFER = ULONG (*)(LPVOID pv);

// Null, with GetLastError() set, for any other library and when xdg-email cannot be found.
HMODULE LoadLibraryW(LPCWSTR fileName);
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
BOOL FreeLibrary(HMODULE module);
