// The rental check of the sale screen and the rental return: the walk-in warning, the question for a
// unit never brought back, the time out and the late fee, and the unit and its history stored
// together or not at all.
#include <gtest/gtest.h>

#include <cstdlib>

#include "RecordDatabaseTest.h"
#include "WithMessageBoxes.h"
#include "compat/CompatHooks.h"
#include "compat/win32/Display.h"
#include "compat/win32/Window.h"
#include "core/CoreHooks.h"
#include "records/ProductPart.h"
#include "records/ProductRentalHistory.h"
#include "records/RecordHooks.h"
#include "records/Rentals.h"

namespace recordtest {
namespace {

namespace hl = compat::headless;

// Drives CheckRentalForOrder and ReturnRental against a real record database, with message boxes
// recorded instead of shown. A test stores its units through unit(), scripts the answer to the
// question it expects, makes the call, and then compares boxTexts() and the stored rows. The
// answer has to be scripted before the call, because the box is answered inside it. The box
// records outlive a single call, so a test that makes several calls clears them before it reads
// the boxes of the next one.
class RentalsTest : public WithMessageBoxes<RecordDatabaseTest> {
protected:
    // Holds the record hooks for the life of the fixture. The late-fee test points askNumber at a
    // lambda that captures its loop's locals by reference, and that lambda must not be called once
    // its round is over.
    corvanta::test::HookGuard<RecordHooks> recordLayerHooks{recordHooks()};

    void SetUp() override {
        WithMessageBoxes::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it is checked
        // here before tables are created on a database that may not be open.
        if (HasFatalFailure()) return;
        ProductPart::CreateTable(db);
        ProductRentalHistory::CreateTable(db);
    }

    // A unit of the product, rented to the customer at the start (empty: in stock, never rented).
    ProductPart unit(const kelString& serial, const kelString& start,
                     const kelString& lastReturn = kelString()) {
        ProductPart part;
        part.ProductID = u"PRODUCT-1";
        part.SerialNumber = serial;
        part.RentalStartDateTime = start;
        part.RentalLastReturnDateTime = lastReturn;
        part.RentedByCustomerID = start.isEmpty() ? kelString() : kelString(u"CUSTOMER-1");
        // Only an empty start puts the unit in stock. A unit with a later return, such as BACK-1
        // below, is still stored as not in stock, so the check that lets it go without a question
        // must go by the dates and not by this flag.
        part.IsInStock = start.isEmpty();
        kelString error;
        // EXPECT and not ASSERT: a fatal assertion cannot be used in a function that returns a
        // value.
        EXPECT_EQ(1, part.Save(error)) << error;
        return part;
    }
    // Title and text are joined with a bar, so that one comparison covers the wording and the
    // order of the boxes. A box without a title begins with the bar.
    static std::vector<std::u16string> boxTexts() {
        std::vector<std::u16string> texts;
        for (const hl::MessageBoxRecord& box : hl::MessageBoxRecords())
            texts.push_back(box.title + u"|" + box.text);
        return texts;
    }
};

// A unit counts as never brought back when its last return lies before its current start: OUT-1
// went out on 1 March and last came back on 1 February, while BACK-1 came back on 2 March.
TEST_F(RentalsTest, CheckRentalForOrderWarnsOfTheWalkInAndAsksForAUnitNeverBroughtBack) {
    unit(u"IN-1", kelString());
    unit(u"OUT-1", u"20240301100000", u"20240201090000");
    unit(u"BACK-1", u"20240301100000", u"20240302100000");
    const std::u16string never = u"Warning: Attempting to rent out an un-returned rental|This rental product "
                                 u"you are adding to this order "
                                 u"appears to have never been returned by the previous renter, are you sure "
                                 u"you want to add it anyway?";
    const std::string walkInWarning = "Rental products cannot be rented to walk-in customers, you will not "
                                      "be able to save this order unless you "
                                      "select/enter a non-walkin customer";
    // The walk-in customer is 99999999. The warning alone does not refuse, so the result is 0 only
    // where the question is answered No. A product that is not a rental skips both checks, even
    // with OUT-1 and the walk-in; the last case gets the warning and the question together.
    struct Case {
        bool rental;
        const char16_t* serial;
        const char16_t* customer;
        int answer; // 0: no question expected
        int32_t result;
        bool walkInWarned;
    } cases[] = {
        {false, u"OUT-1", u"99999999", 0, 1, false},     {true, u"IN-1", u"99999999", 0, 1, true},
        {true, u"BACK-1", u"CUSTOMER-2", 0, 1, false},   {true, u"NO-SUCH-UNIT", u"CUSTOMER-2", 0, 1, false},
        {true, u"OUT-1", u"CUSTOMER-2", IDNO, 0, false}, {true, u"OUT-1", u"CUSTOMER-2", IDYES, 1, false},
        {true, u"OUT-1", u"99999999", IDYES, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kelString(c.serial).toUtf8() + " " + kelString(c.customer).toUtf8());
        hl::ClearMessageBoxRecords();
        if (c.answer) hl::ScriptMessageBoxAnswer(c.answer);
        // Starts filled, so that the cases without a warning prove the call empties the text
        // rather than leaving the caller's old one in place.
        kelString warning = u"left over";
        EXPECT_EQ(c.result,
                  CheckRentalForOrder(nullptr, c.rental, u"PRODUCT-1", c.serial, c.customer, warning));
        EXPECT_EQ(warning.toUtf8(), c.walkInWarned ? walkInWarning : std::string());
        if (c.answer) {
            EXPECT_EQ(boxTexts(), std::vector<std::u16string>{never});
        } else {
            EXPECT_TRUE(hl::MessageBoxRecords().empty());
        }
    }
}

TEST_F(RentalsTest, AReturnNamesTheTimeOutAndRecordsTheLateFeeWithTheUnitBackInStock) {
    // The fee is kept only when the box is answered Yes and the number question returns 1. In the
    // other three cases the return still succeeds, with a fee of 0.
    struct Case {
        int answer;
        int32_t asked; // what the number question answers: 1 OK with 12.5, 0 Cancel, -1 no question installed
        double fee;
    } cases[] = {
        {IDYES, 1, 12.5},
        {IDYES, 0, 0},
        {IDYES, -1, 0},
        {IDNO, 1, 0},
    };
    int32_t serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.answer) + " " + std::to_string(c.asked));
        // A serial number of its own for each case: the history queries below select by serial
        // number alone and must find one row.
        const kelString serialNumber = kelString(u"R-") + kelString(++serial);
        unit(serialNumber, u"20240301100000", u"20240201090000");
        std::vector<kelString> prompts;
        if (c.asked >= 0) {
            recordHooks().askNumber =
                ([&](kelComponent*, double minimum, double maximum, int32_t decimals, const kelString& prompt,
                     kelString& number, const kelString& title) {
                    prompts.push_back(prompt + u"|" + title + u"|" + kelString(minimum, 2) + u"|" +
                                      kelString(maximum, 2) + u"|" + kelString(decimals));
                    // Only OK writes the amount; on Cancel the caller's number stays as it was
                    // passed in.
                    if (c.asked) number = u"12.50";
                    return c.asked;
                });
        } else {
            // With no hook there is nothing to ask the amount with, and a Yes must still let the
            // return go through.
            recordHooks().askNumber = nullptr;
        }
        hl::ClearMessageBoxRecords();
        // One answer for two boxes: the first asks about the fee, the second only informs.
        hl::ScriptMessageBoxAnswer(c.answer);
        EXPECT_EQ(1, ReturnRental(nullptr, u"PRODUCT-1", serialNumber, u"20240303153000"));

        ASSERT_EQ(boxTexts().size(), 2u);
        // From 10:00 on 1 March to 15:30 on 3 March is 53 hours 30 minutes: 2 whole days, 5 hours
        // and 30 minutes.
        EXPECT_EQ(boxTexts()[0],
                  u"Late Fee Warning|This rental has been out for 2 days, 5hours, and 30 minutes. "
                  u"Would you like to apply any late fees charges?");
        EXPECT_EQ(boxTexts()[1], u"Returned successfully|This product is now available for rental");
        if (c.answer == IDYES && c.asked >= 0) {
            ASSERT_EQ(prompts.size(), 1u);
            EXPECT_EQ(prompts[0].toUtf8(), "Late fee amount|Enter late fee amount|0.00|99999.00|2");
        } else {
            EXPECT_TRUE(prompts.empty());
        }

        ProductPart back;
        ASSERT_EQ(1, back.FindByProductIDAndSerialNumber(u"PRODUCT-1", serialNumber));
        EXPECT_TRUE(back.IsInStock);
        EXPECT_EQ(back.RentalLastReturnDateTime.toUtf8(), "20240303153000");
        // The last renter stays named on a returned unit, so this field alone does not tell that a
        // rental is running; IsRentedOut is already false here.
        EXPECT_EQ(back.RentedByCustomerID.toUtf8(), "CUSTOMER-1");
        EXPECT_FALSE(IsRentedOut(back));
        const std::vector<SqlParameter> bySerial{SqlParameter::fromText(serialNumber)};
        // In SQL a NULL in one of the joined columns makes the whole text NULL, so this comparison
        // also proves that all three were written.
        EXPECT_EQ(
            scalar(u"SELECT RentedByCustomerID || '|' || RentalDateTime || '|' || RentalReturnDateTime FROM "
                   u"ProductRentalHistory WHERE SerialNumber = ?",
                   bySerial)
                .toUtf8(),
            "CUSTOMER-1|20240301100000|20240303153000");
        EXPECT_EQ(
            scalar(u"SELECT RentalLateFeeAmount FROM ProductRentalHistory WHERE SerialNumber = ?", bySerial)
                .toDouble(),
            c.fee);
    }
}

TEST_F(RentalsTest, AReturnRefusesAnUnknownUnitAndOneThatIsNotOutAndDefaultsToNow) {
    unit(u"IN-1", kelString());
    EXPECT_EQ(0, ReturnRental(nullptr, u"PRODUCT-1", u"NO-SUCH-UNIT", kelString()));
    EXPECT_EQ(0, ReturnRental(nullptr, u"PRODUCT-1", u"IN-1", kelString()));
    EXPECT_EQ(
        boxTexts(),
        (std::vector<std::u16string>{
            u"|The SKU you have entered is invalid",
            u"Error returning this rental product|This product does not appear to have been rented out"}));
    EXPECT_EQ(rowCount(u"ProductRentalHistory"), 0);

    // Sets the clock that an empty return time falls back to: from 10:00 on 1 March to 16:45 on 4
    // March is 3 days, 6 hours and 45 minutes.
    at(2024, 3, 4, 16, 45);
    unit(u"OUT-1", u"20240301100000");
    hl::ClearMessageBoxRecords();
    hl::ScriptMessageBoxAnswer(IDNO);
    EXPECT_EQ(1, ReturnRental(nullptr, u"PRODUCT-1", u"OUT-1", kelString()));
    EXPECT_EQ(boxTexts()[0], u"Late Fee Warning|This rental has been out for 3 days, 6hours, and 45 minutes. "
                             u"Would you like to apply any late fees charges?");
    ProductPart back;
    ASSERT_EQ(1, back.FindByProductIDAndSerialNumber(u"PRODUCT-1", u"OUT-1"));
    EXPECT_EQ(back.RentalLastReturnDateTime.toUtf8(), "20240304164500");
}

TEST_F(RentalsTest, AReturnWhoseHistoryCannotBeStoredLeavesTheUnitOutAndSaysWhy) {
    unit(u"OUT-1", u"20240301100000");
    // Without its table the history row cannot be stored, while the unit's own update still could
    // be. The checks below fail if the two are not undone together.
    ASSERT_EQ(1, db.Execute(u"DROP TABLE ProductRentalHistory"));
    hl::ScriptMessageBoxAnswer(IDNO);
    EXPECT_EQ(0, ReturnRental(nullptr, u"PRODUCT-1", u"OUT-1", u"20240302100000"));
    ASSERT_EQ(hl::MessageBoxRecords().size(), 2u);
    // Comes in place of the success box, after the late-fee question has already been answered.
    // Its text must name the table, so that the cause reaches the user.
    const hl::MessageBoxRecord& failure = hl::MessageBoxRecords()[1];
    EXPECT_EQ(failure.title, u"Error returning this rental product");
    EXPECT_NE(failure.text.find(u"ProductRentalHistory"), std::u16string::npos)
        << kelString(failure.text).toUtf8();

    ProductPart still;
    ASSERT_EQ(1, still.FindByProductIDAndSerialNumber(u"PRODUCT-1", u"OUT-1"));
    EXPECT_TRUE(IsRentedOut(still));
    EXPECT_FALSE(still.IsInStock);
    EXPECT_TRUE(still.RentalLastReturnDateTime.isEmpty());
}

} // namespace
} // namespace recordtest
