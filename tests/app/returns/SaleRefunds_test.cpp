// Refunds on the sale screen through the returns area's refund entry (the hook its install function
// fills): the balance line with a payment and a refund, the entry's own refusals, the edit that
// refuses less than a cent, and the refund stored with the order and on the customer's balance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/returns/App_RefundEntryDialog.h"
#include "app/returns/ReturnsLayer.h"
#include "app/sale/SaleDatabaseTest.h"
#include "app/sale/SaleHooks.h"
#include "app/sale/SaleScreenTest.h"
#include "gui/controls/kelGetNumberDialog.h"
#include "support/HookGuard.h"

using namespace saletest;

namespace {

class SaleRefunds : public SaleScreenFixture<SaleDatabaseTest> {
protected:
    void prepare() override {
        SaleDatabaseTest::prepare();
        installReturnsLayer();
        addMethod(u"Cash", u"Cash");
        ann = addCustomer(u"Ann", 0);
        addProduct(u"TEN", u"Ten Widget", 10.00);
    }
    // A refund through the entry dialog, as the clerk types it.
    void refund(const std::u16string& amount, const std::u16string& note = u"overcharged") {
        then([=] {
            auto* d = open<App_RefundEntryDialog>();
            ASSERT_NE(d, nullptr);
            d->methodBox.selectIndex(0);
            typeInto(d->amountField, amount);
            typeInto(d->noteField, note);
            click(d->getOkButton());
        });
        then([] {
            // Still open after a refusal.
            if (auto* d = open<App_RefundEntryDialog>()) click(d->getCancelButton());
        });
        gridAction(sale().refundsGrid, u"ADDROW");
        steps.clear();
    }

    corvanta::test::HookGuard<SaleHooks> hooks{saleHooks()};
    kelString ann;
};

TEST_F(SaleRefunds, ARefundRaisesTheBalanceLineAndIsStoredWithTheOrder) {
    GetSoftware()->SetEdition(u"VelJewelry");
    ASSERT_EQ(sale().StartNewOrder(u"Pickup", ann), 1);
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    EXPECT_EQ(status, "Balance: 10.00");
    pay(u"Cash", u"4.00");
    EXPECT_EQ(status, "Balance: 6.00");
    refund(u"1.00");
    EXPECT_EQ(status, "Balance: 7.00");
    EXPECT_EQ(column(sale().refundsGrid, u"IsNewRefund"), (std::vector<std::string>{"Y"}));
    EXPECT_EQ(column(sale().refundsGrid, u"PaymentType"), (std::vector<std::string>{"Cash"}));
    // A cent is no refund.
    refund(u"0.01");
    EXPECT_EQ(boxes(), ": Refund amount is not set");
    EXPECT_EQ(sale().refundsGrid.storeRowCount(), 1);

    ASSERT_EQ(sale().StoreOrder(1), 1);
    EXPECT_EQ(u8(scalar(u"SELECT Note FROM Refund")), "overcharged");
    SqlStatement refundOrder(u"SELECT COUNT(*) FROM Refund WHERE OrderID = ");
    refundOrder.appendText(sale().GetOrderKeluid());
    EXPECT_EQ(scalar(refundOrder).toInt64(), 1);
    // The order 10, paid 4, refunded 1: the customer owes 7.
    EXPECT_NEAR(balanceOf(ann), 7, 0.001);
    EXPECT_EQ(column(sale().refundsGrid, u"IsNewRefund"), (std::vector<std::string>{""}));
}

TEST_F(SaleRefunds, WithoutACustomerNoRefundIsTakenAndAnEditUnderACentIsRefused) {
    ASSERT_EQ(sale().StartNewOrder(u"Pickup", kelString()), 1);
    ASSERT_EQ(sale().AddProductBySku(u"TEN", 1), 1);
    refund(u"2.00");
    EXPECT_EQ(boxes(), ": Please select the customer to whom the refund is issued");
    EXPECT_EQ(sale().refundsGrid.storeRowCount(), 0);

    sale().SetCustomer(ann);
    refund(u"2.00");
    ASSERT_EQ(sale().refundsGrid.storeRowCount(), 1);
    EXPECT_EQ(status, "Balance: 12.00");
    const struct {
        std::u16string typed;
        const char* box;
        const char* amount;
    } edits[] = {{u"0", ": Refund amount is not set", "2.00"}, {u"3.5", "", "3.50"}};
    for (const auto& e : edits) {
        hl::ClearMessageBoxRecords();
        then([&] {
            auto* d = open<kelGetNumberDialog>();
            ASSERT_NE(d, nullptr);
            typeInto(d->entryField, e.typed);
            click(d->getOkButton());
        });
        sale().refundsGrid.setSelectedRow(0);
        gridAction(sale().refundsGrid, u"EDITROW");
        EXPECT_EQ(boxes(), e.box);
        EXPECT_EQ(column(sale().refundsGrid, u"RefundAmount"), (std::vector<std::string>{e.amount}));
    }
    EXPECT_EQ(status, "Balance: 13.50");
    // Deleting it needs no gateway.
    hl::ScriptMessageBoxAnswer(IDYES);
    gridAction(sale().refundsGrid, u"DELETEROW");
    EXPECT_EQ(sale().refundsGrid.storeRowCount(), 0);
    EXPECT_EQ(status, "Balance: 10.00");
}

} // namespace
