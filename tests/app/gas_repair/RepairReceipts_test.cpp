// The repair and airtime receipts printed to the "PDF" printer and read back: the names printed for
// the stored ids (and the ids when no row has them), the returned and not-returned lines, two
// decimals, the confirmation cell of an airtime payment, dates that are missing printing blank, and
// the ways out that print nothing.
#include "RepairScreenTest.h"

#include "app/gas_repair/RepairReceipts.h"
#include "records/AirtimePayment.h"
#include "records/Customer.h"
#include "records/Employee.h"
#include "records/Supplier.h"

using namespace repairtest;
using masterdata::u8;

namespace {

// Stores repair orders and airtime payments, prints their receipts by number and compares the text
// read back from the resulting PDF. prepare() answers the print dialog with the "PDF" printer and
// saves one customer, one carrier and one employee, whose keys the tests put into their orders and
// payments. Since a print function is given only the stored number, a record has to be saved
// before it can be printed. lastPrintout() then returns the newest job with runs of blanks
// collapsed, and lineStarting() picks out one line of it, so an expected string covers that line
// to its end.
class RepairReceiptsTest : public RepairScreenTest {
protected:
    // The base fixture goes first because it opens the database and creates the tables the three
    // saves below write to. Each keluid is read after its Save() has succeeded, so a failed save
    // stops the preparation before a useless key is kept.
    void prepare() override {
        RepairScreenTest::prepare();
        compat::ScriptPrintDialogAnswer([](const compat::PrintDialogRecord&) { return std::u16string(u"PDF"); });
        kelString error;
        Customer customer;
        customer.FirstName = u"Ada";
        customer.LastName = u"Lovelace";
        ASSERT_EQ(customer.Save(error), 1) << u8(error);
        customerKey = customer.keluid;
        Supplier carrier;
        carrier.Name = u"Northwind Mobile";
        ASSERT_EQ(carrier.Save(error), 1) << u8(error);
        carrierKey = carrier.keluid;
        Employee employee;
        employee.FirstName = u"Grace";
        employee.LastName = u"Hopper";
        employee.UserName = u"grace";
        ASSERT_EQ(employee.Save(error), 1) << u8(error);
        employeeKey = employee.keluid;
    }
    kelString customerKey, carrierKey, employeeKey;
};

} // namespace

// The first case uses keys that have rows and expects names; the second uses keys that no row has
// and expects those keys printed in place of the names, so a deleted carrier or customer still
// leaves a readable receipt.
TEST_F(RepairReceiptsTest, ARepairReceiptNamesCarrierCustomerAndEmployeeOrPrintsTheStoredIds) {
    struct Case {
        kelString carrier, customer, employee;
        bool returned;
        std::string carrierLine, employeeStart, returnedLine;
    };
    const Case cases[] = {
        {carrierKey, customerKey, employeeKey, true, "Carrier: Northwind Mobile Customer: Ada Lovelace",
         "Employee: Grace Hopper Payment Date: 01/02/2025",
         "Returned To Owner: Yes Date Returned To Owner: 01/10/2025"},
        {u"CARRIER-GONE", u"CUSTOMER-GONE", u"EMPLOYEE-GONE", false, "Carrier: CARRIER-GONE Customer: CUSTOMER-GONE",
         "Employee: EMPLOYEE-GONE Payment Date: 01/02/2025", "Returned To Owner: No Date Returned To Owner: N/A"},
    };
    for (const Case& c : cases) {
        RepairOrder order;
        order.CarrierID = c.carrier;
        order.CustomerID = c.customer;
        order.EmployeeID = c.employee;
        order.IMEI = u"490154203237518";
        order.Telephone = u"555-0199";
        order.Password = u"1234";
        order.EntryDate = u"20250102";
        order.RepairStatus = u"Repaired";
        order.ReturnedToOwner = c.returned;
        // Stored in both cases, although the second order was not returned. Its receipt must still
        // say "N/A", which shows that the flag, not the presence of a date, decides what is
        // printed.
        order.ReturnedToOwnerDate = u"20250110";
        order.EstimatedRepairAmount = 80;
        order.PaymentAmount = 20;
        order.Description = u"Cracked screen";
        PrintRepairOrderReceipt(storeRepair(order));
        const std::string text = lastPrintout();
        EXPECT_NE(text.find("Repair Order Receipt"), std::string::npos) << text;
        EXPECT_EQ(lineStarting(text, "Carrier:"), c.carrierLine);
        EXPECT_EQ(lineStarting(text, "Employee:"), c.employeeStart);
        EXPECT_EQ(lineStarting(text, "IMEI:"), "IMEI: 490154203237518 Mobile Number: 555-0199");
        EXPECT_EQ(lineStarting(text, "Estimated Repair Amount:"), "Estimated Repair Amount: 80.00 Deposit Amount: 20.00");
        EXPECT_EQ(lineStarting(text, "Returned To Owner:"), c.returnedLine);
        EXPECT_EQ(lineStarting(text, "Note:"), "Note: Cracked screen");
        // The search covers the whole printout, not one line, so no other value used here may
        // contain "1234"; the IMEI and the telephone numbers do not.
        EXPECT_EQ(text.find("1234"), std::string::npos) << "the phone's password is never printed";
    }
    // Jobs add up over the loop: one for each case, with no extra copy.
    EXPECT_EQ(jobCount(), 2u);
}

TEST_F(RepairReceiptsTest, AnAirtimeReceiptShowsTheCarriersConfirmationOnlyWhenThereIsOne) {
    struct Case {
        kelString reference;
        std::string amountLine;
    };
    // With an empty reference the line must end after the amount, without a label that has nothing
    // behind it. The comparison is of the whole line, so a leftover "Carrier Confimation:" would
    // fail the first case.
    const Case cases[] = {{u"", "Payment Amount: 25.00"},
                          {u"CONF-8812", "Payment Amount: 25.00 Carrier Confimation: CONF-8812"}};
    for (const Case& c : cases) {
        AirtimePayment payment;
        payment.CarrierID = carrierKey;
        payment.CustomerID = customerKey;
        // The key "0" is the administrator's and is printed as "Admin"; no employee row is stored
        // under it here.
        payment.EmployeeID = u"0";
        payment.IMEI = u"490154203237518";
        payment.Telephone = u"555-0199";
        payment.EntryDate = u"20250103";
        payment.PaymentAmount = 25;
        payment.ReferenceNumber = c.reference;
        payment.Description = u"Monthly plan";
        kelString error;
        ASSERT_EQ(payment.Save(error), 1) << u8(error);
        PrintAirtimePaymentReceipt(payment.NativeID);
        const std::string text = lastPrintout();
        EXPECT_NE(text.find("Airtime Payment Receipt"), std::string::npos) << text;
        EXPECT_EQ(text.find("Repair Order Receipt"), std::string::npos);
        EXPECT_EQ(lineStarting(text, "Carrier:"), "Carrier: Northwind Mobile Customer: Ada Lovelace");
        EXPECT_EQ(lineStarting(text, "Employee:"), "Employee: Admin Payment Date: 01/03/2025");
        EXPECT_EQ(lineStarting(text, "Payment Amount:"), c.amountLine);
        EXPECT_EQ(lineStarting(text, "Note:"), "Note: Monthly plan");
        EXPECT_NE(text.find("Thank you for your business, see you again soon!"), std::string::npos);
    }
}

// An empty date and 19000101 both count as missing and leave the place after the label blank,
// while 20241231 prints as 12/31/2024. The expected lines end at the colon because lastPrintout()
// drops a blank that stands before a line break.
TEST_F(RepairReceiptsTest, AMissingDatePrintsBlankAndNeverAsToday) {
    struct Case {
        const char16_t* entryDate;
        std::string employeeLine;
    };
    const Case cases[] = {{u"", "Employee: Admin Payment Date:"},
                          {u"19000101", "Employee: Admin Payment Date:"},
                          {u"20241231", "Employee: Admin Payment Date: 12/31/2024"}};
    for (const Case& c : cases) {
        RepairOrder order;
        order.CustomerID = customerKey;
        order.EmployeeID = u"0";
        order.Telephone = u"555-0199";
        order.EntryDate = c.entryDate;
        order.ReturnedToOwner = true;
        // The return date takes the same value, so the search for today's date below covers both
        // dates of the receipt.
        order.ReturnedToOwnerDate = c.entryDate;
        PrintGeneralRepairReceipt(storeRepair(order));
        const std::string text = lastPrintout();
        EXPECT_EQ(lineStarting(text, "Employee:"), c.employeeLine);
        EXPECT_EQ(text.find("01/15/2025"), std::string::npos) << "today is never printed for a missing date";
    }
    // Month and day differ here, so exchanging them would show: 20250305 has to give 03/05/2025,
    // not 05/03/2025.
    EXPECT_EQ(u8(ReceiptDateText(u"20250305")), "03/05/2025");
}

// Covers two ways out: a number without a record ends before the print dialog is opened, and a
// cancelled dialog ends after it but before a job is made.
TEST_F(RepairReceiptsTest, AnUnknownNumberOrACancelledPrintDialogPrintsNothing) {
    RepairOrder order;
    order.CustomerID = customerKey;
    order.Telephone = u"555-0199";
    const kelString number = storeRepair(order);
    PrintRepairOrderReceipt(u"");
    PrintRepairOrderReceipt(u"424242");
    PrintGeneralRepairReceipt(u"424242");
    PrintAirtimePaymentReceipt(u"424242");
    EXPECT_EQ(compat::PrintDialogRecords().size(), 0u) << "nothing to print asks for no printer";
    // prepare() scripted an answer that chooses the "PDF" printer; it is removed first so that the
    // cancel is what the dialog receives.
    compat::ClearPrintDialogScript();
    compat::ScriptPrintDialogCancel();
    PrintGeneralRepairReceipt(number);
    // The one record shows that the stored order did reach the dialog, so the missing job is due
    // to the cancel and not to a failed lookup.
    EXPECT_EQ(compat::PrintDialogRecords().size(), 1u);
    EXPECT_EQ(jobCount(), 0u);
}
