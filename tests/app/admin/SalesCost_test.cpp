// The sales cost dialog over real order lines: the list appears with the first filter, the bulk update
// needs a product and rewrites only the active lines the list shows, a cost must be a number of at
// least 0 and is stored with two decimals, No to "Confirm Cost Update" changes nothing, a double click
// rewrites one line, and a statement the database refuses is shown with its text.
#include "AdminTest.h"

#include "app/admin/setup/App_SalesCostDialog.h"
#include "app/shell/search/ProductSearchDialog.h"
#include "compat/win32/MessageBox.h"
#include "gui/controls/kelGetDateRangeDialog.h"

using namespace admintest;

namespace {

// Seeds two products and five order lines in a test database, then drives the cost dialog through
// a scripted session and compares both the list and the stored costs. The steps are queued before
// runModal and run in their order while the dialog is modal. A click that opens another dialog
// therefore ends its step, and the next step answers that dialog. Every line starts at a cost of
// 3.00, so a rewritten line stands out from those left alone.
class SalesCostTest : public AdminTest {
protected:
    // Each line but L-15 misses one condition of the bulk update: L-10 and L-20 by their date,
    // L-15-GONE by its flag and L-15-CHAIN by its product. A condition that stops working shows up
    // as one particular line too many.
    void prepare() override {
        AdminTest::prepare();
        ring = product(u"Gold Ring", u"R-1");
        chain = product(u"Silver Chain", u"C-1");
        // Today is the 15th; the ring's line of the 12th was deactivated.
        line(u"L-10", ring, u"20250110");
        line(u"L-15", ring, u"20250115");
        line(u"L-15-GONE", ring, u"20250115");
        line(u"L-15-CHAIN", chain, u"20250115");
        line(u"L-20", ring, u"20250120");
        ASSERT_EQ(db().Execute(kelString(u"UPDATE OrderDetail SET isactive = 'N' WHERE keluid = 'L-15-GONE'")), 1);
    }
    // Returns the key the row was stored under, "P-" plus the sku, so the ring gets P-R-1. line()
    // puts that key into ProductID.
    kelString product(const char16_t* name, const char16_t* sku) {
        row(u"Product", {{u"Name", name}, {u"Sku", sku}}, std::u16string(u"P-") + sku);
        return kelString(std::u16string(u"P-") + sku);
    }
    // The date is eight digits, year first. The time stamp appends nine digits to it, so 20250115
    // becomes 20250115120000000.
    void line(const char16_t* key, const kelString& productKey, const char16_t* date) {
        row(u"OrderDetail",
            {{u"ProductID", std::u16string(productKey.view())}, {u"Sku", u"S"}, {u"lastupdatedate", date},
             {u"updatedatetime", std::u16string(date) + u"120000000"}, {u"ProductCost", u"3.00"}},
            key);
    }
    // The column has numeric affinity: what is stored reads back as a number.
    std::string cost(const char16_t* key) { return u8(kelString(stored(u"OrderDetail", key, u"ProductCost").toDouble(), 2)); }
    // The order is fixed and includes the deactivated line, so one comparison proves both what was
    // rewritten and what was not.
    std::vector<std::string> costs() {
        std::vector<std::string> all;
        for (const char16_t* key : {u"L-10", u"L-15", u"L-15-GONE", u"L-15-CHAIN", u"L-20"}) all.push_back(cost(key));
        return all;
    }
    kelString ring, chain;
};

} // namespace

// The refusals are met in the order the dialog checks them: an empty list, more than one product
// possible, a cost that is no number, and last the confirmation.
TEST_F(SalesCostTest, TheBulkUpdateRewritesOnlyTheActiveLinesShownOfOneProduct) {
    App_SalesCostDialog dialog;
    step([&] {
        EXPECT_EQ(u8(dialog.getTitle()), "Sales History");
        EXPECT_EQ(dialog.list.getColumnCount(), 0) << "empty until the first filter";
        EXPECT_EQ(dialog.clearFiltersButton.isEnabled(), 0);
        click(dialog.updateAllButton);
    });
    step([&] {
        EXPECT_EQ(boxes(), ": There are no items shown in the list, please filter by the product and dates to show "
                           "the items whose cost you wish to update.");
        click(dialog.filterDatesButton);
    });
    step([&] { click(open<kelGetDateRangeDialog>()->getOkButton()); }); // the 15th to the 15th
    step([&] {
        EXPECT_EQ(u8(dialog.fromDateValue.getText()), "01/15/2025");
        // Sorted, because the order of the list is not what is checked. L-15-GONE has the same
        // date and is missing because it is inactive.
        EXPECT_EQ(sorted(column(dialog.list, u"keluid")), (std::vector<std::string>{"L-15", "L-15-CHAIN"}));
        EXPECT_EQ(dialog.clearFiltersButton.isEnabled(), 1);
        // boxes() joins all messages recorded since the last clearing, so the records are emptied
        // before each click whose message is compared alone.
        hl::ClearMessageBoxRecords();
        click(dialog.updateAllButton);
    });
    step([&] {
        EXPECT_EQ(boxes(), ": This function can ONLY be executed against a single product, please filter by the "
                           "product whose cost you wish to update, and then try again");
        click(dialog.selectButton);
    });
    // The product is added to the date filter and does not replace it: L-10 and L-20 are rings too
    // and stay out of the list.
    step([&] { chooseRow(open<ProductSearchDialog>()->GetGrid(), u"keluid", ring); });
    step([&] {
        EXPECT_EQ(u8(dialog.productValue.getText()), "Gold Ring");
        EXPECT_EQ(column(dialog.list, u"keluid"), std::vector<std::string>{"L-15"});
        hl::ClearMessageBoxRecords();
        click(dialog.updateAllButton);
    });
    step([&] { answerString(u"abc"); });
    step([&] {
        EXPECT_EQ(boxes(), "Invalid cost: Please enter the cost per unit as a number of 0 or more");
        hl::ClearMessageBoxRecords();
        // The answer is scripted ahead, since the confirmation comes up only once the cost has
        // been entered in the next step.
        hl::ScriptMessageBoxAnswer(IDNO);
        click(dialog.updateAllButton);
    });
    step([&] { answerString(u"5"); });
    step([&] {
        EXPECT_EQ(boxes(), "Confirm Cost Update: Are you sure you want to overwrite the cost of all the shown items?");
        EXPECT_EQ(costs(), (std::vector<std::string>{"3.00", "3.00", "3.00", "3.00", "3.00"})) << "No changes nothing";
        hl::ScriptMessageBoxAnswer(IDYES);
        click(dialog.updateAllButton);
    });
    // The blanks around the number are accepted, and 5 is stored as 5.00.
    step([&] { answerString(u" 5 "); });
    step([&] {
        EXPECT_EQ(costs(), (std::vector<std::string>{"3.00", "5.00", "3.00", "3.00", "3.00"}));
        kelString shown;
        dialog.list.getCellValue(0, u"ProductCost", shown);
        EXPECT_EQ(shown.toDouble(), 5.0) << "the list is loaded again";
        click(dialog.clearFiltersButton);
    });
    // Four of the five lines, all but L-15-GONE: clearing drops the date filter together with the
    // product.
    step([&] {
        EXPECT_EQ(dialog.list.storeRowCount(), 4) << "every active line";
        EXPECT_EQ(u8(dialog.productValue.getText()), "");
        EXPECT_EQ(dialog.clearFiltersButton.isEnabled(), 0);
    });
    runModal(dialog);
    EXPECT_TRUE(stillOpen);
}

// One line goes through a rounded cost, a cost of 0, a negative cost and a refused write, and the
// stored value is read after each cost that was accepted or refused by the database.
TEST_F(SalesCostTest, ADoubleClickRewritesOneLineFromItsCostAndARefusedStatementSaysWhy) {
    App_SalesCostDialog dialog;
    step([&] {
        hl::ClearMessageBoxRecords();
        click(dialog.updateSelectedButton);
    });
    step([&] {
        EXPECT_EQ(boxes(), ": No item is selected");
        click(dialog.clearFiltersButton); // disabled: nothing is loaded
        EXPECT_EQ(dialog.list.getColumnCount(), 0);
        // Called directly, because the button is disabled until a filter has been set. It loads
        // the active lines, among which L-20 is then chosen.
        dialog.ClearFilters();
    });
    step([&] { chooseRow(dialog.list, u"keluid", u"L-20"); });
    step([&] {
        auto* question = open<kelGetStringDialog>();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->entryField.getText().toDouble(), 3.0) << "starts from the line's cost";
        // 7.255 lies midway between 7.25 and 7.26, so cutting off the third decimal would give
        // 7.25 and fail the next step.
        answerString(u"7.255");
    });
    step([&] {
        EXPECT_EQ(cost(u"L-20"), "7.26") << "two decimals, half away from zero";
        kelString shown;
        // Read from the selected row: the selection must outlast the rewrite, as the next click on
        // the button relies on it.
        dialog.list.getSelectedCellValue(u"ProductCost", shown);
        EXPECT_EQ(u8(shown), "7.26");
        click(dialog.updateSelectedButton);
    });
    step([&] { answerString(u"0"); });
    step([&] {
        EXPECT_EQ(cost(u"L-20"), "0.00") << "a cost of 0 is a cost";
        // The database refuses every write from here on, as a read-only medium would.
        ASSERT_EQ(db().Execute(kelString(u"PRAGMA query_only = 1")), 1);
        hl::ClearMessageBoxRecords();
        click(dialog.updateSelectedButton);
    });
    // Writes are already refused here, yet the message is about the cost: the number is checked
    // before any statement runs.
    step([&] { answerString(u"-1"); });
    step([&] {
        EXPECT_EQ(boxes(), "Invalid cost: Please enter the cost per unit as a number of 0 or more");
        hl::ClearMessageBoxRecords();
        click(dialog.updateSelectedButton);
    });
    step([&] { answerString(u"8"); });
    step([&] {
        // Only the prefix is compared word for word, as the rest is the database's own text. The
        // length check proves that some text follows it.
        EXPECT_EQ(boxes().find("Database Error: "), 0u) << boxes();
        EXPECT_GT(boxes().size(), std::string("Database Error: ").size());
        // Reading works while writes are refused. They are allowed again here so that the
        // connection is left as it was found.
        ASSERT_EQ(db().Execute(kelString(u"PRAGMA query_only = 0")), 1);
        EXPECT_EQ(cost(u"L-20"), "0.00");
    });
    runModal(dialog);
    EXPECT_EQ(cost(u"L-10"), "3.00");
}
