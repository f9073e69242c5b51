// The printing of the process for a test of its own: the print system's client goes nowhere (no
// test ever reaches a real scheduler; FakeCupsServer points it at itself while it runs), no print
// dialog is scripted and no dialog or job is recorded. When the guard goes it puts back the server
// the client went to before, the "PDF" printer's default folder (under the data root in use), no
// script and no records.
#pragma once

#include <cups/cups.h>

#include <string>

#include "compat/win32/Print.h"

namespace corvanta::test {

// Where the client library goes when no fake scheduler runs: a port nobody listens on.
inline void pointCupsNowhere() {
    cupsSetServer("127.0.0.1:9");
}

class PrintingGuard {
public:
    PrintingGuard() : server(cupsServer()) {
        pointCupsNowhere();
        compat::ClearPrintDialogScript();
        compat::ClearPrintJobRecords();
    }
    ~PrintingGuard() {
        cupsSetServer(server.c_str());
        compat::SetPdfPrinterFolder("");
        compat::ClearPrintDialogScript();
        compat::ClearPrintJobRecords();
    }
    PrintingGuard(const PrintingGuard&) = delete;
    PrintingGuard& operator=(const PrintingGuard&) = delete;

private:
    std::string server;
};

} // namespace corvanta::test
