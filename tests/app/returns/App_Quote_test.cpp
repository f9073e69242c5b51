// The quote screen on the headless window layer over a real SQLite database: its totals, that a saved
// quote keeps its discount and surcharge, the discount limit of the clerk, and "Convert To Order"
// converting what the clerk sees (refused for a quote never saved, the stored lines handed to order
// entry otherwise).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/returns/App_Quote.h"
#include "app/returns/App_QuoteDialog.h"
#include "app/sale/App_SaleDialog.h"
#include "app/sale/SaleDatabaseTest.h"
#include "gui/platform/ActionEvent.h"
#include "records/QuoteHeader.h"
#include "records/RecordClaim.h"
#include "records/RecordOperations.h"

using namespace saletest;

namespace {

class Quotes : public SaleDatabaseTest {
protected:
    void prepare() override {
        SaleDatabaseTest::prepare();
        ann = addCustomer(u"Ann");
        addProduct(u"BIG-1", u"Big", 100);
        addProduct(u"SMALL-1", u"Small", 50);
    }
    void release() override {
        panel.reset();
        SaleDatabaseTest::release();
    }
    App_Quote& quote() {
        if (!panel) {
            panel = std::make_unique<App_Quote>();
            kelTablePanel* pane = frame->getContentPane();
            pane->addColumn(kelTablePanel::stretch, -1);
            pane->addRow(kelTablePanel::stretch, -1);
            pane->add(panel.get(), 0, 0, 1, 1);
        }
        return *panel;
    }
    // Found by the SKU box and added with the result row's "Add To Quote".
    void add(const char16_t* sku, const char16_t* quantity = u"1") {
        quote().skuSearchField.setText(sku);
        quote().SearchProducts();
        ASSERT_EQ(quote().searchGrid.storeRowCount(), 1) << u8(kelString(sku));
        quote().searchGrid.setSelectedRow(0);
        fire(quote().searchGrid, u"AddToQuote");
        const int64_t row = quote().quoteItemsGrid.storeRowCount() - 1;
        quote().quoteItemsGrid.setCellValue(row, u"Quantity", quantity);
        quote().UpdateTotals();
    }
    void fire(kelComponent& source, const char16_t* command = u"") {
        ActionEvent event;
        event.setSourceId(source.getId());
        event.commandText = command;
        quote().actionPerformed(event);
    }
    std::string totals() {
        App_Quote& q = quote();
        return u8(q.subtotalValue.getText() + u"|" + q.discountValue.getText() + u"|" + q.surchargeValue.getText() +
                  u"|" + q.totalValue.getText() + u"|" + q.discountLabel.getText());
    }
    std::string items() {
        std::string out;
        for (int64_t row = 0; row < quote().quoteItemsGrid.storeRowCount(); ++row) {
            kelString name, quantity, discount;
            quote().quoteItemsGrid.getCellValue(row, u"Name", name);
            quote().quoteItemsGrid.getCellValue(row, u"Quantity", quantity);
            quote().quoteItemsGrid.getCellValue(row, u"discountAmount", discount);
            out += (out.empty() ? "" : ",") + u8(name + u" x" + quantity + u" -" + discount);
        }
        return out;
    }

    std::unique_ptr<App_Quote> panel;
    kelString ann;
};

TEST_F(Quotes, TheDiscountAndSurchargeShowInTheTotalsAndComeBackWithTheSavedQuote) {
    add(u"BIG-1");
    add(u"SMALL-1");
    add(u"SMALL-1", u"0");
    ASSERT_EQ(quote().SetDiscount(10), 1);
    quote().SetSurcharge(5);
    EXPECT_EQ(totals(), "150.00|15.00|5.00|140.00|10.0%");
    EXPECT_EQ(items(), "Big x1 -10.00,Small x1 -5.00,Small x0 -0.00") << "a line of nothing gets no discount";
    quote().SetCustomer(ann);
    ASSERT_EQ(quote().SaveQuote(), 1) << boxes();
    EXPECT_EQ(items(), "") << "the screen is cleared for the next quote";
    QuoteHeader stored;
    ASSERT_EQ(stored.FindByKeluid(quote().GetLastSavedQuoteId()), 1);
    EXPECT_EQ(stored.SurchargeAmount, 5);
    ASSERT_EQ(stored.GetLineCount(), 3);
    EXPECT_EQ(stored.lines[1].DiscountRate, 10);
    EXPECT_DOUBLE_EQ(stored.QuoteTotal, 140);
    ASSERT_EQ(quote().OpenQuote(stored.NativeID), 1);
    EXPECT_EQ(totals(), "150.00|15.00|5.00|140.00|10.0%");
    EXPECT_EQ(u8(quote().nameField.getText()), "Ann");
    EXPECT_EQ(quote().IsModified(), 0);
}

TEST_F(Quotes, AnOpenedQuoteSavedElsewhereMeanwhileIsNotWrittenOverAndIsOpenedAgain) {
    add(u"BIG-1");
    quote().SetCustomer(ann);
    ASSERT_EQ(quote().SaveQuote(), 1) << boxes();
    const kelString key = quote().GetLastSavedQuoteId();
    QuoteHeader other;
    ASSERT_EQ(other.FindByKeluid(key), 1);
    ASSERT_EQ(quote().OpenQuote(other.NativeID), 1);
    // Another station adds a line while this screen shows the quote, which gets a line of its own.
    other.AddLine(other.lines[0].ProductID, u"BIG-1", kelString(), u"Big", 4, 100, kelString());
    kelString error;
    ASSERT_EQ(other.Save(error), 1) << u8(error);
    add(u"SMALL-1");
    hl::ClearMessageBoxRecords();
    // The offer to open the stored quote again, taken with its default answer.
    EXPECT_EQ(quote().SaveQuote(), 0);
    EXPECT_EQ(boxes(), ": " + u8(kelString(changedElsewhereText)) +
                           ".\n\nLoad the stored quote again? The changes made on this screen will then be lost.");
    EXPECT_EQ(items(), "Big x1 -0.00,Big x4 -0.00");
    EXPECT_EQ(quote().IsModified(), 0);
    ASSERT_EQ(other.FindByKeluid(key), 1);
    EXPECT_EQ(other.GetLineCount(), 2);
    // Saved now over what it shows.
    add(u"SMALL-1");
    ASSERT_EQ(quote().SaveQuote(), 1) << boxes();
    ASSERT_EQ(other.FindByKeluid(key), 1);
    EXPECT_EQ(other.GetLineCount(), 3);
}

TEST_F(Quotes, TheDiscountIsLimitedAsOnTheSaleScreen) {
    add(u"BIG-1");
    logInAsEmployee({u"ViewOrders"});
    EXPECT_EQ(quote().SetDiscount(10), 0);
    EXPECT_EQ(boxes(), ": You are only authorized to discount up to 0 percent.");
    EXPECT_EQ(totals(), "100.00|0.00|0.00|100.00|0.0%");
    logInAsEmployee({u"DiscountOrders"});
    EXPECT_EQ(quote().SetDiscount(10), 1);
}

TEST_F(Quotes, AQuoteNeverSavedIsNotConvertedAndStaysOnScreen) {
    add(u"BIG-1");
    quote().SetCustomer(ann);
    hl::ScriptMessageBoxAnswer(IDNO);
    fire(quote().convertButton);
    EXPECT_EQ(boxes(), "Confirm Save?: Save changes to the current quote? | : Please save the quote first");
    EXPECT_EQ(items(), "Big x1 -0.00");
    EXPECT_EQ(u8(quote().GetSelectedCustomer()), u8(ann));
}

TEST_F(Quotes, AConvertedQuoteGivesAnOrderWithItsLines) {
    // Quotes are the wholesale edition's, whose orders stay open when saved.
    GetSoftware()->SetEdition(u"VelWholesale");
    add(u"BIG-1", u"2");
    add(u"SMALL-1");
    quote().SetCustomer(ann);
    // Yes to saving first: the quote just saved is the one converted; Yes to the conversion.
    hl::ScriptMessageBoxAnswer(IDYES);
    hl::ScriptMessageBoxAnswer(IDYES);
    bool orderEntryOpened = false;
    // The message boxes run loops of their own: the step waits for order entry itself.
    std::function<void()> inOrderEntry = [&] {
        auto* sale = open<App_SaleDialog>();
        if (sale == nullptr) return then(inOrderEntry);
        orderEntryOpened = true;
        sale->Save(1);
        // A refused save leaves order entry open: closed here so that the test reports why.
        if (open<App_SaleDialog>() == sale) sale->CloseWithoutResult();
    };
    then(inOrderEntry);
    fire(quote().convertButton);
    EXPECT_TRUE(orderEntryOpened) << boxes();
    EXPECT_EQ(u8(scalar(u"SELECT GROUP_CONCAT(Name || ' x' || CAST(OrderQuantity AS INTEGER), ',') FROM "
                        u"(SELECT Name, OrderQuantity FROM OrderDetail ORDER BY Name)")),
              "Big x2,Small x1");
    EXPECT_EQ(u8(scalar(u"SELECT CustomerID FROM OrderHeader")), u8(ann));
    EXPECT_EQ(items(), "");
}

// An order counts whole units, and a quote becomes one: a fraction typed on the quote is refused at its
// save (and stays on the screen to be put right); one a quote stored before kept is shown as it is and
// refused as an order, never cut.
TEST_F(Quotes, AFractionOfAUnitIsRefusedNeverCut) {
    add(u"BIG-1", u"1.5");
    quote().SetCustomer(ann);
    fire(quote().saveQuoteButton);
    EXPECT_NE(boxes().find("The quantity of Big is 1.50: a quote takes whole units only"), std::string::npos)
        << boxes();
    EXPECT_EQ(count(u"QuoteHeader"), 0);
    EXPECT_EQ(items(), "Big x1.5 -0.00");
    hl::ClearMessageBoxRecords();

    const kelString big = scalar(u"SELECT keluid FROM Product WHERE Sku = 'BIG-1'");
    kelString key, number, error;
    ASSERT_EQ(InsertRecordRow(u"QuoteHeader", {{u"QuoteDate", u"20250115"}, {u"CustomerID", ann}}, key, number, error),
              1);
    kelString line, lineNumber;
    ASSERT_EQ(InsertRecordRow(u"QuoteDetail",
                              {{u"QuoteID", key}, {u"CustomerID", ann}, {u"ProductID", big}, {u"Sku", u"BIG-1"},
                               {u"Name", u"Big"}, {u"QuoteQuantity", u"1.50"}, {u"UnitPrice", u"100.00"}},
                              line, lineNumber, error),
              1);
    // No to keeping the refused lines; yes to the conversion.
    hl::ScriptMessageBoxAnswer(IDNO);
    ASSERT_EQ(quote().OpenQuote(number), 1);
    EXPECT_EQ(items(), "Big x1.50 -0.00");
    hl::ScriptMessageBoxAnswer(IDYES);
    fire(quote().convertButton);
    EXPECT_NE(boxes().find("Quote " + u8(number) + " cannot become an order: The quantity of Big is 1.50: an order "
                           "takes whole units only. Change the quantity on the quote first"),
              std::string::npos)
        << boxes();
    EXPECT_EQ(count(u"OrderHeader"), 0);
}

TEST_F(Quotes, APriceShowsItsCentsInTheResultsAndOnTheQuote) {
    addProduct(u"HALF-1", u"Half", 12.5);
    add(u"HALF-1");
    kelString found, quoted;
    quote().searchGrid.getCellValue(0, u"Price", found);
    quote().quoteItemsGrid.getCellValue(0, u"Price", quoted);
    EXPECT_EQ(u8(found + u"|" + quoted), "12.50|12.50");
}

TEST_F(Quotes, TheDialogSavesAndClosesWithTheQuote) {
    App_QuoteDialog dialog;
    then([&] {
        App_Quote& q = dialog.quote;
        q.skuSearchField.setText(u"BIG");
        q.SearchProducts();
        q.searchGrid.setSelectedRow(0);
        ActionEvent event;
        event.setSourceId(q.searchGrid.getId());
        event.commandText = u"AddToQuote";
        q.actionPerformed(event);
        q.SetCustomer(ann);
        click(dialog.saveButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(dialog.getResult(), 1) << boxes();
    EXPECT_FALSE(dialog.savedQuoteId.isEmpty());
    EXPECT_EQ(u8(scalar(u"SELECT COUNT(*) FROM QuoteDetail")), "1");
}

} // namespace
