// The fixture of the receipt and kitchen-ticket tests: the headless display with its window layer, a
// fresh data root whose printer settings file the tests write, the "PDF" printer writing into that
// root, CUPS pointed nowhere unless a test starts the fake scheduler, and the text of what was printed
// read back with pdftotext.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compat/FakeCupsServer.h"
#include "compat/PdfText.h"
#include "compat/win32/Display.h"
#include "compat/win32/Print.h"
#include "core/kelDateTime.h"
#include "core/kelFile.h"
#include "gui/platform/PrinterSettings.h"
#include "gui/platform/kelPrinterRecordManager.h"
#include "support/PrintingGuard.h"
#include "support/ScreenTest.h"
#include "support/TempHome.h"

namespace saletest {

class TicketPrintingTest : public corvanta::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        const std::string dataFolder = home.root().string() + "/Corvanta";
        kelFile::createFolders(kelString::fromUtf8(dataFolder + "/"));
        getApplication().init(kelString::fromUtf8(dataFolder), kelString::fromUtf8(dataFolder + "/images"),
                              kelString::fromUtf8(dataFolder + "/Corvanta.ini"));
        compat::SetPdfPrinterFolder(home.root().string() + "/Printouts");
        compat::headless::ClearMessageBoxRecords();
        // 5 March 2024, 14:25:01.
        kelClockReading moment;
        moment.year = 2024;
        moment.month = 3;
        moment.day = 5;
        moment.hour = 14;
        moment.minute = 25;
        moment.second = 1;
        setClockOverride(moment);
    }
    void TearDown() override {
        clearClockOverride();
        ScreenTest::TearDown();
    }

    // Stores the printer of a role (receipts 11, kitchen tickets 12) in the printer settings file.
    static void usePrinter(int32_t role, const kelString& printerName) {
        PrinterSettings settings;
        settings.role = role;
        settings.printerName = printerName;
        ASSERT_EQ(kelPrinterRecordManager().savePrinters({settings}), 1);
    }

    static size_t jobCount() { return compat::PrintJobRecords().size(); }
    // The text of the last printed job, "" when none was printed.
    static std::string lastPrintout() {
        const auto& jobs = compat::PrintJobRecords();
        if (jobs.empty() || jobs.back().pdfPath.empty()) return {};
        return corvanta::test::pdfText(jobs.back().pdfPath);
    }
    // The printout's lines with their runs of blanks made single, for comparing rows.
    static std::vector<std::string> rows(const std::string& text) {
        std::vector<std::string> out;
        std::string row;
        bool blank = false;
        for (char c : text + "\n") {
            if (c == '\n' || c == '\f') {
                while (!row.empty() && row.back() == ' ')
                    row.pop_back();
                if (!row.empty()) out.push_back(row);
                row.clear();
                blank = false;
            } else if (c == ' ') {
                if (!row.empty() && !blank) row.push_back(' ');
                blank = true;
            } else {
                row.push_back(c);
                blank = false;
            }
        }
        return out;
    }
    // The row that begins with the text (after leading blanks), "" when there is none.
    static std::string rowStarting(const std::string& text, const std::string& start) {
        for (const std::string& r : rows(text)) {
            if (r.rfind(start, 0) == 0) return r;
        }
        return {};
    }

    corvanta::test::PrintingGuard printing;
    corvanta::test::TempHome home;
};

} // namespace saletest
