// The reconciliation printed straight to the "PDF" printer (and once to a destination of the test CUPS
// scheduler): payments less refunds less paid-outs (plus airtime in the cell-phone edition) against the
// cash counted out of the cashier shifts, or the daily income in the gas station; a short amount with
// its minus sign; a cancelled print dialog. The should-have rule is the one the daily summary uses.
#include <gtest/gtest.h>

#include <string>

#include "app/reports/ReportTest.h"
#include "app/reports/ReconciliationFigures.h"
#include "app/reports/fixed/ReconciliationReport.h"
#include "compat/FakeCupsServer.h"
#include "records/CashierShift.h"
#include "records/Expense.h"
#include "records/Refund.h"

using namespace reporttest;

namespace {

// The tests print the reconciliation of one day and read the figure that follows each label in the
// printout. The prepared sale, refund, expense and cashier shift all fall on this day, which is
// passed as both ends of the range. Some tests then switch the edition or insert further rows,
// which changes what counts as income or as money received. The last two look at the print dialog
// and at the document that reaches a print server.
const kelString day = u"20250115";

class Reconciliation : public ReportTest {
protected:
    void prepare() override {
        ReportTest::prepare();
        sale(u"20250115", [](OrderHeader& o) { line(o, u"Cup", 10, 10); }, {paid(u"Cash", 100)});
        kelString error;
        Refund refund;
        refund.CustomerID = u"99999999";
        refund.RefundDate = u"20250115";
        refund.PaymentType = u"Cash";
        refund.RefundAmount = 15;
        EXPECT_EQ(refund.Save(error), 1) << u8(error);
        Expense expense;
        expense.PaidToName = u"Window cleaner";
        expense.PaymentType = u"Cash";
        expense.PaymentDate = u"20250115";
        expense.PaymentAmount = 20;
        EXPECT_EQ(expense.Save(error), 1) << u8(error);
        // Started with 5 x 10.00, counted 10 x 10.00 at the check-out: 50.00 taken.
        CashierShift shift;
        shift.EntryDate = u"20250115";
        shift.EmployeeID = u"E-1";
        // The shift is stored as checked out, with counts for both ends. Denominations and counts
        // are texts, and the income is 10 x 10.00 - 5 x 10.00.
        shift.IsCheckedOut = true;
        shift.InDenomination1 = u"10.00";
        shift.InDenomination1Count = u"5";
        shift.OutDenomination1 = u"10.00";
        shift.OutDenomination1Count = u"10";
        EXPECT_EQ(shift.Save(error), 1) << u8(error);
    }
};

} // namespace

TEST_F(Reconciliation, ShouldHaveIsPaymentsLessRefundsLessPaidOutsAgainstTheCashierIncome) {
    const std::string printout = printedBy([&] { ShowReconciliationReport(frame.get(), day, day); });
    EXPECT_NE(printout.find("RECONCILIATION REPORT"), std::string::npos) << printout;
    EXPECT_NE(printout.find("01/15/2025 - 01/15/2025"), std::string::npos) << printout;
    EXPECT_EQ(printedAfter(printout, "Payments Received:"), "100.00");
    EXPECT_EQ(printedAfter(printout, "Refunds Issued to Customers:"), "15.00");
    EXPECT_EQ(printedAfter(printout, "Expenses Paid:"), "20.00");
    // This edition prints no airtime line at all, not a line with zero.
    EXPECT_EQ(printedAfter(printout, "Airtime Payments Received:"), "<none>");
    EXPECT_EQ(printedAfter(printout, "Should Have:"), "65.00");
    EXPECT_EQ(printedAfter(printout, "Have (Cashier Reported Income):"), "50.00");
    // Have less should have: 50.00 - 65.00.
    EXPECT_EQ(printedAfter(printout, "Short/Over:"), "-15.00") << "short, with its minus sign";
    // Asks the shared rule directly, next to the printed figure. Whole amounts are exact in a
    // double, so plain equality is enough here.
    EXPECT_EQ(QueryReconciliationFigures(day, day).shouldHave(), 65.0);
}

TEST_F(Reconciliation, TheGasStationHasTheIncomeOfItsDailySheets) {
    GetSoftware()->SetEdition(u"VelGasStation");
    // The cashier shift with its 50.00 is still stored, but this edition takes the 70.00 of the
    // daily sheet: 70.00 - 65.00 = 5.00 over.
    insert(u"DailyIncome", {{u"EntryDate", u"20250115"}, {u"Amount", u"70"}});
    const std::string printout = printedBy([&] { ShowReconciliationReport(frame.get(), day, day); });
    EXPECT_EQ(printedAfter(printout, "Have (Income):"), "70.00") << printout;
    EXPECT_EQ(printout.find("Cashier Reported"), std::string::npos);
    EXPECT_EQ(printedAfter(printout, "Short/Over:"), "5.00");
}

TEST_F(Reconciliation, AirtimeBelowACentPrintsNoLineButCountsInTheCellPhoneEdition) {
    // Half a cent is chosen to separate the two rules: too small for a line of its own, yet large
    // enough to move the rounded total.
    insert(u"AirtimePayment", {{u"EntryDate", u"20250115"}, {u"PaymentAmount", u"0.005"}, {u"EmployeeID", u"E-1"}});
    const std::string retail = printedBy([&] { ShowReconciliationReport(frame.get(), day, day); });
    EXPECT_EQ(printedAfter(retail, "Should Have:"), "65.00") << "airtime counts only for phone shops";
    GetSoftware()->SetEdition(u"VelCellular");
    const std::string cellular = printedBy([&] { ShowReconciliationReport(frame.get(), day, day); });
    EXPECT_EQ(printedAfter(cellular, "Airtime Payments Received:"), "<none>") << cellular;
    // 65.00 + 0.005 = 65.005, printed as 65.01. The amount is added unrounded even though its line
    // is left out.
    EXPECT_EQ(printedAfter(cellular, "Should Have:"), "65.01");
    // 0.005 has no exact binary form, so the sum is compared within a small tolerance.
    EXPECT_NEAR(QueryReconciliationFigures(day, day).shouldHave(), 65.005, 1e-9);
    insert(u"AirtimePayment", {{u"EntryDate", u"20250115"}, {u"PaymentAmount", u"12"}, {u"EmployeeID", u"E-1"}});
    const std::string more = printedBy([&] { ShowReconciliationReport(frame.get(), day, day); });
    // Both airtime rows are summed before rounding: 12 + 0.005 = 12.005, printed as 12.01.
    EXPECT_EQ(printedAfter(more, "Airtime Payments Received:"), "12.01") << more;
}

TEST_F(Reconciliation, ACancelledPrintDialogPrintsNothing) {
    compat::ClearPrintJobRecords();
    // The answer has to be set before the report runs, because the report opens the dialog within
    // the call.
    compat::ScriptPrintDialogCancel();
    ShowReconciliationReport(frame.get(), day, day);
    // One dialog and no job: the report did ask and then stopped, which differs from never
    // reaching the dialog.
    EXPECT_EQ(compat::PrintDialogRecords().size(), 1u);
    EXPECT_TRUE(compat::PrintJobRecords().empty());
}

TEST_F(Reconciliation, ItPrintsOnAPrinterOfThePrintServer) {
    // The server has to exist before the report prints and to stay alive until its documents are
    // read, so it is a local of the whole test. The dialog answer below names the printer it
    // offers.
    corvanta::test::FakeCupsServer cups({{"Office", "", true}});
    compat::ScriptPrintDialogAnswer(u"Office");
    ShowReconciliationReport(frame.get(), day, day);
    // Stops the test if nothing arrived, since the lines below read the first document.
    ASSERT_EQ(cups.documents().size(), 1u);
    EXPECT_EQ(cups.documents()[0].printer, "Office");
    // The job arrives as PDF data, so it is written to a file under the test's home folder and its
    // text is extracted before the search.
    const std::string text =
        corvanta::test::pdfText(corvanta::test::writeTemp(home.root().string(), cups.documents()[0].data));
    EXPECT_NE(text.find("Short/Over:"), std::string::npos) << text;
}
