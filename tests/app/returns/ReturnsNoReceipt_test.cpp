// The return without a receipt on the headless window layer over a real SQLite database: the refund
// rule of a save in each edition, whole units from what is typed to what is stored, the return price,
// a serial-numbered product by its sold pieces only, the whole batch in one transaction with the
// stock and the balance, a batch looked up by its receipt number (read-only, printable) and its
// printed receipt, and the dialog's guard of what is entered.
#include <gtest/gtest.h>

#include "ReturnsScreenTest.h"
#include "app/returns/ReturnScreenParts.h"
#include "app/returns/noreceipt/App_ReturnsNoReceiptDialog.h"
#include "core/App_Software.h"
#include "records/ProductPart.h"

using namespace returnstest;

namespace {

// Tests fill a returns screen as a clerk would, through enterItem and enterRefund, and SaveReturns
// then writes the batch, which is checked against the Returns and Refund rows, the stock and the
// balance. Returned goods raise the stock and lower the customer's balance, and a refund raises
// the balance again, so goods refunded in full leave it unchanged. Many tests use the screen
// alone; those about the command menu and the ways out run it inside its dialog with queued steps.
// Answers to message boxes are scripted before the call that raises them. The edition decides the
// refund rule and is shared state, so release puts it back.
class ReturnsNoReceipt : public ReturnsScreenTest {
protected:
    void prepare() override {
        ReturnsScreenTest::prepare();
        // A fatal failure in the base only ends the base's own function, so it is checked here
        // before anything is stored on top of it.
        if (HasFatalFailure()) return;
        ann = addCustomer(u"Ann");
        // A return price of 0.00 offers the price.
        cups = addProduct(u"CUP", u"Cup", 10, 10);
        // The return price of 35 differs from the price of 40, so a test can tell which of the two
        // the screen offers.
        vases = addProduct(u"VASE", u"Vase", 40, 5, [](Product& p) { p.ReturnPrice = 35; });
    }
    void release() override {
        // Tests switch the edition on the shared software object, which outlives them; without
        // this the next test would start under another refund rule.
        GetSoftware()->SelectJewelryEdition();
        ReturnsScreenTest::release();
    }
    // The product by its SKU as Enter in the SKU field finds it, then the quantity and "Return Item".
    static void enterItem(App_ReturnsNoReceipt& screen, const char16_t* sku, const char16_t* quantity,
                          const char16_t* price = nullptr) {
        screen.skuField.setText(sku);
        screen.FindProduct(true);
        // Set after the lookup, because FindProduct writes the product's own price into the field
        // and would overwrite it.
        if (price) screen.priceField.setText(price);
        screen.quantityField.setText(quantity);
        screen.AddReturnItem();
    }
    // A refund on the screen, as the refund entry hands it over.
    static void enterRefund(App_ReturnsNoReceipt& screen, double amount) {
        Refund refund;
        refund.RefundDate = u"20250115";
        refund.PaymentType = u"Cash";
        refund.RefundAmount = amount;
        // Puts the refund into the grid only; it reaches the database with SaveReturns.
        AddRefundRow(screen.refundsGrid, refund);
        // The row was added past the screen's own entry, so the change mark is set by hand and the
        // totals are worked out after the row is in.
        screen.isModified = 1;
        screen.UpdateTotals();
    }
    // The next message box: No to a question, its default button otherwise.
    static void answerNo() {
        hl::ScriptMessageBoxAnswer([](const hl::MessageBoxRecord& box) {
            // The low four bits of the type hold the button set: a Yes/No question with an icon,
            // 0x24, gives 4, which is MB_YESNO.
            return (box.type & 0xF) == MB_YESNO ? IDNO : box.defaultButton;
        });
    }

    kelString ann, cups, vases;
};

TEST_F(ReturnsNoReceipt, TheRefundRuleOfASaveFollowsTheEditionAndTheCustomer) {
    const char* short_ = ": You must issue a refund for the full \"customer credit\" amount.";
    const char* exceeds = ": The amount refunded to the customer exceeds the returns total, please adjust the refunded "
                          "amount and press save again.";
    // Two cups make 20.00. Retail wants exactly that refunded, in one sum or several. Jewelry and
    // Wholesale let Ann keep the credit on her balance, while the walk-in customer has no balance
    // and must be paid in full. A refund above the returns is refused in the Retail and Wholesale
    // cases alike.
    struct Case {
        const char16_t* edition;
        bool walkIn;
        int32_t cups; // returned at 10.00 each
        std::vector<double> refunds;
        const char* box; // "" when saved
    } cases[] = {
        {u"VelRetail", false, 2, {20.05}, exceeds},
        {u"VelRetail", false, 2, {19.95}, short_},
        {u"VelRetail", false, 2, {15, 5}, ""},
        {u"VelRetail", false, 2, {}, short_},
        {u"VelJewelry", false, 2, {}, ""},
        {u"VelWholesale", false, 2, {}, ""},
        {u"VelJewelry", true, 2, {}, short_},
        {u"VelWholesale", true, 2, {20.05}, exceeds},
        {u"VelRetail", true, 2, {}, short_},
        // Refunds without returned goods are never saved, whoever they are for.
        {u"VelJewelry", false, 0, {5}, exceeds},
        {u"VelRetail", true, 0, {5}, exceeds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(u8(kelString(c.edition)) + (c.walkIn ? " walk-in " : " Ann ") + std::to_string(c.cups));
        GetSoftware()->SetEdition(c.edition);
        // The cases share one database and the saved ones leave their rows behind, so the checks
        // compare with the state just before each case.
        const int64_t returnsBefore = rows(u"Returns"), refundsBefore = rows(u"Refund");
        const double balanceBefore = balanceOf(ann), stockBefore = stockOf(cups);
        App_ReturnsNoReceipt screen;
        // 99999999 is the key of the walk-in customer.
        screen.customerId = c.walkIn ? kelString(u"99999999") : ann;
        // With no cups the screen gets refunds alone, which makes any amount exceed the returns
        // total of 0.00.
        if (c.cups > 0) enterItem(screen, u"CUP", c.cups == 2 ? u"2" : u"1");
        double refunded = 0;
        for (double amount : c.refunds) {
            enterRefund(screen, amount);
            refunded += amount;
        }
        hl::ClearMessageBoxRecords();
        // Meant for the print question after a successful save; a refusal has just its default
        // button to press.
        answerNo();
        const int32_t saved = screen.SaveReturns();
        std::string shown = boxes();
        const std::string printQuestion = "Confirm Printing: Would you like to print a receipt of these returns?";
        if (*c.box == 0) {
            EXPECT_EQ(saved, 1);
            EXPECT_EQ(shown, printQuestion);
            // One row per returned line and not per unit: two cups are a single row with quantity
            // 2.
            EXPECT_EQ(rows(u"Returns"), returnsBefore + 1);
            EXPECT_EQ(rows(u"Refund"), refundsBefore + static_cast<int64_t>(c.refunds.size()));
            EXPECT_EQ(stockOf(cups), stockBefore + c.cups);
            if (!c.walkIn) {
                // Refunds of 15 and 5 against 20.00 of goods leave the balance as it was; without
                // a refund it falls by 20.00.
                EXPECT_NEAR(balanceOf(ann), balanceBefore - 10.0 * c.cups + refunded, 0.001);
            }
            EXPECT_EQ(screen.returnItemsGrid.storeRowCount(), 0) << "a saved screen starts again";
        } else {
            EXPECT_EQ(saved, 0);
            EXPECT_EQ(shown, c.box);
            // A refusal comes before anything is written, so rows and stock are as they were.
            EXPECT_EQ(rows(u"Returns"), returnsBefore);
            EXPECT_EQ(rows(u"Refund"), refundsBefore);
            EXPECT_EQ(stockOf(cups), stockBefore);
            EXPECT_EQ(screen.isModified, 1) << "what was entered stays";
        }
    }
}

TEST_F(ReturnsNoReceipt, TypedQuantitiesAreWholeUnitsOnTheScreenTheReceiptAndInTheDatabase) {
    App_ReturnsNoReceipt screen;
    screen.customerId = ann;
    screen.skuField.setText(u"VASE");
    screen.FindProduct(true);
    EXPECT_EQ(u8(screen.nameField.getText()), "Vase");
    EXPECT_EQ(u8(screen.priceField.getText()), "35.00") << "the return price";
    screen.skuField.setText(u"CUP");
    screen.FindProduct(true);
    EXPECT_EQ(u8(screen.priceField.getText()), "10.00") << "no return price: the price";
    // The fraction is cut off, not rounded: 2.5 becomes 2 units and the line total 20.00, not
    // 25.00.
    screen.quantityField.setText(u"2.5");
    screen.AddReturnItem();
    EXPECT_EQ(column(screen.returnItemsGrid, u"ReturnedQuantity"), (std::vector<std::string>{"2"}));
    EXPECT_EQ(column(screen.returnItemsGrid, u"total"), (std::vector<std::string>{"20.00"}));
    EXPECT_EQ(u8(screen.valueLabels[0].getText()), "20.00");
    EXPECT_EQ(u8(screen.captionLabels[2].getText()), "Customer Credit:");
    // A credit owed to the customer is shown as a negative amount until refunds cover it.
    EXPECT_EQ(u8(screen.valueLabels[2].getText()), "-20.00");

    // Typed without Enter in the SKU field: the product is found from the SKU, the typed price kept.
    screen.skuField.setText(u"VASE");
    // AddReturnItem looks the product up itself here and keeps the typed 30 instead of the return
    // price of 35, so the total becomes 20.00 + 30.00.
    screen.priceField.setText(u"30");
    screen.quantityField.setText(u"1");
    screen.AddReturnItem();
    EXPECT_EQ(column(screen.returnItemsGrid, u"unitprice"), (std::vector<std::string>{"10.00", "30.00"}));
    EXPECT_EQ(u8(screen.valueLabels[0].getText()), "50.00");

    // Refusals, in their order; nothing is added.
    const struct {
        const char16_t *sku, *quantity, *price;
        const char* box;
    } refusals[] = {
        {u"  ", u"1", u"5", ": You did not enter the SKU of the item you want to return"},
        {u"CUP", u"0.9", u"5", ": You did not enter the quantity of the item you want to return"},
        {u"CUP", u"1", u"0.00", ": You did not enter the price of the item you want to return"},
    };
    for (const auto& r : refusals) {
        hl::ClearMessageBoxRecords();
        screen.skuField.setText(r.sku);
        screen.quantityField.setText(r.quantity);
        screen.priceField.setText(r.price);
        screen.AddReturnItem();
        EXPECT_EQ(boxes(), r.box);
    }
    // Still the cup and the vase line from before the refusals.
    EXPECT_EQ(screen.returnItemsGrid.storeRowCount(), 2);

    answerNo();
    // Covers 2 x 10.00 and 1 x 30.00 exactly, so the save passes whatever the edition.
    enterRefund(screen, 50);
    ASSERT_EQ(screen.SaveReturns(), 1) << boxes();
    // The stored quantity is the whole 2 that the grid showed, not the 2.5 that was typed.
    EXPECT_EQ(scalar(u"SELECT SUM(Quantity) FROM Returns WHERE ProductID = (SELECT keluid FROM Product WHERE Sku = 'CUP')")
                  .toDouble(),
              2);
    // 10 in stock plus the 2 returned; the vases go from 5 to 6.
    EXPECT_EQ(stockOf(cups), 12);
    EXPECT_EQ(stockOf(vases), 6);
    EXPECT_NEAR(balanceOf(ann), 0, 0.001) << "50.00 back and refunded";
    EXPECT_EQ(u8(scalar(u"SELECT EmployeeID FROM Refund")), "0") << "the refund names who paid it out";
}

TEST_F(ReturnsNoReceipt, ASerialNumberedProductComesBackAsOneOfItsSoldPiecesOnly) {
    const kelString phones = addProduct(u"PHONE", u"Phone", 300, 0, [](Product& p) { p.IsSerialized = true; });
    // Rental products are returned by serial number too; this one has no pieces, so there is
    // nothing that could come back.
    const kelString bare = addProduct(u"BIKE", u"Bike", 90, 0, [](Product& p) { p.IsRentalProduct = true; });
    // SN-1 is out of stock and so can be returned; SN-2 is still in stock and must not be offered.
    for (const auto& [serial, inStock] : {std::pair{u"SN-1", false}, std::pair{u"SN-2", true}}) {
        ProductPart piece;
        piece.ProductID = phones;
        piece.SerialNumber = serial;
        piece.IsInStock = inStock;
        kelString error;
        ASSERT_EQ(piece.Save(error), 1) << u8(error);
    }
    App_ReturnsNoReceipt screen;
    screen.customerId = ann;
    // The quantity of 1 is valid, so the refusal comes from the missing pieces alone.
    enterItem(screen, u"BIKE", u"1");
    EXPECT_EQ(boxes(),
              ": This product is returned by its serial number, and none of its serial numbers can be returned");
    hl::ClearMessageBoxRecords();
    enterItem(screen, u"PHONE", u"2");
    EXPECT_EQ(boxes(), ": A serial-numbered item is returned one piece at a time: the quantity must be 1");
    hl::ClearMessageBoxRecords();
    // With SN-1 as the one piece that can come back, it is taken without asking for a serial
    // number.
    enterItem(screen, u"PHONE", u"1");
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(column(screen.returnItemsGrid, u"serialnumber"), (std::vector<std::string>{"SN-1"}));
    // The piece is still marked as sold until the save, so the screen has to compare with its own
    // lines to keep it from being returned twice.
    enterItem(screen, u"PHONE", u"1");
    EXPECT_EQ(boxes(), ": Serial number SN-1 is already on this return");
    EXPECT_EQ(screen.returnItemsGrid.storeRowCount(), 1);
    (void)bare;

    // Saved, the piece is back in stock; the receipt names it by its serial number.
    answerYes();
    // The full 300.00, which lets the save pass and gives the receipt a refunds total to print.
    enterRefund(screen, 300);
    // Read before the save, because a saved screen starts a new batch under another number.
    const kelString receipt = screen.returnsBatchId;
    // Cleared so that lastPrintout() can only find the receipt printed by this save.
    compat::ClearPrintJobRecords();
    ASSERT_EQ(screen.SaveReturns(), 1) << boxes();
    SqlStatement inStock(u"SELECT IsInStock FROM ProductPart WHERE SerialNumber = 'SN-1'");
    EXPECT_EQ(u8(scalar(inStock)), "Y");
    const std::string text = lastPrintout();
    EXPECT_TRUE(printed(text, "RECEIPT# " + u8(receipt))) << text;
    EXPECT_TRUE(printed(text, "Phone (SN-1) 1 300.00 300.00")) << text;
    EXPECT_TRUE(printed(text, "RETURNS TOTAL: 300.00")) << text;
    EXPECT_TRUE(printed(text, "REFUNDS TOTAL: 300.00")) << text;
    EXPECT_NE(u8(screen.returnsBatchId), u8(receipt)) << "what comes next is another batch";
}

TEST_F(ReturnsNoReceipt, ABatchLookedUpByItsReceiptNumberIsReadOnlyAndPrintable) {
    answerNo();
    kelString receipt;
    {
        // The entry screen ends with this block, so what is looked up afterwards can come only
        // from the database.
        App_ReturnsNoReceipt entry;
        entry.customerId = ann;
        enterItem(entry, u"CUP", u"3");
        receipt = entry.returnsBatchId;
        // In this edition Ann may keep the 30.00 as credit, so the batch saves without a refund
        // and its receipt later shows 0.00 refunded.
        GetSoftware()->SetEdition(u"VelJewelry");
        ASSERT_EQ(entry.SaveReturns(), 1) << boxes();
    }
    // The dialog shows the screen: the lookup by the typed number, then "Print" of the command menu.
    App_ReturnsNoReceiptDialog dialog;
    App_ReturnsNoReceipt& screen = dialog.returnsPanel;
    hl::ClearMessageBoxRecords();
    compat::ClearPrintJobRecords();
    // The steps click, so that what a click opens runs in the dialog's own loop.
    auto clickItem = [&screen](int32_t index) {
        // The bounds are read when the step runs, with the dialog open and its menu laid out.
        const kelRect item = screen.commandMenu.getItemBounds(index);
        clickAt(item.x + item.width / 2, item.y + item.height / 2);
    };
    then([&] { clickItem(2); });
    // Answers the receipt number prompt that the click before it opens; the prompt's title is
    // checked through prompts below.
    answerString(std::u16string(receipt.view()));
    std::vector<int32_t> enabled;
    then([&] {
        // Read while the dialog is open. The expected four zeros mean that neither goods nor
        // refunds can be changed on a posted batch.
        for (kelComponent* c : std::initializer_list<kelComponent*>{&screen.returnItemButton, &screen.addRefundButton,
                                                                    &screen.deleteRefundButton, &screen.skuField})
            enabled.push_back(c->isEnabled());
        clickItem(5);
    });
    then([&] { press(VK_ESCAPE); });
    dialog.doModal(frame.get());
    EXPECT_EQ(prompts, (std::vector<std::string>{"Receipt#"}));
    // A loaded batch is marked as posted, and this state goes with the disabled controls and the
    // refused changes tested further down.
    EXPECT_EQ(screen.isPosted, 1);
    EXPECT_EQ(u8(screen.receiptNumberLabel.getText()), u8(receipt));
    EXPECT_EQ(u8(screen.customerId), u8(ann));
    EXPECT_EQ(u8(screen.customerPanel.customerNameField.getText()), "Ann");
    EXPECT_EQ(column(screen.returnItemsGrid, u"ReturnedQuantity"), (std::vector<std::string>{"3"}));
    EXPECT_EQ(u8(screen.valueLabels[0].getText()), "30.00");
    EXPECT_EQ(enabled, (std::vector<int32_t>{0, 0, 0, 0}));
    const std::string text = lastPrintout();
    EXPECT_TRUE(printed(text, "RECEIPT# " + u8(receipt))) << text << boxes();
    EXPECT_TRUE(printed(text, "Returned Items")) << text;
    EXPECT_TRUE(printed(text, "Cup 3 10.00 30.00")) << text;
    EXPECT_TRUE(printed(text, "REFUNDS TOTAL: 0.00")) << text;
    EXPECT_TRUE(printed(text, "GOLDEN HOUR JEWELERS Ann")) << text;
    EXPECT_EQ(boxes(), "") << "closing a looked-up batch asks nothing";

    // Nothing of it changes: its rows are the stored ones.
    App_ReturnsNoReceipt again;
    // Loads the batch without a dialog, to try the changes by direct calls that no disabled button
    // can stop.
    again.LoadReturnBatch(receipt);
    const int64_t stored = rows(u"Returns");
    // Adds nothing on a posted screen, so the grid keeps its one stored line.
    enterItem(again, u"CUP", u"1");
    EXPECT_EQ(again.returnItemsGrid.storeRowCount(), 1);
    // Reports success without writing, so the batch is not stored a second time.
    EXPECT_EQ(again.SaveReturns(), 1) << "nothing to save";
    EXPECT_EQ(rows(u"Returns"), stored);

    // A number no batch has: an empty, posted screen.
    again.LoadReturnBatch(u"NO-SUCH-RECEIPT");
    EXPECT_EQ(again.isPosted, 1);
    EXPECT_EQ(again.returnItemsGrid.storeRowCount(), 0);
    hl::ClearMessageBoxRecords();
    // Without any lines there is a message instead of an empty receipt.
    again.PrintReceipt();
    EXPECT_EQ(boxes(), ": No returns to print");
}

TEST_F(ReturnsNoReceipt, TheDialogOffersToSaveWhatIsEnteredOnEveryWayOut) {
    // No: the entered items are dropped and the dialog closes.
    {
        App_ReturnsNoReceiptDialog dialog;
        then([&] {
            dialog.returnsPanel.customerId = ann;
            enterItem(dialog.returnsPanel, u"CUP", u"1");
            // Scripted before Escape, since the question comes up while the key press is being
            // handled.
            answerNo();
            press(VK_ESCAPE);
        });
        dialog.doModal(frame.get());
        EXPECT_EQ(boxes(), "SAVE CHANGES?: Changes have been made, would you like to save these changes?");
        EXPECT_EQ(rows(u"Returns"), 0);
        // Leaving without a save gives 0; the two ways out by Save and Close below give 1.
        EXPECT_EQ(dialog.result, 0);
    }
    // Yes with a save the rule refuses: the dialog stays; then a refund that makes it whole saves.
    {
        // Retail refuses a save with no refund, which is what makes the Yes below fail.
        GetSoftware()->SetEdition(u"VelRetail");
        hl::ClearMessageBoxRecords();
        App_ReturnsNoReceiptDialog dialog;
        bool stayed = false;
        then([&] {
            dialog.returnsPanel.customerId = ann;
            enterItem(dialog.returnsPanel, u"CUP", u"1");
            // Cancel asks the same question as Escape; Yes then runs the save that the refund rule
            // turns down.
            answerYes();
            click(dialog.cancelButton);
        });
        then([&] {
            // Compares addresses, so it holds only if this very dialog is still open after the
            // refused save.
            stayed = open<App_ReturnsNoReceiptDialog>() == &dialog;
            // One cup at 10.00 is now refunded in full, so the second save passes.
            enterRefund(dialog.returnsPanel, 10);
            // Says No to the print question that follows the successful save.
            hl::ScriptMessageBoxAnswer([](const hl::MessageBoxRecord& box) {
                return (box.type & 0xF) == MB_YESNO ? IDNO : box.defaultButton;
            });
            click(dialog.saveAndCloseButton);
        });
        dialog.doModal(frame.get());
        EXPECT_TRUE(stayed);
        // One row in spite of two attempts: the refused one stored nothing.
        EXPECT_EQ(rows(u"Returns"), 1);
        EXPECT_EQ(rows(u"Refund"), 1);
        EXPECT_EQ(dialog.result, 1);
    }
    // Nothing entered: Save and Close closes at once.
    {
        hl::ClearMessageBoxRecords();
        App_ReturnsNoReceiptDialog dialog;
        std::string title;
        then([&] {
            title = u8(dialog.getTitle());
            click(dialog.saveAndCloseButton);
        });
        dialog.doModal(frame.get());
        EXPECT_EQ(title, "Customer Returns without a Receipt");
        EXPECT_EQ(boxes(), "");
        // Counts as a successful close although there was nothing to store, and no question is
        // asked.
        EXPECT_EQ(dialog.result, 1);
    }
}

TEST_F(ReturnsNoReceipt, AddingAnItemNeedsTheRightToIssueCredits) {
    // The right to issue refunds does not include the one to issue credits, which taking goods
    // back needs.
    logInAsEmployee({u"IssueRefunds"});
    App_ReturnsNoReceipt screen;
    screen.customerId = ann;
    enterItem(screen, u"CUP", u"1");
    EXPECT_EQ(boxes(), "Not Authorized: You are not authorized to issue credits.");
    // The right is checked before the line is added, so the screen stays empty.
    EXPECT_EQ(screen.returnItemsGrid.storeRowCount(), 0);
}

} // namespace
