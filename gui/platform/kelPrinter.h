// The page printer: a drawing surface whose drawing goes to a printer device context. A printout
// opens one (by printer name, or through the print dialog), asks for the printable rectangle,
// starts the document and a page, draws with the ordinary drawing operations and ends them.
// States: closed (no context) and open (context attached); open on an open printer closes it
// first; the destructor closes it but never ends or aborts a job.
#pragma once

#include <cstdint>

#include "compat/win32/Win32Types.h"
#include "core/kelString.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelRect.h"

class kelPrinter : public kelDrawable {
public:
    kelPrinter() = default;
    ~kelPrinter() override;

    // 1 when a printer context is ready: the named printer's, or, for an empty or unknown name,
    // the one chosen in the print dialog. 0 when the dialog was cancelled or no context was made.
    int open(const kelString& printerName);
    // Every operation below answers 0 at once while the printer is not open.
    int startDocument();
    int startPage();
    int endPage();
    // 0 when the job could not be delivered; the user has then been told why, and it is logged.
    int endDocument();
    int abortDocument();
    // The printable rectangle in device units for margins given as whole percentages of the
    // physical page width (left, right) and height (top, bottom).
    int getPageRect(kelRect& out, int32_t leftPercent, int32_t topPercent, int32_t rightPercent,
                    int32_t bottomPercent);

    int isOpen() const { return openFlag; }

private:
    void close();

    HDC printerDC = nullptr;
    int32_t openFlag = 0;
};
