// The cell-phone store's airtime payments and repairs reports: the range with both ends included,
// newest first, one customer's rows, telephones as stored, amounts with two decimals, and a repair's
// "Returned Date" only for a phone handed back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/reports/ReportTest.h"
#include "app/reports/fixed/CellularReports.h"
#include "records/AirtimePayment.h"
#include "records/RepairOrder.h"

using namespace reporttest;

namespace {

using Texts = std::vector<std::string>;

// The tests store airtime payments and repair orders on both sides of a date range, run the report
// over that range, and compare the shown columns from the newest row to the oldest. Each row
// carries its own IMEI text, such as FIRST-DAY or IN-SHOP, which tells at once which rows were
// chosen and in what order. Both tests then repeat the range with the customer key C-2, which must
// leave one row.
class CellularReports : public ReportTest {
protected:
    // Days are written yyyymmdd. The customer defaults to C-1, so a test names a customer only for
    // the row its customer filter should keep.
    static void payment(const char16_t* day, const char16_t* imei, double amount, const kelString& customer = u"C-1") {
        AirtimePayment p;
        p.CarrierID = u"CARRIER-1";
        p.CustomerID = customer;
        p.IMEI = imei;
        p.Telephone = u"5550100199";
        p.Description = u"Monthly plan";
        p.EntryDate = day;
        p.PaymentAmount = amount;
        kelString error;
        EXPECT_EQ(p.Save(error), 1) << u8(error);
    }
    // The flag sets both the status text and ReturnedToOwner, but the date is stored as given. A
    // test can therefore store a returned date for a phone that is still in the shop.
    static void repair(const char16_t* day, const char16_t* imei, bool returned, const char16_t* returnedDate,
                       const kelString& customer = u"C-1") {
        RepairOrder r;
        r.CarrierID = u"CARRIER-1";
        r.CustomerID = customer;
        r.IMEI = imei;
        r.Telephone = u"5550100199";
        // A digit sequence that occurs in no other field saved here, so finding it in a shown cell
        // can only mean that the password was printed.
        r.Password = u"2580";
        r.EntryDate = day;
        r.RepairStatus = returned ? u"Returned To Owner" : u"Repaired";
        r.ReturnedToOwner = returned;
        r.ReturnedToOwnerDate = returnedDate;
        kelString error;
        EXPECT_EQ(r.Save(error), 1) << u8(error);
    }
};

} // namespace

TEST_F(CellularReports, AirtimePaymentsOfTheRangeNewestFirst) {
    // 2024 is a leap year, so 29 February is the day just before the range and 1 April the day
    // just after it. The two edge days themselves must be listed.
    payment(u"20240229", u"BEFORE", 5);
    payment(u"20240301", u"FIRST-DAY", 20);
    payment(u"20240315", u"MIDDLE", 12.5);
    payment(u"20240331", u"LAST-DAY", 7.25, u"C-2");
    payment(u"20240401", u"AFTER", 5);
    const Shown shown = run([&] { ShowAirtimePaymentsReport(frame.get(), u"20240301", u"20240331", u""); });
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.header[0], Texts{"AIRTIME PAYMENTS REPORT"});
    EXPECT_EQ(shown.header[2], Texts{"03/01/2024 - 03/31/2024"});
    EXPECT_EQ(shown.header[4], (Texts{"Entry Date", "IMEI", "Telephone", "Description", "Amount"}));
    EXPECT_EQ(shown.column("IMEI"), (Texts{"LAST-DAY", "MIDDLE", "FIRST-DAY"}));
    EXPECT_EQ(shown.column("EntryDate"), (Texts{"03/31/2024", "03/15/2024", "03/01/2024"}));
    EXPECT_EQ(shown.column("PaymentAmount"), (Texts{"7.25", "12.50", "20.00"}));
    EXPECT_EQ(shown.column("Telephone"), Texts(3, "5550100199")) << "as stored, without the phone mask";
    // Passes with no footer at all and also with a footer that has no TOTAL: line.
    EXPECT_TRUE(shown.footer.empty() || shown.line("TOTAL:", shown.footer).empty()) << "no totals";

    EXPECT_EQ(run([&] { ShowAirtimePaymentsReport(frame.get(), u"20240301", u"20240331", u"C-2"); }).column("IMEI"),
              Texts{"LAST-DAY"});
}

TEST_F(CellularReports, RepairsShowAReturnedDateOnlyForAPhoneHandedBack) {
    repair(u"20240228", u"BEFORE", true, u"20240229");
    repair(u"20240301", u"RETURNED", true, u"20240310");
    // Handed back but without a date: the cell has to stay blank and must not be filled with the
    // current day.
    repair(u"20240302", u"RETURNED-NO-DATE", true, u"");
    repair(u"20240303", u"IN-SHOP", false, u"20240303");
    repair(u"20240304", u"IN-SHOP-1900", false, u"19000101", u"C-2");
    const Shown shown = run([&] { ShowRepairsReport(frame.get(), u"20240301", u"20240304", u""); });
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(shown.header[0], Texts{"REPAIRS REPORT"});
    EXPECT_EQ(shown.header[4],
              (Texts{"Entry Date", "IMEI", "Telephone", "Status", "Returned to Owner", "Returned Date"}));
    EXPECT_EQ(shown.column("IMEI"), (Texts{"IN-SHOP-1900", "IN-SHOP", "RETURNED-NO-DATE", "RETURNED"}));
    EXPECT_EQ(shown.column("ReturnedToOwner"), (Texts{"N", "N", "Y", "Y"}));
    // From the newest row down, the stored dates are 19000101, 20240303, empty and 20240310. The
    // first two belong to phones not handed back and the third is missing, so only the last is
    // shown.
    EXPECT_EQ(shown.column("ShownReturnedDate"), (Texts{"", "", "", "03/10/2024"}))
        << "never today, never a date for a phone still in the shop";
    EXPECT_EQ(shown.column("RepairStatus"), (Texts{"Repaired", "Repaired", "Returned To Owner", "Returned To Owner"}));
    EXPECT_EQ(shown.column("Telephone"), Texts(4, "5550100199"));
    // Looks through each cell of each row and names the field that holds the password if one does.
    for (const auto& row : shown.rows)
        for (const auto& [field, text] : row) EXPECT_EQ(text.find("2580"), std::string::npos) << field;

    EXPECT_EQ(run([&] { ShowRepairsReport(frame.get(), u"20240301", u"20240304", u"C-2"); }).column("IMEI"),
              Texts{"IN-SHOP-1900"});
}
