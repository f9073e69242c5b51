// Ends a printer job and tells the user when it could not be delivered. Every printout (the page
// printer and the line printer) ends its job here, so none is lost without a box that names the
// printer and the reason, and a line in the log.
#pragma once

#include "compat/win32/Win32Types.h"

// EndDoc of the context's job: 1 when the job reached its printer, else 0 after the box and the log
// line.
int deliverPrintJob(HDC printerDC);
