// The quote document: its totals worked out by hand, and its save and load with lines and options in
// their order on a real database.
#include <gtest/gtest.h>

#include "RecordDatabaseTest.h"
#include "records/QuoteHeader.h"
#include "records/RecordOperations.h"

namespace recordtest {
namespace {

// Checks a quote in three stages: its totals in memory, a save, reload and second save on a real
// database, and saves that must be refused or undone. The totals test needs no database and stands
// outside the fixture, which creates the quote tables for the other two. Those build a quote with
// AddLine, adjust its lines directly, then compare what Save returns and reports with the rows
// stored.
class QuoteTest : public RecordDatabaseTest {
protected:
    void SetUp() override {
        RecordDatabaseTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the table would be created on a database that may not be ready.
        if (HasFatalFailure()) return;
        QuoteHeader::CreateTable(db);
    }
};

TEST(QuoteTotals, WorkedOutByHand) {
    struct Case {
        const char* what;
        double quantity, price, options, rate;
        double subtotal, discount, total;
    } cases[] = {
        // 2 x (10.00 + 1.00) = 22.00, 10 % off 2.20, surcharge 3.00.
        {"options and a discount", 2, 10, 1, 10, 22, 2.2, 22.8},
        {"a rate below 0.01 % counts nothing", 2, 10, 1, 0.005, 22, 0, 25},
        {"a fraction of a unit counts", 1.5, 10, 0, 10, 15, 1.5, 16.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuoteHeader quote;
        quote.SurchargeAmount = 3;
        quote.AddLine(u"P", u"SKU", kelString(), u"Item", c.quantity, c.price, kelString());
        quote.lines[0].OptionsPricePerUnit = c.options;
        quote.lines[0].DiscountRate = c.rate;
        // A line with a negative price is left out of every total.
        quote.AddLine(u"P", u"SKU", kelString(), u"Credit", 1, -4, kelString());
        // No case expects -1, so a result that was never written shows up.
        double subtotal = -1, discount = -1, surcharge = -1, total = -1;
        ASSERT_EQ(1, quote.ComputeTotals(subtotal, discount, surcharge, total));
        EXPECT_NEAR(subtotal, c.subtotal, 1e-9);
        EXPECT_NEAR(discount, c.discount, 1e-9);
        EXPECT_EQ(surcharge, 3);
        EXPECT_NEAR(total, c.total, 1e-9);
    }
    QuoteDetail line;
    line.QuoteQuantity = 2;
    line.UnitPrice = 5;
    line.OptionsPricePerUnit = 1;
    line.DiscountRate = 50;
    // The base is 2 x (5 + 1) = 12, of which 10 % is 1.20; the line's own 50 % would give 6.00.
    EXPECT_DOUBLE_EQ(line.ComputeDiscountAmount(10), 1.2);  // the given rate, not the line's
    EXPECT_EQ(line.ComputeDiscount(0.005), 0);

    QuoteHeader empty;
    double subtotal = -1, discount = -1, surcharge = -1, total = -1;
    // Without lines the call returns 0 and leaves the total as it was, yet it still sets the
    // surcharge, so a caller must check the result before using the figures.
    EXPECT_EQ(0, empty.ComputeTotals(subtotal, discount, surcharge, total));
    EXPECT_EQ(total, -1);
    EXPECT_EQ(surcharge, 0);
}

TEST_F(QuoteTest, SavedTwiceItHasOneHeaderAndItsCurrentLinesInOrder) {
    QuoteHeader quote;
    kelString error;
    quote.QuoteDate = u"2024031";
    // The customer is missing too, so this also fixes the order of the checks: date first, then
    // customer.
    EXPECT_EQ(0, quote.Save(error));
    EXPECT_EQ(error.toUtf8(), "Invalid Quote Date");
    quote.Reset();
    EXPECT_EQ(0, quote.Save(error));
    EXPECT_EQ(error.toUtf8(), "CustomerID not set");
    EXPECT_EQ(rowCount(u"QuoteHeader"), 0);

    quote.CustomerID = u"CUSTOMER-1";
    quote.SurchargeAmount = 3;
    quote.AddLine(u"P1", u"A", u"C1", u"First", 2, 10, kelString());
    quote.AddLine(u"P2", u"B", u"C2", u"Second", 1, 5, u"EMPLOYEE-9");
    quote.AddLine(u"P3", u"C", u"C3", u"Third", 1, 7, kelString());
    quote.lines[0].OptionsPricePerUnit = 1;
    quote.lines[0].DiscountRate = 10;
    QuoteDetailOption lid;
    lid.Description = u"Lid";
    lid.Price = 1;
    quote.lines[0].options.push_back(lid);
    ASSERT_EQ(1, quote.Save(error)) << error;
    // 22.00 - 2.20 + 5.00 + 7.00 + 3.00
    EXPECT_DOUBLE_EQ(stored(u"QuoteHeader", quote.keluid, u"QuoteTotal").toDouble(), 34.8);
    // The two lines added without an employee are stored under EMPLOYEE-1, while the second keeps
    // the one it was given.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM QuoteDetail WHERE EmployeeID = 'EMPLOYEE-1'").toUtf8(), "2");

    quote.lines.pop_back();
    // Saving the same object again must reuse its header and drop the row of the removed line, not
    // add a second set.
    ASSERT_EQ(1, quote.Save(error)) << error;
    EXPECT_EQ(rowCount(u"QuoteHeader"), 1);
    EXPECT_EQ(rowCount(u"QuoteDetail"), 2);
    EXPECT_EQ(rowCount(u"QuoteDetailOption"), 1);

    QuoteHeader loaded;
    ASSERT_EQ(1, loaded.FindByNativeID(quote.NativeID));
    // Fatal, because the checks below index into the lines.
    ASSERT_EQ(loaded.GetLineCount(), 2);
    EXPECT_EQ(loaded.lines[0].Name.toUtf8(), "First");
    EXPECT_EQ(loaded.lines[0].CategoryID.toUtf8(), "C1");
    EXPECT_EQ(loaded.lines[1].Name.toUtf8(), "Second");
    EXPECT_EQ(loaded.lines[1].CustomerID.toUtf8(), "CUSTOMER-1");
    ASSERT_EQ(loaded.lines[0].options.size(), 1u);
    EXPECT_EQ(loaded.lines[0].options[0].Description.toUtf8(), "Lid");
    EXPECT_DOUBLE_EQ(loaded.SurchargeAmount, 3);

    // The two finds differ on a miss: by NativeID the loaded lines stay, by keluid they are
    // emptied.
    EXPECT_EQ(0, loaded.FindByNativeID(u"999"));
    EXPECT_EQ(loaded.GetLineCount(), 2);
    EXPECT_EQ(0, loaded.FindByKeluid(u"no such quote"));
    EXPECT_EQ(loaded.GetLineCount(), 0);
    EXPECT_EQ(0, loaded.SaveOptions(kelString(), error));
    EXPECT_EQ(error.toUtf8(), "saveQuoteDetailOptions: Order ID not set");
}

TEST_F(QuoteTest, AQuoteGoneMeanwhileIsNotWrittenAgainAndAFailureLeavesNothing) {
    QuoteHeader quote;
    quote.CustomerID = u"CUSTOMER-1";
    quote.AddLine(u"P1", u"A", u"C1", u"First", 2, 10, kelString());
    kelString error;
    ASSERT_EQ(1, quote.Save(error)) << error;
    ASSERT_EQ(1, DeactivateRecordRows(u"QuoteHeader", quote.keluid));
    // With no lines left, a save that went on to rewrite them would leave no QuoteDetail row; the
    // count of 1 below shows it stopped before that.
    quote.lines.clear();
    EXPECT_EQ(0, quote.Save(error));
    EXPECT_NE(error.toUtf8().find("no longer in the database"), std::string::npos);
    EXPECT_EQ(rowCount(u"QuoteDetail"), 1);

    ASSERT_EQ(1, db.Execute(u"CREATE TRIGGER no_bad BEFORE INSERT ON QuoteDetail WHEN NEW.Name = 'Bad' "
                            u"BEGIN SELECT RAISE(ABORT, 'bad line'); END"));
    QuoteHeader failing;
    failing.CustomerID = u"CUSTOMER-1";
    failing.AddLine(u"P1", u"A", u"C1", u"Good", 1, 10, kelString());
    // The good line comes first, so whatever was written before the trigger fires has to be rolled
    // back with it.
    failing.AddLine(u"P1", u"A", u"C1", u"Bad", 1, 10, kelString());
    EXPECT_EQ(0, failing.Save(error));
    EXPECT_NE(error.toUtf8().find("bad line"), std::string::npos);
    EXPECT_TRUE(failing.keluid.isEmpty());
    // The header and line still counted are those of the first quote, deactivated but not deleted.
    EXPECT_EQ(rowCount(u"QuoteHeader"), 1);
    EXPECT_EQ(rowCount(u"QuoteDetail"), 1);

    // A quote becomes an order, which counts whole units: a fraction is refused, nothing is written.
    QuoteHeader weighed;
    weighed.CustomerID = u"CUSTOMER-1";
    weighed.AddLine(u"P1", u"A", u"C1", u"Cheese", 1.5, 10, kelString());
    // Only saving refuses the fraction; ComputeTotals accepts 1.5 units.
    EXPECT_EQ(0, weighed.Save(error));
    EXPECT_EQ(error.toUtf8(), "The quantity of Cheese is 1.50: a quote takes whole units only");
    EXPECT_EQ(rowCount(u"QuoteHeader"), 1);
}

}  // namespace
}  // namespace recordtest
