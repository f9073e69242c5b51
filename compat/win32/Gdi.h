// The GDI calls of Corvanta's drawing surface and printers, with the platform's names: contexts on
// Cairo surfaces (compat/win32/SurfaceDC.h), Pango fonts through fontconfig, shapes by the
// platform's pixel rules without antialiasing, antialiased text. User-interface thread only.
#pragma once

#include <functional>

#include "compat/win32/SurfaceDC.h"
#include "compat/win32/Win32Types.h"

// Raster operation of StretchBlt; it is the only one the layer knows.
constexpr DWORD SRCCOPY = 0x00CC0020;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;

// Polygon fill modes.
constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;

// Mapping modes: device pixels, y downwards, is the only one.
constexpr int MM_TEXT = 1;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// DrawTextW format flags.
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_NOPREFIX = 0x0800;

// DrawFrameControl types and states.
constexpr UINT DFC_BUTTON = 4;
constexpr UINT DFCS_BUTTONCHECK = 0x0000;
constexpr UINT DFCS_BUTTONRADIO = 0x0004;
constexpr UINT DFCS_INACTIVE = 0x0100;
constexpr UINT DFCS_PUSHED = 0x0200;
constexpr UINT DFCS_CHECKED = 0x0400;

// Font weights, character sets, precisions, quality, pitch and family of CreateFontW.
constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr DWORD ANSI_CHARSET = 0;
constexpr DWORD DEFAULT_CHARSET = 1;
constexpr DWORD OUT_DEFAULT_PRECIS = 0;
constexpr DWORD CLIP_DEFAULT_PRECIS = 0;
constexpr DWORD DEFAULT_QUALITY = 0;
constexpr DWORD DEFAULT_PITCH = 0;
constexpr DWORD FIXED_PITCH = 1;
constexpr DWORD VARIABLE_PITCH = 2;
constexpr DWORD FF_DONTCARE = 0x00;
constexpr DWORD FF_ROMAN = 0x10;
constexpr DWORD FF_SWISS = 0x20;
constexpr DWORD FF_MODERN = 0x30;

// GetDeviceCaps indexes.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int PHYSICALWIDTH = 110;
constexpr int PHYSICALHEIGHT = 111;
constexpr int PHYSICALOFFSETX = 112;
constexpr int PHYSICALOFFSETY = 113;

// System colours (GetSysColor, GetSysColorBrush) with the platform's default values.
constexpr int COLOR_MENU = 4;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;

// Device-independent bitmaps.
constexpr DWORD BI_RGB = 0;
constexpr UINT DIB_RGB_COLORS = 0;

struct BITMAPINFOHEADER {
    DWORD biSize = 0;
    LONG biWidth = 0;
    LONG biHeight = 0; // positive: rows bottom-up; negative: top-down
    WORD biPlanes = 0;
    WORD biBitCount = 0;
    DWORD biCompression = 0;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};
struct RGBQUAD {
    BYTE rgbBlue = 0;
    BYTE rgbGreen = 0;
    BYTE rgbRed = 0;
    BYTE rgbReserved = 0;
};
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

// a * b / c with a 64-bit product, rounded half away from zero; -1 when c is 0 or the result
// does not fit in 32 bits.
int MulDiv(int a, int b, int c);

// Device contexts. CreateCompatibleDC(null) makes a memory context for the screen (96 dpi); a
// memory context starts with a 1 x 1 bitmap and draws on whichever bitmap is selected into it.
HDC CreateCompatibleDC(HDC dc);
// Deletes a memory context or one made by compat::CreateSurfaceDC (then its delete hook runs
// first, see compat::SetSurfaceDCDeleteHook). The objects selected into it are only deselected.
BOOL DeleteDC(HDC dc);
// LOGPIXELSX/Y give the context's dpi; HORZRES/VERTRES and PHYSICALWIDTH/HEIGHT the size of its
// surface in device pixels; the physical offsets are 0. Unknown indexes give 0. A context on a
// surface that is not an image surface (a PDF page, measured in points) maps its device pixels
// onto the page at its dpi.
int GetDeviceCaps(HDC dc, int index);
int SetMapMode(HDC dc, int mode);

// Colours and modes; the setters return the previous value (CLR_INVALID or 0 on failure).
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
int SetPolyFillMode(HDC dc, int mode);

// Objects. A new context holds a black 1-pixel pen, a white brush and a sans-serif font; those
// and the system colour brushes are stock objects that DeleteObject leaves alone. An object that
// is selected into a context cannot be deleted (DeleteObject gives FALSE); select it out first.
HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
DWORD GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);
// Bitmaps are 32-bit RGB image surfaces, black at first. Width or height 0 gives a 1 x 1 bitmap,
// as on the platform.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// Only BI_RGB at 24 or 32 bits per pixel. *bits receives the pixel rows only when their layout is
// the one asked for (32 bits, top-down: negative biHeight); otherwise it receives null.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset);
// CreateFontW: height < 0 is the em height in pixels, > 0 the cell height (ascent plus descent),
// 0 a default size. Escapement 900 turns the text 90 degrees counter-clockwise; other
// escapements are drawn unturned. Width, orientation, character set, precisions and quality are
// accepted and not used; the pitch and family pick the generic family that stands in for a face
// that is not installed.
HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCWSTR face);
// Selects a pen, brush, font or bitmap (bitmaps into memory contexts only, and into one at a
// time) and returns the object of that kind it replaced; null on failure.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);

// Shapes. Rectangles leave out their right column and bottom row; lines leave out their end point.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL LineTo(HDC dc, int x, int y);
// Filled with the selected brush by the context's fill mode, outlined with the selected pen.
BOOL Polygon(HDC dc, const POINT* points, int count);
// Inverts every other pixel of the rectangle's border, so that drawing it twice removes it.
BOOL DrawFocusRect(HDC dc, const RECT* rect);
// The classic check box and radio button marks (DFC_BUTTON with DFCS_BUTTONCHECK or
// DFCS_BUTTONRADIO, DFCS_CHECKED, DFCS_INACTIVE, DFCS_PUSHED) in a square of the rectangle's
// smaller side, centred in it. The context's colours are left as they were.
BOOL DrawFrameControl(HDC dc, RECT* rect, UINT type, UINT state);
// Copies with nearest-pixel scaling; negative sizes mirror. SRCCOPY only.
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy,
                int sourceWidth, int sourceHeight, DWORD rop);

// Text. The extent's height is the font's cell height (ascent plus descent) whatever the text.
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size);
// count -1: up to the terminating zero. Without DT_SINGLELINE the text breaks at CR and LF;
// with it, CR and LF take no room. Without DT_NOPREFIX "&x" shows x underlined and "&&" one "&".
// Clipped to the rectangle unless DT_NOCLIP; in OPAQUE mode the text cell is first filled with
// the background colour. With a font of escapement 900 the text is one line reading upwards:
// the horizontal flags place its cell (DT_LEFT at the left edge), the vertical ones its run
// (DT_BOTTOM starts it at the bottom edge, DT_VCENTER centres it, DT_TOP ends it at the top
// edge). Returns the height of the text, or with DT_VCENTER or DT_BOTTOM on one line the
// distance from the top of the rectangle to the bottom of the text; 0 on failure.
int DrawTextW(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format);

namespace compat {

// A context that belongs to a window follows the window's current surface (which the window
// replaces when it is resized) and announces every drawing call so that it can be presented.
// The windowing half passes compat::WindowSurface and compat::WindowSurfaceChanged.
void BindSurfaceDCToWindow(HDC dc, HWND window, cairo_surface_t* (*surfaceOf)(HWND),
                           void (*changed)(HWND));
HWND WindowFromDC(HDC dc);

// Runs once when DeleteDC deletes a context made by CreateSurfaceDC (a printer finishing its job);
// the context is still valid during the call. DeleteSurfaceDC does not run it.
void SetSurfaceDCDeleteHook(HDC dc, std::function<void(HDC)> hook);
// The exact size of a page context's page in points, from which its device size is computed.
void SetSurfaceDCPageSize(HDC dc, double widthPoints, double heightPoints);

} // namespace compat
