// The sale screen on the headless window layer over a real SQLite database with the whole schema: the
// balance line, saving and settling under each edition's rule, the discount's limits, how products
// become lines, the order document built from the screen and saved again, voiding, and the rights
// each command asks of the logged-in user. Payments go through the real payment dialog.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "SaleDatabaseTest.h"
#include "SaleScreenTest.h"
#include "app/sale/App_SaleDialog.h"
#include "app/sale/ticket/PrintOrderReceipt.h"
#include "app/shell/search/ProductPartSearchDialog.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelGetStringDialog.h"
#include "gui/controls/kelPickNumberDialog.h"
#include "records/FloorLayoutItem.h"
#include "records/OrderDetail.h"
#include "records/OrderPayment.h"
#include "records/ProductPart.h"
#include "records/Returns.h"

using namespace saletest;

namespace {

// Gives each test one payment method, one customer and one product, and works on the panel through
// sale(). Boxes and dialogs block the call that opens them, so a test queues its answers and steps
// first, then acts, then compares boxes(), the screen and the database. Tests that do not call
// SetEdition run under the edition the base fixture leaves set.
class SaleScreen : public SaleScreenFixture<SaleDatabaseTest> {
protected:
    void prepare() override {
        SaleDatabaseTest::prepare();
        addMethod(u"Cash", u"Cash");
        ann = addCustomer(u"Ann", 0);
        // Price 10.00 and 10 in stock; the balances and stock counts expected below are worked out
        // from these two numbers.
        ten = addProduct(u"TEN", u"Ten Widget", 10.00, 10);
    }

    // Answers the next question boxes in order (IDYES, IDNO ...).
    static void answer(std::initializer_list<int> answers) {
        std::vector<int> queue(answers);
        // The position lives in the lambda, which is why it is mutable. With {IDYES, IDNO} the
        // first yes/no box gets Yes, the second No and a third its default button; boxes of
        // another kind never use up an answer.
        hl::ScriptMessageBoxAnswer([queue, at = size_t{0}](const hl::MessageBoxRecord& box) mutable {
            if ((box.type & 0xF) != MB_YESNO || at >= queue.size()) return box.defaultButton;
            return queue[at++];
        });
    }
    static kelString stockOf(const kelString& product) {
        // Reads the stored row and not the Product object, which keeps the values it was saved
        // with.
        SqlStatement query(u"SELECT CurrentInventory FROM Product WHERE keluid = ");
        query.appendText(product);
        return scalar(query);
    }
    // A new order of one "TEN" for Ann.
    void orderOfTen() {
        // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
        // checks.
        ASSERT_EQ(sale().StartNewOrder(u"Pickup", ann), 1);
        ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    }

    kelString ann, ten;
};

TEST_F(SaleScreen, TheBalanceLineFollowsTheLinesAndPayments) {
    orderOfTen();
    EXPECT_EQ(status, "Balance: 10.00");
    pay(u"Cash", u"4.00");
    // 10.00 - 4.00 = 6.00 is still owed. The second payment of 8.50 takes it to 6.00 - 8.50 =
    // -2.50, so an overpayment shows as a negative balance and is not refused here.
    EXPECT_EQ(status, "Balance: 6.00");
    // The flag marks a payment typed on this screen and not yet stored.
    EXPECT_EQ(column(sale().paymentsGrid, u"IsNewPayment"), (std::vector<std::string>{"Y"}));
    pay(u"Cash", u"8.50");
    EXPECT_EQ(status, "Balance: -2.50");
    EXPECT_EQ(sale().IsChanged(), 1);
}

// A method added after the screen was built (the restaurant's panel lives on): its payment is named
// by the method in the payments grid, as the sale and the receipt name it, not by its type.
TEST_F(SaleScreen, APaymentOfAMethodAddedSinceTheScreenWasBuiltIsNamedByIt) {
    // The order comes first so that the panel is already in use when the Card method is added.
    orderOfTen();
    addMethod(u"Card", u"CreditCard");
    pay(u"Card", u"10.00", u"4111111111111111");
    kelGridMemory& grid = sale().paymentsGrid;
    // The cell holds the payment type; the column's look-up turns that type into the text shown.
    // The test therefore asks the column for "CreditCard" and expects the method's name back.
    const kelGridColumn& type = grid.getColumn(grid.findColumn(u"PaymentType"));
    const kelString* card = type.lookupText(u"CreditCard");
    ASSERT_NE(card, nullptr) << "the payment shows its bare type";
    EXPECT_EQ(u8(*card), "Card");
    // Taking in the new method must keep the entries that were there before.
    ASSERT_NE(type.lookupText(u"Cash"), nullptr);
    EXPECT_EQ(u8(*type.lookupText(u"Cash")), "Cash");
}

TEST_F(SaleScreen, ARetailOrderIsStoredOnlyFullyPaidAndThenSettled) {
    usePdfPrinters();
    orderOfTen();
    pay(u"Cash", u"6.00");
    // 10.00 - 6.00 leaves 4.00 open, the amount the box names. The refusal comes before any write,
    // as the two counts below show.
    EXPECT_EQ(sale().SaveOrder(1), 0);
    EXPECT_EQ(boxes(), ": You must pay the balance of 4.00 before you may settle this order");
    EXPECT_EQ(count(u"OrderHeader"), 0);
    EXPECT_EQ(count(u"Customer"), 1) << "no customer is made on the way";

    pay(u"Cash", u"4.00");
    hl::ClearMessageBoxRecords();
    // The one question expected is about the receipt, and No has to leave the printouts empty.
    answer({IDNO});
    ASSERT_EQ(sale().SaveOrder(1), 1);
    EXPECT_EQ(boxes(), "Confirm printing of Order: Print receipt now?");
    EXPECT_EQ(u8(sale().GetOrder().OrderStatus), "Settled");
    // Checked both in the order the screen holds and in the table, since either could change
    // without the other.
    EXPECT_EQ(u8(scalar(u"SELECT OrderStatus FROM OrderHeader")), "Settled");
    EXPECT_EQ(sale().LinesEditable(), 0);
    EXPECT_EQ(sale().PaymentsAllowed(), 0);
    EXPECT_EQ(sale().RefundsAllowed(), 0);
    EXPECT_EQ(sale().IsChanged(), 0);
    EXPECT_TRUE(printouts().empty()) << "No prints nothing";
    // A locked order keeps its balance line and refuses a save.
    hl::ClearMessageBoxRecords();
    EXPECT_EQ(sale().StoreOrder(1), 0);
    EXPECT_EQ(boxes(), "Cannot modify an existing order: This order is read-only, you cannot make or save any "
                       "changes to it");
    EXPECT_EQ(sale().AddProductBySku(u"TEN", 1), 0);
}

TEST_F(SaleScreen, ASettledSaleThatCannotBeStoredSettledStoresNothingAndSaysSo) {
    // The database refuses a settled order, whichever write would make it one.
    for (const char16_t* timing : {u"INSERT", u"UPDATE"}) {
        // One trigger for each way a settled order can arrive: inserted as settled, or inserted
        // first and updated afterwards. RAISE(ABORT) undoes only the statement that failed, so the
        // empty tables below also prove that the store rolls back its earlier writes.
        ASSERT_EQ(db->Execute(kelString(u"CREATE TRIGGER no_settled_") + timing + u" BEFORE " + timing +
                              u" ON OrderHeader WHEN NEW.OrderStatus = 'Settled' BEGIN SELECT RAISE(ABORT, "
                              u"'settling refused'); END"),
                  1);
    }
    orderOfTen();
    pay(u"Cash", u"10.00");
    hl::ClearMessageBoxRecords();
    EXPECT_EQ(sale().StoreOrder(1), 0);
    // Searches for the message instead of comparing the whole list, so other text around it does
    // not matter.
    EXPECT_NE(boxes().find("Error Saving the Order: settling refused"), std::string::npos) << boxes();
    EXPECT_EQ(count(u"OrderHeader"), 0) << "no order is left stored unsettled";
    EXPECT_EQ(count(u"OrderPayment"), 0);
    EXPECT_EQ(sale().IsChanged(), 1) << "what was typed stays to be saved again";
    // The screen must not keep the key of an order that was rolled back; to the next save the
    // order is still a new one.
    EXPECT_EQ(sale().GetOrderKeluid().length(), 0);
}

// The statements that read the stored order header while it lives.
class HeaderReads {
public:
    // Counts through SQLite's statement trace on the database's own connection, so it sees
    // statements run by the code under test as well. A connection has one trace callback, and a
    // second HeaderReads on it would replace the first.
    explicit HeaderReads(IDatabase& database) : handle(static_cast<sqlite3*>(database.GetNativeHandle())) {
        // SQLite keeps the this pointer, so the object must stay where it is until its destructor
        // has run.
        sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, &HeaderReads::seen, this);
    }
    // Takes the callback off again; otherwise the next statement would call into a destroyed
    // object.
    ~HeaderReads() { sqlite3_trace_v2(handle, 0, nullptr, nullptr); }
    int count = 0;

private:
    // Static because SQLite calls it through a plain function pointer; self brings the object
    // back. For a statement event the last argument is the SQL text.
    static int seen(unsigned, void* self, void*, void* text) {
        const std::string sql = static_cast<const char*>(text);
        // rfind with position 0 tests only the start of the text. An UPDATE or INSERT with a
        // SELECT inside is therefore not counted, and the match depends on the exact case and
        // spacing of the SQL.
        if (sql.rfind("SELECT", 0) == 0 && sql.find("FROM OrderHeader") != std::string::npos)
            ++static_cast<HeaderReads*>(self)->count;
        return 0;
    }
    // Borrowed from the database, which must outlive this object; it is never closed here.
    sqlite3* handle;
};

TEST_F(SaleScreen, AStoredSaleIsShownAsSavedWithoutReadingTheOrderAgain) {
    orderOfTen();
    pay(u"Cash", u"10.00");
    {
        // The block ends the trace before the test's own queries on OrderHeader below, which would
        // match the filter too.
        HeaderReads reads(*db);
        ASSERT_EQ(sale().StoreOrder(1), 1);
        EXPECT_EQ(reads.count, 0);
    }
    // What the screen shows is the order as stored: its number, its settled status and its stored line.
    EXPECT_EQ(u8(sale().GetOrderNumber()), u8(scalar(u"SELECT NativeID FROM OrderHeader")));
    EXPECT_EQ(u8(sale().GetOrder().OrderStatus), "Settled");
    // The line on the screen must carry its stored key, though nothing was read back to get it.
    EXPECT_EQ(u8(sale().GetOrder().lines[0].keluid), u8(scalar(u"SELECT keluid FROM OrderDetail")));
    EXPECT_EQ(sale().LinesEditable(), 0);
    EXPECT_EQ(sale().IsChanged(), 0);
}

TEST_F(SaleScreen, TheRestaurantSavesUnpaidAndSettlesWithinACentThenFreesTheTable) {
    GetSoftware()->SetEdition(u"VelRestaurant");
    usePdfPrinters();
    ASSERT_EQ(sale().StartNewOrder(u"Delivery", ann), 1);
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 2), 1);
    ASSERT_EQ(sale().StoreOrder(1), 1);
    const kelString key = sale().GetOrderKeluid();
    // Two units at 10.00 leave 20.00 unpaid, and the order is stored all the same; it stays "New"
    // and open for more lines.
    EXPECT_EQ(u8(sale().GetOrder().OrderStatus), "New");
    EXPECT_EQ(sale().LinesEditable(), 1);
    // The kitchen had the new lines once the order was stored, and the stored line says so.
    ASSERT_EQ(printouts().size(), 1u);
    EXPECT_NE(printouts()[0].find("Ten Widget"), std::string::npos) << printouts()[0];
    // The printed quantity now equals the ordered 2, so the next save finds nothing left to send
    // to the kitchen.
    EXPECT_EQ(scalar(u"SELECT OrderQuantityPrintedToKitchen FROM OrderDetail").toDouble(), 2);
    // A second save sends nothing again.
    ASSERT_EQ(sale().StoreOrder(1), 1);
    EXPECT_EQ(printouts().size(), 1u);

    FloorLayoutItem table;
    table.Name = u"Table 4";
    table.ActionName = u"Table4";
    table.Status = u"Occupied";
    // The table is tied to the order only by this key, so the order had to be stored first.
    table.OrderID = key;
    table.GuestName = u"Ann";
    table.GuestCount = 3;
    kelString error;
    ASSERT_EQ(table.Save(error), 1) << u8(error);

    hl::ClearMessageBoxRecords();
    // Nothing changed since the last store, so no question about saving comes, only the refusal
    // for the open 20.00.
    command(App_Sale::settleCommand);
    EXPECT_EQ(boxes(), ": You must pay the balance of 20.00 before you may settle this order");
    EXPECT_EQ(u8(scalar(u"SELECT OrderStatus FROM OrderHeader")), "New");
    // Leaves 20.00 - 19.99 = 0.01, which still counts as paid. The payment also makes the screen
    // differ from the stored order, and that is why settling now asks to save first.
    pay(u"Cash", u"19.99");
    hl::ClearMessageBoxRecords();
    answer({IDYES});
    command(App_Sale::settleCommand);
    EXPECT_EQ(boxes(), "Confirm saving: Order must be saved before it may be settled, would you like to save it now?");
    EXPECT_EQ(u8(scalar(u"SELECT OrderStatus FROM OrderHeader")), "Settled");
    // One entry only: the refused attempt reported nothing, and the successful one gave 1 and the
    // order's key.
    EXPECT_EQ(results, (std::vector<std::string>{"1:" + u8(key)}));
    FloorLayoutItem freed;
    // Read again by key, because the object saved above still holds the occupied values.
    ASSERT_EQ(freed.FindByKeluid(table.keluid), 1);
    EXPECT_EQ(u8(freed.Status), "Available");
    EXPECT_TRUE(freed.OrderID.isEmpty());
    EXPECT_TRUE(freed.GuestName.isEmpty());
    EXPECT_EQ(freed.GuestCount, 0);
    EXPECT_EQ(sale().LinesEditable(), 0);
}

TEST_F(SaleScreen, ABalanceOfACentEitherWayCountsAsZero) {
    GetSoftware()->SetEdition(u"VelJewelry");
    orderOfTen();
    pay(u"Cash", u"10.00");
    // The paid amount as the grid holds it, for balances the payment dialog would not take.
    const struct {
        // Against a total of 10.00 the balances are 0.005, -0.01 and 0.01, which settle, then
        // 0.011 and -0.011, which do not. The limit of one cent is itself allowed on both sides.
        const char16_t* paid;
        int32_t settles;
    } cases[] = {{u"9.995", 1}, {u"10.01", 1}, {u"9.99", 1}, {u"9.989", 0}, {u"10.011", 0}};
    for (const auto& c : cases) {
        // Overwrites the one payment instead of adding another, so each case starts from the same
        // order. The check has to read the grid afresh on each call.
        sale().paymentsGrid.setCellValue(0, u"PaymentAmount", c.paid);
        EXPECT_EQ(sale().BuildOrderAndCheckBalance(0), c.settles) << u8(kelString(c.paid));
    }
}

TEST_F(SaleScreen, AWholesaleOrderStaysEditableOnceSettled) {
    GetSoftware()->SetEdition(u"VelWholesale");
    orderOfTen();
    pay(u"Cash", u"10.00");
    ASSERT_EQ(sale().StoreOrder(1), 1);
    EXPECT_EQ(u8(sale().GetOrder().OrderStatus), "New") << "saving does not settle here";
    // The order is fully paid and just stored, so the command goes through without a question.
    command(App_Sale::settleCommand);
    EXPECT_EQ(u8(scalar(u"SELECT OrderStatus FROM OrderHeader")), "Settled");
    EXPECT_EQ(sale().LinesEditable(), 1);
    EXPECT_EQ(sale().PaymentsAllowed(), 1);
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    ASSERT_EQ(sale().StoreOrder(1), 1);
    // The added line leaves 20.00 - 10.00 = 10.00 open, yet the save neither refuses nor takes the
    // order back to "New".
    EXPECT_EQ(u8(scalar(u"SELECT OrderStatus FROM OrderHeader")), "Settled");
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM OrderDetail").toInt64(), 2);
}

TEST_F(SaleScreen, TheDiscountIsRefusedBeyondTheRangeAndTheUsersLimit) {
    addProduct(u"FIVE", u"Five", 5.00);
    // Both limits include their own value: 100 passes for the administrator and 15 for the user
    // limited to 15. A user without the right has a limit of 0, so even 5 is refused.
    const struct {
        const char* who;  // "admin", "limit15", "none"
        std::u16string typed;
        const char* box;  // the refusal, "" when the question comes and the rate is set
        double rate;
    } cases[] = {
        {"admin", u"100", "", 100},
        {"admin", u"100.5", "Invalid discount rate.: Discount percentage cannot exceed 100%!", 0},
        {"admin", u"-20", "Invalid discount rate.: Discount percentage cannot be below 0%!", 0},
        {"limit15", u"20", ": You are only authorized to discount up to 15 percent.", 0},
        {"limit15", u"15", "", 15},
        {"none", u"5", ": You are only authorized to discount up to 0 percent.", 0},
    };
    orderOfTen();
    // A second line, to show that an order discount is written to every line and not just the
    // first.
    ASSERT_EQ(sale().AddProductBySku(u"FIVE", 1), 1);
    for (const auto& c : cases) {
        if (std::string(c.who) == "admin") logInAsAdministrator();
        if (std::string(c.who) == "limit15") logInAsEmployee({u"DiscountOrders"}, 15);
        if (std::string(c.who) == "none") logInAsEmployee({});
        // Puts both lines back to 0, so that a refused case reads 0 and not the rate an earlier
        // case left behind, such as the 100 of the first.
        for (int32_t i = 0; i < 2; ++i)
            sale().ticket.setDiscountRate(i, 0);
        hl::ClearMessageBoxRecords();
        answer({IDYES});
        // The number and the Yes are queued before the command, which asks for both before it
        // returns. In a refused case the Yes goes unused.
        typeAnswer(c.typed);
        command(App_Sale::discountCommand);
        // The question repeats the rate as it was typed, so the expected text is built from the
        // same string.
        const std::string question = "Confirm Discount: Are you sure you want to discount the order by " +
                                     u8(kelString(c.typed.c_str())) + "% ?";
        EXPECT_EQ(boxes(), *c.box ? std::string(c.box) : question) << c.who << " " << u8(kelString(c.typed.c_str()));
        EXPECT_DOUBLE_EQ(sale().ticket.getDiscountRate(0), c.rate);
        EXPECT_DOUBLE_EQ(sale().ticket.getDiscountRate(1), c.rate);
    }
}

TEST_F(SaleScreen, ProductsBecomeLinesNeverMergedWithAWholeQuantityAndATypedPrice) {
    sale().StartNewOrder(u"Pickup", ann);
    // Works as a clerk does: Enter in the Sku field looks the product up, then quantity and price
    // are typed over. An empty quantity leaves the field as the look-up left it, while an empty
    // price clears the field and the line takes the product's own price.
    auto add = [this](const std::u16string& sku, const std::u16string& quantity, const std::u16string& price) {
        sale().skuField.setText(kelString(sku.c_str()));
        fire(sale().skuField);
        if (!quantity.empty()) sale().quantityField.setText(kelString(quantity.c_str()));
        sale().priceField.setText(kelString(price.c_str()));
        fire(sale().addButton);
    };
    // Quantities of 0 and -1 are not refused but become 1, which gives the second and third line
    // of the list below.
    add(u"TEN", u"1", u"");
    add(u"TEN", u"0", u"");
    add(u"TEN", u"-1", u"");
    // What is no number is refused by name and adds nothing, never taken as a quantity of 1 or a
    // price of 0.
    add(u"TEN", u"x", u"");
    add(u"TEN", u"1", u".");
    EXPECT_EQ(boxes(), ": QUANTITY must be a whole number: \"x\" is not one. Please correct it and try again. | "
                       ": PRICE/UNIT must be a number: \".\" is not one. Please correct it and try again.");
    // The two refusals are checked, so the list is emptied; the later check then shows that the
    // remaining adds raise no box.
    hl::ClearMessageBoxRecords();
    add(u"TEN", u"2", u"12.50");
    // "Add" with the Sku still naming the current product: no look-up, the typed price holds.
    sale().skuField.setText(u"TEN");
    sale().quantityField.setText(u"1");
    fire(sale().addButton);
    // A look-up with Enter brings back the stored price.
    add(u"TEN", u"1", u"");
    // Eight attempts less the two refused ones give six lines. Equal products at equal prices stay
    // apart, and the fifth line keeps the 12.50 still standing in the price field.
    EXPECT_EQ(ticketLines(),
              (std::vector<std::string>{"Ten Widget x1 @10.00", "Ten Widget x1 @10.00", "Ten Widget x1 @10.00",
                                        "Ten Widget x2 @12.50", "Ten Widget x1 @12.50", "Ten Widget x1 @10.00"}));
    EXPECT_EQ(boxes(), "");
    // A typed price belongs to the line alone.
    EXPECT_EQ(scalar(u"SELECT Price FROM Product").toDouble(), 10.0) << "the stored product keeps its price";
    EXPECT_EQ(u8(sale().ticket.getCategory(0)), "") << "outside the restaurant a line has no category";

    // Nothing typed; a Sku nobody has.
    sale().skuField.setText(kelString());
    sale().nameField.setText(kelString());
    fire(sale().addButton);
    sale().skuField.setText(u"NOPE");
    fire(sale().skuField);
    EXPECT_EQ(boxes(), ": Please enter the first few letters/numbers of a sku or a product name and press the "
                       "[Enter] key. | : No matching SKU found");
}

TEST_F(SaleScreen, ThePercentAndUnderscoreTypedMatchThemselves) {
    addProduct(u"A%B", u"Percent", 3);
    addProduct(u"AXB", u"Plain", 4);
    addProduct(u"C_D", u"Underscore", 5);
    addProduct(u"CXD", u"Other", 6);
    sale().StartNewOrder(u"Pickup", ann);
    // Both characters are LIKE wildcards. Taken as such, "A%" would also match AXB and "C_" also
    // CXD; taken as themselves, each typed text is the start of just one Sku, and its product is
    // added without a choice.
    for (const char16_t* typed : {u"A%", u"C_"}) {
        sale().skuField.setText(typed);
        fire(sale().skuField);
        fire(sale().addButton);
    }
    EXPECT_EQ(ticketLines(), (std::vector<std::string>{"Percent x1 @3.00", "Underscore x1 @5.00"}));
}

TEST_F(SaleScreen, APieceIsPickedWhenSeveralAreInStockAndACancelledPickAddsNothing) {
    // Stored with a stock of 0: what can be sold are the pieces marked in stock, saved next as
    // parts of this product.
    const kelString ring = addProduct(u"RING", u"Ring", 100, 0, [](Product& p) { p.IsSerialized = true; });
    for (const char16_t* serial : {u"R-1", u"R-2"}) {
        ProductPart part;
        part.ProductID = ring;
        part.SerialNumber = serial;
        part.IsInStock = true;
        kelString error;
        ASSERT_EQ(part.Save(error), 1) << u8(error);
    }
    sale().StartNewOrder(u"Pickup", ann);
    // Queued first because AddProductBySku does not return until the picker has closed.
    then([] { click(open<ProductPartSearchDialog>()->GetCancelButton()); });
    EXPECT_EQ(sale().AddProductBySku(u"RING", 1), 0);
    EXPECT_EQ(sale().ticket.getLineCount(), 0);
    then([] {
        auto* picker = open<ProductPartSearchDialog>();
        ASSERT_NE(picker, nullptr);
        // Rows count from 0, so row 1 is the second piece, R-2. Choosing it and not the first row
        // shows that the selection is used.
        picker->GetGrid().setSelectedRow(1);
        click(picker->GetSelectButton());
    });
    EXPECT_EQ(sale().AddProductBySku(u"RING", 1), 1);
    ASSERT_EQ(sale().ticket.getLineCount(), 1);
    EXPECT_EQ(u8(sale().ticket.getSerialNumber(0)), "R-2");
    // A product without pieces goes on without a serial number.
    EXPECT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    EXPECT_EQ(u8(sale().ticket.getSerialNumber(1)), "");
}

TEST_F(SaleScreen, TheRestaurantAsksASeatForDineInATicketForPickupAndNothingForDelivery) {
    GetSoftware()->SetEdition(u"VelRestaurant");
    const struct {
        const char16_t* type;
        int32_t maximum;  // 0: nothing asked
        const char* noun;
    } cases[] = {{u"DineIn", 12, "Seat Number"}, {u"Pickup", 100, "Ticket Number"}, {u"Delivery", 0, ""}};
    for (const auto& c : cases) {
        ASSERT_EQ(sale().StartNewOrder(c.type, ann), 1);
        // Start values no dialog would give, so a step that never ran cannot pass for a correct
        // range.
        int32_t minimum = -1, maximum = -1;
        std::string title;
        // For Delivery no step is queued, as no dialog is expected to run one.
        if (c.maximum) {
            then([&] {
                auto* pick = open<kelPickNumberDialog>();
                ASSERT_NE(pick, nullptr);
                minimum = pick->minimum;
                maximum = pick->maximum;
                title = u8(pick->getTitle());
                pick->picked = 5;
                pick->okPressed();
            });
        }
        ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
        // Drops a step that found no dialog; it refers to this round's locals and must not run in
        // a later one.
        steps.clear();
        if (c.maximum) {
            EXPECT_EQ(minimum, 1);
            EXPECT_EQ(maximum, c.maximum);
            EXPECT_EQ(title, c.noun);
            EXPECT_EQ(u8(sale().ticket.getSeat(0)), "5");
        } else {
            // Without a question the line still gets a seat, 1.
            EXPECT_EQ(u8(sale().ticket.getSeat(0)), "1");
        }
        // Settle-free editions keep the line on screen; drop it for the next case.
        answer({IDNO});
    }
}

TEST_F(SaleScreen, AReturnAndAYesterdaysPaymentSurviveASaveOfTheLoadedOrder) {
    GetSoftware()->SetEdition(u"VelJewelry");
    orderOfTen();
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    pay(u"Cash", u"5.00");
    ASSERT_EQ(sale().StoreOrder(1), 1);
    const kelString key = sale().GetOrderKeluid();
    // The stored line's key, taken from the ticket after the save; the return and the later query
    // both find the line by it.
    const kelString line = sale().ticket.getOrderLineKey(0);
    ASSERT_FALSE(line.isEmpty());
    // Yesterday's payment, taken by another clerk; a return of the first line since the load.
    ASSERT_EQ(db->Execute(kelString(u"UPDATE OrderPayment SET PaymentDate = '20250114', EmployeeID = 'E-7'")), 1);
    // Loads after the direct UPDATE, so the screen holds the changed payment. The return is booked
    // only after this load, so the screen still believes nothing was returned.
    ASSERT_EQ(sale().LoadOrderByNumber(key), 1);
    kelString error;
    ASSERT_EQ(Returns::ReturnOrderLine(line, u"20250115093000000", 1, error), 1) << u8(error);

    ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    // The save writes from a screen that does not know of the return. It must leave the stored
    // ReturnedQuantity alone instead of putting its own older value over it.
    ASSERT_EQ(sale().StoreOrder(1), 1);
    SqlStatement returned(u"SELECT ReturnedQuantity FROM OrderDetail WHERE keluid = ");
    returned.appendText(line);
    EXPECT_EQ(scalar(returned).toDouble(), 1) << "the return stays on its line";
    // Two lines from the first save and one added since: stored lines are updated in place, not
    // inserted again. The single payment also keeps its date and clerk.
    EXPECT_EQ(count(u"OrderDetail"), 3);
    EXPECT_EQ(u8(scalar(u"SELECT PaymentDate FROM OrderPayment")), "20250114");
    EXPECT_EQ(u8(scalar(u"SELECT EmployeeID FROM OrderPayment")), "E-7");
    EXPECT_EQ(count(u"OrderPayment"), 1);
    EXPECT_EQ(sale().ticket.getReturnedQuantity(0), 1) << "the reloaded screen shows it";
}

// The ticket and the receipt count whole units: an order a program stored with a fraction of one is
// neither shown nor printed cut to fit them, and the box says which line holds it.
TEST_F(SaleScreen, AStoredOrderHoldingAFractionOfAUnitIsNotShownOrPrintedCut) {
    orderOfTen();
    pay(u"Cash", u"10.00");
    ASSERT_EQ(sale().StoreOrder(0), 1);
    const kelString key = sale().GetOrderKeluid();
    // Written straight to the table, because the quantity field takes whole numbers only.
    ASSERT_EQ(db->Execute(kelString(u"UPDATE OrderDetail SET OrderQuantity = 1.5")), 1);
    // Starts the load from an empty screen, so the line count of 0 below shows that nothing of the
    // refused order was put on it.
    ASSERT_EQ(sale().ClearOrder(), 1);
    hl::ClearMessageBoxRecords();
    EXPECT_EQ(sale().LoadOrderByNumber(key), 0);
    EXPECT_NE(boxes().find("The quantity of Ten Widget is 1.50: an order takes whole units only"), std::string::npos)
        << boxes();
    EXPECT_EQ(sale().ticket.getLineCount(), 0);
    hl::ClearMessageBoxRecords();
    // The receipt is printed from the stored order by its key, not from the screen, so it has to
    // refuse on its own.
    EXPECT_EQ(PrintOrderReceipt(frame.get(), key), 0);
    EXPECT_NE(boxes().find("Cannot print the receipt of order"), std::string::npos) << boxes();
}

TEST_F(SaleScreen, AWalkInOrderWithARentalLineIsNotSaved) {
    GetSoftware()->SetEdition(u"VelRental");
    addProduct(u"DVD", u"Film", 3, 5, [](Product& p) { p.IsRentalProduct = true; });
    ASSERT_EQ(sale().StartNewOrder(u"Pickup", u"99999999"), 1);
    ASSERT_EQ(sale().AddProductBySku(u"DVD", 1), 1) << "added with a warning";
    // Pays the 3.00 in full, so the refusal can only come from the rental rule and not from an
    // open balance.
    pay(u"Cash", u"3.00");
    hl::ClearMessageBoxRecords();
    EXPECT_EQ(sale().SaveOrder(1), 0);
    EXPECT_EQ(boxes(), "Order not saved: This order cannot be saved because you have added rental product(s) which "
                       "require a non-walkin customer in order to rent");
    EXPECT_EQ(count(u"OrderHeader"), 0);
}

TEST_F(SaleScreen, VoidingGivesBackTheStockAndTheBalanceAndEmptiesTheScreen) {
    GetSoftware()->SetEdition(u"VelJewelry");
    orderOfTen();
    pay(u"Cash", u"4.00");
    ASSERT_EQ(sale().StoreOrder(1), 1);
    const kelString key = sale().GetOrderKeluid();
    // 10 - 1 = 9 in stock, and 10.00 - 4.00 = 6 owed by the customer.
    EXPECT_EQ(u8(stockOf(ten)), "9");
    EXPECT_NEAR(balanceOf(ann), 6, 0.001);
    // A change on the screen is dropped with the void, never saved over it.
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    hl::ClearMessageBoxRecords();
    // One Yes more than the single question expected. Should the void also offer to save the new
    // line, that would be answered Yes and then show up in the list of boxes.
    answer({IDYES, IDYES});
    command(App_Sale::voidCommand);
    EXPECT_EQ(boxes(), "Confirm Void: Are you sure you want to void this order?");
    // This local hides the fixture's status text for the rest of the test.
    SqlStatement status(u"SELECT OrderStatus FROM OrderHeader WHERE keluid = ");
    status.appendText(key);
    EXPECT_EQ(u8(scalar(status)), "Voided");
    // Back to 10: the stored unit is returned, and the unsaved second line never took any.
    EXPECT_EQ(u8(stockOf(ten)), "10");
    // The order's total is taken back; the cash payment stays as the customer's credit.
    EXPECT_NEAR(balanceOf(ann), -4, 0.001);
    EXPECT_EQ(count(u"OrderPayment"), 1);
    EXPECT_TRUE(sale().GetOrderKeluid().isEmpty());
    EXPECT_EQ(sale().ticket.getLineCount(), 0);
    EXPECT_EQ(sale().LinesEditable(), 1) << "the empty new order can be worked on";
    // Loaded again it can only be looked at.
    ASSERT_EQ(sale().LoadOrderByNumber(key), 1);
    // The three flags are added up, so a sum of 0 means that none of them is set.
    EXPECT_EQ(sale().LinesEditable() + sale().PaymentsAllowed() + sale().RefundsAllowed(), 0);
}

// The clerk on the sale screen: whatever brought the screen back to entry (the void of a stored order
// or of an unsaved one, a save that keeps the order open, a dialog that closed), the next scan goes to
// the SKU field, and the customer block shows the order on the screen only.
TEST_F(SaleScreen, AfterEachActionTheNextScanReachesTheSkuField) {
    GetSoftware()->SetEdition(u"VelJewelry");
    using Act = std::function<void(App_SaleDialog&)>;
    struct Case {
        const char* name;
        std::vector<Act> acts; // one step each, inside the dialog's loop
        bool customerCleared;
    };
    // Looks the button up by its command key at the moment of the click, so the test does not
    // depend on where the button stands.
    auto pressAction = [](App_SaleDialog& d, int32_t command) {
        const kelRect r = d.sale.actionButtons.getItemBounds(d.sale.actionButtons.indexOfKey(kelString(command)));
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
    };
    const Case cases[] = {
        {"the void of the stored order",
         {[&](App_SaleDialog& d) {
             d.sale.StoreOrder(1);
             answer({IDYES});
             pressAction(d, App_Sale::voidCommand);
         }},
         true},
        {"the void of an unsaved order",
         {[&](App_SaleDialog& d) {
             // No is enough here: the order was never stored, so the unsaved lines are dropped and
             // the screen is emptied just the same.
             answer({IDNO});
             pressAction(d, App_Sale::voidCommand);
         }},
         true},
        {"Save, which keeps the open order", {[&](App_SaleDialog& d) { click(d.saveButton); }}, false},
        {"the payment dialog, cancelled",
         {[&](App_SaleDialog& d) {
              // The click opens a dialog with a loop of its own, so Escape has to be a second act,
              // run while that dialog is open.
              const kelRect add = d.sale.paymentsGrid.getAddButtonRect();
              clickAt(add.x + add.width / 2, add.y + add.height / 2);
          },
          [](App_SaleDialog&) { press(VK_ESCAPE); }},
         false},
        {"the order number question, cancelled",
         {[&](App_SaleDialog& d) { pressAction(d, App_Sale::lookupOrderCommand); },
          [](App_SaleDialog&) { press(VK_ESCAPE); }},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case, so no focus or customer is left over from the one before.
        App_SaleDialog dialog;
        kelString key;
        bool skuFocused = false;
        std::string customer, ticketCustomer;
        int32_t lines = -1;
        // Every case starts with one line on the ticket. The steps are only queued here and run
        // once NewOrder opens the dialog below.
        step([&] { dialog.sale.AddProductBySku(u"TEN", 1); });
        for (const Act& act : c.acts)
            step([&] { act(dialog); });
        step([&] {
            // Focus and names are read before the typing, which would move the focus itself.
            skuFocused = dialog.sale.skuField.hasFocus();
            customer = u8(dialog.sale.customerNameField.getText());
            ticketCustomer = u8(dialog.sale.ticket.getCustomerName());
            // The next scan: the SKU and Enter, Enter in the quantity.
            hl::TypeText(u"TEN");
            // The first Enter looks the Sku up; the second, in the quantity field, adds the line.
            press(VK_RETURN);
            press(VK_RETURN);
        });
        step([&] {
            lines = dialog.sale.ticket.getLineCount();
            hl::ClearMessageBoxRecords();
            // The scanned line is unsaved, so closing asks, and No lets the dialog go without
            // storing it.
            answer({IDNO});
            click(dialog.closeButton);
        });
        dialog.NewOrder(frame.get(), u"Pickup", key, ann);
        // Steps that did not run hold references to this round's dialog and locals, so they must
        // go before these are destroyed.
        steps.clear();
        EXPECT_TRUE(skuFocused);
        EXPECT_EQ(customer, c.customerCleared ? "" : "Ann");
        EXPECT_EQ(ticketCustomer, c.customerCleared ? "" : "Ann Test");
        // After a void only the scanned line is there; otherwise it joins the one added at the
        // start, which makes 2.
        EXPECT_EQ(lines, c.customerCleared ? 1 : 2) << "the scanned product is on the ticket";
    }
}

TEST_F(SaleScreen, EachCommandAsksTheLoggedInUsersRight) {
    GetSoftware()->SetEdition(u"VelJewelry");
    orderOfTen();
    pay(u"Cash", u"4.00");
    ASSERT_EQ(sale().StoreOrder(1), 1);
    const kelString key = sale().GetOrderKeluid();
    // Only now, because the order had to be made and stored by a user who may do so. From here on
    // the user has no rights at all.
    logInAsEmployee({});
    const std::string refusal = "Not Authorized: You are not authorized to ";
    struct Case {
        const char* name;
        std::function<void()> act;
        std::string box;
    } cases[] = {
        {"void", [&] { command(App_Sale::voidCommand); }, refusal + "void orders."},
        {"price", [&] { command(App_Sale::changePriceCommand); }, refusal + "change item prices."},
        {"delete payment",
         [&] {
             // Deleting works on the selected row, so the one payment is selected first to get as
             // far as the check of the right.
             sale().paymentsGrid.setSelectedRow(0);
             gridAction(sale().paymentsGrid, u"DELETEROW");
         },
         refusal + "delete payments."},
        {"refund", [&] { gridAction(sale().refundsGrid, u"ADDROW"); }, refusal + "issue refunds."},
        {"lookup", [&] { command(App_Sale::lookupOrderCommand); }, refusal + "view orders."},
        {"select", [&] { command(App_Sale::selectOrderCommand); }, refusal + "view orders."},
        {"save", [&] { sale().StoreOrder(1); }, refusal + "change stored orders."},
    };
    // The cases share one order. That works only because each command is refused and leaves it as
    // it was, which the checks after the loop confirm.
    for (const Case& c : cases) {
        hl::ClearMessageBoxRecords();
        c.act();
        EXPECT_EQ(boxes(), c.box) << c.name;
    }
    EXPECT_EQ(u8(scalar(u"SELECT OrderStatus FROM OrderHeader")), "New");
    EXPECT_EQ(count(u"OrderPayment"), 1);
    EXPECT_EQ(u8(sale().GetOrderKeluid()), u8(key));
}

TEST_F(SaleScreen, ANewOrderWithoutACustomerKeyHasNoCustomer) {
    ASSERT_EQ(sale().StartNewOrder(u"Pickup", ann), 1);
    EXPECT_EQ(u8(sale().GetCustomerKey()), u8(ann));
    EXPECT_EQ(u8(sale().customerNameField.getText()), "Ann");
    // An order type it does not know becomes "Pickup", and the empty key must clear Ann, left on
    // the screen by the order before.
    ASSERT_EQ(sale().StartNewOrder(u"Nonsense", kelString()), 1);
    EXPECT_TRUE(sale().GetCustomerKey().isEmpty());
    EXPECT_EQ(u8(sale().customerNameField.getText()), "");
    EXPECT_EQ(u8(sale().GetOrderType()), "Pickup");
    // The walk-in key in any letter case.
    sale().SetCustomer(u"99999999");
    EXPECT_EQ(u8(sale().customerNameField.getText()), "Walk-in Customer");
    EXPECT_EQ(u8(sale().ticket.getCustomerName()), "Walk-in Customer");
}

TEST_F(SaleScreen, ClosingTheDialogWithChangesAsksAndNoLeavesNothingStored) {
    App_SaleDialog dialog;
    kelString key;
    std::string title, line;
    then([&] {
        title = u8(open<App_SaleDialog>()->getTitle());
        dialog.sale.AddProductBySku(u"TEN", 1);
        line = u8(dialog.statusLabel.getText());
        hl::ClearMessageBoxRecords();
        answer({IDNO});
        click(dialog.closeButton);
    });
    // No at the question means nothing is stored, so NewOrder returns 0 and key, which would name
    // the stored order, stays empty.
    EXPECT_EQ(dialog.NewOrder(frame.get(), u"Pickup", key, ann), 0);
    EXPECT_EQ(title, "New Order");
    EXPECT_EQ(line, "Balance: 10.00");
    EXPECT_EQ(boxes(), "Confirm Save?: Save changes to the current order?");
    EXPECT_TRUE(key.isEmpty());
    EXPECT_EQ(count(u"OrderHeader"), 0);
}

} // namespace
