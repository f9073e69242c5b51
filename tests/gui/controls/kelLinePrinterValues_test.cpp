// The line printer shows each cell through the field formatting of the controls, once start-up has
// registered it, so amounts and dates print as the screens show them.
#include <gtest/gtest.h>

#include <string>

#include "compat/FakeCupsServer.h"
#include "compat/PdfText.h"
#include "compat/win32/Print.h"
#include "gui/controls/formatFieldValue.h"
#include "gui/platform/PlatformHooks.h"
#include "gui/platform/kelLinePrinter.h"
#include "support/HeadlessDisplay.h"
#include "support/HookGuard.h"
#include "support/PrintingGuard.h"
#include "support/TempHome.h"

TEST(LinePrinterValues, CellsArePrintedInTheirDisplayForm) {
    corvanta::test::TempHome home;
    corvanta::test::HeadlessDisplay display;
    corvanta::test::PrintingGuard printing;
    // The answer is queued before open(), so the print dialog finds it waiting.
    compat::ScriptPrintDialogAnswer(u"PDF");
    {
        // Declared before the printer in this block, so the guard outlives it and the formatting
        // hook stays in place until the printer is gone.
        corvanta::test::HookGuard hooks{platformHooks()};
        platformHooks().printedValue = formatFieldValue;
        kelLinePrinter printer;
        ASSERT_EQ(printer.open(), 1);
        const kelColor white(255, 255, 255), black(0, 0, 0);
        printer.startLine(0, 0, 0);
        // The three cells take different paths through the formatting: "12.5" gains a digit and
        // prints as "12.50", "20250307" becomes "03/07/2025", and "7.129" must come out unrounded.
        printer.addText(kelString(u"12.5"), 30, 2, 18, white, black, kelString(u"Arial"), 10, 0, 0, 0, 0);
        printer.addText(kelString(u"20250307"), 30, 0, 7, white, black, kelString(u"Arial"), 10, 0, 0, 0, 0);
        printer.addText(kelString(u"7.129"), 40, 0, 1, white, black, kelString(u"Arial"), 10, 0, 0, 0, 0);
        printer.printLine();
        // The job is closed before its record and PDF are read below.
        printer.close();
    }
    compat::ClearPrintDialogScript();
    // Stops the test unless exactly one job was recorded, since the next line takes the first
    // record without checking.
    ASSERT_EQ(compat::PrintJobRecords().size(), 1u);
    const std::string text = corvanta::test::pdfText(compat::PrintJobRecords()[0].pdfPath);
    EXPECT_NE(text.find("12.50"), std::string::npos) << text;
    EXPECT_NE(text.find("03/07/2025"), std::string::npos) << text;
    EXPECT_NE(text.find("7.129"), std::string::npos) << "plain text stays as stored";
}
