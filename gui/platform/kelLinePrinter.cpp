#include "gui/platform/kelLinePrinter.h"

#include <algorithm>

#include "compat/win32/Gdi.h"
#include "compat/win32/Print.h"
#include "gui/platform/PlatformHooks.h"
#include "gui/platform/deliverPrintJob.h"

namespace {

const kelColor ruleGrey(158, 158, 158);

kelPrintItem makeItem(const kelString& text, int weight, int alignment, int valueKind,
                      const kelColor& background, const kelColor& foreground, const kelString& fontName,
                      int fontSize, int bold, int italic, int boxed, int underlined) {
    kelPrintItem item;
    item.text = text;
    item.weight = weight;
    item.alignment = alignment;
    item.valueKind = valueKind;
    item.background = background;
    item.foreground = foreground;
    item.fontName = fontName;
    item.fontSize = fontSize;
    item.bold = bold;
    item.italic = italic;
    item.boxed = boxed;
    item.underlined = underlined;
    return item;
}

kelString shownText(const kelPrintItem& item) {
    if (!platformHooks().printedValue) return item.text;
    return platformHooks().printedValue(item.text, item.valueKind, kelString(), 9, 2);
}

int emptyLineHeight(kelDrawable& surface) {
    surface.setFont(kelString(u"Arial"), 9, 0, 0, 0);
    return surface.getLineHeight();
}

} // namespace

kelLinePrinter::~kelLinePrinter() {
    close();
}

void kelLinePrinter::releaseDevice() {
    surface.getGraphic()->releaseBackBuffer();
    DeleteDC(printerDC);
    printerDC = nullptr;
}

int kelLinePrinter::open() {
    if (openFlag) return 1;
    PRINTDLGW dialog;
    dialog.Flags = PD_RETURNDC;
    if (!PrintDlgW(&dialog) || dialog.hDC == nullptr) return 0;
    printerDC = dialog.hDC;
    surface.getGraphic()->attachDC(printerDC);

    const int32_t w = GetDeviceCaps(printerDC, PHYSICALWIDTH);
    const int32_t h = GetDeviceCaps(printerDC, PHYSICALHEIGHT);
    const int32_t ox = GetDeviceCaps(printerDC, PHYSICALOFFSETX);
    const int32_t oy = GetDeviceCaps(printerDC, PHYSICALOFFSETY);
    // Four times the offsets come off the page, then 5 % on each side of what is left.
    const int32_t w0 = w - 4 * ox;
    const int32_t h0 = h - 4 * oy;
    const int32_t mx = w0 * 5 / 100;
    const int32_t my = h0 * 5 / 100;
    pageArea = kelRect(ox + mx, oy + my, w0 - 2 * mx, h0 - 2 * my);

    DOCINFOW info;
    info.lpszDocName = u"kelLinePrinter";
    if (StartDocW(printerDC, &info) <= 0) {
        releaseDevice();
        return 0;
    }
    currentY = 0;
    openFlag = 1;
    return 1;
}

void kelLinePrinter::addHeaderLine(int boxed, int ruledBelow, int ruledThrough) {
    kelPrintLine line;
    line.boxed = boxed;
    line.ruledBelow = ruledBelow;
    line.ruledThrough = ruledThrough;
    headerLines.push_back(line);
}

void kelLinePrinter::addFooterLine(int boxed, int ruledBelow, int ruledThrough) {
    kelPrintLine line;
    line.boxed = boxed;
    line.ruledBelow = ruledBelow;
    line.ruledThrough = ruledThrough;
    footerLines.push_back(line);
}

void kelLinePrinter::addHeaderText(const kelString& text, int weight, int alignment, int valueKind,
                                   const kelColor& background, const kelColor& foreground,
                                   const kelString& fontName, int fontSize, int bold, int italic, int boxed,
                                   int underlined) {
    if (headerLines.empty()) return;
    headerLines.back().items.push_back(makeItem(text, weight, alignment, valueKind, background, foreground,
                                                fontName, fontSize, bold, italic, boxed, underlined));
}

void kelLinePrinter::addFooterText(const kelString& text, int weight, int alignment, int valueKind,
                                   const kelColor& background, const kelColor& foreground,
                                   const kelString& fontName, int fontSize, int bold, int italic, int boxed,
                                   int underlined) {
    if (footerLines.empty()) return;
    footerLines.back().items.push_back(makeItem(text, weight, alignment, valueKind, background, foreground,
                                                fontName, fontSize, bold, italic, boxed, underlined));
}

void kelLinePrinter::startLine(int boxed, int ruledBelow, int ruledThrough) {
    pending.boxed = boxed;
    pending.ruledBelow = ruledBelow;
    pending.ruledThrough = ruledThrough;
    pending.items.clear();
}

void kelLinePrinter::addText(const kelString& text, int weight, int alignment, int valueKind,
                             const kelColor& background, const kelColor& foreground,
                             const kelString& fontName, int fontSize, int bold, int italic, int boxed,
                             int underlined) {
    pending.items.push_back(makeItem(text, weight, alignment, valueKind, background, foreground, fontName,
                                     fontSize, bold, italic, boxed, underlined));
}

void kelLinePrinter::printLine() {
    placeLine(pending);
    pending.items.clear();
}

void kelLinePrinter::printBlankLine() {
    startLine(0, 0, 0);
    placeLine(pending);
}

void kelLinePrinter::printFlaggedBlankLine() {
    startLine(0, 0, 1);
    placeLine(pending);
    pending.items.clear();
}

int kelLinePrinter::placeLine(const kelPrintLine& line) {
    if (!openFlag) return 0;
    if (pageStarted && currentY + measureLine(surface, line.items) > bottomLimit) {
        EndPage(printerDC);
        pageStarted = 0;
    }
    if (!pageStarted) {
        if (StartPage(printerDC) <= 0) return 0;
        pageStarted = 1;
        int32_t y = pageArea.y;
        bottomLimit = pageArea.y + pageArea.height - 1;
        int height = 0;
        for (const kelPrintLine& header : headerLines) {
            drawLine(surface, y, pageArea.x, pageArea.width, header.boxed, header.ruledBelow,
                     header.ruledThrough, header.items, height);
            y += height;
        }
        // From the last footer up, so that the last one is the lowest on the page.
        for (auto footer = footerLines.rbegin(); footer != footerLines.rend(); ++footer) {
            const int measured = measureLine(surface, footer->items);
            drawLine(surface, bottomLimit - measured, pageArea.x, pageArea.width, footer->boxed,
                     footer->ruledBelow, footer->ruledThrough, footer->items, height);
            bottomLimit -= height;
        }
        bodyTop = currentY = y;
    }
    int height = 0;
    drawLine(surface, currentY, pageArea.x, pageArea.width, line.boxed, line.ruledBelow, line.ruledThrough,
             line.items, height);
    currentY += height;
    return 1;
}

int kelLinePrinter::close() {
    int delivered = 1;
    if (openFlag) {
        if (pageStarted) {
            if (!pending.items.empty()) placeLine(pending);
            EndPage(printerDC);
        }
        delivered = deliverPrintJob(printerDC);
        releaseDevice();
    }
    openFlag = 0;
    pageStarted = 0;
    return delivered;
}

int kelLinePrinter::measureLine(kelDrawable& surface, const std::vector<kelPrintItem>& items) {
    if (items.empty()) return emptyLineHeight(surface);
    int height = 0;
    for (const kelPrintItem& item : items) {
        surface.setFont(item.fontName, item.fontSize, item.bold, item.italic, 0);
        height = std::max(height, surface.getLineHeight());
    }
    return height;
}

int kelLinePrinter::drawLine(kelDrawable& surface, int y, int x, int width, int boxed, int ruledBelow,
                             int ruledThrough, const std::vector<kelPrintItem>& items, int& height) {
    height = 0;
    if (items.empty()) {
        height = emptyLineHeight(surface);
    } else {
        int64_t total = 0;
        for (const kelPrintItem& item : items)
            total += item.weight;
        int xpos = x;
        for (const kelPrintItem& item : items) {
            surface.setFont(item.fontName, item.fontSize, item.bold, item.italic, 0);
            const int h = surface.getLineHeight();
            height = std::max(height, h);
            // Weights that add up to nothing give no widths (and no division by zero).
            const int cw = total > 0 ? static_cast<int>(int64_t(item.weight) * width / total) : 0;
            const kelRect cell(xpos, y, cw, h);
            surface.fillRectWithColor(cell, item.background);
            surface.setTextColor(item.foreground);
            surface.drawText(shownText(item), cell, item.alignment, 1, 1);
            if (item.boxed)
                surface.drawRectWithColor(cell, ruleGrey);
            else if (item.underlined)
                surface.drawLineWithColor(xpos, y + h - 1, xpos + cw - 1, y + h - 1, ruleGrey);
            xpos += cw;
        }
    }
    if (boxed)
        surface.drawRectWithColor(kelRect(x, y, width, height), ruleGrey);
    else if (ruledBelow)
        surface.drawLineWithColor(x, y + height, x + width, y + height, ruleGrey);
    else if (ruledThrough)
        surface.drawLineWithColor(x, y + height / 2, x + width, y + height / 2, ruleGrey);
    return 1;
}
