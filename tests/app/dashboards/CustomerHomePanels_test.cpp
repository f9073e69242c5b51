// The title-rental and wholesale home panels over real tables: the titles a customer has out with
// their late flag (at most 1,001 listed), the order lines not shipped in full compared as numbers, and
// the customer the host chooses becoming the panel's, the walk-in customer included, so that the
// refund and the note refuse it.
#include "DashboardTest.h"

#include "app/dashboards/App_Dashboard_TitleRental.h"
#include "app/dashboards/TodayDateLabel.h"
#include "app/dashboards/App_Dashboard_Wholesale.h"
#include "records/ProductRentalHistory.h"

using namespace dashboardtest;

namespace {

// Shared by the rental and the wholesale tests alike: rows are written straight into the tables
// through product() and out(), a panel is handed the customer, and its grid is then read back as
// text.
class RentalPanelTest : public DashboardTest {
protected:
    // The base preparation comes first, since the edition, the login and db() build on it. The
    // rental history table is added here because returning a title writes a row to it.
    void prepare() override {
        DashboardTest::prepare();
        GetSoftware()->SetEdition(u"VelRental");
        logInAsAdministrator();
        ASSERT_EQ(db().BeginTransaction(), 1);
        ProductRentalHistory::CreateTable(db());
        ASSERT_EQ(db().CommitTransaction(), 1);
    }
    // The key doubles as the SKU, so the same string passed to out() as the product links a rented
    // part to its period and length.
    void product(const std::u16string& key, const char16_t* name, const char16_t* period, const char16_t* length) {
        row(u"Product", {{u"Name", name}, {u"Sku", key}, {u"RentalDurationPeriod", period},
                         {u"RentalDurationLength", length}, {u"IsRentalProduct", u"Y"}},
            key);
    }
    // An empty back means the title is still out. The product is not checked, so a part may name
    // one that has no Product row, as "GONE" does below.
    void out(const kelString& customer, const std::u16string& product, const std::u16string& serial,
             const std::u16string& start, const std::u16string& back = u"") {
        row(u"ProductPart", {{u"ProductID", product}, {u"SerialNumber", serial}, {u"RentalStartDateTime", start},
                             {u"RentalLastReturnDateTime", back}, {u"RentedByCustomerID", str(customer)}});
    }
    // Reads the rows in the grid's own order, so comparing the result checks the sorting as well
    // as the late flags.
    static std::vector<std::string> titles(App_Dashboard_TitleRental& panel) {
        std::vector<std::string> lines;
        for (int64_t r = 0; r < panel.titlesGrid.storeRowCount(); ++r) {
            kelString name, late;
            panel.titlesGrid.getCellValue(r, u"Name", name);
            panel.titlesGrid.getCellValue(r, u"Late", late);
            lines.push_back(u8(name) + "=" + u8(late));
        }
        return lines;
    }
    // Hands the command directly to the panel as if its task buttons had sent it, so nothing has
    // to be painted or hit with the mouse.
    static void task(App_CustomerHomePanel& panel, const char16_t* command) {
        ActionEvent event;
        event.setSourceId(panel.taskButtons.getId());
        event.commandText = command;
        panel.actionPerformed(event);
    }
};

} // namespace

TEST_F(RentalPanelTest, ATitleIsLateOnceItsRentalLengthHasPassedInItsUnit) {
    const kelString ada = saveCustomer(u"Ada", u"Lovelace");
    // Today is 15 January 2025.
    product(u"HOURLY", u"Hourly", u"HOURS", u"12");
    product(u"WEEKLY", u"Weekly", u"WEEKS", u"1");
    product(u"DAILY", u"Daily", u"DAYS", u"2");
    out(ada, u"HOURLY", u"H-1", u"20250114100000");
    out(ada, u"WEEKLY", u"W-1", u"20250102100000");
    out(ada, u"DAILY", u"D-1", u"20250115080000");
    out(ada, u"DAILY", u"D-2", u"20250112080000");
    out(ada, u"GONE", u"G-1", u"20250115090000");
    out(ada, u"DAILY", u"D-BACK", u"20250110080000", u"20250111080000");
    App_Dashboard_TitleRental panel;
    panel.CustomerChanged(ada, kelString(), 0);
    // Weekly went out on 2 January: 13 days hold one whole week, which does not exceed its length
    // of 1. Hourly's 12 hours ended at 22:00 on the 14th, so it is late at any time on the 15th.
    // With no product to name it, the last title shows its product key.
    EXPECT_EQ(titles(panel), (std::vector<std::string>{"Weekly=No", "Daily=Yes", "Hourly=Yes", "Daily=No",
                                                       "GONE=Yes"}))
        << "oldest first; 13 days are one week; a title whose product is gone is late; a returned one is not listed";
    kelString key;
    EXPECT_EQ(panel.GetSelectedCustomer(key), 1) << "the host's customer is the panel's";
    EXPECT_EQ(u8(key), u8(ada));
    EXPECT_EQ(u8(panel.nameField.getText()), u8(scalar(u"SELECT Name FROM Customer WHERE keluid = ?",
                                                       {SqlParameter::fromText(ada)})));
}

TEST_F(RentalPanelTest, FifteenHundredTitlesOutListOneThousandAndOne) {
    const kelString ada = saveCustomer(u"Ada", u"Lovelace");
    product(u"FILM", u"Film", u"DAYS", u"3");
    ASSERT_EQ(db().BeginTransaction(), 1);
    // Each title gets its own serial, S-0 to S-1499. The surrounding transaction spares SQLite a
    // commit for every insert.
    for (int i = 0; i < 1500; ++i) out(ada, u"FILM", u"S-" + std::u16string(kelString(i).view()), u"20250110000000");
    ASSERT_EQ(db().CommitTransaction(), 1);
    App_Dashboard_TitleRental panel;
    panel.CustomerChanged(ada, kelString(), 0);
    EXPECT_EQ(panel.titlesGrid.storeRowCount(), 1001);
}

TEST_F(RentalPanelTest, TheWalkInCustomerChosenOnTheHostGetsTheRefundAndNoteWarnings) {
    App_Dashboard_TitleRental panel;
    step([&] {
        panel.CustomerChanged(u"99999999", kelString(), 1);
        task(panel, u"CustomerRefund");
        click(panel.saveNoteButton);
    });
    runHosted(panel);
    EXPECT_EQ(boxes(), ": You must select a customer to whom you wish to issue a refund first | : You cannot save a "
                       "note for a walk-in customer");
    EXPECT_EQ(opened, std::vector<std::string>{});
    // The walk-in key stays the panel's customer, so the warnings come from who is chosen and not
    // from an empty selection.
    EXPECT_EQ(u8(panel.GetPanelCustomer()), "99999999");
}

TEST_F(RentalPanelTest, ATitleReturnedFromTheListLeavesIt) {
    const kelString ada = saveCustomer(u"Ada", u"Lovelace");
    product(u"FILM", u"Film", u"DAYS", u"3");
    out(ada, u"FILM", u"F-1", u"20250114100000");
    // Stored second but rented a day earlier than F-1, so this one is row 0 of the list, the row
    // selected below.
    out(ada, u"FILM", u"F-2", u"20250113100000");
    App_Dashboard_TitleRental panel;
    panel.CustomerChanged(ada, kelString(), 0);
    ASSERT_EQ(panel.titlesGrid.storeRowCount(), 2);
    step([&] {
        // Yes to the return, no late fee.
        hl::ScriptMessageBoxAnswer([](const hl::MessageBoxRecord& box) {
            return box.title == u"Confirm title return" ? IDYES : IDNO;
        });
        // The event carries only the grid's id and the command; the title to return is the
        // selected row, so the selection has to come first.
        panel.titlesGrid.setSelectedRow(0);
        ActionEvent event;
        event.setSourceId(panel.titlesGrid.getId());
        event.commandText = u"Return";
        panel.actionPerformed(event);
    });
    runHosted(panel);
    EXPECT_EQ(titles(panel), std::vector<std::string>{"Film=No"}) << boxes();
    // Both titles read "Film=No", so the list alone cannot tell which one left; the serial in the
    // history does.
    EXPECT_EQ(u8(scalar(u"SELECT SerialNumber FROM ProductRentalHistory")), "F-2") << "the oldest, listed first";
}

// Quantities are stored as text here, and "10" sorts before "4" as text, so the first case would
// drop out of the list if the comparison were not numeric. Equal and over-shipped lines stay out,
// as does another customer's.
TEST_F(RentalPanelTest, TheWholesaleListHasTheLinesOrderedBeyondWhatWasShipped) {
    const kelString ada = saveCustomer(u"Ada", u"Lovelace");
    struct Case {
        const char16_t* name;
        const char16_t* ordered;
        const char16_t* shipped;
        const char16_t* customer; // empty: Ada
    } cases[] = {
        {u"Ten of four", u"10", u"4", u""},         {u"All shipped", u"10", u"10", u""},
        {u"Half a unit", u"2.5", u"1", u""},         {u"Over shipped", u"3", u"5", u""},
        {u"Someone else's", u"10", u"1", u"OTHER"},
    };
    int stamp = 0;
    // The stamp supplies the last digit of the seconds, giving 20250115100000, then ...01 and so
    // on, so later cases are newer. It must stay a single digit: an eleventh case would make the
    // time 15 digits long.
    for (const Case& c : cases)
        row(u"OrderDetail", {{u"Name", c.name}, {u"OrderQuantity", c.ordered}, {u"ShippedQuantity", c.shipped},
                             {u"CustomerID", *c.customer ? std::u16string(c.customer) : str(ada)},
                             {u"updatedatetime", u"2025011510000" + std::u16string(kelString(stamp++).view())}});
    App_Dashboard_Wholesale panel;
    panel.CustomerChanged(ada, kelString(), 0);
    std::vector<std::string> listed;
    for (int64_t r = 0; r < panel.unshippedGrid.storeRowCount(); ++r) {
        kelString name;
        panel.unshippedGrid.getCellValue(r, u"Name", name);
        // Remaining is asked of the panel, which computes it per row, while the name is read from
        // the grid's store. For 10 ordered and 4 shipped it is 6; for 2.5 and 1 the expected text
        // is 1, without the fraction.
        listed.push_back(u8(name) + "=" + u8(panel.computeColumnValue(0, r, u"Remaining")));
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"Half a unit=1", "Ten of four=6"})) << "newest first";
}

// Runs the same test once for each panel type in HomePanels. Because the base class depends on the
// template, the test body reaches inherited members through this-> or the fixture's name.
template <class Panel> class ReturnTasksTest : public RentalPanelTest {};
using HomePanels = ::testing::Types<App_Dashboard_TitleRental, App_Dashboard_Wholesale>;
TYPED_TEST_SUITE(ReturnTasksTest, HomePanels);

TYPED_TEST(ReturnTasksTest, TheReturnAndLayawayTasksOpenTheirScreens) {
    TypeParam panel;
    // Each task's button pressed as a clerk presses it; each screen it opens is closed before the next.
    for (const char16_t* command : {u"CustomerReturnsWithReceipt", u"CustomerReturnsNoReceipt", u"Layaway"})
        this->step([&panel, command] {
            // The bounds are looked up inside the step because buttons have a size only once the
            // hosted panel is painted. The command is captured by value, as the step runs after
            // the loop has moved on.
            const kelRect r = panel.taskButtons.getItemBounds(panel.taskButtons.indexOfKey(command));
            ASSERT_GT(r.width, 0) << "the task buttons are painted";
            RentalPanelTest::clickAt(r.x + r.width / 2, r.y + r.height / 2);
        });
    this->runHosted(panel);
    EXPECT_EQ(this->opened, (std::vector<std::string>{"returnsWithReceipt", "returnsNoReceipt", "layaway"}));
}

// A till left open over midnight: the home screen's "Today:" follows the clock within its minute.
TEST_F(RentalPanelTest, TheDateOfTheHomeScreenFollowsTheClockPastMidnight) {
    TodayDateLabel label; // the home screens' "Today:"
    EXPECT_EQ(u8(label.getText()), "Today: 01/15/2025  ");
    // The reading is kept so that it can be put back at the end; the copy changes only the day and
    // the time, to 00:00:30 on the 16th.
    const kelClockReading before = readClock();
    kelClockReading nextDay = before;
    nextDay.day = 16;
    nextDay.hour = 0;
    nextDay.minute = 0;
    nextDay.second = 30;
    setClockOverride(nextDay);
    // Calling the timer handler directly stands for the minute's tick, so the test needs no
    // waiting.
    label.onTimer(0);
    EXPECT_EQ(u8(label.getText()), "Today: 01/16/2025  ");
    setClockOverride(before);
}
