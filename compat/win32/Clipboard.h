// The clipboard and the global memory blocks that carry its data. Text goes to the desktop's
// clipboard under SDL and stays in memory under the headless display; other formats stay in this
// process. The 8-bit text format is UTF-8, the code page of this system.
#pragma once

#include <cstddef>

#include "compat/win32/Window.h"

using HGLOBAL = HANDLE;

#define CF_TEXT 1u
#define CF_OEMTEXT 7u
#define CF_UNICODETEXT 13u

#define GMEM_FIXED 0x0000u
#define GMEM_MOVEABLE 0x0002u
#define GMEM_ZEROINIT 0x0040u
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

// Memory blocks are always zeroed. Unknown handles are refused rather than followed.
HGLOBAL GlobalAlloc(UINT flags, size_t bytes);
LPVOID GlobalLock(HGLOBAL memory);
BOOL GlobalUnlock(HGLOBAL memory); // nonzero while still locked
size_t GlobalSize(HGLOBAL memory);
HGLOBAL GlobalFree(HGLOBAL memory); // null on success, the handle on failure

// One owner at a time: a second OpenClipboard before CloseClipboard fails.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
// Takes over the block (the caller must not free it); null when the clipboard is not open.
HANDLE SetClipboardData(UINT format, HANDLE memory);
// The block belongs to the clipboard and stays valid until the clipboard is next opened.
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
