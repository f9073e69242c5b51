// The layaway screen and its payments on the headless window layer over a real SQLite database: the
// product search (active products, at most 1000, typed wildcards matching themselves), the item
// placed with its taxes in its total, the deletion guard, and the payments dialog: the paid-in-full
// and remaining-balance rules, the caption, the stored total kept right, and the customer's balance
// left alone live and by the rebuild.
#include <gtest/gtest.h>

#include "ReturnsScreenTest.h"
#include "app/returns/layaway/App_LayawayDialog.h"
#include "app/returns/layaway/App_LayawayPaymentsDialog.h"
#include "app/sale/payments/App_PaymentDialog.h"
#include "records/Layaway.h"
#include "records/OrderPayment.h"
#include "records/Rebuilds.h"
#include "records/RecordTransaction.h"
#include "records/TaxRate.h"

using namespace returnstest;

namespace {

class LayawayTest : public ReturnsScreenTest {
protected:
    void prepare() override {
        ReturnsScreenTest::prepare();
        // A failed ASSERT in the base class returns only from the base's own prepare, so without
        // this check the setup would go on with a fixture half made.
        if (HasFatalFailure()) return;
        // The 50.00 is put on the customer directly, with no order behind it. Tests can thus see
        // whether a layaway changes it, and a rebuild from the records brings it to 0.
        ann = addCustomer(u"Ann", 50);
        TaxRate rate;
        rate.TaxEffectiveDate = u"20240101";
        // A rate is given in percent: 8 makes 1.60 of tax on 20.00.
        rate.Tax1Rate = u"8";
        kelString error;
        ASSERT_EQ(rate.Save(error), 1) << u8(error);
    }
    // The panel in its dialog, shown, so that its grids are painted and its boxes have an owner.
    App_Layaway& screen() {
        // Created on first use, so tests that only need the payments dialog never place the panel.
        // Later calls return the same one, with its selection and results kept.
        if (!layaway) layaway = &placeNew<App_Layaway>();
        return *layaway;
    }
    // A search typed into the boxes, then "Find".
    std::vector<std::string> search(const char16_t* sku, const char16_t* name) {
        // Both boxes are set each time, so no term of an earlier search lingers. The returned SKUs
        // are what the grid shows, which after a refused search are still the earlier results.
        screen().skuSearchField.setText(sku);
        screen().nameSearchField.setText(name);
        screen().SearchProducts();
        return column(screen().searchGrid, u"Sku");
    }
    // The result row of the SKU placed on layaway in the quantity typed into the question.
    void place(const char16_t* sku, const std::u16string& quantity) {
        // The row is found by its whole SKU, so "RING" does not pick "RINGBOX". The product has to
        // be among the results of the last search; otherwise the selection stays as it was.
        const std::vector<std::string> skus = column(screen().searchGrid, u"Sku");
        for (size_t row = 0; row < skus.size(); ++row)
            if (skus[row] == u8(kelString(sku))) screen().searchGrid.setSelectedRow(static_cast<int64_t>(row));
        // Queued before the action is sent, because the quantity dialog runs its own loop inside
        // actionPerformed and the answer must be waiting by then. The quantity is captured by
        // value, so the step does not depend on the caller's string.
        then([=] {
            auto* d = open<kelGetNumberDialog>();
            ASSERT_NE(d, nullptr) << boxes();
            typeInto(d->entryField, quantity);
            press(VK_RETURN);
        });
        ActionEvent event;
        event.setSourceId(screen().searchGrid.getId());
        event.commandText = u"PlaceOnLayway";
        screen().actionPerformed(event);
    }
    // A stored item of the customer worth the total, with the payments total stored on it.
    static kelString storeItem(const kelString& customer, double price, double paymentsTotal = 0) {
        // Quantity 1 and no tax make the item's total equal to its price, so the remaining balance
        // is simply price less payments. The payments total is given separately from any payment
        // row, which lets a test make the two disagree.
        Layaway item;
        item.CustomerID = customer;
        item.ProductID = u"P-RING";
        item.Sku = u"RING";
        item.Name = u"Gold Ring";
        item.OrderQuantity = 1;
        item.UnitPrice = price;
        item.IsTaxExempt = true;
        item.PaymentsTotal = paymentsTotal;
        kelString error;
        EXPECT_EQ(item.Save(error), 1) << u8(error);
        return item.keluid;
    }
    // Stores the payment row beside the dialog, as another station would. A test that wants the
    // item to agree passes the same sum to storeItem.
    static void storePayment(const kelString& item, const kelString& customer, double amount) {
        OrderPayment payment;
        payment.LayawayItemID = item;
        payment.CustomerID = customer;
        payment.PaymentType = u"Cash";
        payment.PaymentAmount = amount;
        kelString error;
        EXPECT_EQ(payment.Save(error), 1) << u8(error);
    }
    static double paymentsTotalOf(const kelString& item) {
        // Read from the database and not from a dialog or record object, so it shows what was
        // really stored.
        SqlStatement query(u"SELECT PaymentsTotal FROM Layaway WHERE keluid = ");
        query.appendText(item);
        return scalar(query).toDouble();
    }
    // A payment in cash through the payment dialog, then its grid's add button.
    void payCash(App_LayawayPaymentsDialog& payments, const std::u16string& amount) {
        // The step has to be queued first: the add action opens the payment dialog, which holds up
        // the call until it closes. If no dialog appears, the failure message carries the boxes
        // that were shown instead.
        then([=] {
            auto* d = open<App_PaymentDialog>();
            ASSERT_NE(d, nullptr) << boxes();
            ASSERT_EQ(d->methodList.selectText(u"Cash"), 1);
            typeInto(d->amountField, amount);
            click(d->saveButton);
        });
        gridAction(payments, u"ADDROW");
    }
    // Sends the grid's action straight to the dialog's handler, as if the grid's own button had
    // been pressed. For a deletion the row must be selected beforehand.
    static void gridAction(App_LayawayPaymentsDialog& payments, const char16_t* action) {
        ActionEvent event;
        event.setSourceId(payments.paymentsGrid.getId());
        event.commandText = action;
        payments.actionPerformed(event);
    }

    // Set by screen() on first use; nothing in this fixture deletes it.
    App_Layaway* layaway = nullptr;
    kelString ann;
};

TEST_F(LayawayTest, TheSearchListsActiveProductsUpToAThousandWithItsWarning) {
    {
        // One transaction around all the inserts, committed before the first search, spares SQLite
        // a commit for each product.
        RecordTransaction transaction;
        // Counts from 0 to 1000, which makes 1001 products, one more than the search lists. The
        // last, BULK-1000, is renamed later to reach the limit exactly.
        for (int32_t i = 0; i < 1001; ++i) {
            const kelString sku = kelString(u"BULK-") + kelString(static_cast<long>(i));
            addProduct(sku.getBuffer(), u"Bead", 1);
        }
        ASSERT_EQ(transaction.Commit(), 1);
    }
    const kelString retired = addProduct(u"OLD-1", u"Old Bead", 1);
    ASSERT_EQ(DeactivateRecord<Product>(retired), 1);
    addProduct(u"A%B", u"Percent", 2);
    EXPECT_EQ(search(u"BULK", u"").size(), 1000u);
    EXPECT_EQ(boxes(), ": Results exceeded 1000 matches, displaying only 1000 results");
    hl::ClearMessageBoxRecords();
    // Takes one product out of the matches: 1001 becomes 1000, the largest result that needs no
    // warning.
    ASSERT_EQ(db->Execute(u"UPDATE Product SET Sku = 'GONE' WHERE Sku = 'BULK-1000'"), 1);
    EXPECT_EQ(search(u"BULK", u"").size(), 1000u);
    EXPECT_EQ(boxes(), "") << "exactly 1000 warn of nothing";
    EXPECT_EQ(search(u"", u"old bead"), (std::vector<std::string>{})) << "inactive products are not offered";
    EXPECT_EQ(search(u"A%", u""), (std::vector<std::string>{"A%B"})) << "a typed % matches itself";
    // Reads the grid as the search above left it, so it has to stay directly behind that search.
    EXPECT_EQ(column(screen().searchGrid, u"Price"), (std::vector<std::string>{"2.00"})) << "a price shows as money";
    // BULK-99 alone would find beads and "Percent" alone would find A%B, but no product matches
    // both.
    EXPECT_EQ(search(u"BULK-99", u"Percent"), (std::vector<std::string>{})) << "both boxes must match";
    hl::ClearMessageBoxRecords();
    // Each box holds one character once the blanks around B are dropped, which is below the
    // minimum of two. The grid keeps the previous result, here an empty one.
    EXPECT_EQ(search(u"A", u" B "), (std::vector<std::string>{})) << "the results stay";
    EXPECT_EQ(boxes(), ": You must enter at minimum 2 characters in either the SKU, or the description search boxes, "
                       "and then click the Find button again");
}

TEST_F(LayawayTest, APlacedItemCarriesItsTaxInItsTotalAndTouchesNeitherStockNorBalance) {
    // The only taxable product of the two. Its stock of 4 is checked at the end, after 2 have been
    // placed.
    const kelString ring = addProduct(u"RING", u"Gold Ring", 10, 4, [](Product& p) { p.IsTaxExempt = false; });
    addProduct(u"RINGBOX", u"Ring Box", 10, 4);
    search(u"RING", u"");
    // No customer is chosen yet, so this one must be refused. The stored rows compared below show
    // that it left nothing behind.
    place(u"RING", u"2");
    EXPECT_EQ(boxes(), ": Please select a customer first");
    screen().selectedCustomerId = ann;
    place(u"RING", u"2");
    place(u"RINGBOX", u"2");
    SqlStatement totals(u"SELECT Sku, ItemTotal, Tax1Amount, Tax1Rate, EmployeeID FROM Layaway ORDER BY ItemTotal DESC");
    ReadOnlyCursor cursor;
    ASSERT_EQ(OpenRecordCursor(cursor, totals), 1);
    std::vector<std::string> rowsSeen;
    // Formats to two decimals, so the comparison does not depend on how the database writes a
    // number.
    auto money = [&cursor](int32_t column) { return u8(kelString(cursor.GetValueAt(column).toDouble(), 2)); };
    while (cursor.FetchNext())
        rowsSeen.push_back(u8(cursor.GetValueAt(0)) + " " + money(1) + " " + money(2) + " " + money(3) + " " +
                           u8(cursor.GetValueAt(4)));
    // RING: 2 x 10.00 = 20.00, plus 8 percent or 1.60, gives 21.60. RINGBOX carries no tax and
    // stays at 20.00 with a rate of 0, so sorting by total in descending order puts RING first.
    EXPECT_EQ(rowsSeen, (std::vector<std::string>{"RING 21.60 1.60 8.00 0", "RINGBOX 20.00 0.00 0.00 0"}));
    EXPECT_EQ(column(screen().itemsGrid, u"ItemTotal").size(), 2u) << "the customer's items are listed";
    EXPECT_EQ(stockOf(ring), 4);
    EXPECT_NEAR(balanceOf(ann), 50, 0.001);
}

TEST_F(LayawayTest, AnItemWithMoreThanACentPaidCannotBeDeleted) {
    // The two amounts sit on either side of the limit: one cent paid still allows the deletion,
    // two cents do not.
    const kelString paidCent = storeItem(ann, 10, 0.01);
    const kelString paidTwo = storeItem(ann, 10, 0.02);
    screen().selectedCustomerId = ann;
    screen().LoadLayawayItems();
    // Looks the row up by key, so the test does not depend on the order in which the items are
    // listed. A key not in the list leaves the selection unchanged.
    auto selectItem = [&](const kelString& key) {
        for (int64_t row = 0; row < screen().itemsGrid.storeRowCount(); ++row) {
            kelString rowKey;
            screen().itemsGrid.getCellValue(row, u"keluid", rowKey);
            if (rowKey.equalsIgnoreCase(key)) screen().itemsGrid.setSelectedRow(row);
        }
    };
    // The refused item goes first: its message comes without any question, so no answer is
    // prepared for it.
    selectItem(paidTwo);
    screen().DeleteLayawayItem();
    EXPECT_EQ(boxes(), ": Payments have already been made on this layway item, you must delete the payments first "
                       "before you may delete this item");
    selectItem(paidCent);
    answerYes();
    hl::ClearMessageBoxRecords();
    screen().DeleteLayawayItem();
    EXPECT_EQ(boxes(), "Confirm Deletion: Are you sure you want to delete the selected layaway item?");
    EXPECT_EQ(rows(u"Layaway"), 1);
    EXPECT_EQ(screen().itemsGrid.storeRowCount(), 1);
}

TEST_F(LayawayTest, AnItemPaidAtAnotherStationSinceItWasListedIsKept) {
    const kelString item = storeItem(ann, 10);
    screen().selectedCustomerId = ann;
    // Listed before the payment is stored, so the grid's row is out of date when the deletion
    // starts.
    screen().LoadLayawayItems();
    ASSERT_EQ(screen().itemsGrid.storeRowCount(), 1);
    screen().itemsGrid.setSelectedRow(0);
    // The list still shows nothing paid.
    storePayment(item, ann, 5);
    answerYes();
    hl::ClearMessageBoxRecords();
    screen().DeleteLayawayItem();
    // The order of the boxes matters: the question comes first because the list shows nothing
    // paid, and the refusal follows the Yes. The payments have to be looked up again after the
    // confirmation, not just taken from the list.
    EXPECT_EQ(boxes(), "Confirm Deletion: Are you sure you want to delete the selected layaway item? | : Payments have "
                       "already been made on this layway item, you must delete the payments first before you may "
                       "delete this item");
    EXPECT_EQ(rows(u"Layaway"), 1);
    EXPECT_EQ(screen().itemsGrid.storeRowCount(), 1);
}

TEST_F(LayawayTest, APaymentIsTakenUpToTheRemainingBalanceAndLeavesTheCustomersBalanceAlone) {
    // Total and payment row agree at 100, so opening the dialog finds nothing to put right and the
    // refusal rests on the item being fully paid.
    const kelString full = storeItem(ann, 100, 100);
    storePayment(full, ann, 100);
    {
        App_LayawayPaymentsDialog payments(full);
        gridAction(payments, u"ADDROW");
        EXPECT_EQ(boxes(), ": This layway item has already been paid in full");
    }
    hl::ClearMessageBoxRecords();
    // 100 less 99.98 leaves 0.02, small enough to test the limit to the cent: 0.03 is refused and
    // 0.02 accepted. The refused payment must store nothing, or the second would no longer fit.
    const kelString item = storeItem(ann, 100, 99.98);
    storePayment(item, ann, 99.98);
    App_LayawayPaymentsDialog payments(item);
    EXPECT_EQ(u8(payments.paymentsGrid.getTitle()), "[Gold Ring] Payments / Remaining Balance = [0.02]");
    payCash(payments, u"0.03");
    EXPECT_EQ(boxes(), ": The payment exceeds the remaining balance of 0.02");
    payCash(payments, u"0.02");
    EXPECT_EQ(payments.paymentsChanged, 1);
    EXPECT_NEAR(paymentsTotalOf(item), 100, 0.001);
    EXPECT_EQ(column(payments.paymentsGrid, u"PaymentAmount"), (std::vector<std::string>{"99.98", "0.02"}));
    EXPECT_EQ(u8(payments.paymentsGrid.getTitle()), "[Gold Ring] Payments / Remaining Balance = [0.00]");
    EXPECT_NEAR(balanceOf(ann), 50, 0.001) << "a layaway payment pays off the item, not the account";

    // Deleted again: the item's total follows, the balance stays.
    payments.paymentsGrid.setSelectedRow(1);
    // The Yes must be waiting before the deletion asks for it. Row 1 is the payment of 0.02,
    // listed behind the 99.98 as checked above.
    answerYes();
    gridAction(payments, u"DELETEROW");
    EXPECT_NEAR(paymentsTotalOf(item), 99.98, 0.001);
    EXPECT_EQ(payments.paymentsGrid.storeRowCount(), 1);
    EXPECT_NEAR(balanceOf(ann), 50, 0.001);
    // The rebuild agrees: the customer owes nothing of it.
    RebuildAllCustomerBalances();
    // Payments of 100.00 and 99.98 are still stored at this point; if the rebuild counted them,
    // the balance would end far from 0.
    EXPECT_NEAR(balanceOf(ann), 0, 0.001) << "the 50.00 came from nowhere; the payments count for nothing";
}

TEST_F(LayawayTest, AStoredTotalOffByMoreThanACentIsWrittenRightOnOpening) {
    struct Case {
        // The total written on the item, the sum of its payment row, and the total expected once
        // the dialog has been opened.
        double stored, paid, after;
    } cases[] = {{99.96, 99.98, 99.98}, {99.975, 99.98, 99.98}, {10, 12.5, 12.5}};
    for (const Case& c : cases) {
        // A new item for each case, so the dialog finds exactly one payment to add up.
        const kelString item = storeItem(ann, 100, c.stored);
        storePayment(item, ann, c.paid);
        App_LayawayPaymentsDialog payments(item);
        EXPECT_NEAR(paymentsTotalOf(item), c.after, 0.0001) << c.stored;
    }
    // 0.005 off is what rounding leaves: the row is not written.
    const kelString item = storeItem(ann, 100, 50);
    storePayment(item, ann, 50);
    // Written by SQL, past the record's own Save, so that the stored text is exactly 49.995 while
    // the payment row says 50.
    ASSERT_EQ(db->Execute(kelString(u"UPDATE Layaway SET PaymentsTotal = '49.995' WHERE keluid = '") + item + u"'"), 1);
    App_LayawayPaymentsDialog payments(item);
    SqlStatement stored(u"SELECT PaymentsTotal FROM Layaway WHERE keluid = ");
    stored.appendText(item);
    // Compared as text: a total written again, even as 50.00, would show at once.
    EXPECT_EQ(u8(scalar(stored)), "49.995");
}

TEST_F(LayawayTest, DeletingAPaymentNeedsTheRightToEditPayments) {
    const kelString item = storeItem(ann, 100, 20);
    storePayment(item, ann, 20);
    // The right to issue refunds is deliberately not enough here.
    logInAsEmployee({u"IssueRefunds"});
    App_LayawayPaymentsDialog payments(item);
    // With a row selected the refusal can come only from the missing right. No answer is prepared,
    // as the right is checked before any confirmation is asked.
    payments.paymentsGrid.setSelectedRow(0);
    gridAction(payments, u"DELETEROW");
    EXPECT_EQ(boxes(), "Not Authorized: You are not authorized to delete payments.");
    EXPECT_EQ(rows(u"OrderPayment"), 1);
}

TEST_F(LayawayTest, AnItemGoneMeanwhileOpensAnEmptyDialogWithoutButtons) {
    App_LayawayPaymentsDialog payments(u"NO-SUCH-ITEM");
    // Starts at 1 so that the 0 expected below has to come from the step, which reads the button
    // while the dialog is open.
    int32_t addShown = 1;
    then([&] {
        addShown = payments.paymentsGrid.getAddButtonRect().width;
        click(payments.closeButton);
    });
    payments.doModal(frame.get());
    EXPECT_EQ(boxes(), "Layaway Payments: Invalid Layaway Item ID");
    // The unknown key is dropped by the dialog, so nothing later can work with an item that does
    // not exist.
    EXPECT_EQ(u8(payments.layawayItemId), "");
    EXPECT_EQ(addShown, 0);
    EXPECT_EQ(payments.paymentsChanged, 0);
}

TEST_F(LayawayTest, TheLayawayDialogOpensWithoutCustomerAndClosesAsItsCloseButton) {
    App_LayawayDialog dialog;
    // Filled while the dialog is open and checked after it has closed; the step is queued first
    // because doModal does not return before then.
    std::string title, customer;
    then([&] {
        title = u8(dialog.getTitle());
        customer = u8(dialog.layawayPanel.selectedCustomerId);
        click(dialog.closeButton);
    });
    dialog.doModal(frame.get());
    EXPECT_EQ(title, "Layway Order Entry");
    EXPECT_EQ(customer, "");
    EXPECT_EQ(dialog.result, 0);
}

} // namespace
