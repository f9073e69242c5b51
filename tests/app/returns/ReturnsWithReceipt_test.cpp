// The return with a receipt on the headless window layer over a real SQLite database, with orders
// stored as the sale screen stores them: the screen's totals and balance caption against the customer's
// balance, the quantity question and its refusals, each load's own receipt number, refunds added and
// deleted with the balance, the rights, and the printed receipt read back from the "PDF" printer, the
// customer's telephone in the shop's mask.
#include <gtest/gtest.h>

#include "ReturnsScreenTest.h"
#include "app/returns/withreceipt/App_ReturnsWithReceiptDialog.h"
#include "records/Customer.h"
#include "records/Returns.h"

using namespace returnstest;

namespace {

// Each test stores an order, loads it into a panel standing in the frame, and queues the clerk's
// answers before the call that asks for them, because the dialogs are modal and the call comes
// back only once they close. Results are then checked on both sides: the panel's grids and totals,
// and the rows, stock and customer balance in the database.
class ReturnsWithReceipt : public ReturnsScreenTest {
protected:
    void prepare() override {
        ReturnsScreenTest::prepare();
        // A failed ASSERT in the base only leaves the base's function, so it has to be looked for
        // here before records are added to a database that may not be ready.
        if (HasFatalFailure()) return;
        ann = addCustomer(u"Ann");
        cups = addProduct(u"CUP", u"Cup", 10, 10);
    }
    void SetUp() override {
        ReturnsScreenTest::SetUp();
        // The frame exists only after the base SetUp. If that failed, placing the panel would
        // reach through a frame that may not be there.
        if (!HasFatalFailure()) place(panel);
    }
    // "Return Item" on the line's row, as its button fires.
    void returnRow(int64_t row) {
        // The event names the grid but no row, so the row must be selected first. Rows count from
        // 0 in the order the lines were stored. When the quantity question is expected, its answer
        // must already be queued.
        panel.orderLinesGrid.setSelectedRow(row);
        ActionEvent event;
        event.setSourceId(panel.orderLinesGrid.getId());
        event.commandText = u"returnaction";
        panel.actionPerformed(event);
    }
    // The five captions with their values, in screen order: order total, returns total, payments,
    // refunds, balance. Tests pick index 3 for the refunds and back() for the balance, whose
    // caption changes with the state of the order.
    std::vector<std::string> totals() {
        std::vector<std::string> out;
        for (int32_t i = 0; i < 5; ++i)
            out.push_back(u8(panel.captionLabels[i].getText()) + " " + u8(panel.valueLabels[i].getText()));
        return out;
    }

    App_ReturnsWithReceipt panel;
    kelString ann, cups;
};

TEST_F(ReturnsWithReceipt, TaxAndDiscountAreCreditedAsTheLineWasSoldAndTheBalanceAgrees) {
    // Three cups at 10 with 8% tax and 10% discount: 30 - 3 + 2.40 = 29.40. The tax is taken on
    // the price before the discount; on the discounted 27 it would be 2.16 and the total 29.16.
    // One cup back is therefore worth 10 - 1 + 0.80 = 9.80.
    const kelString order = storeOrder(ann, {{cups, u"Cup", 3, 10, 8, 10}}, {29.40});
    EXPECT_NEAR(balanceOf(ann), 0, 0.001);
    panel.LoadOrder(order);
    EXPECT_EQ(u8(panel.customerPanel.customerNameField.getText()), "Ann");
    EXPECT_EQ(column(panel.orderLinesGrid, u"Quantity"), (std::vector<std::string>{"3"}));
    answerString(u"1");
    returnRow(0);
    // The balance is the order less returns and payments, plus refunds: 29.40 - 9.80 - 29.40 +
    // 0.00 = -9.80. A negative balance is money the shop owes the customer.
    EXPECT_EQ(totals(), (std::vector<std::string>{"Order Total: 29.40", "Returns Total: 9.80", "Payments: 29.40",
                                                  "Refunds: 0.00", "Customer Credit: -9.80"}));
    EXPECT_NEAR(balanceOf(ann), -9.80, 0.001) << "the screen and the balance agree";
    EXPECT_EQ(stockOf(cups), 8) << "10 - 3 sold + 1 back";
    // The stored return carries the receipt number the panel holds for this load, which is what
    // ties returns and refunds of one visit together.
    EXPECT_EQ(u8(scalar(u"SELECT ReturnsBatchID FROM Returns")), u8(panel.returnsBatchId));
}

TEST_F(ReturnsWithReceipt, AFullyPaidOrderShowsTheReturnAsCreditUntilItIsRefunded) {
    const kelString lamp = addProduct(u"LAMP", u"Lamp", 30);
    // 7 x 10 + 30 = 100, paid in full, so the whole price of the lamp in row 1 becomes credit once
    // it is returned.
    const kelString order = storeOrder(ann, {{cups, u"Cup", 7, 10}, {lamp, u"Lamp", 1, 30}}, {100});
    panel.LoadOrder(order);
    answerString(u"1");
    returnRow(1);
    EXPECT_EQ(totals().back(), "Customer Credit: -30.00");
    answerRefund(u"30.00", u"lamp back");
    panel.AddRefund();
    EXPECT_EQ(totals()[3], "Refunds: 30.00");
    // The refund of 30.00 raises the balance from -30 to 0. With a return on the order the caption
    // still speaks of credit, while an order with nothing returned shows 0.00 as "Balance Due".
    EXPECT_EQ(totals().back(), "Customer Credit: 0.00") << "at exactly 0 the caption stays";
    EXPECT_NEAR(balanceOf(ann), 0, 0.001);
    EXPECT_EQ(u8(scalar(u"SELECT ReturnsBatchID FROM Refund")), u8(panel.returnsBatchId));
    EXPECT_EQ(u8(scalar(u"SELECT OrderID FROM Refund")), u8(order));

    // Deleting the refund takes its amount back off the balance with it.
    panel.refundsGrid.setSelectedRow(0);
    // The deletion asks for confirmation, so the Yes is scripted before the call. The refund to
    // delete is the one selected in the grid.
    answerYes();
    panel.DeleteRefund();
    EXPECT_EQ(rows(u"Refund"), 0);
    EXPECT_EQ(panel.refundsGrid.storeRowCount(), 0);
    EXPECT_NEAR(balanceOf(ann), -30, 0.001);
    EXPECT_EQ(totals().back(), "Customer Credit: -30.00");
}

TEST_F(ReturnsWithReceipt, ARefundAboveWhatTheReturnCreditedIsRefusedWithTheMostThatCanBeRefunded) {
    const kelString order = storeOrder(ann, {{cups, u"Cup", 3, 10}}, {30});
    panel.LoadOrder(order);
    answerString(u"1");
    returnRow(0);
    // Boxes accumulate over a test; clearing them here lets the next check compare against the
    // refusal alone.
    hl::ClearMessageBoxRecords();
    answerRefund(u"15.00");
    panel.AddRefund();
    EXPECT_EQ(boxes(), "Error saving the refund you entered: The refund exceeds what its return credited less the "
                       "refunds already made against it: the most that can be refunded is 10.00");
    // A refused refund must leave no trace in the table, the grid or the balance. Had the 15.00
    // been booked, the balance would be -10 + 15 = 5 owed by the customer.
    EXPECT_EQ(rows(u"Refund"), 0);
    EXPECT_EQ(panel.refundsGrid.storeRowCount(), 0);
    EXPECT_NEAR(balanceOf(ann), -10, 0.001) << "the customer owes nothing after 5.00 too much";

    // The refused attempt uses up nothing of the limit: the full 10.00 credited by the return can
    // still be refunded, and the exact limit is accepted.
    answerRefund(u"10.00");
    panel.AddRefund();
    EXPECT_EQ(rows(u"Refund"), 1);
    EXPECT_NEAR(balanceOf(ann), 0, 0.001);
}

TEST_F(ReturnsWithReceipt, ALineWithAnOptionIsCreditedItsOptionToo) {
    // The option's price counts per unit: 2 x (10 + 1) = 22, so one cup back credits 11 and not
    // 10.
    const kelString order = storeOrder(ann, {{cups, u"Cup", 2, 10, 0, 0, 1}}, {22});
    panel.LoadOrder(order);
    answerString(u"1");
    returnRow(0);
    EXPECT_EQ(totals()[0], "Order Total: 22.00");
    EXPECT_EQ(totals()[1], "Returns Total: 11.00");
    EXPECT_NEAR(balanceOf(ann), -11, 0.001);
}

TEST_F(ReturnsWithReceipt, EachLoadStartsANewReceiptNumberAndItsReturnsKeepTheirOwn) {
    const kelString order = storeOrder(ann, {{cups, u"Cup", 3, 10}});
    panel.LoadOrder(order);
    const kelString first = panel.returnsBatchId;
    answerString(u"1");
    returnRow(0);
    // Loading the same order again is enough to start a new number; the return made before keeps
    // the first one in its row.
    panel.LoadOrder(order);
    const kelString second = panel.returnsBatchId;
    EXPECT_NE(u8(first), u8(second));
    EXPECT_EQ(first.length(), 17);
    answerString(u"1");
    returnRow(0);
    EXPECT_EQ(scalar(u"SELECT COUNT(DISTINCT ReturnsBatchID) FROM Returns").toInt64(), 2);
    EXPECT_EQ(column(panel.orderLinesGrid, u"ReturnedQuantity"), (std::vector<std::string>{"2"}))
        << "the second load shows what came back before";
}

TEST_F(ReturnsWithReceipt, TheQuantityAskedForIsAWholeNumberUpToWhatIsLeft) {
    const kelString order = storeOrder(ann, {{cups, u"Cup", 3, 10}});
    panel.LoadOrder(order);
    // One of the three cups comes back before the cases run, so 2 are left: typing 3 is refused
    // even though 3 were sold. The last two cases return the remaining cups one at a time.
    answerString(u"1");
    returnRow(0);
    struct Case {
        std::u16string typed;
        const char* box;
        const char* returned;
    } cases[] = {
        {u"abc", ": Nothing returned", "1"},
        {u"0", ": Nothing returned", "1"},
        {u"3", "Nothing saved: The quantity you have entered exceeds the maximum quantity allowed to be returned "
               "for this item",
         "1"},
        // The point is refused as it is typed: "1.9" is 19, more than is left, and nothing is booked.
        {u"1.9", "Nothing saved: The quantity you have entered exceeds the maximum quantity allowed to be returned "
                 "for this item",
         "1"},
        {u"1", "", "2"},
        {u"1", "", "3"},
    };
    for (const Case& c : cases) {
        hl::ClearMessageBoxRecords();
        prompts.clear();
        answerString(c.typed);
        returnRow(0);
        EXPECT_EQ(boxes(), c.box) << u8(kelString(c.typed));
        EXPECT_EQ(column(panel.orderLinesGrid, u"ReturnedQuantity"), (std::vector<std::string>{c.returned}));
    }
    // Each accepted answer books its own row of quantity 1, and the refused ones book none. The
    // three cups sold are all back, so the stock is 10 - 3 + 3 = 10.
    EXPECT_EQ(rows(u"Returns"), 3);
    EXPECT_EQ(scalar(u"SELECT SUM(Quantity) FROM Returns").toDouble(), 3);
    EXPECT_EQ(stockOf(cups), 10);
    hl::ClearMessageBoxRecords();
    // No answer is queued: for a line with nothing left the message comes instead of the quantity
    // question.
    returnRow(0);
    EXPECT_EQ(boxes(), ": This item appears to have been fully returned");
}

TEST_F(ReturnsWithReceipt, TheQuestionNamesWhatIsLeftToReturn) {
    const kelString order = storeOrder(ann, {{cups, u"Cup", 3, 10}});
    panel.LoadOrder(order);
    answerString(u"1");
    returnRow(0);
    std::string prompt, title, shown, told;
    // This step types but leaves the dialog open, so that the next one can read what the field
    // kept and what the hover tip says before Escape cancels. Both run inside returnRow below and
    // write to the locals by reference.
    then([&] {
        auto* d = open<kelGetStringDialog>();
        ASSERT_NE(d, nullptr);
        prompt = u8(d->prompt);
        title = u8(d->getTitle());
        typeInto(d->entryField, u"1.");
    });
    then([&] {
        auto* d = open<kelGetStringDialog>();
        ASSERT_NE(d, nullptr);
        shown = u8(d->entryField.getText());
        told = u8(d->getHoverTip().getText());
        press(VK_ESCAPE);
    });
    returnRow(0);
    EXPECT_EQ(prompt, "Quantity to return (Max Allowed: 2)");
    EXPECT_EQ(title, "Please enter the quantity to return");
    EXPECT_EQ(shown, "1") << "a count of whole units takes no point";
    EXPECT_EQ(told, "Only digits can be typed here: a whole number.");
    EXPECT_EQ(rows(u"Returns"), 1) << "a cancelled question returns nothing";
}

TEST_F(ReturnsWithReceipt, ReturningNeedsTheRightToIssueCreditsAndRefundingTheRightToIssueRefunds) {
    const kelString order = storeOrder(ann, {{cups, u"Cup", 3, 10}});
    panel.LoadOrder(order);
    // Each employee holds only the right that the other action needs, which shows that neither
    // right stands in for the other. The refusal comes before any dialog, so no answers are
    // queued.
    logInAsEmployee({u"IssueRefunds"});
    returnRow(0);
    EXPECT_EQ(boxes(), "Not Authorized: You are not authorized to issue credits.");
    logInAsEmployee({u"IssueCredits"});
    hl::ClearMessageBoxRecords();
    panel.AddRefund();
    EXPECT_EQ(boxes(), "Not Authorized: You are not authorized to issue refunds.");
    // Counts cannot be negative, so a sum of 0 proves both tables empty.
    EXPECT_EQ(rows(u"Returns") + rows(u"Refund"), 0);
}

TEST_F(ReturnsWithReceipt, AnOrderThatCannotBeFoundOrACustomerThatIsGoneLeavesNothingStale) {
    // No order has been loaded yet. The same refusal is expected again further down, after a load
    // that fails.
    panel.AddRefund();
    EXPECT_EQ(boxes(), ": Please select an order first!");
    const kelString order = storeOrder(ann, {{cups, u"Cup", 1, 10}});
    panel.LoadOrder(order);
    EXPECT_EQ(u8(panel.customerPanel.customerNameField.getText()), "Ann");
    // The customer removed meanwhile: the fields are emptied, never left showing Ann.
    ASSERT_EQ(db->Execute(kelString(u"UPDATE Customer SET isactive = 'N' WHERE keluid = '") + ann + u"'"), 1);
    // The order still loads without its customer; only the customer's fields go blank.
    panel.LoadOrder(order);
    EXPECT_EQ(u8(panel.customerPanel.customerNameField.getText()), "");
    hl::ClearMessageBoxRecords();
    // A failed load also drops the order shown before. If it stayed current, the AddRefund below
    // would book a refund against an order no longer on the screen.
    panel.LoadOrder(u"NO-SUCH-ORDER");
    EXPECT_EQ(boxes(), ": Error loading selected order");
    EXPECT_EQ(panel.orderLinesGrid.storeRowCount(), 0);
    hl::ClearMessageBoxRecords();
    panel.AddRefund();
    EXPECT_EQ(boxes(), ": Please select an order first!");

    // The walk-in key has no customer added by this test, yet the panel shows a name for it and
    // leaves the telephone empty.
    const kelString walkIn = storeOrder(u"99999999", {{cups, u"Cup", 1, 10}}, {10});
    panel.LoadOrder(walkIn);
    EXPECT_EQ(u8(panel.customerPanel.customerNameField.getText()), "Walk-in Customer");
    EXPECT_EQ(u8(panel.customerPanel.telephoneField.getText()), "");
}

TEST_F(ReturnsWithReceipt, TheReceiptListsTheLinesTheRefundsAndTheTotals) {
    hl::ClearMessageBoxRecords();
    panel.PrintReceipt();
    EXPECT_EQ(boxes(), ": No order selected");
    const kelString order = storeOrder(ann, {{cups, u"Cup", 3, 10, 8, 10}}, {29.40});
    panel.LoadOrder(order);
    // Paid in full and nothing returned: the last line still says what its 0.00 is.
    panel.PrintReceipt();
    EXPECT_TRUE(printed(lastPrintout(), "Balance Due: 0.00")) << lastPrintout();
    answerString(u"1");
    returnRow(0);
    panel.PrintReceipt();
    // lastPrintout makes runs of blanks single, so texts printed side by side can be matched as
    // one string: "GOLDEN HOUR JEWELERS Ann" is the company beside the customer. In "Cup 3 1
    // 10.00" the price is the unit price before tax and discount, while the returns total carries
    // the 9.80 credited.
    const std::string text = lastPrintout();
    EXPECT_TRUE(printed(text, "ORDER NUMBER: 1")) << text;
    EXPECT_TRUE(printed(text, "GOLDEN HOUR JEWELERS Ann")) << text;
    EXPECT_TRUE(printed(text, "Product Quantity Returned Quantity Unit Price")) << text;
    EXPECT_TRUE(printed(text, "Cup 3 1 10.00")) << text;
    EXPECT_TRUE(printed(text, "Refunds:")) << text;
    EXPECT_TRUE(printed(text, "Refunds Total: 0.00")) << text;
    EXPECT_TRUE(printed(text, "Order Total: 29.40")) << text;
    EXPECT_TRUE(printed(text, "Returns Total: 9.80")) << text;
    EXPECT_TRUE(printed(text, "Customer Credit: -9.80")) << text;
}

// The customer's telephone prints beside the company's in the shop's telephone mask, as the telephone
// fields show it; a number that does not fill the mask prints as stored.
TEST_F(ReturnsWithReceipt, TheReceiptPrintsTheCustomersTelephoneInTheShopsMask) {
    const kelString order = storeOrder(ann, {{cups, u"Cup", 1, 10, 0, 0}}, {10});
    // The leading 555-0100 is the company's own number from the fixture. Ten bare digits and ten
    // already punctuated ones print alike; seven digits do not fill the mask and stay as they are.
    const std::pair<const char16_t*, const char*> cases[] = {{u"5035550199", "555-0100 (503) 555-0199"},
                                                             {u"(503) 555-0199", "555-0100 (503) 555-0199"},
                                                             {u"555-0101", "555-0100 555-0101"}};
    for (const auto& [stored, line] : cases) {
        Customer customer;
        ASSERT_EQ(customer.FindByKeluid(ann), 1);
        customer.Telephone = stored;
        kelString error;
        ASSERT_EQ(customer.Save(error), 1) << u8(error);
        // The order is loaded again after every save so that the panel picks up the new telephone
        // before it prints.
        panel.LoadOrder(order);
        panel.PrintReceipt();
        const std::string text = lastPrintout();
        EXPECT_TRUE(printed(text, line)) << text;
    }
}

TEST_F(ReturnsWithReceipt, TheDialogPrintsAndClosesWithoutAQuestion) {
    App_ReturnsWithReceiptDialog dialog;
    std::string title;
    // Both steps are queued before doModal, which holds this function until the dialog closes. The
    // first prints with no order loaded and the second closes with Escape; the single recorded box
    // shows that closing asked nothing.
    then([&] {
        title = u8(dialog.getTitle());
        click(dialog.printButton);
    });
    then([&] { press(VK_ESCAPE); });
    dialog.doModal(frame.get());
    EXPECT_EQ(title, "Customer Returns with Receipt");
    EXPECT_EQ(boxes(), ": No order selected");
    EXPECT_EQ(dialog.result, 0);
}

} // namespace
