// Layaway card payments against the test HTTPS gateway: a card is charged by the payment dialog, so a
// payment that cannot be kept (above the remaining balance) is voided at the gateway at once; a stored
// card payment is deleted only after the gateway approved its void, and a declined void keeps it with
// the gateway's reason.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/returns/layaway/App_LayawayPaymentsDialog.h"
#include "app/sale/payments/App_PaymentDialog.h"
#include "app/sale/payments/PaymentScreenTest.h"
#include "app/shell/UserRights.h"
#include "records/Layaway.h"
#include "records/SchemaBuild.h"

using namespace paymenttest;

namespace {

class LayawayCards : public PaymentScreenTest {
protected:
    void prepare() override {
        PaymentScreenTest::prepare();
        if (HasFatalFailure()) return;
        ASSERT_EQ(BuildAllTables(*db), 1);
        LoadUserRights(Employee(), getApplication().userRights);
        addMethod(u"Visa", u"CreditCard");
        Customer customer;
        customer.Name = u"Ann Lee";
        kelString error;
        ASSERT_EQ(customer.Save(error), 1) << u8(error);
        ann = customer.keluid;
        Layaway ring;
        ring.CustomerID = ann;
        ring.ProductID = u"P-RING";
        ring.Sku = u"RING";
        ring.Name = u"Gold Ring";
        ring.OrderQuantity = 1;
        ring.UnitPrice = 50;
        ring.IsTaxExempt = true;
        ASSERT_EQ(ring.Save(error), 1) << u8(error);
        item = ring.keluid;
    }
    void release() override {
        getApplication().userRights.clear();
        PaymentScreenTest::release();
    }
    // A card payment through the payment dialog's "Authorize and Save", the gateway answering as given.
    void chargeCard(App_LayawayPaymentsDialog& payments, const std::u16string& amount, const char* reply) {
        server->scriptReply(reply);
        then([=] {
            auto* d = open<App_PaymentDialog>();
            ASSERT_NE(d, nullptr) << boxes();
            ASSERT_EQ(d->methodList.selectText(u"Visa"), 1);
            typeInto(d->amountField, amount);
            typeInto(d->referenceField, u"4111111111111111");
            click(d->authorizeButton);
        });
        gridAction(payments, u"ADDROW");
    }
    static void gridAction(App_LayawayPaymentsDialog& payments, const char16_t* action) {
        ActionEvent event;
        event.setSourceId(payments.paymentsGrid.getId());
        event.commandText = action;
        payments.actionPerformed(event);
    }
    std::vector<std::string> requestTypes() {
        std::vector<std::string> out;
        for (const auto& request : server->requests(0))
            for (const auto& [name, value] : gateway::FormFields(request.body))
                if (name == "x_type") out.push_back(value);
        return out;
    }
    static int64_t payments() { return scalar(SqlStatement(u"SELECT COUNT(*) FROM OrderPayment")).toInt64(); }
    double paymentsTotal() { return stored(u"Layaway", item, u"PaymentsTotal").toDouble(); }

    kelString ann, item;
};

TEST_F(LayawayCards, ACardAboveTheRemainingBalanceIsVoidedAtOnceAndNothingStored) {
    App_LayawayPaymentsDialog dialog(item);
    // The gateway approves the charge and the void that follows it.
    server->scriptReply(kApproved);
    chargeCard(dialog, u"60.00", kApproved);
    EXPECT_EQ(requestTypes(), (std::vector<std::string>{"AUTH_CAPTURE", "VOID"}));
    EXPECT_EQ(boxes(), ": The payment exceeds the remaining balance of 50.00 | Card Payment Voided: The card payment "
                       "of 60.00 was voided at the card gateway.");
    EXPECT_EQ(payments(), 0);
    EXPECT_DOUBLE_EQ(paymentsTotal(), 0);
}

TEST_F(LayawayCards, AStoredCardPaymentGoesOnlyOnceItsVoidIsApproved) {
    App_LayawayPaymentsDialog dialog(item);
    chargeCard(dialog, u"20.00", kApproved);
    ASSERT_EQ(payments(), 1) << boxes();
    EXPECT_DOUBLE_EQ(paymentsTotal(), 20);
    EXPECT_EQ(column(dialog.paymentsGrid, u"PaymentReference"), std::vector<std::string>{"****1111"});

    // Declined: the payment stays, and the clerk hears the gateway's reason.
    hl::ClearMessageBoxRecords();
    dialog.paymentsGrid.setSelectedRow(0);
    hl::ScriptMessageBoxAnswer(IDYES);
    server->scriptReply(kDeclined);
    gridAction(dialog, u"DELETEROW");
    EXPECT_EQ(boxes(), "Confirm Deletion: Are you sure you want to delete the selected payment? | Payment Processing "
                       "Error: The payment could not be voided at the card gateway: This transaction has been "
                       "declined.");
    EXPECT_EQ(payments(), 1);
    EXPECT_DOUBLE_EQ(paymentsTotal(), 20);

    // Approved: the payment and its part of the item's total go together.
    hl::ScriptMessageBoxAnswer(IDYES);
    server->scriptReply(kApproved);
    gridAction(dialog, u"DELETEROW");
    EXPECT_EQ(requestTypes(), (std::vector<std::string>{"AUTH_CAPTURE", "VOID", "VOID"}));
    EXPECT_EQ(payments(), 0);
    EXPECT_DOUBLE_EQ(paymentsTotal(), 0);
    EXPECT_EQ(dialog.paymentsChanged, 1);
}

} // namespace
