/*
 * Draws shapes, text, button marks and pictures on a GDI device context, which is either borrowed
 * from a window or a memory context owned here together with its bitmap. attachDC or
 * createBackBuffer has to come first; until then drawing calls do nothing. A buffer is painted
 * like a window and then carried over with copyFrom. Wrapped text is split into paragraphs, then
 * into lines measured in the current font, and the lines are drawn one by one. The font made here
 * is tied to the context it was selected into, so it is dropped before the object moves to another
 * one.
 */
#include "gui/platform/Win32Graphic.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "compat/win32/Gdi.h"
#include "compat/win32/Picture.h"

namespace {

// Right and bottom name the last pixel inside, not the one after it: x 10 and width 5 give left 10
// and right 14. FillRect leaves out those two edges and so paints columns 10 to 13, while drawRect
// draws its right side on column 14.
RECT platformRect(const kelRect& r) {
    RECT p;
    p.left = r.x;
    p.top = r.y;
    p.right = r.x + r.width - 1;
    p.bottom = r.y + r.height - 1;
    return p;
}

// The check that fills, outlines and the focus rectangle share: nothing for a rectangle whose
// platform form has no inside (width or height 0 or 1, or negative).
bool fillable(const kelRect& r, RECT& p) {
    if (r.width == 0 || r.height == 0) return false;
    p = platformRect(r);
    return p.right > p.left && p.bottom > p.top;
}

COLORREF colorRef(const kelColor& c) {
    return RGB(c.red, c.green, c.blue);
}

kelColor fromColorRef(COLORREF c) {
    return kelColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// A pen of the context's text colour selected for one call; the current pen stays when none can be made.
class LinePen {
public:
    LinePen(HDC dc, COLORREF colour) : dc(dc), pen(CreatePen(PS_SOLID, 1, colour)) {
        if (pen) previous = SelectObject(dc, pen);
    }
    ~LinePen() {
        if (pen) {
            // The earlier pen goes back first, because GDI does not delete a pen that is still
            // selected into a context.
            SelectObject(dc, previous);
            DeleteObject(pen);
        }
    }
    LinePen(const LinePen&) = delete;
    LinePen& operator=(const LinePen&) = delete;

private:
    HDC dc;
    HPEN pen;
    HGDIOBJ previous = nullptr;
};

// Text is always drawn with a transparent background; the caller's mode comes back afterwards.
class TransparentText {
public:
    explicit TransparentText(HDC dc) : dc(dc), mode(GetBkMode(dc)) { SetBkMode(dc, TRANSPARENT); }
    ~TransparentText() { SetBkMode(dc, mode); }
    TransparentText(const TransparentText&) = delete;
    TransparentText& operator=(const TransparentText&) = delete;

private:
    HDC dc;
    int mode;
};

bool isBreak(char16_t c) {
    return c == u'\r' || c == u'\n';
}

} // namespace

Win32Graphic::~Win32Graphic() {
    releaseBackBuffer();
}

// --- Device and back buffer ---

void Win32Graphic::attachDC(HDC dc) {
    if (dc == nullptr) return;
    // hdc still names the old context here, so the font is taken out of the right one. Attaching
    // the same borrowed context again keeps the font; an owned memory context is torn down in
    // full.
    if (ownsMemory)
        releaseBackBuffer();
    else if (attached && hdc != dc)
        dropFont();
    hdc = dc;
    attached = 1;
}

HDC Win32Graphic::getDC() const {
    // hdc can keep the value of a borrowed context after a release, so attached decides, not the
    // handle.
    return attached ? hdc : nullptr;
}

int Win32Graphic::createBackBuffer(const Win32Graphic* other, int w, int h) {
    if (other == nullptr || !other->ready()) return 0;
    // The old buffer goes before the new one is made, so a failure below leaves this object
    // detached, not with its former buffer.
    releaseBackBuffer();
    HDC memory = CreateCompatibleDC(other->hdc);
    if (memory == nullptr) return 0;
    HBITMAP made = createBitmap(other->hdc, w, h);
    if (made == nullptr) {
        DeleteDC(memory);
        hdc = nullptr;
        return 0;
    }
    hdc = memory;
    bitmap = made;
    // A new memory context comes with a tiny bitmap of its own; it is kept so that
    // releaseBackBuffer can put it back before deleting ours.
    previousBitmap = SelectObject(hdc, bitmap);
    width = w;
    height = h;
    attached = 1;
    ownsMemory = 1;
    return 1;
}

// Asks for a 24-bit bitmap first, which keeps full colours whatever the format of the device; a
// bitmap in the device's own format is the second choice. The caller selects and deletes the
// result, and null means that both attempts failed.
HBITMAP Win32Graphic::createBitmap(HDC dc, int w, int h) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = 40;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP made = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (made == nullptr) made = CreateCompatibleBitmap(dc, w, h);
    return made;
}

// Lets go of the context in either case. A borrowed one only gets its original font back; an owned
// one is also taken apart, with the bitmap selected out before it is deleted and the context
// deleted last. A second call does nothing, since attached is 0 by then.
void Win32Graphic::releaseBackBuffer() {
    if (!attached) return;
    dropFont();
    if (hdc != nullptr && ownsMemory) {
        SelectObject(hdc, previousBitmap);
        DeleteObject(bitmap);
        DeleteDC(hdc);
        bitmap = nullptr;
        previousBitmap = nullptr;
        hdc = nullptr;
    }
    attached = 0;
    ownsMemory = 0;
}

void Win32Graphic::dropFont() {
    // The font this object made goes with the context it was selected into: a memory context
    // only deselects it when deleted, and a window's context outlives this object's use of it.
    if (ownFont == nullptr) return;
    if (hdc != nullptr) SelectObject(hdc, originalFont);
    DeleteObject(ownFont);
    ownFont = nullptr;
    originalFont = nullptr;
}

int Win32Graphic::copyFrom(const Win32Graphic* source, int x, int y, int w, int h, int sx, int sy) {
    if (source == nullptr || !source->ready() || !ready()) return 0;
    // Source and target share one size, so nothing is scaled.
    return StretchBlt(hdc, x, y, w, h, source->hdc, sx, sy, w, h, SRCCOPY);
}

// --- Colours and modes ---

int Win32Graphic::setBackgroundColor(const kelColor& colour) {
    if (!ready()) return 0;
    // The colour is kept both here and in the context: fillRect reads it from the context,
    // fillPolygon from this member. Setting only one of them would make the two paint differently.
    backgroundColor = colorRef(colour);
    SetBkColor(hdc, backgroundColor);
    return 1;
}

int Win32Graphic::setTextColor(const kelColor& colour) {
    if (!ready()) return 0;
    textColor = colorRef(colour);
    SetTextColor(hdc, textColor);
    return 1;
}

int Win32Graphic::getBackgroundColor(kelColor& out) {
    if (!ready()) return 0;
    out = fromColorRef(GetBkColor(hdc));
    return 1;
}

int Win32Graphic::getTextColor(kelColor& out) {
    if (!ready()) return 0;
    out = fromColorRef(GetTextColor(hdc));
    return 1;
}

int Win32Graphic::setBackgroundMode(int transparent) {
    if (!ready()) return 0;
    SetBkMode(hdc, transparent ? TRANSPARENT : OPAQUE);
    return 1;
}

// --- Fills and lines ---

int Win32Graphic::fillRect(const kelRect& area) {
    if (!ready()) return 0;
    RECT p;
    if (!fillable(area, p)) return 0;
    HBRUSH brush = CreateSolidBrush(GetBkColor(hdc));
    if (brush) {
        FillRect(hdc, &p, brush);
        DeleteObject(brush);
    }
    return 1;
}

int Win32Graphic::fillRectWithColor(const kelRect& area, const kelColor& colour) {
    if (!ready()) return 0;
    RECT p;
    if (!fillable(area, p)) return 0;
    HBRUSH brush = CreateSolidBrush(colorRef(colour));
    if (brush) {
        FillRect(hdc, &p, brush);
        DeleteObject(brush);
    }
    return 1;
}

int Win32Graphic::drawLine(int x1, int y1, int x2, int y2) {
    if (!ready()) return 0;
    LinePen pen(hdc, GetTextColor(hdc));
    MoveToEx(hdc, x1, y1, nullptr);
    // LineTo leaves out its end point: a line from (0, 0) to (10, 0) paints columns 0 to 9.
    LineTo(hdc, x2, y2);
    return 1;
}

int Win32Graphic::drawRect(const kelRect& area) {
    if (!ready()) return 0;
    RECT p;
    if (!fillable(area, p)) return 0;
    LinePen pen(hdc, GetTextColor(hdc));
    // Each side starts on the corner pixel that the side before it left out, so the four lines
    // close the outline without a gap.
    MoveToEx(hdc, p.left, p.top, nullptr);
    LineTo(hdc, p.right, p.top);
    LineTo(hdc, p.right, p.bottom);
    LineTo(hdc, p.left, p.bottom);
    LineTo(hdc, p.left, p.top);
    return 1;
}

int Win32Graphic::drawFocusRect(const kelRect& area) {
    if (!ready()) return 0;
    RECT p;
    if (!fillable(area, p)) return 0;
    DrawFocusRect(hdc, &p);
    return 0;
}

int Win32Graphic::fillPolygon(const kelPoint* points, int count) {
    if (!ready() || points == nullptr || count < 1) return 0;
    // The inside takes the remembered background colour and the outline the remembered text
    // colour.
    HBRUSH brush = CreateSolidBrush(backgroundColor);
    HPEN pen = CreatePen(PS_SOLID, 1, textColor);
    HGDIOBJ oldBrush = brush ? SelectObject(hdc, brush) : nullptr;
    HGDIOBJ oldPen = pen ? SelectObject(hdc, pen) : nullptr;
    std::vector<POINT> corners(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        corners[i].x = points[i].x;
        corners[i].y = points[i].y;
    }
    // WINDING also fills the parts where an outline crosses itself, which the alternate mode can
    // leave open. A result of 0 means the mode was not changed, so there is nothing to restore.
    const int oldMode = SetPolyFillMode(hdc, WINDING);
    Polygon(hdc, corners.data(), count);
    if (oldMode) SetPolyFillMode(hdc, oldMode);
    if (pen) {
        SelectObject(hdc, oldPen);
        DeleteObject(pen);
    }
    if (brush) {
        SelectObject(hdc, oldBrush);
        DeleteObject(brush);
    }
    return 1;
}

void Win32Graphic::fillBand(int left, int top, int right, int bottom, COLORREF colour) {
    RECT p;
    p.left = left;
    p.top = top;
    p.right = right;
    p.bottom = bottom;
    HBRUSH brush = CreateSolidBrush(colour);
    if (brush) {
        FillRect(hdc, &p, brush);
        DeleteObject(brush);
    }
}

// Blends from top to bottom in horizontal bands; the last parameter is ignored.
int Win32Graphic::fillGradient(const kelRect& area, const kelColor& top, const kelColor& bottomColour, int) {
    if (!ready()) return 0;
    // Channels are kept unclamped until a band's colour is made.
    int tr = top.red, tg = top.green, tb = top.blue;
    int br = bottomColour.red, bg = bottomColour.green, bb = bottomColour.blue;
    if (tr == br && tg == bg && tb == bb) {
        // Equal ends still get a gentle fade, darker by up to one step per row.
        const int m = std::min(tr, area.height);
        // Red sets the depth for all three channels. With red 200 and height 20, m is 20 and red
        // ends at 181. With height 1, m is 1, the ends stay equal and the plain fill below takes
        // over.
        br = tr - (m - 1);
        bg = tg - (m - 1);
        bb = tb - (m - 1);
    }
    if (tr == br && tg == bg && tb == bb) {
        fillRectWithColor(area, kelColor(tr, tg, tb));
        return 1;
    }
    const int dr = br - tr, dg = bg - tg, db = bb - tb;
    // The channel that changes most sets the number of steps, so no channel moves by more than one
    // per step. From (200, 200, 200) to (100, 150, 200) gives 100 steps; over 50 rows each band is
    // half a row high, and bands that round to no height paint nothing.
    int steps = std::max({std::abs(dr), std::abs(dg), std::abs(db)});
    if (steps < 1) steps = 1;
    const float bandHeight = float(area.height) / float(steps);
    const float stepR = float(dr) / float(steps);
    const float stepG = float(dg) / float(steps);
    const float stepB = float(db) / float(steps);
    const int bottomEdge = area.y + area.height - 1;
    auto channel = [](int start, int i, float step) {
        // The fade for equal ends can aim below zero: red 200, green 50 and height 151 send green
        // towards -100, which is held at 0 here.
        return std::clamp(start + int(double(i) * double(step)), 0, 255);
    };
    for (int i = 0; i <= steps; ++i) {
        const int bandTop = area.y + int(double(i) * double(bandHeight));
        const int bandBottom = area.y + int(double(i + 1) * double(bandHeight));
        if (bandBottom > bottomEdge) continue;
        const COLORREF colour = RGB(channel(tr, i, stepR), channel(tg, i, stepG), channel(tb, i, stepB));
        // A band runs through the right edge, from its top up to, not including, its bottom.
        fillBand(area.x, bandTop, area.x + area.width, bandBottom, colour);
    }
    return 1;
}

// --- Text ---

int Win32Graphic::getTextWidth(const kelString& text) {
    if (!ready()) return 0;
    SIZE size;
    // Measured in the font selected at the moment, so setFont has to come before measuring or
    // wrapping.
    if (!GetTextExtentPoint32W(hdc, text.getBuffer(), text.length(), &size)) return 0;
    lastWidth = size.cx;
    return size.cx;
}

int Win32Graphic::getLineHeight(const kelString&) {
    // Failing paths answer 22, never 0, because drawWrappedText divides by this height. The text
    // passed in plays no part: a fixed sample is measured and 3 pixels are added, so a font 16
    // high gives 19.
    if (!ready()) return 22;
    SIZE size;
    if (!GetTextExtentPoint32W(hdc, u"AAA", 3, &size)) return 22;
    const int lineHeight = size.cy + 3;
    if (lineHeight <= 0) return 22;
    lastWidth = lineHeight;
    return lineHeight;
}

int Win32Graphic::setFont(kelFont f) {
    if (!ready()) return 0;
    // The size is in points, and a negative height asks CreateFontW for the character height
    // without internal leading. At 96 dots per inch 12 points become -16.
    const int emHeight = -MulDiv(f.size, GetDeviceCaps(hdc, LOGPIXELSY), 72);
    HFONT made = CreateFontW(emHeight, 0, 0, 0, f.bold ? FW_BOLD : FW_NORMAL, f.italic ? 1 : 0,
                             f.underline ? 1 : 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, f.face.getBuffer());
    // When no font can be made or selected, the former one stays in use and the answer is still 1.
    if (made == nullptr) return 1;
    HGDIOBJ replaced = SelectObject(hdc, made);
    if (replaced == nullptr) {
        DeleteObject(made);
        return 1;
    }
    if (ownFont == nullptr)
        originalFont = replaced; // the context's own font, put back when this object lets go
    else
        DeleteObject(replaced);
    ownFont = made;
    return 1;
}

UINT Win32Graphic::horizontalFormat(const kelString& text, int width, UINT wanted) {
    // A line wider than its band keeps its start, the part that names it; only its end is cut.
    // Centred or right-aligned, it would lose its first letters too ("urrency Denominations Setu").
    SIZE size;
    // 0 is DT_LEFT. A line exactly as wide as its band keeps the wanted alignment.
    if (wanted != 0 && GetTextExtentPoint32W(hdc, text.getBuffer(), text.length(), &size) && size.cx > width) return 0;
    return wanted;
}

UINT Win32Graphic::prefixFormat() const {
    // Texts are data and captions, which an "&" belongs to like any character; the measuring
    // (GetTextExtentPoint32W) counts it too.
    return mnemonicMarks != 0 ? 0 : DT_NOPREFIX;
}

// Alignment 1 centres the text at the top of the area, 3 centres it at the bottom, 4 centres it, 2
// sets it right and other values set it left. verticalCentre counts only for values other than 1
// and 3, and not at all for wrapped text.
int Win32Graphic::drawText(const kelString& text, const kelRect& area, int alignment, int singleLine,
                           int verticalCentre) {
    if (!ready()) return 0;
    if (area.width == 0 || area.height == 0) return 0;
    TransparentText transparent(hdc);
    if (!singleLine) {
        drawWrappedText(text, area, alignment);
        return 1;
    }
    UINT format = DT_SINGLELINE | prefixFormat();
    if (verticalCentre && alignment != 1 && alignment != 3) format |= DT_VCENTER;
    format |= horizontalFormat(text, area.width - 1, alignment == 1 || alignment == 3 || alignment == 4 ? DT_CENTER
                                                     : alignment == 2                                 ? DT_RIGHT
                                                                                                      : 0);

    // With a line height of 19 the band is 21. In an area at y 100 with height 50, top-aligned
    // text gets rows 100 to 120 and alignment 3 gets 129 to 149. In an area lower than the band,
    // alignment 3 starts at the area's top and not above it.
    const int band = getLineHeight() + 2;
    const int areaBottom = area.y + area.height - 1;
    int top = area.y;
    int bottom = area.y + band - 1;
    if (alignment == 3) {
        bottom = areaBottom;
        top = std::max(bottom - band + 1, int(area.y));
    } else if (alignment != 1 && verticalCentre) {
        bottom = areaBottom;
    }
    RECT p;
    p.left = area.x;
    p.top = top;
    p.right = area.x + area.width - 1;
    p.bottom = bottom;
    DrawTextW(hdc, text.getBuffer(), text.length(), &p, format);
    return 1;
}

void Win32Graphic::wrapText(const kelString& text, int wrapWidth, std::vector<kelString>& lines) {
    lines.clear();
    const char16_t* units = text.getBuffer();
    const int n = text.length();
    int start = 0;
    // The loop runs one past the end so that the last paragraph is flushed too. The empty stretch
    // between "\r" and "\n" is skipped, and so are blank lines: "a\r\n\r\nb" gives two lines.
    for (int i = 0; i <= n; ++i) {
        if (i == n || isBreak(units[i])) {
            if (i > start) wrapParagraph(kelString(units + start, i - start), wrapWidth, lines);
            start = i + 1;
        }
    }
}

// Fills each line with as many words as fit and joins them with single spaces, so runs of spaces
// collapse. With 10 pixels per character and a wrapWidth of 80, "one two three" gives "one two"
// (70 wide) and "three", since all three words would need 130.
void Win32Graphic::wrapParagraph(const kelString& paragraph, int wrapWidth, std::vector<kelString>& lines) {
    const char16_t* units = paragraph.getBuffer();
    const int n = paragraph.length();
    kelString line;
    int start = 0;
    for (int i = 0; i <= n; ++i) {
        if (i < n && units[i] != u' ' && !isBreak(units[i])) continue;
        if (i > start) {
            const kelString word(units + start, i - start);
            // The first word of a line is measured with a space before it but stored without one.
            const kelString candidate = line.isEmpty() ? kelString(u" ") + word : line + u" " + word;
            if (getTextWidth(candidate) > wrapWidth) {
                if (!line.isEmpty()) lines.push_back(line);
                // A word wider than wrapWidth is not split; it gets a line of its own.
                line = word;
            } else if (line.isEmpty()) {
                line = word;
            } else {
                line = candidate;
            }
        }
        start = i + 1;
    }
    if (!line.isEmpty()) lines.push_back(line);
}

int Win32Graphic::drawWrappedText(const kelString& text, const kelRect& area, int alignment) {
    if (!ready()) return 0;
    if (area.width == 0 || area.height == 0) return 0;
    TransparentText transparent(hdc);
    std::vector<kelString> lines;
    wrapText(text, area.width, lines);
    const int lineHeight = std::max(getLineHeight(), 1);
    // Only whole lines are drawn and the rest are dropped. Height 50 with line height 19 fits two
    // lines, a block of 38; it starts 6 below the top when centred and 12 below it for alignment
    // 3.
    const int fit = area.height / lineHeight;
    const int n = std::min(int(lines.size()), std::max(fit, 0));
    const int block = n * lineHeight;
    int top;
    if (alignment == 1)
        top = area.y;
    else if (alignment == 3)
        top = area.y + area.height - 1 - block + 1;
    else
        top = area.y + (area.height - block) / 2;
    top = std::max(top, int(area.y));
    for (int i = 0; i < n; ++i) {
        const kelRect band(area.x, top + i * lineHeight, area.width, lineHeight);
        // For these two values drawText would lay out a band of its own height, two pixels more
        // than the line, so the line is drawn directly into its band.
        if (alignment == 1 || alignment == 3) {
            RECT p = platformRect(band);
            DrawTextW(hdc, lines[i].getBuffer(), lines[i].length(), &p,
                      horizontalFormat(lines[i], p.right - p.left, DT_CENTER) | DT_VCENTER | DT_SINGLELINE |
                          prefixFormat());
        } else {
            // The single-line flag keeps drawText from coming back into this method.
            drawText(lines[i], band, alignment, 1, 1);
        }
    }
    return 1;
}

int Win32Graphic::drawVerticalText(const kelString& text, const kelRect& area, int alignment) {
    if (!ready()) return 0;
    if (area.width == 0 || area.height == 0) return 0;
    RECT p = platformRect(area);
    if (p.right <= p.left || p.bottom <= p.top) return 0;
    // The angles are in tenths of a degree: 900 turns the text a quarter counterclockwise, so it
    // reads from bottom to top. This font is used for one call only and leaves the one from
    // setFont in place.
    HFONT turned = CreateFontW(-MulDiv(10, GetDeviceCaps(hdc, LOGPIXELSY), 72), 0, 900, 900, FW_NORMAL, 0, 0,
                               0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               VARIABLE_PITCH | FF_SWISS, u"Arial");
    HGDIOBJ previous = turned ? SelectObject(hdc, turned) : nullptr;
    TransparentText transparent(hdc);
    SIZE size;
    // The measured size ignores the turn: cx is the length that runs up the area, cy the thickness
    // across it.
    if (!GetTextExtentPoint32W(hdc, text.getBuffer(), text.length(), &size)) size = SIZE{};
    const int length = size.cx;
    const int across = size.cy;
    RECT box = p;
    if (across < area.width) box.left += (area.width - across) / 2;
    // Turned text starts at the bottom of the box and grows upward, so moving the bottom edge
    // moves the text. With height 200 and length 80, alignment 4 puts the bottom 140 below the
    // area's top and leaves 60 free at either end. Other values than 1 and 4 start at the area's
    // bottom edge.
    if (length < area.height) {
        if (alignment == 1)
            box.bottom = area.y + length + 20;
        else if (alignment == 4)
            box.bottom = area.y + length + (area.height - length) / 2;
    }
    DrawTextW(hdc, text.getBuffer(), text.length(), &box, DT_SINGLELINE | DT_BOTTOM | prefixFormat());
    if (turned) {
        SelectObject(hdc, previous);
        DeleteObject(turned);
    }
    return 1;
}

// --- Marks ---

namespace {

int frameControl(HDC dc, const kelRect& area, UINT kind, int checked, int enabled, COLORREF& background,
                 COLORREF& text) {
    RECT p = platformRect(area);
    // The control may change the context's colours; they are put back and remembered as they were.
    const COLORREF bk = GetBkColor(dc);
    const COLORREF fg = GetTextColor(dc);
    UINT state = kind;
    if (checked) state |= DFCS_CHECKED;
    if (!enabled) state |= DFCS_INACTIVE;
    DrawFrameControl(dc, &p, DFC_BUTTON, state);
    SetBkColor(dc, bk);
    SetTextColor(dc, fg);
    // Both references are the object's remembered colours, which now match the context again even
    // if it was changed from outside.
    background = bk;
    text = fg;
    return 1;
}

} // namespace

int Win32Graphic::drawCheckMark(const kelRect& area, int checked, int enabled) {
    if (!ready()) return 0;
    return frameControl(hdc, area, DFCS_BUTTONCHECK, checked, enabled, backgroundColor, textColor);
}

int Win32Graphic::drawRadioMark(const kelRect& area, int checked, int enabled) {
    if (!ready()) return 0;
    if (area.height <= 0) return 0;
    return frameControl(hdc, area, DFCS_BUTTONRADIO, checked, enabled, backgroundColor, textColor);
}

// --- Pictures ---

void Win32Graphic::placeImage(const RECT& box, int w, int h, int fit, int alignment, kelRect& drawn) {
    const int spanW = box.right - box.left;
    const int spanH = box.bottom - box.top;
    int x = box.left, y = box.top, dw = w, dh = h;
    if (!fit) {
        if (alignment == 2) {
            // box.right is the last pixel inside, hence the + 1: with right at 99 and a picture 40
            // wide, x is 60 and the picture covers columns 60 to 99.
            if (w < spanW) x = box.right - w + 1;
        } else if (alignment != 0) {
            if (w < spanW) x = box.left + (spanW - w) / 2;
        }
        if (h < spanH) y = box.top + (spanH - h) / 2;
        // Too large a picture is squeezed into the box, not cut.
        if (w > spanW) dw = spanW;
        if (h > spanH) dh = spanH;
    } else if (w > h) {
        dw = spanW;
        // The longer side fills its span, enlarging small pictures as well. A 400 x 200 picture in
        // a span of 99 x 99 becomes 99 x 49 and is moved down by 25. The product is made in 64
        // bits so that large sizes do not overflow, and the cap keeps the picture inside a low box
        // at the cost of its proportions.
        dh = std::min(int(int64_t(spanW) * h / w), spanH);
        if (dh < spanH) y = box.top + (spanH - dh) / 2;
    } else {
        dh = spanH;
        dw = std::min(int(int64_t(spanH) * w / h), spanW);
        if (dw < spanW) x = box.left + (spanW - dw) / 2;
    }
    drawn = kelRect(x, y, dw, dh);
}

int Win32Graphic::drawImage(const kelString& path, const kelRect& area, int fit, kelRect& drawn,
                            int alignment, int) {
    drawn = area;
    if (!ready()) return 0;
    // The file is read and decoded on every call; the picture goes when this call returns.
    const std::unique_ptr<compat::Picture> picture = compat::LoadPicture(path.getBuffer());
    if (!picture) return 0;
    const LONG himetricW = picture->Width(), himetricH = picture->Height();
    // Picture sizes come in HIMETRIC units, 2540 to the inch, so 2540 units at 96 dots per inch
    // are 96 pixels.
    const int pixelW = MulDiv(himetricW, GetDeviceCaps(hdc, LOGPIXELSX), 2540);
    const int pixelH = MulDiv(himetricH, GetDeviceCaps(hdc, LOGPIXELSY), 2540);
    if (pixelW < 1 || pixelH < 1) return 0;
    const RECT box = platformRect(area);
    placeImage(box, pixelW, pixelH, fit, alignment, drawn);
    // HIMETRIC heights count upward, so the source starts at its full height and runs with a
    // negative extent; a positive one would turn the picture upside down.
    picture->Render(hdc, drawn.x, drawn.y, drawn.width, drawn.height, 0, himetricH, himetricW, -himetricH,
                    &box);
    return 1;
}
