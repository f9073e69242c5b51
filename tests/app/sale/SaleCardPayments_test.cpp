// Card payments on the sale screen against the test HTTPS gateway: a card charged and removed before
// the save, or left on an order (or a sale dialog) closed without saving, is voided at the gateway and
// the clerk told; a stored card payment deleted on the screen leaves the database once its void is
// approved; a void of the order voids its card payments first and stops at a declined one; the grid
// shows a card only by its last four digits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sale/payments/PaymentScreenTest.h"
#include "SaleScreenTest.h"
#include "app/sale/App_SaleDialog.h"
#include "app/shell/UserRights.h"
#include "core/App_Software.h"
#include "records/Product.h"
#include "records/SchemaBuild.h"

using namespace paymenttest;
using saletest::SaleScreenFixture;

namespace {

class SaleCards : public SaleScreenFixture<PaymentScreenTest> {
protected:
    void prepare() override {
        PaymentScreenTest::prepare();
        if (HasFatalFailure()) return;
        ASSERT_EQ(BuildAllTables(*db), 1);
        getApplication().setOnScreenKeyboard(0);
        LoadUserRights(Employee(), getApplication().userRights);
        // An order may be stored unpaid.
        GetSoftware()->SetEdition(u"VelJewelry");
        addMethod(u"Cash", u"Cash");
        addMethod(u"Visa", u"CreditCard");
        Customer customer;
        customer.Name = u"Ann Lee";
        kelString error;
        ASSERT_EQ(customer.Save(error), 1) << u8(error);
        ann = customer.keluid;
        Product product;
        product.Sku = u"TEN";
        product.Name = u"Ten Widget";
        product.Price = 10;
        product.IsTaxExempt = true;
        product.CategoryID = u"CAT-1";
        ASSERT_EQ(product.Save(error), 1) << u8(error);
    }
    void release() override {
        SaleScreenFixture<PaymentScreenTest>::release();
        getApplication().userRights.clear();
        GetSoftware()->SelectJewelryEdition();
    }

    void orderOfTen() {
        ASSERT_EQ(sale().StartNewOrder(u"Pickup", ann), 1);
        ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    }
    void chargeCard(const std::u16string& amount) {
        server->scriptReply(kApproved);
        pay(u"Visa", amount, u"4111111111111111", true);
    }
    // The gateway's requests of a type ("AUTH_CAPTURE", "VOID").
    std::vector<std::map<std::string, std::string>> requestsOf(const std::string& type) {
        std::vector<std::map<std::string, std::string>> out;
        for (const auto& request : server->requests(0)) {
            std::map<std::string, std::string> fields;
            for (const auto& [name, value] : gateway::FormFields(request.body))
                fields[name] = value;
            if (fields["x_type"] == type) out.push_back(fields);
        }
        return out;
    }
    static int64_t payments() { return scalar(SqlStatement(u"SELECT COUNT(*) FROM OrderPayment")).toInt64(); }
    double balance() {
        SqlStatement query(u"SELECT Balance FROM Customer WHERE keluid = ");
        query.appendText(ann);
        return scalar(query).toDouble();
    }
    // Answers the yes-or-no questions in order, every other box with its default button.
    static void answer(std::initializer_list<int> answers) {
        std::vector<int> queue(answers);
        hl::ScriptMessageBoxAnswer([queue, at = size_t{0}](const hl::MessageBoxRecord& box) mutable {
            if ((box.type & 0xF) != MB_YESNO || at >= queue.size()) return box.defaultButton;
            return queue[at++];
        });
    }

    kelString ann;
};

TEST_F(SaleCards, ACardChargedAndRemovedBeforeTheSaveIsVoidedAndTheGridShowsOnlyItsLastFourDigits) {
    orderOfTen();
    chargeCard(u"6.00");
    ASSERT_EQ(requestsOf("AUTH_CAPTURE").size(), 1u);
    EXPECT_EQ(column(sale().paymentsGrid, u"ReferenceShown"),
              (std::vector<std::string>{"****1111"}));
    EXPECT_EQ(column(sale().paymentsGrid, u"Status"), (std::vector<std::string>{"Captured"}));
    EXPECT_EQ(sale().paymentsGrid.findColumn(u"CreditCardSecurityCode"), -1) << "no security code is held";
    EXPECT_EQ(status, "Balance: 4.00");

    hl::ClearMessageBoxRecords();
    answer({IDYES});
    server->scriptReply(kApproved);
    sale().paymentsGrid.setSelectedRow(0);
    gridAction(sale().paymentsGrid, u"DELETEROW");
    const auto voids = requestsOf("VOID");
    ASSERT_EQ(voids.size(), 1u);
    EXPECT_EQ(voids[0].at("x_trans_id"), "2149186775");
    EXPECT_EQ(sale().paymentsGrid.storeRowCount(), 0);
    EXPECT_EQ(boxes(), "Confirm Deletion: Are you sure you want to delete the selected payment? | "
                       "Card Payment Voided: The card payment of 6.00 was voided at the card gateway.");
    EXPECT_EQ(status, "Balance: 10.00");
}

TEST_F(SaleCards, ACardLeftOnAnOrderClosedWithoutSavingIsVoidedAndTheClerkTold) {
    orderOfTen();
    chargeCard(u"10.00");
    pay(u"Cash", u"1.00");
    hl::ClearMessageBoxRecords();
    answer({IDNO});
    server->scriptReply(kApproved);
    EXPECT_EQ(sale().ConfirmSaveChanges(), 1);
    ASSERT_EQ(requestsOf("VOID").size(), 1u);
    EXPECT_EQ(boxes(), "Confirm Save?: Save changes to the current order? | Card Payment Voided: The card payment of "
                       "10.00 was voided at the card gateway, because the order was not saved.");
    EXPECT_EQ(payments(), 0);

    // A declined void: the clerk is told to refund it.
    ASSERT_EQ(sale().StartNewOrder(u"Pickup", ann), 1);
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    chargeCard(u"3.00");
    hl::ClearMessageBoxRecords();
    answer({IDNO});
    server->scriptReply(kDeclined);
    ASSERT_EQ(sale().StartNewOrder(u"Pickup", ann), 1);
    EXPECT_EQ(requestsOf("VOID").size(), 2u);
    EXPECT_EQ(boxes(), "Confirm Save?: Save changes to the current order? | Card Payment Not Voided: The card payment "
                       "of 3.00 could not be voided at the card gateway (This transaction has been declined.). Please "
                       "refund that payment to the card.");
}

TEST_F(SaleCards, AStoredCardPaymentDeletedOnTheScreenLeavesTheDatabaseAtOnce) {
    orderOfTen();
    chargeCard(u"6.00");
    pay(u"Cash", u"1.00");
    ASSERT_EQ(sale().StoreOrder(1), 1);
    const kelString key = sale().GetOrderKeluid();
    EXPECT_NEAR(balance(), 3, 0.001);
    ASSERT_EQ(payments(), 2);

    // The card's row, found by its shown reference.
    int64_t cardRow = -1;
    const auto shown = column(sale().paymentsGrid, u"ReferenceShown");
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == "****1111") cardRow = static_cast<int64_t>(i);
    ASSERT_GE(cardRow, 0);
    answer({IDYES});
    server->scriptReply(kApproved);
    sale().paymentsGrid.setSelectedRow(cardRow);
    gridAction(sale().paymentsGrid, u"DELETEROW");
    EXPECT_EQ(requestsOf("VOID").size(), 1u);
    // Without a save: the stored payment is gone, its amount back on the balance, the total rewritten.
    EXPECT_EQ(payments(), 1);
    EXPECT_NEAR(balance(), 9, 0.001);
    SqlStatement total(u"SELECT PaymentsTotal FROM OrderHeader WHERE keluid = ");
    total.appendText(key);
    EXPECT_DOUBLE_EQ(scalar(total).toDouble(), 1.0);
    // Closing without saving leaves it so, and voids nothing more.
    answer({IDNO});
    EXPECT_EQ(sale().ConfirmSaveChanges(), 1);
    EXPECT_EQ(requestsOf("VOID").size(), 1u);
    EXPECT_EQ(payments(), 1);
}

TEST_F(SaleCards, VoidingAnOrderVoidsItsCardsFirstAndADeclineStopsIt) {
    orderOfTen();
    chargeCard(u"6.00");
    pay(u"Cash", u"4.00");
    ASSERT_EQ(sale().StoreOrder(1), 1);
    const kelString key = sale().GetOrderKeluid();
    EXPECT_NEAR(balance(), 0, 0.001);
    SqlStatement status(u"SELECT OrderStatus FROM OrderHeader WHERE keluid = ");
    status.appendText(key);

    // Declined: nothing changes, and the clerk hears why.
    hl::ClearMessageBoxRecords();
    answer({IDYES});
    server->scriptReply(kDeclined);
    command(App_Sale::voidCommand);
    EXPECT_EQ(requestsOf("VOID").size(), 1u);
    EXPECT_EQ(u8(scalar(status)), "New");
    EXPECT_EQ(payments(), 2);
    EXPECT_NEAR(balance(), 0, 0.001);
    EXPECT_EQ(boxes(), "Confirm Void: Are you sure you want to void this order? | Order not voided: The card payment of "
                       "6.00 could not be voided at the card gateway (This transaction has been declined.). Please "
                       "refund that payment to the card, then void the order again.");
    EXPECT_EQ(u8(sale().GetOrderKeluid()), u8(key)) << "the order stays on the screen";

    // Approved: the card payment goes back to the card, the cash stays as the customer's credit.
    answer({IDYES});
    server->scriptReply(kApproved);
    command(App_Sale::voidCommand);
    EXPECT_EQ(requestsOf("VOID").size(), 2u);
    EXPECT_EQ(u8(scalar(status)), "Voided");
    EXPECT_EQ(payments(), 1);
    EXPECT_EQ(u8(scalar(SqlStatement(u"SELECT PaymentType FROM OrderPayment"))), "Cash");
    EXPECT_NEAR(balance(), -4, 0.001);
    EXPECT_TRUE(sale().GetOrderKeluid().isEmpty());
}

TEST_F(SaleCards, TheSaleDialogClosedWithoutSavingVoidsTheCardChargedOnIt) {
    App_SaleDialog dialog;
    kelString key;
    size_t charges = 0;
    // On the open dialog: a line, then a card payment through the payment dialog.
    then([&] {
        ASSERT_EQ(dialog.sale.AddProductBySku(u"TEN", 1), 1);
        server->scriptReply(kApproved);
        // The payments grid's "+", as the clerk presses it.
        const kelRect add = dialog.sale.paymentsGrid.getAddButtonRect();
        hl::Click(dialog.getHandle(), add.x + add.width / 2, add.y + add.height / 2);
    });
    then([&] {
        auto* d = open<App_PaymentDialog>();
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->methodList.selectText(kelString(u"Visa")), 1);
        typeInto(d->amountField, u"4.00");
        typeInto(d->referenceField, u"4111111111111111");
        click(d->authorizeButton);
    });
    // Back on the sale dialog: closed, and No to saving.
    then([&] {
        charges = requestsOf("AUTH_CAPTURE").size();
        hl::ClearMessageBoxRecords();
        answer({IDNO});
        server->scriptReply(kApproved);
        click(dialog.closeButton);
    });
    EXPECT_EQ(dialog.NewOrder(frame.get(), u"Pickup", key, ann), 0);
    EXPECT_EQ(charges, 1u);
    EXPECT_EQ(requestsOf("VOID").size(), 1u);
    EXPECT_EQ(boxes(), "Confirm Save?: Save changes to the current order? | Card Payment Voided: The card payment of "
                       "4.00 was voided at the card gateway, because the order was not saved.");
    EXPECT_TRUE(key.isEmpty());
    EXPECT_EQ(payments(), 0);
    EXPECT_EQ(scalar(SqlStatement(u"SELECT COUNT(*) FROM OrderHeader")).toInt64(), 0);
}

} // namespace
