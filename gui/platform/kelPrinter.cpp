#include "gui/platform/kelPrinter.h"

#include "compat/win32/Gdi.h"
#include "compat/win32/Print.h"
#include "gui/platform/deliverPrintJob.h"

kelPrinter::~kelPrinter() {
    close();
}

void kelPrinter::close() {
    if (!openFlag) return;
    // Detach first: the surface puts its own font back while the context still exists.
    graphic.releaseBackBuffer();
    DeleteDC(printerDC);
    printerDC = nullptr;
    openFlag = 0;
}

int kelPrinter::open(const kelString& printerName) {
    close();
    HDC dc = nullptr;
    if (!printerName.isEmpty()) dc = CreateDCW(nullptr, printerName.getBuffer(), nullptr, nullptr);
    if (dc == nullptr) {
        // A printer that is gone (or none chosen yet) does not fail the printout: the user picks one.
        PRINTDLGW dialog;
        dialog.Flags = PD_RETURNDC | PD_NOSELECTION | PD_COLLATE | PD_HIDEPRINTTOFILE;
        if (!PrintDlgW(&dialog)) return 0;
        dc = dialog.hDC;
    }
    if (dc == nullptr) return 0;
    SetMapMode(dc, MM_TEXT);
    graphic.attachDC(dc);
    printerDC = dc;
    openFlag = 1;
    return 1;
}

int kelPrinter::startDocument() {
    if (!openFlag) return 0;
    DOCINFOW info;
    info.lpszDocName = u"kelPrintJob";
    return StartDocW(printerDC, &info) > 0 ? 1 : 0;
}

int kelPrinter::startPage() {
    if (!openFlag) return 0;
    return StartPage(printerDC) > 0 ? 1 : 0;
}

int kelPrinter::endPage() {
    if (!openFlag) return 0;
    return EndPage(printerDC) > 0 ? 1 : 0;
}

int kelPrinter::endDocument() {
    if (!openFlag) return 0;
    return deliverPrintJob(printerDC);
}

int kelPrinter::abortDocument() {
    if (!openFlag) return 0;
    return AbortDoc(printerDC) > 0 ? 1 : 0;
}

int kelPrinter::getPageRect(kelRect& out, int32_t leftPercent, int32_t topPercent, int32_t rightPercent,
                            int32_t bottomPercent) {
    if (!openFlag) return 0;
    // The physical page, not the printable area, so that the margins mean the same on every printer.
    const int64_t w = GetDeviceCaps(printerDC, PHYSICALWIDTH);
    const int64_t h = GetDeviceCaps(printerDC, PHYSICALHEIGHT);
    out.x = static_cast<int32_t>(w * leftPercent / 100);
    out.width = static_cast<int32_t>(w - (int64_t(leftPercent) + rightPercent) * w / 100);
    out.y = static_cast<int32_t>(h * topPercent / 100);
    out.height = static_cast<int32_t>(h - (int64_t(topPercent) + bottomPercent) * h / 100);
    return 1;
}
