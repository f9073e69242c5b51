/*
 * Finds the printer record of one role by loading all stored records afresh on each call and
 * scanning them in the order they were loaded.
 */
#include "gui/platform/PrinterSettings.h"

#include <vector>

#include "gui/platform/kelPrinterRecordManager.h"

int lookupPrinterSettings(int32_t role, PrinterSettings& out) {
    // Only these fields get defaults; the name, role and port stay as the caller had them.
    const PrinterSettings defaults;
    out.leftMargin = defaults.leftMargin;
    out.topMargin = defaults.topMargin;
    out.rightMargin = defaults.rightMargin;
    out.bottomMargin = defaults.bottomMargin;
    out.isActive = defaults.isActive;
    out.isReceiptPrinter = defaults.isReceiptPrinter;
    out.thirdFlag = defaults.thirdFlag;
    out.fontName = defaults.fontName;
    out.fontSize = defaults.fontSize;
    std::vector<PrinterSettings> stored;
    kelPrinterRecordManager().loadPrinters(stored);
    for (const PrinterSettings& s : stored) {
        if (s.role == role) {
            // The whole record replaces out, name and port included; on a miss out.role may still
            // differ from the role asked for.
            out = s;
            return 1;
        }
    }
    return 0;
}
