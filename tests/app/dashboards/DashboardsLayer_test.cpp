// What the dashboards' install function connects: the main frame's "Main" card gets the customer
// dashboard, and the customer refund runs the real "Refund Entry" whose confirmed values become a
// stored refund.
#include "DashboardTest.h"

#include "app/dashboards/App_CustomerDashboard.h"
#include "app/dashboards/DashboardsLayer.h"
#include "app/returns/App_RefundEntryDialog.h"
#include "app/shell/ShellHooks.h"

using namespace dashboardtest;

// Runs the refund twice against the same customer, first confirmed and then cancelled, so the
// final row count depends on both runs.
TEST_F(DashboardTest, TheInstalledLayerGivesTheDashboardAndTheRealRefundEntry) {
    // Stands before the install, which changes the shared shellHooks().
    corvanta::test::HookGuard<ShellHooks> shellGuard{shellHooks()};
    installDashboardsLayer();
    ASSERT_TRUE(shellHooks().customerDashboard);
    const std::unique_ptr<IHomeDashboard> made = shellHooks().customerDashboard();
    EXPECT_NE(dynamic_cast<App_CustomerDashboard*>(made.get()), nullptr);

    const kelString ada = saveCustomer(u"Ada", u"Lovelace");
    // Queued before the refund call, since IssueCustomerRefund returns only once the entry has
    // been confirmed or cancelled.
    step([&] {
        auto* entry = open<App_RefundEntryDialog>();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(u8(entry->customerField.getText()), "Ada Lovelace");
        typeInto(entry->amountField, u"7.25");
        typeInto(entry->noteField, u"Scratched");
        press(VK_RETURN);
    });
    ASSERT_EQ(IssueCustomerRefund(frame.get(), ada), 1) << boxes();
    EXPECT_EQ(u8(scalar(u"SELECT CustomerID FROM Refund")), u8(ada));
    // 7.25 has an exact binary form, so comparing doubles for equality holds here.
    EXPECT_EQ(scalar(u"SELECT RefundAmount FROM Refund").toDouble(), 7.25);
    // The step types no date, so this one is filled in without the user.
    EXPECT_EQ(u8(scalar(u"SELECT RefundDate FROM Refund")), "20250115");
    EXPECT_EQ(u8(scalar(u"SELECT Note FROM Refund")), "Scratched");
    EXPECT_EQ(u8(scalar(u"SELECT OrderID FROM Refund")), "");

    step([&] { press(VK_ESCAPE); });
    EXPECT_EQ(IssueCustomerRefund(frame.get(), ada), 0) << "a cancelled entry stores nothing";
    // The one row left is the 7.25 refund from the first run.
    EXPECT_EQ(count(u"Refund"), 1);
}
