// The labor report printed from the time clock's punches (clipped to the range, open punches not
// counted, employees without time left out, nothing to print opening no dialog), the commissions of
// one and of every employee, and the cash tips summed per employee.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/reports/ReportTest.h"
#include "app/reports/fixed/EmployeeReports.h"
#include "app/reports/fixed/LaborReport.h"
#include "records/CashTip.h"
#include "records/Employee.h"
#include "records/PunchInOutRecord.h"

using namespace reporttest;

namespace {

// The tests save employees with their punches, sales or cash tips and run the reports over two
// days, 15 and 16 January 2025, mostly with further rows outside them that must not count. The
// labor report goes to a printer, so its tests read the text returned by printedBy() or the print
// records; the other reports are opened in run() and read by column. The key returned by
// employee() ties punches, tips and sales to their person, so employees are saved first.
const kelString from = u"20250115";
const kelString to = u"20250116";

// The helpers expect Save to return 1 and add the record's error text to the failure, so a refused
// row is reported where it is saved and not only as a wrong total later.
class EmployeeReports : public ReportTest {
protected:
    static kelString employee(const char16_t* first, const char16_t* last) {
        Employee e;
        e.FirstName = first;
        e.LastName = last;
        kelString error;
        EXPECT_EQ(e.Save(error), 1) << u8(error);
        return e.keluid;
    }
    // The same employee punches in and out. Dates are yyyymmdd and times hhmm; an empty date and
    // time for the way out leave the punch open.
    static void punch(const kelString& who, const char16_t* inDate, const char16_t* inTime, const char16_t* outDate,
                      const char16_t* outTime) {
        PunchInOutRecord r;
        r.PunchedInEmployeeID = who;
        r.PunchedOutEmployeeID = who;
        r.PunchInDate = inDate;
        r.PunchInTime = inTime;
        r.PunchOutDate = outDate;
        r.PunchOutTime = outTime;
        kelString error;
        EXPECT_EQ(r.Save(error), 1) << u8(error);
    }
    // A tip reported by the employee logged in (the record takes the logged-in key).
    static void tip(const kelString& who, const char16_t* day, double amount) {
        // The session has to change before the tip is saved, because the tip is recorded under
        // whoever is logged in at that moment.
        getApplication().userKey = who;
        CashTip t;
        t.TippedEmployeeID = who;
        t.ReportedDate = day;
        t.Amount = amount;
        kelString error;
        EXPECT_EQ(t.Save(error), 1) << u8(error);
        // Puts the administrator back, so that later tips and the report do not run under this
        // employee's key.
        logInAsAdministrator();
    }
};

} // namespace

TEST_F(EmployeeReports, LaborCountsTheWorkInsideTheRangePerEmployee) {
    const kelString night = employee(u"Nina", u"Night"), split = employee(u"Sam", u"Split"),
                    idle = employee(u"Ida", u"Idle"), open = employee(u"Olga", u"Open"),
                    late = employee(u"Leo", u"Late");
    // From 22:00 the day before the range: counted from 00:00 of its first day.
    punch(night, u"20250114", u"2200", u"20250115", u"0600");
    // 1 h 40 and 2 h 30.
    punch(split, u"20250115", u"0900", u"20250115", u"1040");
    // Added to the first punch this makes 100 + 150 = 250 minutes, printed as 4 Hours and 10
    // Minutes, so the sum has to carry minutes into hours across punches.
    punch(split, u"20250116", u"1300", u"20250116", u"1530");
    // Nothing worked.
    punch(idle, u"20250115", u"0900", u"20250115", u"0900");
    // Still punched in: not counted.
    punch(open, u"20250115", u"0800", u"", u"");
    // Past the range's end: counted to 23:59 of its last day.
    punch(late, u"20250116", u"2200", u"20250117", u"0400");
    // Outside the range.
    punch(split, u"20250120", u"0900", u"20250120", u"1700");

    const std::string printout = printedBy([&] { ShowLaborReport(frame.get(), from, to); });
    EXPECT_NE(printout.find("LABOR REPORT"), std::string::npos) << printout;
    EXPECT_NE(printout.find("Punches without a punch-out are not counted."), std::string::npos) << printout;
    // Only 00:00 to 06:00 on the 15th lies in the range; the two hours before midnight would have
    // made it 8.
    EXPECT_EQ(printedAfter(printout, "Nina Night"), "6 Hours and 0 Minutes");
    EXPECT_EQ(printedAfter(printout, "Sam Split"), "4 Hours and 10 Minutes");
    // From 22:00 to 23:59 is 119 minutes. The last minute of the day is not counted, hence 1 hour
    // 59 and not 2 hours.
    EXPECT_EQ(printedAfter(printout, "Leo Late"), "1 Hours and 59 Minutes");
    EXPECT_EQ(printedAfter(printout, "Ida Idle"), "<none>") << "0 minutes: no line";
    EXPECT_EQ(printedAfter(printout, "Olga Open"), "<none>");
}

TEST_F(EmployeeReports, LaborWithoutPunchesOpensNoPrintDialog) {
    const kelString open = employee(u"Olga", u"Open");
    punch(open, u"20250115", u"0800", u"", u"");
    // Starts from an empty record, so that the checks below speak only of the two report calls
    // that follow.
    compat::ClearPrintJobRecords();
    ShowLaborReport(frame.get(), from, to);
    // The first call finds one open punch and this one finds no punch at all; neither may lead to
    // a dialog.
    ShowLaborReport(frame.get(), u"20240101", u"20240131");
    EXPECT_TRUE(compat::PrintDialogRecords().empty());
    EXPECT_TRUE(compat::PrintJobRecords().empty());
}

TEST_F(EmployeeReports, SalesExcludingTaxesLeaveTheVatInsideAPriceOut) {
    const kelString ann = employee(u"Ann", u"Able");
    // 2 x 10.00 with 1.60 VAT a unit inside the price.
    sale(u"20250115", [&](OrderHeader& o) {
        // The sale is 2 x 10.00 = 20.00 and holds 2 x 1.60 = 3.20 of VAT, which leaves 16.80. Both
        // commission reports must show that figure.
        o.AddLine(kelString(), u"WINE", kelString(), kelString(), u"Wine", 2, 10, kelString(), 0, 0, 0, 0, kelString(),
                  0, 1, kelString(), 1.6);
    }, {}, u"99999999", ann);
    const Shown one = run([&] { ShowCommissionsByEmployeeReport(frame.get(), from, to, ann); });
    EXPECT_EQ(one.amount("Total Sales (Excluding Taxes): "), "16.80");
    const Shown all = run([&] { ShowCommissionsReport(frame.get(), from, to); });
    EXPECT_EQ(all.column("SalesWithoutTaxes"), std::vector<std::string>{"16.80"});
}

TEST_F(EmployeeReports, CommissionsOfOneEmployeeAndOfEveryEmployee) {
    const kelString ann = employee(u"Ann", u"Able"), bob = employee(u"Bob", u"Baker"), cy = employee(u"Cy", u"Calm");
    // A 10 % commission on the ring.
    const kelString ring = costedProduct(u"Ring", 100, 40, 10);
    // Two at 100 make 200. The 10 takes 20 off and the 8 is not part of the figure, so 180.00 is
    // expected.
    sale(u"20250115", [&](OrderHeader& o) { line(o, u"Ring", 2, 100, 8, 10, ring); }, {}, u"99999999", ann);
    sale(u"20250116", [&](OrderHeader& o) { line(o, u"Ring", 1, 100, 0, 0, ring); }, {}, u"99999999", bob);
    // Four days past the range. If it were counted, Ann's sales would show 280.00.
    sale(u"20250120", [&](OrderHeader& o) { line(o, u"Ring", 1, 100, 0, 0, ring); }, {}, u"99999999", ann);

    const Shown one = run([&] { ShowCommissionsByEmployeeReport(frame.get(), from, to, ann); });
    ASSERT_TRUE(one.opened);
    EXPECT_EQ(one.header[0], std::vector<std::string>{"COMMISSIONS EARNED BY EMPLOYEE: Ann Able"});
    EXPECT_EQ(one.amount("Total Sales (Excluding Taxes): "), "180.00");
    // Kept as shown text and compared further down with Ann's cell in the report of all employees.
    // Here it only has to differ from zero, so the test fixes no commission amount.
    const std::string commission = one.amount("Total Commission: ");
    EXPECT_NE(commission, "0.00");

    // An employee key that matches nobody opens no report, not an empty one.
    EXPECT_FALSE(run([&] { ShowCommissionsByEmployeeReport(frame.get(), from, to, u"NO-SUCH-EMPLOYEE"); }).opened);

    const Shown all = run([&] { ShowCommissionsReport(frame.get(), from, to); });
    ASSERT_TRUE(all.opened);
    EXPECT_EQ(all.header[0], std::vector<std::string>{"COMMISSIONS REPORT"});
    // Cy sold nothing in the range and is still listed, with zero sales and zero commission.
    EXPECT_EQ(all.column("EmployeeName"), (std::vector<std::string>{"Ann Able", "Bob Baker", "Cy Calm"}));
    EXPECT_EQ(all.column("SalesWithoutTaxes"), (std::vector<std::string>{"180.00", "100.00", "0.00"}));
    EXPECT_EQ(all.column("CommissionsTotal")[0], commission) << "the same figure as the one employee's report";
    EXPECT_EQ(all.column("CommissionsTotal")[2], "0.00");
}

TEST_F(EmployeeReports, CashTipsOfTwoEmployeesGiveTwoSummedRows) {
    const kelString ann = employee(u"Ann", u"Able"), bob = employee(u"Bob", u"Baker");
    tip(ann, u"20250115", 5);
    tip(ann, u"20250116", 7.5);
    tip(bob, u"20250116", 3);
    // Outside the range: Bob's row must show 3.00 and not 103.00. Ann's two tips fall inside it
    // and add up to 12.50.
    tip(bob, u"20250118", 100);
    const Shown shown = run([&] { ShowCashTipsReport(frame.get(), from, to); });
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.header[0], std::vector<std::string>{"CASH TIPS REPORT"});
    // Index 2 holds the headings here, where other reports have their date range. at() throws if
    // the header is shorter, where plain indexing would read past its end.
    EXPECT_EQ(shown.header.at(2), (std::vector<std::string>{"Employee Name", "Reported Amount"}))
        << "no range line before the headings";
    EXPECT_EQ(shown.column("EmployeeName"), (std::vector<std::string>{"Ann Able", "Bob Baker"}));
    EXPECT_EQ(shown.column("Amount"), (std::vector<std::string>{"12.50", "3.00"}));
    EXPECT_TRUE(shown.footer.empty());
}
