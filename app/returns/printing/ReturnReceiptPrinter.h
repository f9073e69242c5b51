// The printed receipt of a return, as both return screens print it through the report frame's printout
// (ReportPrintout): a header repeated on every page (the receipt's first line, then the business beside
// the customer: name, two address lines and telephone), then lines of printed cells (black on white,
// "ARIAL" at 12 points), each cell with its share of the line, its alignment, its weight and whether
// it holds an amount.
//
// Life: constructed with the header -> Open (the user picks the printer; 0 when cancelled, and nothing
// is printed) -> lines -> Close (or the destructor) ends the document.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "app/reports/viewer/ReportPrintout.h"
#include "core/kelString.h"

class ReturnReceiptPrinter {
public:
    struct Cell {
        kelString text;
        int32_t share = 100;
        // 0 left, 2 right.
        int32_t alignment = 0;
        bool bold = false;
        bool amount = false;
    };

    // A customer key that finds no customer (the walk-in customer's) leaves the customer's half empty.
    ReturnReceiptPrinter(const kelString& firstLine, const kelString& customerKey);

    int32_t Open() { return printout.open(); }
    void PrintLine(std::initializer_list<Cell> cells);
    void PrintBlankLines(int32_t count);
    void PrintRule() { printout.print(SeparatorLine()); }
    // A bold caption of share 85 and a bold amount of share 15, both right-aligned; no caption cell
    // when the caption is empty.
    void PrintTotal(const kelString& caption, double amount);
    int32_t Close() { return printout.close(); }

    static Cell Bold(const kelString& text, int32_t share, int32_t alignment) {
        return Cell{text, share, alignment, true, false};
    }
    static Cell Text(const kelString& text, int32_t share, int32_t alignment) {
        return Cell{text, share, alignment, false, false};
    }
    static Cell Amount(double value, int32_t share) { return Cell{kelString(value, 2), share, 2, false, true}; }

private:
    ReportPrintout printout;
};
