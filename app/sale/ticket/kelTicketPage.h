// The paper of a receipt or a kitchen ticket: the printer of a printing role opened by name (the print
// dialog when the name is empty or unknown), the page inside the role's margins, the role's font (bold
// unless asked otherwise), and rows of the font's height laid down the page one after another. A row
// that would end below the page starts a new page, so that nothing is cut off the paper.
//
// Life: closed --open--> open (0: cancelled) --begin--> printing (0: the document or the first page was
// refused, nothing printed) --rows--> --finish--> done (1 only when the printer took the job).
// A document that is not finished is dropped when the page goes.
#pragma once

#include <cstdint>

#include "core/kelColor.h"
#include "core/kelString.h"
#include "gui/platform/PrinterSettings.h"
#include "gui/platform/kelPrinter.h"
#include "gui/platform/kelRect.h"

class kelTicketPage {
public:
    kelTicketPage() = default;
    ~kelTicketPage();
    kelTicketPage(const kelTicketPage&) = delete;
    kelTicketPage& operator=(const kelTicketPage&) = delete;

    // 1 when a printer is open; 0 when the print dialog was cancelled.
    int32_t open(const PrinterSettings& settings);
    // The role's font in bold (the default) or regular; set before begin.
    void setBold(int32_t flag) { bold = flag; }
    // Starts the document and the first page, selects the font and leaves row 0 empty.
    int32_t begin();
    // 1 when the next row still ends on this page.
    bool nextRowFits() const;
    // The band of the next row (a new page first when it would not fit).
    kelRect takeRow();
    void skipRows(int32_t count);
    // A line in the text colour across the page at the top edge of the next row.
    void rule();
    // Draws one line of text in a cell of the row, single-line and vertically centred.
    void text(const kelString& text, const kelRect& cell, int32_t alignment);
    void setTextColor(const kelColor& colour) { printer.setTextColor(colour); }
    int32_t textWidth(const kelString& text) { return printer.getTextWidth(text); }
    const kelRect& area() const { return page; }
    // Ends the page and the document: 1 when the printer took the job.
    int32_t finish();

private:
    void breakIfFull();

    kelPrinter printer;
    PrinterSettings role;
    kelRect page;
    int32_t bold = 1;
    int32_t rowHeight = 22;
    int32_t nextRow = 0;
    int32_t printing = 0;
    int32_t failed = 0;
};
