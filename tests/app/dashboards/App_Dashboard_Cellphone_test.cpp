// The cell-phone home panel over real tables in the cell-phone edition: the two views of each list
// and their titles, the IMEI and telephone look-ups (bound, a typed "%" matching itself, the four-
// character minimum), the 251 newest rows, and the dialogs and the sale that its buttons and double
// clicks open, with the lists read again after them.
#include "DashboardTest.h"

#include "app/dashboards/App_Dashboard_Cellphone.h"
#include "app/gas_repair/App_AirtimePaymentDialog.h"
#include "app/gas_repair/App_RepairOrderDialog.h"

using namespace dashboardtest;
using repairtest::CellularShop;

namespace {

class CellphonePanelTest : public DashboardTest {
protected:
    // The shop's data has to be there before a test starts, because payment() and repair() write
    // its customer and carrier keys into their rows.
    void prepare() override {
        DashboardTest::prepare();
        phones.prepare();
        logInAsAdministrator();
    }
    // Writes the row straight into the table, so that a test can choose the entry date and thereby
    // the place in the list. An empty reference makes the payment one that waits for processing.
    // An empty customer means the shop's own; another key is written as given, even if no such
    // customer exists.
    void payment(const std::u16string& imei, const std::u16string& telephone, const std::u16string& date,
                 const std::u16string& reference = u"", const std::u16string& customer = u"") {
        row(u"AirtimePayment", {{u"CustomerID", customer.empty() ? str(phones.customerKey) : customer},
                                {u"CarrierID", str(phones.carrierKey)},
                                {u"IMEI", imei},
                                {u"Telephone", telephone},
                                {u"ReferenceNumber", reference},
                                {u"EntryDate", date},
                                {u"PaymentAmount", u"20"}});
    }
    // Each repair carries the same password, "2580", which lets a test search the list's cells for
    // it.
    void repair(const std::u16string& imei, const std::u16string& status, const std::u16string& returned,
                const std::u16string& date, const std::u16string& telephone = u"555-0100") {
        row(u"RepairOrder", {{u"CustomerID", str(phones.customerKey)},
                             {u"CarrierID", str(phones.carrierKey)},
                             {u"IMEI", imei},
                             {u"Telephone", telephone},
                             {u"Password", u"2580"},
                             {u"RepairStatus", status},
                             {u"ReturnedToOwner", returned},
                             {u"EntryDate", date}});
    }
    static std::vector<std::string> imeis(kelGrid& grid) { return column(grid, u"IMEI"); }
    static std::string title(kelGrid& grid) { return u8(grid.getTitle()); }

    CellularShop phones;
};

} // namespace

TEST_F(CellphonePanelTest, EachListStartsOnItsDefaultViewAndItsButtonsSwitchIt) {
    payment(u"A-WAITING-OLD", u"555-0101", u"20250101");
    payment(u"A-WAITING-NEW", u"555-0102", u"20250110");
    payment(u"A-PROCESSED", u"555-0103", u"20250105", u"NW-1");
    // This payment has no reference and so would be waiting, but its customer key leads to no
    // customer. It is expected in neither view.
    payment(u"A-NO-CUSTOMER", u"555-0104", u"20250106", u"", u"CUSTOMER-GONE");
    struct Case {
        const char16_t* imei;
        const char16_t* status;
        const char16_t* returned;
        // Whether the repair belongs in the queued and in the completed view. The two are not
        // opposites: a repair not started or in progress is expected in both, a returned one in
        // neither, even if its status still says "In Progress".
        bool queued, completed;
    };
    const Case repairs[] = {{u"R-NOT-STARTED", u"Not Started", u"N", true, true},
                            {u"R-IN-PROGRESS", u"In Progress", u"N", true, true},
                            {u"R-REPAIRED", u"Repaired", u"N", false, true},
                            {u"R-CANNOT", u"Cannot Repair", u"N", false, true},
                            {u"R-NO-STATUS", u"", u"N", false, true},
                            {u"R-RETURNED", u"Returned To Owner", u"Y", false, false},
                            {u"R-RETURNED-IN-PROGRESS", u"In Progress", u"Y", false, false}};
    std::vector<std::string> queued, completed;
    int day = 20;
    for (const Case& c : repairs) {
        // Entered one day after the other: the list shows the last first.
        repair(c.imei, c.status, c.returned, u"202501" + str(kelString(day++)));
        // Put in front, because the list runs from the newest entry to the oldest. The days go
        // from 20 to 26 in the order of the cases, so the last case that belongs to a view comes
        // first in it.
        if (c.queued) queued.insert(queued.begin(), u8(kelString(c.imei)));
        if (c.completed) completed.insert(completed.begin(), u8(kelString(c.imei)));
    }

    App_Dashboard_Cellphone panel;
    EXPECT_EQ(title(panel.airtimeGrid), "Airtime Payments Requiring Processing With the Carrier");
    EXPECT_EQ(imeis(panel.airtimeGrid), (std::vector<std::string>{"A-WAITING-NEW", "A-WAITING-OLD"}));
    EXPECT_EQ(title(panel.repairGrid), "Queued Repairs");
    EXPECT_EQ(imeis(panel.repairGrid), queued);
    // The views are switched in one step and read in the next, when the clicks have been worked
    // off.
    step([&] {
        click(panel.processedButton);
        click(panel.completedButton);
    });
    step([&] {
        EXPECT_EQ(title(panel.airtimeGrid), "Most Recent Processed Airtime Payments");
        EXPECT_EQ(imeis(panel.airtimeGrid), std::vector<std::string>{"A-PROCESSED"});
        EXPECT_EQ(column(panel.airtimeGrid, u"CarrierReferenceNumber"), std::vector<std::string>{"NW-1"});
        EXPECT_EQ(column(panel.airtimeGrid, u"CustomerName"), std::vector<std::string>{"Ada Lovelace"});
        EXPECT_EQ(title(panel.repairGrid), "Most Recent Completed Repairs Which Have Not Been Picked Up");
        EXPECT_EQ(imeis(panel.repairGrid), completed);
        // The completed view shows only repairs still in the shop, so the column must hold "N" in
        // every row; the vector is as long as the expected list.
        EXPECT_EQ(column(panel.repairGrid, u"ReturnedToOwner"), std::vector<std::string>(completed.size(), "N"));
        // The unlock code is no column of the list.
        for (int32_t c = 0; c < panel.repairGrid.getColumnCount(); ++c) {
            const std::u16string name = str(panel.repairGrid.getColumn(c).name);
            for (const std::string& cell : column(panel.repairGrid, name.c_str()))
                EXPECT_EQ(cell.find("2580"), std::string::npos);
        }
        click(panel.unprocessedButton);
        click(panel.queuedButton);
    });
    step([&] {
        EXPECT_EQ(title(panel.airtimeGrid), "Airtime Payments Requiring Processing With the Carrier");
        EXPECT_EQ(imeis(panel.airtimeGrid).size(), 2u);
        EXPECT_EQ(imeis(panel.repairGrid), queued);
    });
    runHosted(panel);
    EXPECT_EQ(boxes(), "");
}

// Each case takes two steps and a third that checks the way back: type and click, compare, then
// the full lists again. One panel serves all cases, so a filter left over from one would spoil the
// next.
TEST_F(CellphonePanelTest, TheLookupsNarrowBothListsToWhatContainsTheTypedText) {
    payment(u"490154203237518", u"555-0199", u"20250101");
    payment(u"999912349999999", u"555-0200", u"20250102");
    payment(u"112%4567", u"555-0300", u"20250103");
    // The counterpart to "112%4567". Were the typed "%" a wildcard, "2%45" would find this number
    // too, through its "2545"; likewise "12_4" would find both.
    payment(u"1125457", u"555-0400", u"20250104");
    // Contains "1234" but is already processed, so the look-up must not bring it into the waiting
    // payments. The repaired phone below plays the same part for the queue, for its IMEI as well
    // as its telephone.
    payment(u"771234", u"555-0500", u"20250105", u"NW-1");
    repair(u"351234000000001", u"In Progress", u"N", u"20250106", u"555-0199");
    repair(u"350000000000002", u"Not Started", u"N", u"20250107", u"555-0700");
    repair(u"351234000000003", u"Repaired", u"N", u"20250108", u"555-0199");
    using Rows = std::vector<std::string>;
    const Rows allPayments = {"1125457", "112%4567", "999912349999999", "490154203237518"};
    const Rows allRepairs = {"350000000000002", "351234000000001"};
    struct Case {
        bool byImei;
        std::u16string typed;
        std::string box;
        Rows payments, repairs;
    };
    const Case cases[] = {
        {true, u"123", ": Please enter at least 4 characters of the IMEI you wish to lookup", allPayments, allRepairs},
        {true, u"1234", "", {"999912349999999"}, {"351234000000001"}},
        // A typed wildcard matches itself only.
        {true, u"2%45", "", {"112%4567"}, {}},
        {true, u"12_4", "", {}, {}},
        {false, u"199", ": Please enter at least 4 digits of the Telephone number you wish to find", {}, {}},
        {false, u"0199", "", {"490154203237518"}, {"351234000000001"}},
        {true, u"'; DROP TABLE AirtimePayment; --", "", {}, {}},
    };
    App_Dashboard_Cellphone panel;
    for (const Case& c : cases) {
        step([&] {
            // Boxes of earlier cases are dropped first, so that boxes() gives only what this
            // look-up opened.
            hl::ClearMessageBoxRecords();
            typeInto(c.byImei ? panel.imeiSearchField : panel.telephoneSearchField, c.typed);
            click(c.byImei ? panel.findImeiButton : panel.findTelephoneButton);
        });
        step([&] {
            const std::string what = u8(kelString(c.typed));
            EXPECT_EQ(boxes(), c.box) << what;
            // The rows are compared only where the look-up went through. For a text that is too
            // short the box is what counts, and the lists are checked in the next step.
            if (c.box.empty()) {
                EXPECT_EQ(imeis(panel.airtimeGrid), c.payments) << what;
                EXPECT_EQ(imeis(panel.repairGrid), c.repairs) << what;
                EXPECT_EQ(title(panel.airtimeGrid), "Airtime Payments Requiring Processing With the Carrier");
                EXPECT_EQ(title(panel.repairGrid), "Queued Repairs");
            }
            // After each look-up the full views come back with their buttons.
            click(panel.unprocessedButton);
            click(panel.queuedButton);
        });
        step([&] {
            EXPECT_EQ(imeis(panel.airtimeGrid), allPayments);
            EXPECT_EQ(imeis(panel.repairGrid), allRepairs);
        });
    }
    runHosted(panel);
    // One of the typed texts was an SQL statement. The table and its five payments are still
    // there, because the text was only compared with the IMEIs.
    EXPECT_EQ(count(u"AirtimePayment"), 5);
}

TEST_F(CellphonePanelTest, AListShowsThe251NewestRows) {
    // One transaction around the 300 inserts spares a commit for each of them. It has to be
    // committed before the panel is made, which reads its list on construction.
    ASSERT_EQ(db().BeginTransaction(), 1);
    for (int i = 0; i < 300; ++i) {
        // Day i of 2024 in 28-day months: a later i is a later date.
        const kelString month(1 + i / 28), day(1 + i % 28);
        // Month and day are padded to two digits, so that the dates sort as text the way they sort
        // in time. Row 0 gets 20240101; row 299 gets month 1 + 10 and day 1 + 19, that is
        // 20241120.
        const std::u16string date = u"2024" + str(month.length() == 1 ? u"0" + month : month) +
                                    str(day.length() == 1 ? u"0" + day : day);
        payment(u"IMEI-" + str(kelString(i)), u"555-0100", date);
    }
    ASSERT_EQ(db().CommitTransaction(), 1);
    App_Dashboard_Cellphone panel;
    const std::vector<std::string> listed = imeis(panel.airtimeGrid);
    ASSERT_EQ(listed.size(), 251u);
    EXPECT_EQ(listed.front(), "IMEI-299");
    // The newest is number 299, and 251 rows counted down from it end at 299 - 250 = 49. The 49
    // older payments are left out.
    EXPECT_EQ(listed.back(), "IMEI-49");
}

// The clerk's road: a payment taken from the panel waits for processing; its double-clicked row is
// confirmed and moves to the processed view; a repair taken as it opened is queued.
TEST_F(CellphonePanelTest, EntriesTakenFromThePanelAreListedInTheirViews) {
    App_Dashboard_Cellphone panel;
    // Answers for the three receipt questions, one for each save in this test: the new payment,
    // its confirmation and the repair. They are laid ready before the first dialog opens.
    hl::ScriptMessageBoxAnswer(IDNO);
    hl::ScriptMessageBoxAnswer(IDNO);
    hl::ScriptMessageBoxAnswer(IDNO);
    // A dialog opened by a click is worked on from the next step on. The steps that follow
    // therefore each end with the click that opens or closes a dialog.
    step([&] { click(panel.airtimePaymentButton); });
    step([&] {
        ASSERT_NE(open<App_AirtimePaymentDialog>(), nullptr);
        click(open<App_AirtimePaymentDialog>()->selectCarrierButton);
    });
    step([] { CellularShop::chooseCarrier(); });
    step([&] { click(open<App_AirtimePaymentDialog>()->selectCustomerButton); });
    step([] { CellularShop::chooseCustomer(); });
    step([&] {
        auto* dialog = open<App_AirtimePaymentDialog>();
        typeInto(dialog->imeiField, u"490154203237518");
        typeInto(dialog->telephoneField, u"555-0199");
        typeInto(dialog->amountField, u"20");
        click(dialog->saveButton);
    });
    step([&] {
        EXPECT_EQ(imeis(panel.airtimeGrid), std::vector<std::string>{"490154203237518"});
        // Typed as "20" and listed with two decimals.
        EXPECT_EQ(column(panel.airtimeGrid, u"PaymentAmount"), std::vector<std::string>{"20.00"});
        clickCell(panel.airtimeGrid, 0, 0, 2);
    });
    step([&] {
        // The double click opens the same kind of dialog as the button does, now filled with the
        // payment of that row, as its IMEI shows.
        auto* dialog = open<App_AirtimePaymentDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(u8(dialog->imeiField.getText()), "490154203237518");
        // The confirmation number is what makes the payment processed: it is stored as the
        // carrier's reference, so the row leaves the waiting view and appears in the other one.
        typeInto(dialog->confirmationField, u"NW-778812");
        click(dialog->saveButton);
    });
    step([&] {
        EXPECT_TRUE(imeis(panel.airtimeGrid).empty()) << "processed: no longer waiting";
        click(panel.processedButton);
    });
    step([&] {
        EXPECT_EQ(column(panel.airtimeGrid, u"CarrierReferenceNumber"), std::vector<std::string>{"NW-778812"});
        click(panel.repairButton);
    });
    step([&] { click(open<App_RepairOrderDialog>()->selectCarrierButton); });
    step([] { CellularShop::chooseCarrier(); });
    step([&] { click(open<App_RepairOrderDialog>()->selectCustomerButton); });
    step([] { CellularShop::chooseCustomer(); });
    step([&] {
        auto* dialog = open<App_RepairOrderDialog>();
        typeInto(dialog->imeiField, u"356938035643809");
        typeInto(dialog->telephoneField, u"555-0199");
        click(dialog->saveButton);
    });
    step([&] {
        EXPECT_EQ(imeis(panel.repairGrid), std::vector<std::string>{"356938035643809"});
        // No status was chosen in the dialog, so a repair saved as it opened starts as "Not
        // Started" and is listed in the queue.
        EXPECT_EQ(column(panel.repairGrid, u"RepairStatus"), std::vector<std::string>{"Not Started"});
        click(panel.orderButton);
    });
    runHosted(panel);
    // Only the sale is in this record; the payment and repair dialogs opened before it are not
    // noted there.
    EXPECT_EQ(opened, std::vector<std::string>{"newOrder:Pickup:"});
    EXPECT_EQ(boxes(), "Confirm Printing: Would you like to print a receipt? | "
                       "Confirm Printing: Would you like to print a receipt? | "
                       "Confirm Printing: Would you like to print a receipt?");
}

// A new entry's list is read again however its dialog ends; a double-clicked one's only after a save,
// and a look-up's filter stays in force.
TEST_F(CellphonePanelTest, ADialogLeftWithoutSavingRereadsTheListOnlyForANewEntry) {
    payment(u"490154203237518", u"555-0199", u"20250101");
    App_Dashboard_Cellphone panel;
    step([&] {
        typeInto(panel.imeiSearchField, u"4901");
        click(panel.findImeiButton);
    });
    step([&] { click(panel.airtimePaymentButton); });
    step([&] {
        // Taken meanwhile at another counter.
        payment(u"490100000000001", u"555-0300", u"20250102");
        payment(u"770000000000001", u"555-0301", u"20250103");
        click(open<App_AirtimePaymentDialog>()->closeButton);
    });
    step([&] {
        EXPECT_EQ(imeis(panel.airtimeGrid), (std::vector<std::string>{"490100000000001", "490154203237518"}))
            << "read again with the look-up's filter";
        clickCell(panel.airtimeGrid, 0, 0, 2);
    });
    step([&] {
        // This payment fits the filter as well, so a list read again would have three rows. The
        // next step expects two, since the dialog of an existing entry was closed without saving.
        payment(u"490100000000002", u"555-0302", u"20250104");
        click(open<App_AirtimePaymentDialog>()->closeButton);
    });
    step([&] { EXPECT_EQ(imeis(panel.airtimeGrid).size(), 2u) << "not read again"; });
    runHosted(panel);
}

TEST_F(CellphonePanelTest, WithoutItsHostThePanelHasNoSelectedCustomer) {
    App_Dashboard_Cellphone panel;
    // The key starts with a value so that the test can see it being emptied: the caller gets 0 and
    // must not find an old key in the argument.
    kelString key = u"LEFT-OVER";
    EXPECT_EQ(panel.GetSelectedCustomer(key), 0);
    EXPECT_EQ(u8(key), "");
}

TEST_F(CellphonePanelTest, TheReturnButtonsOpenTheReturnScreens) {
    App_Dashboard_Cellphone panel;
    step([&] { click(panel.returnsReceiptButton); });
    step([&] { click(panel.returnsNoReceiptButton); });
    runHosted(panel);
    EXPECT_EQ(opened, (std::vector<std::string>{"returnsWithReceipt", "returnsNoReceipt"}));
}
