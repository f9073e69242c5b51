// The payroll register and its printout on the headless window layer over a real SQLite database: the
// entry form's checks and figures stored as typed, the list's range, and the printout of a pay date on
// the "PDF" printer read back with pdftotext, as a summary and in detail, for an administrator only.
#include "StaffTest.h"

#include "app/staff/PayrollDialog.h"
#include "app/staff/PayrollEntryDialog.h"
#include "app/staff/PayrollReport.h"
#include "records/PayrollRecord.h"

using namespace stafftest;

namespace {

// User actions are queued with step() before doModal, which runs them one at a time while the
// dialog is up; whatever a test checks after doModal therefore sees the finished result.
class Payroll : public StaffTest {
protected:
    // Fetched anew in each step, because the form exists just while it is open over the list.
    static PayrollEntryDialog* entry() { return open<PayrollEntryDialog>(); }
    // Clicks the middle of the menu item through the window layer, so the item's real bounds are
    // used. Item 0 opens an empty form, item 2 the form of the selected payment.
    static void clickItem(PayrollList& list, int32_t index) {
        const kelRect r = list.menu.getItemBounds(index);
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Types into a cell of the deductions grid as a user would.
    static void typeCell(kelGrid& grid, int64_t row, int32_t column, const std::u16string& text) {
        clickCell(grid, row, column);
        hl::TypeText(text);
    }
    // Saves straight through the record class, past the entry form and its checks, and returns the
    // new key. The list may hold at most three deductions, one for each name and amount pair of
    // the arrays below.
    static kelString addPayment(const kelString& employee, const char16_t* date, double gross, double net,
                                std::initializer_list<std::pair<const char16_t*, double>> deductions = {}) {
        PayrollRecord record;
        record.EmployeeID = employee;
        record.PaymentDate = date;
        record.ReferenceNumber = u"CHK-1";
        record.GrossPay = gross;
        record.NetPay = net;
        // The pointers let the k-th pair of the list land in the record's k-th deduction: with
        // {"Federal Tax", 150}, {"", 25}, {"Union", 25.5} the unnamed 25 goes to Deduction2 and
        // Union keeps the third place.
        kelString* names[] = {&record.Deduction1Name, &record.Deduction2Name, &record.Deduction3Name};
        double* amounts[] = {&record.Deduction1Amount, &record.Deduction2Amount, &record.Deduction3Amount};
        int k = 0;
        for (const auto& [name, amount] : deductions) {
            *names[k] = name;
            *amounts[k++] = amount;
        }
        kelString error;
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which a helper that
        // returns a key cannot do.
        EXPECT_EQ(record.Save(error), 1) << u8(error);
        return record.keluid;
    }
};

TEST_F(Payroll, FiguresAreStoredAsTypedAndADeductionWithoutAmountAsZero) {
    const kelString ann = addEmployee(u"Ann", u"Lee");
    PayrollDialog dialog;
    PayrollList& list = dialog.payroll;
    step([&] { clickItem(list, 0); });
    // OK without an employee must leave the form open; the next step goes on working in that same
    // form.
    step([] {
        click(entry()->getOkButton());
    });
    step([ann] {
        EXPECT_EQ(boxes(), ": Please select an employee");
        // The records pile up, so they are cleared here for the later check that the second OK
        // raised no box.
        hl::ClearMessageBoxRecords();
        PayrollEntryDialog& e = *entry();
        // The date offered is the fixture's stopped today.
        EXPECT_EQ(u8(e.dateField.getDateText()), "20250115");
        e.employeeList.selectValue(ann);
        typeInto(e.referenceField, u"CHK-1001");
        typeInto(e.grossField, u"1000.00");
        // Not gross less deductions: stored as typed all the same.
        typeInto(e.netField, u"900.00");
        // Rows 0 and 2 are filled and row 1 is left blank, to show that a deduction keeps its row
        // and is not moved up into the gap.
        typeCell(e.deductionsGrid, 0, 0, u"Federal Tax");
        typeCell(e.deductionsGrid, 0, 1, u"120.50");
        // A name with no amount: it comes back as "0.00" and is stored as 0.0.
        typeCell(e.deductionsGrid, 2, 0, u"Union");
        click(e.getOkButton());
    });
    step([&] {
        EXPECT_EQ(boxes(), "");
        // The grid gives text, hence stod. at(0) throws on an empty list, where [0] would be
        // undefined.
        EXPECT_DOUBLE_EQ(std::stod(column(list.grid, u"GrossPay").at(0)), 1000.0);
        // No row is clicked first: the payment just added has to be the selected one for this to
        // open its form.
        clickItem(list, 2);
    });
    step([] {
        PayrollEntryDialog& e = *entry();
        EXPECT_EQ(u8(e.netField.getText()), "900.00");
        // The grid shows nine rows. The untouched ones stay blank in both columns, so a blank row
        // can be told from a named deduction of zero.
        EXPECT_EQ(column(e.deductionsGrid, u"DeductionName"),
                  (std::vector<std::string>{"Federal Tax", "", "Union", "", "", "", "", "", ""}));
        EXPECT_EQ(column(e.deductionsGrid, u"DeductionAmount"),
                  (std::vector<std::string>{"120.50", "", "0.00", "", "", "", "", "", ""}));
        // This Escape closes the form; the list needs one of its own in the next step, once it is
        // on top again.
        press(VK_ESCAPE);
    });
    step([] { press(VK_ESCAPE); });
    dialog.doModal(frame.get());

    PayrollRecord stored;
    // The query relies on there being a single payment in the table. The assertion stops the test
    // if it cannot be read, since the checks below would then look at an empty record.
    ASSERT_EQ(stored.FindByKeluid(scalar(u"SELECT keluid FROM PayrollRecord")), 1);
    EXPECT_EQ(u8(stored.ReferenceNumber), "CHK-1001");
    EXPECT_DOUBLE_EQ(stored.GrossPay, 1000.0);
    EXPECT_DOUBLE_EQ(stored.NetPay, 900.0);
    EXPECT_EQ(u8(stored.Deduction1Name), "Federal Tax");
    EXPECT_DOUBLE_EQ(stored.Deduction1Amount, 120.5);
    EXPECT_EQ(u8(stored.Deduction2Name), "");
    EXPECT_EQ(u8(stored.Deduction3Name), "Union");
    EXPECT_DOUBLE_EQ(stored.Deduction3Amount, 0.0);
}

TEST_F(Payroll, APaymentOutsideTheRangeIsStoredButListedOnlyOnceTheRangeTakesItIn) {
    const kelString ann = addEmployee(u"Ann", u"Lee");
    PayrollDialog dialog;
    PayrollList& list = dialog.payroll;
    // The range ends on the stopped today, 15 January 2025, so the payment of 20 January entered
    // below falls outside it.
    EXPECT_EQ(u8(list.grid.getTitle()), "P A Y R O L L   R E C O R D S  -  01/01/2025-01/15/2025");
    step([&] { clickItem(list, 0); });
    step([ann] {
        entry()->employeeList.selectValue(ann);
        entry()->dateField.setDate(u"20250120");
        typeInto(entry()->grossField, u"50.00");
        press(VK_RETURN);
    });
    step([&] {
        // One row in the table and none in the grid: the payment was saved and just filtered out.
        EXPECT_EQ(count(u"PayrollRecord"), 1);
        EXPECT_EQ(list.grid.storeRowCount(), 0);
        // Setting the end date alone does not reload the list; the click on the filter button
        // applies it.
        list.endDate = u"20250131";
        click(list.filterButton);
    });
    step([&] {
        EXPECT_EQ(column(list.grid, u"PaymentDate"), (std::vector<std::string>{"20250120"}));
        // Return closes the list with result 1, checked after doModal.
        press(VK_RETURN);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(dialog.result, 1);
}

TEST_F(Payroll, ThePrintoutOfAPayDateAsASummaryAndInDetail) {
    const kelString ann = addEmployee(u"Ann", u"Lee"), bob = addEmployee(u"Bob", u"Ray");
    // Ann's deductions come to 200.50, which would make her net 799.50. The stored net is 800.00,
    // so the printout shows whether it takes the stored figure or works one out.
    addPayment(ann, u"20260314", 1000.00, 800.00, {{u"Federal Tax", 150.00}, {u"", 25.00}, {u"Union", 25.5}});
    addPayment(bob, u"20260314", 500.50, 400.25);
    // A payment of the next day, with amounts found nowhere else, so that its absence can be
    // checked by looking for 77.00.
    addPayment(bob, u"20260315", 77.00, 70.00);

    // The second argument picks the form: 1 for the summary, 0 for the detail.
    PrintPayrollReport(u"20260314", 1);
    // Runs of blanks are squeezed to one, so a table row can be matched as a plain phrase whatever
    // the column widths are.
    std::vector<std::string> texts = printedTexts();
    ASSERT_EQ(texts.size(), 1u);
    const std::string summary = texts[0];
    EXPECT_NE(summary.find("PAYROLL RECORDS FOR DATE 03/14/2026"), std::string::npos) << summary;
    EXPECT_NE(summary.find("EMPLOYEE GROSS PAY NET PAY"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Ann Lee (ID: " + u8(ann) + ") 1000.00 800.00"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Bob Ray (ID: " + u8(bob) + ") 500.50 400.25"), std::string::npos) << summary;
    EXPECT_LT(summary.find("Ann Lee"), summary.find("Bob Ray")) << "in the order they were written";
    // Both payments of the day are added up: 1000.00 + 500.50 gross and 800.00 + 400.25 net.
    EXPECT_NE(summary.find("TOTALS 1500.50 1200.25"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("77.00"), std::string::npos) << "another date's payment";
    EXPECT_EQ(summary.find("Federal Tax"), std::string::npos) << "the summary has no deductions";

    PrintPayrollReport(u"20260314", 0);
    texts = printedTexts();
    // The jobs add up within a test, so the detail is the second text, after the summary.
    ASSERT_EQ(texts.size(), 2u);
    const std::string detail = texts[1];
    EXPECT_NE(detail.find("Employee: Ann Lee (ID: " + u8(ann) + ") Reference#: CHK-1"), std::string::npos) << detail;
    EXPECT_NE(detail.find("Gross Pay 1000.00"), std::string::npos) << detail;
    EXPECT_NE(detail.find("DEDUCTION AMOUNT"), std::string::npos) << detail;
    EXPECT_NE(detail.find("Federal Tax 150.00"), std::string::npos) << detail;
    EXPECT_NE(detail.find("Union 25.50"), std::string::npos) << detail;
    // The search cannot hit Union's amount by mistake, because that one prints as 25.50.
    EXPECT_EQ(detail.find("25.00"), std::string::npos) << "a deduction without a name is not printed";
    EXPECT_NE(detail.find("Net Pay 800.00"), std::string::npos) << detail;
    EXPECT_NE(detail.find("TOTALS 1500.50 1200.25"), std::string::npos) << "the deductions are in no total";
}

TEST_F(Payroll, ThePrintoutIsForAnAdministratorOnly) {
    addPayment(addEmployee(u"Ann", u"Lee"), u"20260314", 1000.00, 800.00);
    // Holds eleven rights but not IsAdministrator, so a refusal can be due to that one alone.
    logInAsEmployee({u"ViewOrders", u"EditOrders", u"VoidOrders", u"IssueCredits", u"IssueRefunds", u"EditPayments",
                     u"DiscountOrders", u"CreatePurchaseOrders", u"ReceiveInventory", u"ShipInventory",
                     u"ViewOrdersInKitchen"});
    PrintPayrollReport(u"20260314", 1);
    EXPECT_EQ(boxes(), "Not Authorized: You are not authorized to print the payroll.");
    // The refusal comes before the print dialog, not after a printer has been chosen.
    EXPECT_EQ(compat::PrintDialogRecords().size(), 0u);
    EXPECT_TRUE(printedTexts().empty());
    logInAsEmployee({u"IsAdministrator"});
    PrintPayrollReport(u"20260314", 1);
    EXPECT_EQ(printedTexts().size(), 1u);
}

TEST_F(Payroll, ADateWithoutPaymentsPrintsNothingAndAsksForNoPrinter) {
    const kelString ann = addEmployee(u"Ann", u"Lee");
    addPayment(ann, u"20260314", 10.00, 9.00);
    // One day before the payment; the next call passes no date at all. Neither finds a payment, so
    // neither reaches the print dialog.
    PrintPayrollReport(u"20260313", 1);
    PrintPayrollReport(u"", 0);
    EXPECT_EQ(compat::PrintDialogRecords().size(), 0u);
    // A payment deleted by deactivation is not printed.
    ASSERT_EQ(db->Execute(kelString(u"UPDATE PayrollRecord SET isactive = 'N'")), 1);
    PrintPayrollReport(u"20260314", 1);
    EXPECT_EQ(compat::PrintDialogRecords().size(), 0u);
    // A cancelled print dialog prints nothing.
    ASSERT_EQ(db->Execute(kelString(u"UPDATE PayrollRecord SET isactive = 'Y'")), 1);
    // The fixture's scripted answer chooses the "PDF" printer, so it is cleared before the cancel
    // is scripted.
    compat::ClearPrintDialogScript();
    compat::ScriptPrintDialogCancel();
    PrintPayrollReport(u"20260314", 1);
    // One dialog and no job: the payment was found again once active, and the cancel stopped the
    // printing.
    EXPECT_EQ(compat::PrintDialogRecords().size(), 1u);
    EXPECT_EQ(compat::PrintJobRecords().size(), 0u);
}

} // namespace
