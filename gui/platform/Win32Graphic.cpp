#include "gui/platform/Win32Graphic.h"

// Placeholder bodies until the GDI stand-in is in: every operation behaves as on a detached device.
Win32Graphic::~Win32Graphic() = default;
void Win32Graphic::attachDC(HDC) {}
HDC Win32Graphic::getDC() const { return nullptr; }
int Win32Graphic::createBackBuffer(const Win32Graphic*, int, int) { return 0; }
HBITMAP Win32Graphic::createBitmap(HDC, int, int) { return nullptr; }
void Win32Graphic::releaseBackBuffer() {}
int Win32Graphic::copyFrom(const Win32Graphic*, int, int, int, int, int, int) { return 0; }
int Win32Graphic::setBackgroundColor(const kelColor&) { return 0; }
int Win32Graphic::setTextColor(const kelColor&) { return 0; }
int Win32Graphic::getBackgroundColor(kelColor&) { return 0; }
int Win32Graphic::getTextColor(kelColor&) { return 0; }
int Win32Graphic::setBackgroundMode(int) { return 0; }
int Win32Graphic::fillRect(const kelRect&) { return 0; }
int Win32Graphic::fillRectWithColor(const kelRect&, const kelColor&) { return 0; }
int Win32Graphic::drawLine(int, int, int, int) { return 0; }
int Win32Graphic::drawRect(const kelRect&) { return 0; }
int Win32Graphic::drawFocusRect(const kelRect&) { return 0; }
int Win32Graphic::fillPolygon(const kelPoint*, int) { return 0; }
int Win32Graphic::fillGradient(const kelRect&, const kelColor&, const kelColor&, int) { return 0; }
int Win32Graphic::getTextWidth(const kelString&) { return 0; }
int Win32Graphic::getLineHeight(const kelString&) { return 22; }
int Win32Graphic::setFont(kelFont) { return 0; }
int Win32Graphic::drawText(const kelString&, const kelRect&, int, int, int) { return 0; }
int Win32Graphic::drawWrappedText(const kelString&, const kelRect&, int) { return 0; }
void Win32Graphic::wrapText(const kelString&, int, std::vector<kelString>& lines) { lines.clear(); }
void Win32Graphic::wrapParagraph(const kelString&, int, std::vector<kelString>&) {}
int Win32Graphic::drawVerticalText(const kelString&, const kelRect&, int) { return 0; }
int Win32Graphic::drawCheckMark(const kelRect&, int, int) { return 0; }
int Win32Graphic::drawRadioMark(const kelRect&, int, int) { return 0; }
int Win32Graphic::drawImage(const kelString&, const kelRect& area, int, kelRect& drawn, int, int) {
    drawn = area;
    return 0;
}
void Win32Graphic::placeImage(const RECT&, int, int, int, int, kelRect&) {}
void Win32Graphic::fillBand(int, int, int, int, COLORREF) {}
