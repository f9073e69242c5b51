// The jewelry home panel over real tables: the customer's summary and its balance, the repair orders
// still in work (at most 1,001 of them), and the tasks clicked as a clerk clicks them: the customer
// picked, the order, the refund with its refusals, the note, the history lists and the repair order.
#include "DashboardTest.h"

#include "app/dashboards/App_Dashboard_Jewelry.h"
#include "app/gas_repair/App_GeneralRepair.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "app/shell/search/QueryViewerDialog.h"
#include "gui/controls/kelLabel.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"

using namespace dashboardtest;

namespace {

class JewelryPanelTest : public DashboardTest {
protected:
    // Runs the base preparation first, then sets the edition and the login. Tests start with
    // administrator rights; the one about a missing right logs in again as a clerk.
    void prepare() override {
        DashboardTest::prepare();
        GetSoftware()->SetEdition(u"VelJewelry");
        logInAsAdministrator();
    }
    // Gives each stored row as "Type=Total", so the blank row before the balance comes out as "=".
    // Callers rely on the row order: index 3 is Refunds and the last entry is Balance.
    static std::vector<std::string> summary(kelGrid& grid) {
        std::vector<std::string> lines;
        for (int64_t r = 0; r < grid.storeRowCount(); ++r) {
            kelString type, total;
            grid.getCellValue(r, u"Type", type);
            grid.getCellValue(r, u"Total", total);
            lines.push_back(u8(type) + "=" + u8(total));
        }
        return lines;
    }
    // A click on the task button with that command, as last painted.
    static void clickTask(App_Dashboard_Jewelry& panel, const char16_t* command) {
        // The bounds come from the last paint, so this has to run in a step while the panel is
        // hosted. A failed ASSERT ends this helper, not the calling test.
        const kelRect r = panel.taskButtons.getItemBounds(panel.taskButtons.indexOfKey(command));
        ASSERT_GT(r.width, 0) << u8(kelString(command)) << " was not painted";
        clickAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Picks the customer with the last name in the customer search that "Select Customer" opened.
    void pickCustomer(const char16_t* lastName) {
        auto* search = open<CustomerSearchDialog>();
        // On failure the message prints the boxes shown so far, which tells whether a refusal came
        // up instead of the search.
        ASSERT_NE(search, nullptr) << boxes();
        EXPECT_NE(search->GetCustomButton(u"NewCustomer"), nullptr);
        EXPECT_EQ(search->GetCustomButton(u"WalkinCustomer"), nullptr);
        chooseRow(search->GetGrid(), u"LastName", lastName);
    }
};

} // namespace

// Calls CustomerChanged directly, so the summary can be checked without hosting the panel or
// clicking through the search.
TEST_F(JewelryPanelTest, TheSummaryShowsTheHistoryAndTheBalance) {
    const kelString ada = saveCustomer(u"Ada", u"Lovelace");
    row(u"OrderHeader", {{u"CustomerID", str(ada)}, {u"OrderTotal", u"100"}});
    // A voided order must not count: Sales stays at 100.00 instead of 1000.00.
    row(u"OrderHeader", {{u"CustomerID", str(ada)}, {u"OrderTotal", u"900"}, {u"OrderStatus", u"Voided"}});
    row(u"Returns", {{u"CustomerID", str(ada)}, {u"Quantity", u"1"}, {u"UnitPrice", u"10"}});
    row(u"OrderPayment", {{u"CustomerID", str(ada)}, {u"PaymentAmount", u"50"}});
    row(u"Refund", {{u"CustomerID", str(ada)}, {u"RefundAmount", u"5"}});
    // Belongs to another customer; if it were counted, Refunds would read 75.00.
    row(u"Refund", {{u"CustomerID", u"SOMEONE-ELSE"}, {u"RefundAmount", u"70"}});
    App_Dashboard_Jewelry panel;
    panel.CustomerChanged(ada, kelString(), 0);
    // The balance takes returns and payments off the sales and adds refunds back: 100 - 10 - 50 +
    // 5 = 45.
    const std::vector<std::string> expected = {"Sales=100.00", "Returns=10.00", "Payments=50.00",
                                               "Refunds=5.00", "=",             "Balance=45.00"};
    EXPECT_EQ(summary(panel.summaryGrid), expected);
    panel.CustomerChanged(u"NO-SUCH-CUSTOMER", kelString(), 0);
    EXPECT_EQ(summary(panel.summaryGrid), expected) << "figures that cannot be had leave the summary";
}

// Stores 1,200 orders that belong in the list and four that do not, each of the four breaking one
// condition: returned, already repaired, another customer's, or inactive.
TEST_F(JewelryPanelTest, TheRepairListShowsTheCustomersOpenOrdersNewestFirstAtMostOneThousandAndOne) {
    const kelString ada = saveCustomer(u"Ada", u"Lovelace");
    // One transaction covers all 1,204 inserts, which saves a commit for each. It has to be
    // committed before the panel is asked for the list.
    ASSERT_EQ(db().BeginTransaction(), 1);
    int number = 0;
    auto repair = [&](const kelString& customer, const char16_t* status, const char16_t* returned,
                      const std::u16string& date, const char16_t* active = u"Y") {
        // Raised before use, so numbers start at 1: the call with i == 7 is the eighth and stores
        // key "R8", NativeID 8 and "Repair 8".
        ++number;
        SqlStatement insert(u"INSERT INTO RepairOrder(keluid, NativeID, isactive, CustomerID, RepairStatus, "
                            u"ReturnedToOwner, EntryDate, Description) VALUES(");
        insert.appendText(kelString(u"R") + kelString(number)).append(u",").appendText(kelString(number));
        insert.append(u",").appendText(active).append(u",").appendText(customer).append(u",").appendText(status);
        insert.append(u",").appendText(returned).append(u",").appendText(kelString(date));
        insert.append(u",").appendText(kelString(u"Repair ") + kelString(number)).append(u")");
        // This ASSERT returns from the lambda only; the test itself goes on with the next insert.
        ASSERT_EQ(db().Execute(insert), 1) << u8(db().GetLastError());
    };
    // Both open statuses alternate. Just one order, i == 7, has a later date than the rest, so it
    // alone must lead the list; being odd, it is "In Progress".
    for (int i = 0; i < 1200; ++i)
        repair(ada, i % 2 ? u"In Progress" : u"Not Started", u"N", i == 7 ? u"20241231" : u"20240101");
    // This order and the next three are dated after all the listed ones. If a filter let one
    // through, it would sort to the top and break the checks on row 0, even though the row count
    // is capped.
    repair(ada, u"In Progress", u"Y", u"20250101");
    repair(ada, u"Repaired", u"N", u"20250101");
    repair(u"SOMEONE-ELSE", u"In Progress", u"N", u"20250101");
    repair(ada, u"In Progress", u"N", u"20250101", u"N");
    ASSERT_EQ(db().CommitTransaction(), 1);

    App_Dashboard_Jewelry panel;
    panel.CustomerChanged(ada, kelString(), 0);
    ASSERT_EQ(panel.repairGrid.storeRowCount(), 1001);
    kelString first, description, status, date;
    // The itemid column holds the NativeID, "8", and not the key "R8".
    panel.repairGrid.getCellValue(0, u"itemid", first);
    panel.repairGrid.getCellValue(0, u"Description", description);
    panel.repairGrid.getCellValue(0, u"Status", status);
    panel.repairGrid.getCellValue(0, u"EntryDate", date);
    EXPECT_EQ(u8(first), "8") << "the newest entry date first";
    EXPECT_EQ(u8(description), "Repair 8");
    EXPECT_EQ(u8(status), "In Progress");
    EXPECT_EQ(u8(date), "20241231");
}

// Goes through the tasks first with no customer and then with one picked. The boxes and the opened
// screens are collected in order and compared after the run.
TEST_F(JewelryPanelTest, TheTasksWorkOnThePanelsOwnCustomer) {
    const kelString ada = saveCustomer(u"Ada", u"Lovelace", u"555-0101", u"12 Main Street", u"Springfield, IL",
                                       u"ada@example.com");
    App_Dashboard_Jewelry panel;
    // Each screen a task opens is closed before the next click.
    step([&] { clickTask(panel, u"CustomerRefund"); });
    // These four open without a customer, unlike the refund. The task is captured by value because
    // the step runs after the loop variable is gone.
    for (const char16_t* task : {u"ViewCreateOrder", u"Layaway", u"CustomerReturnsWithReceipt", u"CustomerReturnsNoReceipt"})
        step([&, task] { clickTask(panel, task); });
    step([&] { click(panel.saveNoteButton); });
    step([&] { clickTask(panel, u"SelectCustomer"); });
    step([&] { pickCustomer(u"Lovelace"); });
    step([&] {
        EXPECT_EQ(u8(panel.GetPanelCustomer()), u8(ada));
        EXPECT_EQ(u8(panel.nameField.getText()), "Ada Lovelace");
        EXPECT_EQ(u8(panel.addressField.getText()), "12 Main Street");
        EXPECT_EQ(u8(panel.cityField.getText()), "Springfield, IL");
        EXPECT_EQ(u8(panel.telephoneField.getText()), "555-0101");
        EXPECT_EQ(u8(panel.emailField.getText()), "ada@example.com");
        // Ada has no orders, payments or refunds yet, so her balance starts at zero.
        EXPECT_EQ(summary(panel.summaryGrid).back(), "Balance=0.00");
        // Presets what the refund entry hands back, before the click that opens it. The 12.50
        // given here is the amount expected in the Refund table at the end.
        screens.refund = {true, u"", u"Cash", u"12.50", u"Sized too small"};
        clickTask(panel, u"CustomerRefund");
    });
    step([&] {
        EXPECT_EQ(summary(panel.summaryGrid)[3], "Refunds=12.50") << "refreshed after the refund";
        // The next refund entry hands back zero. It still opens, but the panel must refuse with
        // "Refund amount is not set" and store nothing.
        screens.refund.amount = u"0";
        // Another button between two clicks on one, which would be a double click; each screen it
        // opens is closed before the next click.
        clickTask(panel, u"ViewCreateOrder");
    });
    step([&] { clickTask(panel, u"CustomerRefund"); });
    step([&] { typeInto(panel.noteArea, u"Prefers white gold"); });
    step([&] { click(panel.saveNoteButton); });
    runHosted(panel);
    EXPECT_EQ(boxes(), ": You must select a customer to whom you wish to issue a refund first | : No customer is "
                       "currently selected | : Refund amount is not set | : Note Saved!");
    // The layaway and the return screens open without the panel's customer.
    EXPECT_EQ(opened, (std::vector<std::string>{"newOrder:Pickup:", "layaway", "returnsWithReceipt", "returnsNoReceipt",
                                                "refundEntry:" + u8(ada), "newOrder:Pickup:" + u8(ada),
                                                "refundEntry:" + u8(ada)}));
    // Two refund entries were opened with a customer, yet one row is stored: the 12.50, not the
    // zero.
    EXPECT_EQ(count(u"Refund"), 1);
    EXPECT_EQ(scalar(u"SELECT RefundAmount FROM Refund").toDouble(), 12.5);
    EXPECT_EQ(u8(scalar(u"SELECT Note FROM Customer WHERE keluid = ?", {SqlParameter::fromText(ada)})),
              "Prefers white gold");
}

// The refund is refused with the same message as when no customer is selected, while the note gets
// a message of its own.
TEST_F(JewelryPanelTest, TheWalkInCustomerGetsNoRefundAndNoNote) {
    // Stored under the fixed key 99999999; the last name "Counter" is what pickCustomer uses to
    // find the row in the search.
    row(u"Customer", {{u"FirstName", u"Walk-in"}, {u"LastName", u"Counter"}, {u"Name", u"Walk-in Customer"}},
        u"99999999");
    App_Dashboard_Jewelry panel;
    step([&] { clickTask(panel, u"SelectCustomer"); });
    step([&] { pickCustomer(u"Counter"); });
    step([&] {
        clickTask(panel, u"CustomerRefund");
        click(panel.saveNoteButton);
    });
    runHosted(panel);
    EXPECT_EQ(boxes(), ": You must select a customer to whom you wish to issue a refund first | : You cannot save a "
                       "note for a walk-in customer");
    EXPECT_EQ(opened, std::vector<std::string>{}) << "no refund entry opened";
}

TEST_F(JewelryPanelTest, ANoteForACustomerRemovedMeanwhileSaysItWasNotSavedAndStaysTyped) {
    saveCustomer(u"Ada", u"Lovelace");
    App_Dashboard_Jewelry panel;
    step([&] { clickTask(panel, u"SelectCustomer"); });
    step([&] { pickCustomer(u"Lovelace"); });
    step([&] {
        // Deleted after the pick, so the panel still holds a customer whose row is gone. The save
        // must notice that instead of reporting "Note Saved!".
        ASSERT_EQ(db().Execute(u"DELETE FROM Customer"), 1);
        typeInto(panel.noteArea, u"Prefers white gold");
    });
    step([&] { click(panel.saveNoteButton); });
    // Runs after the save click, so it sees the note area as the failed save left it.
    step([&] { EXPECT_EQ(u8(panel.noteArea.getText()), "Prefers white gold"); });
    runHosted(panel);
    EXPECT_EQ(boxes(), "Error saving the customer note: The selected customer could not be found in the database; "
                       "the note was not saved");
}

TEST_F(JewelryPanelTest, ARefundNeedsTheRightToIssueRefunds) {
    const kelString ada = saveCustomer(u"Ada", u"Lovelace");
    // Replaces the administrator login before the panel is built. The clerk holds ViewOrders and
    // no refund right.
    logIn(u"EMP-1", u"clerk", {u"ViewOrders"});
    App_Dashboard_Jewelry panel;
    step([&] { clickTask(panel, u"SelectCustomer"); });
    // A customer is picked so that the missing right is what stops the refund; without one, the
    // request to select a customer could come up instead.
    step([&] { pickCustomer(u"Lovelace"); });
    step([&] { clickTask(panel, u"CustomerRefund"); });
    runHosted(panel);
    EXPECT_EQ(boxes(), "Not Authorized: You are not authorized to issue refunds.");
    // The refusal has to come before the refund entry opens, not after it is filled in.
    EXPECT_EQ(opened, std::vector<std::string>{});
}

TEST_F(JewelryPanelTest, DetailsOpenTheHistoryListOrTheRepairOrderAndNothingForTheBalance) {
    const kelString ada = saveCustomer(u"Ada", u"Lovelace");
    RepairOrder order;
    order.CustomerID = ada;
    order.Telephone = u"555-0101";
    order.RepairStatus = u"In Progress";
    order.Description = u"Clasp";
    // Keeps the number given to the stored order, to compare it with the one shown when the order
    // is opened from the list.
    const kelString number = shop.storeRepair(order);
    App_Dashboard_Jewelry panel;
    std::vector<std::string> titles;
    step([&] { clickTask(panel, u"SelectCustomer"); });
    step([&] { pickCustomer(u"Lovelace"); });
    // Rows 5 and 4 must open nothing, so the clicks can follow each other directly. "Sales" comes
    // last because it opens a viewer, which the next step has to close.
    for (int64_t summaryRow : {5, 4, 0}) // "Balance", the empty row, "Sales"
        step([&, summaryRow] { clickCell(panel.summaryGrid, summaryRow, 2); });
    step([&] {
        auto* viewer = open<QueryViewerDialog>();
        ASSERT_NE(viewer, nullptr);
        // Titles are gathered during the run and compared afterwards.
        titles.push_back(u8(viewer->getTitle()));
        click(viewer->GetOkButton());
    });
    step([&] { clickTask(panel, u"CustomerRepair"); });
    step([&] {
        auto* repair = open<App_GeneralRepair>();
        ASSERT_NE(repair, nullptr);
        EXPECT_EQ(u8(repair->orderIdField.getText()), "") << "a new order";
        EXPECT_EQ(u8(repair->customerNameField.getText()), "Ada Lovelace") << "for the panel's customer";
        click(repair->closeButton);
    });
    // The stored order is the customer's only repair, so it stands in row 0. Unlike the task
    // button, this must open the existing order, with its number and telephone filled in.
    step([&] { clickCell(panel.repairGrid, 0, 3); });
    step([&] {
        auto* repair = open<App_GeneralRepair>();
        ASSERT_NE(repair, nullptr);
        EXPECT_EQ(u8(repair->orderIdField.getText()), u8(number));
        EXPECT_EQ(u8(repair->telephoneField.getText()), "555-0101");
        click(repair->closeButton);
    });
    runHosted(panel);
    EXPECT_EQ(titles, std::vector<std::string>{"Customer Sales History"});
    EXPECT_EQ(boxes(), "");
}

namespace {

// Every label of the panel and of the panels inside it.
void collectLabels(const kelContainer& container, std::vector<kelLabel*>& labels) {
    // Walks the tree depth first. The two casts are independent, so a child that is both a label
    // and a container is recorded and searched too. The pointers still belong to the panel and
    // must not outlive it.
    for (kelComponent* child : container.getChildren()) {
        if (auto* label = dynamic_cast<kelLabel*>(child)) labels.push_back(label);
        if (auto* inner = dynamic_cast<kelContainer*>(child)) collectLabels(*inner, labels);
    }
}

} // namespace

TEST_F(JewelryPanelTest, EveryCaptionIsWholeOnScreensOf1024And1280Pixels) {
    // On a 1024-pixel screen the customer frame is narrower than the widths its columns ask for: its
    // labels kept only their share and lost their first letters ("stomer Name:").
    for (const int32_t width : {1024, 1280}) {
        // Names the screen width in a failure message, since both widths run through the same
        // checks.
        SCOPED_TRACE(width);
        App_Dashboard_Jewelry panel;
        // Lives outside the step because the step fills it during runHosted and the check comes
        // after.
        std::vector<std::string> cut;
        // Measuring waits for a step because the controls get their widths from the hosted layout,
        // which depends on the screen width.
        step([&] {
            kelDrawable* g = panel.getGraphics(&panel);
            ASSERT_NE(g, nullptr);
            std::vector<kelLabel*> labels;
            collectLabels(panel, labels);
            // Guards against a pass with nothing measured: if the search found no labels, the loop
            // below would report no cut captions.
            ASSERT_GE(labels.size(), 8u);
            for (kelLabel* label : labels) {
                if (label->getText().isEmpty()) continue;
                // Compares the width the layout gave the label with the width its text needs; a
                // label exactly as wide as its text passes.
                if (label->getWidth() < label->getTextWidth(g)) cut.push_back(u8(label->getText()));
            }
            // Buttons: the caption beside its picture (24 pixels and the gaps around it).
            g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 0, 0, 0);
            // A caption 80 pixels wide needs a button of at least 80 + 24 + 10 = 114 pixels.
            if (g->getTextWidth(panel.saveNoteButton.getText()) + 24 + 10 > panel.saveNoteButton.getWidth())
                cut.push_back(u8(panel.saveNoteButton.getText()));
            for (const char16_t* command : {u"SelectCustomer", u"ViewCreateOrder", u"CustomerRepair",
                                            u"CustomerReturnsWithReceipt", u"CustomerReturnsNoReceipt",
                                            u"CustomerRefund", u"Layaway"}) {
                kelString caption, image;
                kelColor back, text;
                // Also checks that the command exists; an unknown one ends the step with a
                // failure. Of the values filled in, only the caption is used.
                ASSERT_EQ(panel.taskButtons.getItem(command, caption, image, back, text), 1);
                const kelRect bounds = panel.taskButtons.getItemBounds(panel.taskButtons.indexOfKey(command));
                // Task buttons are given 12 pixels for the gaps instead of 10, so an 80-pixel
                // caption needs 116.
                if (g->getTextWidth(caption) + 24 + 12 > bounds.width) cut.push_back(u8(caption));
            }
        });
        // Hosts the panel at this width and runs the queued step; before this call nothing has
        // been measured.
        runHosted(panel, width);
        EXPECT_EQ(cut, std::vector<std::string>()) << "captions wider than their controls";
    }
}
