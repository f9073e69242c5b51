#include "app/sale/ticket/kelTicketPage.h"

#include "gui/platform/kelAlignment.h"

kelTicketPage::~kelTicketPage() {
    if (printing) printer.abortDocument();
}

int32_t kelTicketPage::open(const PrinterSettings& settings) {
    role = settings;
    return printer.open(settings.printerName);
}

int32_t kelTicketPage::begin() {
    if (!printer.isOpen()) return 0;
    printer.getPageRect(page, static_cast<int32_t>(role.leftMargin), static_cast<int32_t>(role.topMargin),
                        static_cast<int32_t>(role.rightMargin), static_cast<int32_t>(role.bottomMargin));
    if (!printer.startDocument()) return 0;
    printing = 1;
    if (!printer.startPage()) {
        printer.abortDocument();
        printing = 0;
        return 0;
    }
    printer.setTextColor(kelColor(0, 0, 0));
    printer.setFont(role.fontName, static_cast<int>(role.fontSize), bold, 0, 0);
    rowHeight = printer.getLineHeight();
    if (rowHeight <= 0) rowHeight = 22;
    nextRow = 1;
    return 1;
}

bool kelTicketPage::nextRowFits() const {
    return page.y + (nextRow + 1) * rowHeight - 1 <= page.getBottom();
}

void kelTicketPage::breakIfFull() {
    // A new page starts below its own empty first row; a page that has room for no row at all keeps
    // the rows on itself rather than asking for pages without end.
    if (!nextRowFits() && nextRow > 1 && printing && !failed) {
        const kelColor colour = printer.getTextColor();
        printer.endPage();
        if (!printer.startPage()) {
            failed = 1;
        } else {
            printer.setFont(role.fontName, static_cast<int>(role.fontSize), bold, 0, 0);
            printer.setTextColor(colour);
        }
        nextRow = 1;
    }
}

kelRect kelTicketPage::takeRow() {
    breakIfFull();
    const kelRect row(page.x, page.y + nextRow * rowHeight, page.width, rowHeight);
    ++nextRow;
    return row;
}

void kelTicketPage::skipRows(int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        takeRow();
}

void kelTicketPage::rule() {
    breakIfFull();
    const int32_t y = page.y + nextRow * rowHeight;
    printer.drawLine(page.x, y, page.x + page.width, y);
}

void kelTicketPage::text(const kelString& value, const kelRect& cell, int32_t alignment) {
    printer.drawText(value, cell, alignment, 1, 1);
}

int32_t kelTicketPage::finish() {
    if (!printing) return 0;
    printing = 0;
    if (failed) {
        printer.abortDocument();
        return 0;
    }
    if (!printer.endPage()) {
        printer.abortDocument();
        return 0;
    }
    return printer.endDocument();
}
