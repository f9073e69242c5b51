// The customer record's own rules: names filled from one another, the balance that only the
// bookkeeping moves, no dates made up for a new customer, the card number kept enciphered and shown
// masked, and the find by name with its count.
#include <gtest/gtest.h>

#include "RecordDatabaseTest.h"
#include "records/Customer.h"
#include "records/LiveAdjustments.h"

namespace recordtest {
namespace {

// These tests need the Customer table alone, and each starts with it empty.
class CustomerTest : public RecordDatabaseTest {
protected:
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        if (HasFatalFailure()) return;
        Customer::CreateTable(db);
    }
    // Saves a new customer and returns the record with its key. A refusal is reported with EXPECT,
    // since a function that returns a value cannot use ASSERT.
    Customer saved(const kelString& first, const kelString& last) {
        Customer customer;
        customer.FirstName = first;
        customer.LastName = last;
        kelString error;
        EXPECT_EQ(1, customer.Save(error)) << error;
        return customer;
    }
};

TEST_F(CustomerTest, SaveFillsTheNamesFromOneAnother) {
    // Only empty fields are filled. The first word of the name becomes the first name and the rest
    // the last name, with runs of spaces closed up: "  Mary  Ann   Smith " gives "Mary" and "Ann
    // Smith", while Name itself loses only its outer spaces. With "Acme Ltd" and "Jo" the given
    // first name stays and "Ltd" is taken as the last.
    struct Case {
        const char16_t* name;
        const char16_t* first;
        const char16_t* last;
        const char* error;  // empty when saved
        const char* nameAfter;
        const char* firstAfter;
        const char* lastAfter;
    } cases[] = {
        {u"Ann Lee", u"", u"", "", "Ann Lee", "Ann", "Lee"},
        {u"  Mary  Ann   Smith ", u"", u"", "", "Mary  Ann   Smith", "Mary", "Ann Smith"},
        {u"Cher", u"", u"", "Last name is not set", "Cher", "Cher", ""},
        {u"", u"Bo", u"Diddley", "", "Bo Diddley", "Bo", "Diddley"},
        {u"", u"", u"", "First name is not set", " ", "", ""},
        {u"   ", u"Bo", u"", "Last name is not set", "Bo ", "Bo", ""},
        {u"Acme Ltd", u"Jo", u"", "", "Acme Ltd", "Jo", "Ltd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kelString(c.name).toUtf8() + "|" + kelString(c.first).toUtf8() + "|" + kelString(c.last).toUtf8());
        Customer customer;
        customer.Name = c.name;
        customer.FirstName = c.first;
        customer.LastName = c.last;
        kelString error;
        // The cases share one table, so each is measured by how far it moves the count: one row
        // when saved, none when refused.
        const int64_t before = rowCount(u"Customer");
        EXPECT_EQ(*c.error ? 0 : 1, customer.Save(error));
        EXPECT_EQ(*c.error ? error.toUtf8() : std::string(), c.error);
        EXPECT_EQ(rowCount(u"Customer"), before + (*c.error ? 0 : 1));
        // The fields are filled before the check, so they change even when Save refuses. "Cher" is
        // left as first name without a last name, and an empty name with "Bo" becomes "Bo " with
        // the joining space.
        EXPECT_EQ(customer.Name.toUtf8(), c.nameAfter);
        EXPECT_EQ(customer.FirstName.toUtf8(), c.firstAfter);
        EXPECT_EQ(customer.LastName.toUtf8(), c.lastAfter);
    }
}

TEST_F(CustomerTest, ANewCustomerGetsNoMadeUpDatesAndTheBalanceOnlyFromTheBookkeeping) {
    Customer customer;
    customer.FirstName = u"Ann";
    customer.LastName = u"Lee";
    // The opening balance is written with the new row. Later saves must leave that column alone.
    customer.Balance = 25;
    kelString error;
    ASSERT_EQ(1, customer.Save(error)) << error;
    for (const char16_t* column : {u"DateOfBirth", u"AnniversaryDate", u"EstablishedDate", u"Active"}) {
        EXPECT_EQ(stored(u"Customer", customer.keluid, column).toUtf8(), "") << kelString(column);
    }
    EXPECT_EQ(stored(u"Customer", customer.keluid, u"IncludeInMarketing").toUtf8(), "N");
    EXPECT_EQ(stored(u"Customer", customer.keluid, u"Balance").toDouble(), 25);

    // A sale on account and a payment while the customer screen holds the customer it loaded.
    ASSERT_EQ(1, AdjustCustomerBalance(customer.keluid, 40.5));
    ASSERT_EQ(1, AdjustCustomerBalance(customer.keluid, -15));
    customer.Telephone = u"5551234";
    ASSERT_EQ(1, customer.Save(error)) << error;
    EXPECT_DOUBLE_EQ(stored(u"Customer", customer.keluid, u"Balance").toDouble(), 50.5);
    EXPECT_EQ(stored(u"Customer", customer.keluid, u"Telephone").toUtf8(), "5551234");

    Customer loaded;
    ASSERT_EQ(1, loaded.FindByKeluid(customer.keluid));
    EXPECT_DOUBLE_EQ(loaded.Balance, 50.5);
}

TEST_F(CustomerTest, TheCardNumberIsStoredEncipheredAndShownByItsLastFourDigits) {
    Customer customer;
    customer.FirstName = u"Ann";
    customer.LastName = u"Lee";
    customer.CreditCardNumber = u"4111 1111 1111 1234";
    kelString error;
    ASSERT_EQ(1, customer.Save(error)) << error;
    const kelString raw = stored(u"Customer", customer.keluid, u"CreditCardNumber");
    EXPECT_EQ(raw.toUtf8().find("1234"), std::string::npos) << raw;
    // Save must leave the number in the record readable, because the screen goes on using the same
    // object after saving.
    EXPECT_EQ(customer.CreditCardNumber.toUtf8(), "4111 1111 1111 1234");

    Customer loaded;
    ASSERT_EQ(1, loaded.FindByKeluid(customer.keluid));
    EXPECT_EQ(loaded.CreditCardNumber.toUtf8(), "4111 1111 1111 1234");
    EXPECT_EQ(loaded.MaskedCreditCardNumber().toUtf8(), "****1234");

    // A row written in the clear, as an old import left it, reads as it stands.
    ASSERT_EQ(1, db.Execute(u"UPDATE Customer SET CreditCardNumber = '4000123412341234'"));
    ASSERT_EQ(1, loaded.FindByKeluid(customer.keluid));
    EXPECT_EQ(loaded.CreditCardNumber.toUtf8(), "4000123412341234");

    // The last four characters are shown only when the number is longer than four; "1234" gives
    // bare stars, since its last four would be the whole number. The stars are always four, so
    // they do not tell the length.
    struct Case {
        const char16_t* number;
        const char* masked;
    } cases[] = {
        {u"", ""},
        {u"1234", "****"},
        {u"12345", "****2345"},
        {u"5500-0000-0000-0004", "****0004"},
    };
    for (const Case& c : cases) {
        Customer shown;
        shown.CreditCardNumber = c.number;
        EXPECT_EQ(shown.MaskedCreditCardNumber().toUtf8(), c.masked) << kelString(c.number);
    }
}

TEST_F(CustomerTest, TheCardNumberColumnHoldsTheStoredFormOfTheLongestNumberTheScreenTakes) {
    int32_t width = 0;
    // The width is read from the table definition, so the test follows a change there. If the
    // column is not found, width stays 0 and the length check below fails.
    for (const auto& column : Customer::ColumnTable().columns) {
        if (kelString(column.name).equalsIgnoreCase(u"CreditCardNumber")) width = column.length;
    }
    // The customer screen takes 30 characters; any of them may be a three-byte character.
    kelString longest;
    // Thirty of these take 90 bytes in UTF-8 against 30 for the digits, so this is the number with
    // the longer stored form.
    for (int i = 0; i < 30; ++i) longest.append(u'\u20AC');
    for (const kelString& number : {kelString(u"123456789012345678901234567890"), longest}) {
        Customer customer;
        customer.FirstName = u"Ann";
        customer.LastName = u"Lee";
        customer.CreditCardNumber = number;
        kelString error;
        ASSERT_EQ(1, customer.Save(error)) << error;
        // SQLite does not enforce a declared text length and would store a longer value without an
        // error, so the length is compared here.
        EXPECT_LE(stored(u"Customer", customer.keluid, u"CreditCardNumber").length(), width);
        Customer loaded;
        ASSERT_EQ(1, loaded.FindByKeluid(customer.keluid));
        EXPECT_EQ(loaded.CreditCardNumber.toUtf8(), number.toUtf8());
    }
}

TEST_F(CustomerTest, FindByNameTrimsTheNameAndCountsTheCustomersWhoHaveIt) {
    saved(u"Ann", u"Lee");
    // A second Ann Lee is allowed: customer names, unlike category names, need not be unique,
    // which is why the find also reports a count.
    saved(u"Ann", u"Lee");
    saved(u"Bob", u"Ray");
    Customer found;
    int64_t count = -1;
    ASSERT_EQ(1, found.FindByName(u"  ann lee ", count));
    EXPECT_EQ(found.FirstName.toUtf8(), "Ann");
    EXPECT_EQ(count, 2);

    ASSERT_EQ(1, found.FindByName(u"Bob Ray", count));
    EXPECT_EQ(count, 1);

    // A find without a match leaves the caller's count as it was, so the count means something
    // only when the result is 1.
    count = 7;
    EXPECT_EQ(0, found.FindByName(u"Nobody", count));
    EXPECT_EQ(count, 7);
    // The record still held Bob Ray from the find before. A miss must clear it, or a later Save
    // could write to the wrong customer.
    EXPECT_TRUE(found.keluid.isEmpty());
}

}  // namespace
}  // namespace recordtest
