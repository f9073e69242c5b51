// The receipt of a stored order, printed to the "PDF" printer and read back: the head from the
// company profile (the shop's name in the letters it was typed in), the customer, employee, invoice
// number and date rows, a tax of a cent printed, the payments with a card's last four digits only,
// and the two footer lines in their printed order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TicketPrintingTest.h"
#include "app/sale/ticket/PrintOrderReceipt.h"
#include "app/shell/CompanyProfile.h"
#include "db/DatabaseHooks.h"
#include "db/kelDatabase.h"
#include "records/Customer.h"
#include "records/Employee.h"
#include "records/OrderHeader.h"
#include "records/OrderPayment.h"
#include "records/PaymentMethod.h"
#include "records/Product.h"
#include "records/ProductPart.h"
#include "records/Refund.h"
#include "records/Returns.h"
#include "records/TaxRate.h"

namespace {

// Adds a SQLite database with the shop's tables and a company profile to the ticket printing
// fixture, so that a test can store an order and print it by its key alone.
class StoredReceipt : public saletest::TicketPrintingTest {
protected:
    // The base part runs first, then the database is made and hooked in before anything is saved:
    // the tables, the profile and the orders all need it.
    void SetUp() override {
        TicketPrintingTest::SetUp();
        db.SetConnectionType(connectionTypeSqlite);
        ASSERT_EQ(1, db.CreateDatabase(kelString::fromUtf8((home.root() / "sale.db").string()), {}, {}, 0, {}, {}, 0));
        // Code that is handed no database, such as order.Save in these tests, reaches the
        // fixture's own one through this hook.
        databaseHooks().applicationDatabase = [this]() -> IDatabase* { return &db; };
        getApplication().userKey = u"0";
        // One commit for the whole setting up.
        ASSERT_EQ(1, db.BeginTransaction());
        // The functions share one signature, so another table needs just one more entry here.
        for (auto create : {&Product::CreateTable, &ProductPart::CreateTable, &Customer::CreateTable,
                            &Employee::CreateTable, &OrderHeader::CreateTable, &OrderPayment::CreateTable,
                            &Refund::CreateTable, &PaymentMethod::CreateTable, &Returns::CreateTable,
                            &TaxRate::CreateTable})
            create(db);
        ASSERT_EQ(1, db.CommitTransaction());
        CompanyProfile profile;
        // The mixed capitals and small letters let the tests see that the name is printed as
        // typed, in the head and in the footer.
        SetCompanyProfileText(profile.companyName, u"ACME Harbor lights");
        SetCompanyProfileText(profile.addressLine1, u"12 Main Street");
        SetCompanyProfileText(profile.addressLine2, u"Springfield, IL 62701");
        ASSERT_EQ(SaveCompanyProfile(&db, profile), 1);
        usePrinter(PrinterSettings::receiptRole, u"PDF");
    }
    void TearDown() override {
        // The application object outlives the test, so the user key is emptied for the next one.
        getApplication().userKey = kelString();
        TicketPrintingTest::TearDown();
    }

    // A stored order of one line; gives its key.
    kelString storeOrder(double price, double taxRate, const kelString& customer, const kelString& employee,
                         const std::vector<PaymentInfo>& payments = {}) {
        OrderHeader order;
        order.CustomerID = customer;
        order.EmployeeID = employee;
        // One unit at the given price. The rate is a percentage: a price of 1 at rate 1 gives a
        // tax of 0.01.
        order.AddLine(kelString(), u"NAILS", kelString(), kelString(), u"Nails", 1, price, kelString(), taxRate, 0, 0, 0,
                      kelString(), 0, 0, kelString());
        kelString error;
        // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_EQ(order.Save(payments, {}, 1, 1, error), 1) << error.toUtf8();
        return order.keluid;
    }
    static PaymentInfo payment(const char16_t* type, const char16_t* method, const char16_t* reference,
                               double amount) {
        PaymentInfo p;
        p.PaymentType = type;
        p.PaymentMethodName = method;
        p.PaymentReferenceNo = reference;
        p.PaymentDate = u"20240305";
        p.PaymentAmount = amount;
        return p;
    }
    // Gives the index of the first row that begins with the text, or the number of rows when none
    // does, so a missing row compares as later than any found one.
    static size_t indexOf(const std::vector<std::string>& rows, const std::string& start) {
        for (size_t i = 0; i < rows.size(); ++i) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            if (rows[i].rfind(start, 0) == 0) return i;
        }
        return rows.size();
    }

    // The database hook hands out this member's address, so it must stay alive while the code
    // under test uses the hook.
    kelDatabase db;
};

} // namespace

// The sums are chosen to come out even: 1.00 plus 1 percent tax is 1.01, paid with 0.51 by card
// and 0.50 in cash, which leaves a balance of 0.00.
TEST_F(StoredReceipt, AWalkInSaleHeadsWithTheCompanyAndShowsACardByItsLastFourDigits) {
    const kelString key =
        storeOrder(1, 1, u"99999999", kelString(),
                   {payment(u"CreditCard", u"Visa", u"4111 1111 1111 1234", 0.51), payment(u"Cash", u"Cash", u"", 0.50)});
    ASSERT_EQ(PrintOrderReceipt(nullptr, key), 1);
    const std::string paper = lastPrintout();
    const auto printed = rows(paper);
    OrderHeader order;
    // The order is read back for its NativeID, the invoice number on the paper, as storeOrder
    // returns only the key.
    ASSERT_EQ(order.FindByKeluid(key), 1);
    // The customer key 99999999 prints as "Walk-in Customer", and the empty employee key as
    // "Administrator".
    const std::vector<std::string> head = {"ACME Harbor lights",    "12 Main Street",
                                           "Springfield, IL 62701", "Walk-in Customer",
                                           "Administrator",    "Invoice#: " + order.NativeID.toUtf8(),
                                           "03/05/2024-14:25:01"};
    // Stops the test on a short printout, where begin() + head.size() below would run past the
    // end.
    ASSERT_GE(printed.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(printed.begin(), printed.begin() + head.size()), head) << paper;
    EXPECT_EQ(rowStarting(paper, "Tax:"), "Tax: 0.01") << "a tax of a cent is printed: the rows add up to the total";
    // The row carries the payment type, not the method name "Visa", and the spaces in the stored
    // number don't disturb the last four digits.
    EXPECT_EQ(rowStarting(paper, "CreditCard"), "CreditCard ****1234 0.51") << paper;
    EXPECT_EQ(paper.find("4111"), std::string::npos) << "the card number never reaches the paper";
    EXPECT_EQ(rowStarting(paper, "Payment:"), "Payment: 1.01");
    EXPECT_EQ(rowStarting(paper, "Balance:"), "Balance: 0.00");
    const size_t keep = indexOf(printed, "Please Keep Your Receipt");
    const size_t thanks = indexOf(printed, "Thank you for shopping at ACME Harbor lights");
    // This also fails when the "Please Keep" row is missing, because its index would then be
    // printed.size(), which no other index exceeds.
    EXPECT_LT(keep, thanks);
    EXPECT_EQ(thanks, printed.size() - 1);
}

// Both records are saved before the order, which refers to them by the keys they have after Save.
TEST_F(StoredReceipt, ACustomerAndEmployeeOfTheOrderAreNamed) {
    Customer customer;
    customer.FirstName = u"Ann";
    customer.LastName = u"Lee";
    kelString error;
    ASSERT_EQ(customer.Save(error), 1) << error.toUtf8();
    Employee employee;
    employee.FirstName = u"Bo";
    employee.LastName = u"Diaz";
    employee.UserName = u"bo";
    ASSERT_EQ(employee.Save(error), 1) << error.toUtf8();
    const kelString key = storeOrder(2, 1, customer.keluid, employee.keluid);
    ASSERT_EQ(PrintOrderReceipt(nullptr, key), 1);
    const std::string paper = lastPrintout();
    const auto printed = rows(paper);
    EXPECT_LT(indexOf(printed, "Ann Lee"), indexOf(printed, "Bo Diaz"));
    EXPECT_EQ(rowStarting(paper, "Tax:"), "Tax: 0.02");
}

// Covers two refusals, an unknown key and an order without lines. Each returns 0 and shows its own
// message, and neither starts a job.
TEST_F(StoredReceipt, AMissingOrEmptyOrderPrintsNothingAndSaysWhy) {
    EXPECT_EQ(PrintOrderReceipt(nullptr, u"NO-SUCH-ORDER"), 0);
    OrderHeader empty;
    empty.CustomerID = u"99999999";
    kelString error;
    // An order without lines can be saved, so it is the printing that has to turn it down.
    ASSERT_EQ(empty.Save({}, {}, 1, 1, error), 1) << error.toUtf8();
    EXPECT_EQ(PrintOrderReceipt(nullptr, empty.keluid), 0);
    // The messages come back as one string in the order shown, joined by " | ", so an extra or a
    // missing box fails the comparison as well.
    EXPECT_EQ(corvanta::test::messageBoxes(),
              "Unable to load specified order: Error loading the order NO-SUCH-ORDER from the database | "
              "Cannot print empty orders: Selected order does not contain any items");
    EXPECT_EQ(jobCount(), 0u);
}
