// Prints a document as text lines from top to bottom, breaking pages by itself and repeating the
// header and footer lines on every page. The user picks the printer in the print dialog each time.
// Its two line operations, measureLine and drawLine, work on any surface, so the report viewer
// shows the same lines on screen.
// States: closed -> open (open) -> pages start when a line is placed and end when the next one
// does not fit, or at close -> closed. The destructor closes an open document (ends, never aborts).
#pragma once

#include <cstdint>
#include <vector>

#include "compat/win32/Win32Types.h"
#include "core/kelColor.h"
#include "core/kelString.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelGraphics.h"
#include "gui/platform/kelPrintLine.h"
#include "gui/platform/kelRect.h"

class kelLinePrinter {
public:
    kelLinePrinter() = default;
    virtual ~kelLinePrinter();
    kelLinePrinter(const kelLinePrinter&) = delete;
    kelLinePrinter& operator=(const kelLinePrinter&) = delete;

    // 1 when a printer was chosen and the document started (also when already open); 0 when the
    // dialog was cancelled or the document could not start.
    int open();

    // Header and footer lines; texts go to the last line added (none yet: the text is dropped).
    // These work while closed too.
    void addHeaderLine(int boxed, int ruledBelow, int ruledThrough);
    void addFooterLine(int boxed, int ruledBelow, int ruledThrough);
    void addHeaderText(const kelString& text, int weight, int alignment, int valueKind,
                       const kelColor& background, const kelColor& foreground, const kelString& fontName,
                       int fontSize, int bold, int italic, int boxed, int underlined);
    void addFooterText(const kelString& text, int weight, int alignment, int valueKind,
                       const kelColor& background, const kelColor& foreground, const kelString& fontName,
                       int fontSize, int bold, int italic, int boxed, int underlined);

    // The body line being built: its flags, then its cells.
    void startLine(int boxed, int ruledBelow, int ruledThrough);
    void addText(const kelString& text, int weight, int alignment, int valueKind, const kelColor& background,
                 const kelColor& foreground, const kelString& fontName, int fontSize, int bold, int italic,
                 int boxed, int underlined);
    // Prints the pending line and drops its cells; its flags stay for the next line.
    void printLine();
    // An empty line of 9-point Arial height.
    void printBlankLine();
    // An empty line with a grey rule through its middle; the flags stay 0, 0, 1 until startLine.
    void printFlaggedBlankLine();
    // Places a pending line that still has cells (when a page is started), ends the page and the
    // document. 1, or 0 when the document could not be delivered (the user has been told why).
    int close();

    // One line at the current position, starting a page (with its headers and footers) when none
    // is started or the line does not fit. 0 when closed or the page could not start.
    int placeLine(const kelPrintLine& line);

    // The height of a line of these cells: the tallest cell's line height.
    static int measureLine(kelDrawable& surface, const std::vector<kelPrintItem>& items);
    // Draws the line with its left edge at x and its top at y; height receives its height.
    static int drawLine(kelDrawable& surface, int y, int x, int width, int boxed, int ruledBelow,
                        int ruledThrough, const std::vector<kelPrintItem>& items, int& height);

    // A cell's stored value becomes its shown text through the controls layer's formatting
    // (PlatformHooks::printedValue).

    // The printable body area of the open document, in device pixels.
    const kelRect& getPageArea() const { return pageArea; }

private:
    void releaseDevice();

    std::vector<kelPrintLine> headerLines;
    std::vector<kelPrintLine> footerLines;
    kelPrintLine pending;
    int32_t openFlag = 0;
    int32_t pageStarted = 0;
    HDC printerDC = nullptr;
    kelGraphics surface;
    kelRect pageArea;
    int32_t bodyTop = 0;
    int32_t bottomLimit = 0;
    int32_t currentY = 0;
};
