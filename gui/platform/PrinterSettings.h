// The printer record of one printing role (10 reports, 11 receipts, 12 kitchen tickets), as the
// printer setup screen edits it and "kelPrinters.dat" stores it. The member defaults are the
// values a role has when no record for it is stored.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "gui/platform/kelApplication.h"

struct PrinterSettings {
    static constexpr int32_t reportRole = 10;
    static constexpr int32_t receiptRole = 11;
    static constexpr int32_t kitchenRole = 12;

    kelString printerName; // empty: the user picks one in the print dialog
    int32_t isActive = 1;
    int32_t isReceiptPrinter = 0;
    int32_t thirdFlag = 0; // stored and read back; no printing reads it
    int32_t role = 0;
    kelString port; // "COM0".."COM4" or "LPT0".."LPT4" for receipt and kitchen printers
    kelString fontName = kelApplication::getDefaultFontName();
    double fontSize = kelApplication::getDefaultFontSize();
    // Percentages of the physical page width (left, right) or height (top, bottom).
    double leftMargin = 5.0;
    double topMargin = 5.0;
    double rightMargin = 5.0;
    double bottomMargin = 5.0;
};

// The role lookup of the application object: out gets the default margins, flags and font above,
// then the whole first stored record of the role. 1 when the file holds that role, 0 (defaults kept)
// otherwise.
int lookupPrinterSettings(int32_t role, PrinterSettings& out);
