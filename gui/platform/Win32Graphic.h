// The platform drawing object inside every drawing surface: one GDI device context (a window's, a
// printer's, or a memory context with its own bitmap for a back buffer) and the GDI calls that
// carry out each drawing operation. Pens and brushes live only for one call; the selected text
// font lives until the next setFont.
#pragma once

#include <cstdint>
#include <vector>

#include "compat/win32/Win32Types.h"
#include "core/kelColor.h"
#include "core/kelString.h"
#include "gui/platform/kelFont.h"
#include "gui/platform/kelPoint.h"
#include "gui/platform/kelRect.h"

class Win32Graphic {
public:
    Win32Graphic() = default;
    virtual ~Win32Graphic();
    Win32Graphic(const Win32Graphic&) = delete;
    Win32Graphic& operator=(const Win32Graphic&) = delete;

    // Every operation below does nothing and answers 0 while no device is attached.

    // --- Device and back buffer ---
    // Attach a device owned by the caller (window, printer); an owned memory context is released
    // first. A null handle changes nothing.
    void attachDC(HDC dc);
    HDC getDC() const;
    // A memory context with its own width x height bitmap, compatible with the other's device.
    int createBackBuffer(const Win32Graphic* other, int width, int height);
    static HBITMAP createBitmap(HDC dc, int width, int height);
    // Frees an owned memory context; an outside device is only forgotten.
    void releaseBackBuffer();
    int copyFrom(const Win32Graphic* source, int x, int y, int w, int h, int sx, int sy);
    int getWidth() const { return width; }
    int getHeight() const { return height; }

    // --- Colours and modes ---
    int setBackgroundColor(const kelColor& colour);
    int setTextColor(const kelColor& colour);
    // Read from the device, not from the stored fields.
    int getBackgroundColor(kelColor& out);
    int getTextColor(kelColor& out);
    int setBackgroundMode(int transparent);

    // --- Fills and lines ---
    int fillRect(const kelRect& area);
    int fillRectWithColor(const kelRect& area, const kelColor& colour);
    int drawLine(int x1, int y1, int x2, int y2);
    int drawRect(const kelRect& area);
    // Always 0; callers ignore it.
    int drawFocusRect(const kelRect& area);
    int fillPolygon(const kelPoint* points, int count);
    int fillGradient(const kelRect& area, const kelColor& top, const kelColor& bottom, int unused = 0);

    // --- Text ---
    int getTextWidth(const kelString& text);
    int getLineHeight(const kelString& ignored = kelString());
    int setFont(kelFont font);
    // Off (the default): an "&" is drawn as itself. On: the platform's mnemonic marks, "&x" shows
    // x underlined and "&&" one "&", for captions written with them.
    void setMnemonicMarks(int flag) { mnemonicMarks = flag != 0 ? 1 : 0; }
    int getMnemonicMarks() const { return mnemonicMarks; }
    int drawText(const kelString& text, const kelRect& area, int alignment, int singleLine,
                 int verticalCentre);
    int drawWrappedText(const kelString& text, const kelRect& area, int alignment);
    // The text cut into lines that fit width: paragraphs at CR and LF, then a greedy word wrap.
    void wrapText(const kelString& text, int width, std::vector<kelString>& lines);
    void wrapParagraph(const kelString& paragraph, int width, std::vector<kelString>& lines);
    int drawVerticalText(const kelString& text, const kelRect& area, int alignment);

    // --- Marks ---
    int drawCheckMark(const kelRect& area, int checked, int enabled);
    int drawRadioMark(const kelRect& area, int checked, int enabled);

    // --- Pictures ---
    int drawImage(const kelString& path, const kelRect& area, int fit, kelRect& drawn, int alignment,
                  int unused = 0);
    // The rectangle a picture of w x h pixels takes in the platform rectangle box.
    static void placeImage(const RECT& box, int w, int h, int fit, int alignment, kelRect& drawn);

private:
    bool ready() const { return attached && hdc != nullptr; }
    void fillBand(int left, int top, int right, int bottom, COLORREF colour);
    // Puts the context's own font back and frees the one this object made.
    void dropFont();
    // DT_NOPREFIX unless the mnemonic marks are on.
    UINT prefixFormat() const;
    // The horizontal alignment flag (DT_CENTER, DT_RIGHT or 0) for a line in a band `width` pixels
    // wide: the one wanted, or left alignment for a line that does not fit.
    UINT horizontalFormat(const kelString& text, int width, UINT wanted);

    HDC hdc = nullptr;
    int32_t attached = 0;
    int32_t ownsMemory = 0;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previousBitmap = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    COLORREF backgroundColor = 0xFFFFFF;
    COLORREF textColor = 0;
    int32_t lastWidth = 0;
    // The selected text font that this object made, and the font the context held before it.
    HFONT ownFont = nullptr;
    HGDIOBJ originalFont = nullptr;
    int32_t mnemonicMarks = 0;
};
