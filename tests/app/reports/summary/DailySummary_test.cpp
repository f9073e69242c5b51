// The daily summary and the lists behind its lines, run as the reports menu runs them: the dialog
// modally over the frame (today is 15 January 2025), its calendar strip and buttons pressed as a user
// presses them, the lists read while they are open. Sales, payments, paid-outs, returns and income are
// written by the record classes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/reports/ReportTest.h"
#include "app/reports/summary/App_DailyReport.h"
#include "app/reports/summary/DailySummaryViews.h"
#include "app/shell/search/QueryViewerDialog.h"
#include "records/AirtimePayment.h"
#include "records/DailyIncome.h"
#include "records/Expense.h"
#include "records/FuelPurchase.h"
#include "records/GasStationStoreSale.h"
#include "records/RecordOperations.h"
#include "records/Refund.h"
#include "records/Returns.h"
#include "records/Supplier.h"

namespace reporttest {
namespace {

using L = DailySummaryLine;
// Dates are text written year, month, day with no separators, the form put into the records' date
// fields and returned by GetShownDate. A list's title gives the same day as 01/15/2025.
constexpr const char16_t* today = u"20250115";
constexpr const char16_t* earlier = u"20250110";

// A list as it was open: its title, column titles and each row's cells as shown (a lookup its text).
struct Listed {
    // Stays false when the list's dialog is not found, so a test can tell a list without rows from
    // one that did not open.
    bool opened = false;
    std::string title;
    std::vector<std::string> columns;
    // Cells are keyed by the column's name, while columns above holds the titles. The sales list's
    // product name is therefore looked up as "Name", though its heading reads "Product".
    std::vector<std::map<std::string, std::string>> rows;

    std::vector<std::string> column(const std::string& name) const {
        std::vector<std::string> values;
        for (const auto& row : rows)
            values.push_back(row.count(name) ? row.at(name) : "<none>");
        return values;
    }
};

// Copies titles and cells into plain strings while the dialog is open, so the result can be
// checked after the list and the summary are gone.
Listed readList(QueryViewerDialog& viewer) {
    Listed listed;
    listed.opened = true;
    listed.title = u8(viewer.getTitle());
    kelGridCache& grid = viewer.GetGrid();
    for (int32_t c = 0; c < grid.getColumnCount(); ++c)
        listed.columns.push_back(u8(grid.getColumn(c).title));
    for (int64_t row = 0; row < grid.storeRowCount(); ++row) {
        std::map<std::string, std::string> cells;
        for (int32_t c = 0; c < grid.getColumnCount(); ++c) {
            const kelGridColumn& column = grid.getColumn(c);
            kelString value;
            grid.getCellValue(row, column.name, value);
            // A lookup column stores a key, such as a customer's ID, and displays the text
            // belonging to it. When lookupText finds no text, the raw key is kept, so the cell
            // still tells what was stored.
            const kelString* text = column.type == kelGridColumn::typeLookup ? column.lookupText(value) : nullptr;
            cells[u8(column.name)] = u8(text != nullptr ? *text : value);
        }
        listed.rows.push_back(cells);
    }
    return listed;
}

// Fixture with two kinds of helpers: some write records, the others drive the dialog. A test that
// reads figures alone needs no open window, since the report computes them when it is constructed.
// Clicks, lists and printing go through runSummary.
class DailySummary : public ReportTest {
protected:
    // The text comes back as the field holds it, with the blank that follows a figure. Expected
    // values are therefore written "100.00 ", and a field without a figure gives an empty string.
    static std::string shown(App_DailyReport& report, L line) { return u8(report.GetValueField(line).getText()); }

    // Picks the day of the shown month on the strip, as a click on its cell.
    void pickDay(App_DailyReport& report, int32_t day) {
        kelHorizontalCalendar& strip = report.GetCalendar();
        // Cells with state 1 are the days of the shown month, and the first of them is day 1. The
        // rest follow one by one: if day 1 is in cell 3, day 10 is in cell 3 + 10 - 1 = 12.
        int32_t first = -1;
        for (int32_t i = 0; i < kelHorizontalCalendar::cellCount && first < 0; ++i)
            if (strip.getDayCell(i).state == 1) first = i;
        // Without a painted strip no cell qualifies and first stays -1, which would make a wrong
        // index below. The assertion leaves pickDay alone; the step that called it carries on.
        ASSERT_GE(first, 0) << "the strip was painted";
        const kelRect cell = strip.getDayCell(first + day - 1).rect;
        clickAt(cell.x + cell.width / 2, cell.y + cell.height / 2);
    }

    // Runs the summary; each step acts on it while it is open, then it is closed.
    void runSummary(App_DailyReport& report, const std::vector<std::function<void()>>& acts) {
        // The steps are queued here and run in this order inside doModal's loop, so they must all
        // be registered before that call. They hold references to the report and the acts, which
        // stay alive because doModal returns before this function does.
        for (const auto& act : acts)
            step(act);
        // Closing comes last. It ends the modal loop, and without it doModal would keep waiting.
        step([&] { click(report.GetCloseButton()); });
        report.doModal(frame.get());
    }

    // The list behind the line on the day (of January 2025), as it was open.
    Listed detailOf(L line, int32_t day = 15) {
        App_DailyReport report;
        Listed listed;
        // Picking the day, pressing Detail and reading the list are three steps because the press
        // opens a second modal dialog. The third step runs while that dialog is open, and its OK
        // brings control back to the summary for the closing step.
        runSummary(report, {[&] {
                                if (day != 15) pickDay(report, day);
                            },
                            [&] {
                                kelButton* detail = report.GetDetailButton(line);
                                // A failed assertion leaves just this lambda. The next step then
                                // finds no list and returns, so listed.opened stays false and the
                                // summary is still closed.
                                ASSERT_NE(detail, nullptr);
                                click(*detail);
                            },
                            // In the list's own loop.
                            [&] {
                                auto* viewer = open<QueryViewerDialog>();
                                if (viewer == nullptr) return;
                                listed = readList(*viewer);
                                // OK goes after the reading, since it closes the dialog whose grid
                                // readList uses. It is also needed for the summary's own closing
                                // step to be reached with the summary in front.
                                click(viewer->GetOkButton());
                            }});
        return listed;
    }

    static void income(const char16_t* day, double amount, const kelString& type = kelString()) {
        DailyIncome row;
        row.EntryDate = day;
        row.Amount = amount;
        row.CurrencyTypeID = type;
        kelString error;
        EXPECT_EQ(InsertRecord(row, error), 1) << u8(error);
    }
    // Sets the payment date and leaves the day of entry alone. Called with the 10th, it makes a
    // paid-out whose two days differ, which is what the tests on expenses need.
    static void paidOut(const char16_t* paymentDate, double amount, const char16_t* description) {
        Expense expense;
        expense.PaymentDate = paymentDate;
        expense.PaymentAmount = amount;
        expense.PaymentType = u"Cash";
        expense.PaidToName = u"Window cleaner";
        expense.Description = description;
        kelString error;
        EXPECT_EQ(expense.Save(error), 1) << u8(error);
    }
    // A cash sale of one line, paid in full.
    static kelString paidSale(const char16_t* day, const char16_t* name, double amount,
                              const kelString& customer = u"99999999") {
        // One piece at the given price with an equal cash payment raises Sales and Payments
        // Received by the same amount. The returned text is the order's keluid, with which
        // FindByKeluid loads it again. The default customer number is the one lists show as
        // "Walk-in Customer".
        return sale(day, [&](OrderHeader& o) { line(o, name, 1, amount); }, {paid(u"Cash", amount)}, customer);
    }
};

} // namespace

// Should Have comes from the payment of 100.00 and Have from the income entered, also 100.00.
// Short/Over is Have less Should Have, here 0.00; a negative figure means that too little was
// entered.
TEST_F(DailySummary, APaidSaleWithItsIncomeEntersBalancesToZero) {
    paidSale(today, u"Ring", 100);
    income(today, 100);
    App_DailyReport report;
    EXPECT_EQ(u8(report.GetShownDate()), "20250115") << "today's summary, computed before it is shown";
    const std::pair<L, const char*> expected[] = {
        {L::Sales, "100.00 "},      {L::PaymentsReceived, "100.00 "}, {L::Returns, "0.00 "},
        {L::Expenses, "0.00 "},     {L::Income, "100.00 "},           {L::ShouldHave, "100.00 "},
        {L::Have, "100.00 "},       {L::ShortOver, "0.00 "},
    };
    for (const auto& [line, text] : expected)
        EXPECT_EQ(shown(report, line), text) << u8(report.GetCaption(line).getText());
    EXPECT_EQ(report.GetValueField(L::Sales).isEnabled(), 0) << "the figures are read-only";
}

TEST_F(DailySummary, FiguresAreRoundedWithOneBlankAfterThem) {
    // The cases fix three rules: halves round away from zero on both sides (0.005 to 0.01, -0.005
    // to -0.01), a negative value that rounds to zero loses its sign, and thousands get no
    // separator.
    const struct {
        double value;
        const char* text;
    } cases[] = {{1234.5, "1234.50 "},   {-25, "-25.00 "},   {0, "0.00 "},   {-0.004, "0.00 "},
                 {0.005, "0.01 "},      {-0.005, "-0.01 "}, {1234567.891, "1234567.89 "}};
    for (const auto& c : cases)
        EXPECT_EQ(u8(DailySummaryFigureText(c.value)), c.text) << c.value;

    // Short: the income entered falls 25.00 short of the payments taken.
    paidSale(today, u"Bracelet", 1234.5);
    income(today, 1209.5);
    App_DailyReport report;
    EXPECT_EQ(shown(report, L::Sales), "1234.50 ");
    EXPECT_EQ(shown(report, L::ShortOver), "-25.00 ");
}

TEST_F(DailySummary, AnEmptyDayShowsZeroOnEveryLineAndAnotherDayRefreshesEveryField) {
    paidSale(earlier, u"Watch", 80);
    App_DailyReport report;
    std::map<int32_t, std::string> onToday, onEarlier, onTodayAgain;
    // Reads just the lines the current edition shows, keyed by line number, so the maps of two
    // days can be compared as a whole.
    auto readAll = [&](std::map<int32_t, std::string>& out) {
        for (int32_t i = 0; i < dailySummaryLineCount; ++i)
            if (App_DailyReport::IsShownLine(L(i))) out[i] = shown(report, L(i));
    };
    // Picking and reading are separate steps, so the figures are read after the step with the
    // click has ended.
    runSummary(report, {[&] { readAll(onToday); },
                        [&] { pickDay(report, 10); },
                        [&] { readAll(onEarlier); },
                        [&] { pickDay(report, 15); },
                        [&] { readAll(onTodayAgain); }});
    ASSERT_EQ(onToday.size(), 8u) << "the retail edition shows the left lines alone";
    for (const auto& [line, text] : onToday)
        EXPECT_EQ(text, "0.00 ") << line;
    EXPECT_EQ(onEarlier[int32_t(L::Sales)], "80.00 ");
    EXPECT_EQ(onEarlier[int32_t(L::ShouldHave)], "80.00 ");
    // No income was entered on the 10th, so Have is 0.00 and Short/Over is 0.00 - 80.00 = -80.00.
    EXPECT_EQ(onEarlier[int32_t(L::ShortOver)], "-80.00 ");
    // Going back to the 15th catches a field that is not refreshed: it would still show 80.00 or
    // -80.00 from the 10th.
    EXPECT_EQ(onTodayAgain, onToday);
}

// The unchanged 0.00 is the evidence that no query ran. Going to the 14th and back then shows
// 40.00, which proves that the sale had been saved and could have been found.
TEST_F(DailySummary, PickingTheDayShownRunsNoQuery) {
    App_DailyReport report;
    std::string before, again, afterAnotherDay;
    runSummary(report, {[&] {
                            before = shown(report, L::PaymentsReceived);
                            // Written while the summary is open: only a new query can show it.
                            paidSale(today, u"Chain", 40);
                            pickDay(report, 15);
                        },
                        [&] { again = shown(report, L::PaymentsReceived); },
                        [&] { pickDay(report, 14); },
                        [&] { pickDay(report, 15); },
                        [&] { afterAnotherDay = shown(report, L::PaymentsReceived); }});
    EXPECT_EQ(before, "0.00 ");
    EXPECT_EQ(again, "0.00 ") << "the day already shown is not computed again";
    EXPECT_EQ(afterAnotherDay, "40.00 ");
}

TEST_F(DailySummary, AVoidedOrderSellsNothingAndAPaidOutCountsOnItsPaymentDay) {
    paidSale(today, u"Kept", 30);
    // This sale is given no payment, so its 500.00 could show up in Sales. The 30.00 expected
    // below is the kept sale alone.
    const kelString voided = sale(today, [](OrderHeader& o) { line(o, u"Voided", 1, 500); });
    ASSERT_EQ(OrderHeader::Void(voided), 1);
    // Entered today for a payment made on the 10th.
    paidOut(earlier, 12.5, u"Windows");
    App_DailyReport report;
    EXPECT_EQ(shown(report, L::Sales), "30.00 ");
    EXPECT_EQ(shown(report, L::Expenses), "0.00 ");
    // Computes another day without opening the dialog or using the strip. With no payments on the
    // 10th, Should Have is 0.00 less the 12.50 paid out, which gives -12.50.
    report.ComputeSummary(earlier);
    EXPECT_EQ(shown(report, L::Expenses), "12.50 ");
    EXPECT_EQ(shown(report, L::ShouldHave), "-12.50 ");
}

TEST_F(DailySummary, TheRightColumnBelongsToTheGasStationAndThePhoneShop) {
    const struct {
        const char16_t* edition;
        std::vector<L> lines;
    } cases[] = {
        {u"VelRetail", {}},
        {u"VelJewelry", {}},
        {u"VelGasStation", {L::PriceAdjustments, L::FuelSales, L::FuelPurchases, L::StoreSales, L::StorePurchases}},
        {u"VelCellular", {L::AirtimePayments, L::RepairsPayments}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(u8(c.edition));
        // The edition is set before the report is constructed, because the constructor already
        // computes the figures and the edition decides which lines have one.
        GetSoftware()->SetEdition(c.edition);
        App_DailyReport report;
        std::vector<kelComponent*> children;
        size_t rows = 0;
        runSummary(report, {[&] {
            children = report.GetRightPanel().getChildren();
            rows = report.GetRightPanel().getRows().size();
        }});
        EXPECT_EQ(rows, c.lines.size());
        // Five lines in the gas station make 15 children and two in the phone shop make 6. The
        // other two editions leave the panel empty.
        EXPECT_EQ(children.size(), 3 * c.lines.size()) << "caption, figure and Detail per line";
        for (L line : c.lines) {
            EXPECT_EQ(shown(report, line), "0.00 ");
            EXPECT_NE(std::find(children.begin(), children.end(), report.GetDetailButton(line)), children.end());
        }
    }
}

TEST_F(DailySummary, ThePhoneShopsAirtimeIsInHandButFuelAndRepairsNeverChangeTheReconciliation) {
    const auto airtime = [](double amount) {
        AirtimePayment payment;
        payment.EntryDate = today;
        payment.PaymentAmount = amount;
        payment.Telephone = u"5551234";
        kelString error;
        EXPECT_EQ(InsertRecord(payment, error), 1) << u8(error);
    };
    // The airtime payment and the store sale are both saved before either report is made. The two
    // editions read the same rows, so the differences below come from the edition alone.
    airtime(30);
    GasStationStoreSale store;
    store.EntryDate = today;
    store.Amount = 70;
    kelString error;
    ASSERT_EQ(InsertRecord(store, error), 1);

    GetSoftware()->SetEdition(u"VelCellular");
    App_DailyReport phones;
    EXPECT_EQ(shown(phones, L::AirtimePayments), "30.00 ");
    EXPECT_EQ(shown(phones, L::ShouldHave), "30.00 ") << "the reconciliation's rule counts airtime in the phone shop";
    // A line outside the edition has an empty field, not "0.00 ", which would mean a line that was
    // computed and came to nothing.
    EXPECT_EQ(shown(phones, L::StoreSales), "");

    GetSoftware()->SetEdition(u"VelGasStation");
    App_DailyReport gas;
    EXPECT_EQ(shown(gas, L::StoreSales), "70.00 ");
    // Neither the store sale of 70.00 nor the airtime of 30.00 enters Should Have in this edition.
    EXPECT_EQ(shown(gas, L::ShouldHave), "0.00 ");
    EXPECT_EQ(shown(gas, L::AirtimePayments), "");
}

TEST_F(DailySummary, ADayWithoutRowsOpensEachEmptyListWithItsTitleAndColumns) {
    const struct {
        const char16_t* edition;
        L line;
        const char* title;
        std::vector<std::string> columns;
    } cases[] = {
        {u"VelRetail", L::Sales, "Sales - 01/15/2025", {"Product", "Subtotal", "Discount", "Tax", "Total"}},
        {u"VelRetail", L::Returns, "Customer Returns - 01/15/2025", {"Product", "Unit Price", "Quantity"}},
        {u"VelRetail", L::Expenses, "Expenses (Paid-outs) - 01/15/2025", {"Paid To", "Description", "Amount"}},
        {u"VelRetail",
         L::PaymentsReceived,
         "Payments Received - 01/15/2025",
         {"Customer", "Invoice Number", "Payment Method", "Amount"}},
        {u"VelRetail", L::Income, "Income - 01/15/2025", {"Income Type", "Amount"}},
        {u"VelGasStation",
         L::FuelPurchases,
         "Fuel Purchases - 01/15/2025",
         {"Vendor", "Invoice#", "Volume", "Price Per Gallon/Litre"}},
        {u"VelGasStation", L::StoreSales, "Store Sales - 01/15/2025", {"Product", "Amount", "Quantity"}},
        {u"VelGasStation",
         L::PriceAdjustments,
         "Price Adjustments - 01/15/2025",
         {"Product", "Quantity", "Price Per Unit", "Sale Amount", "Adjustment"}},
        {u"VelGasStation", L::FuelSales, "Fuel Sales - 01/15/2025", {"Fuel Type", "Volume", "Amount"}},
        {u"VelGasStation",
         L::StorePurchases,
         "Store Purchases - 01/15/2025",
         {"Vendor", "Invoice#", "Product", "Quantity", "Amount"}},
        {u"VelCellular",
         L::AirtimePayments,
         "Airtime Payments - 01/15/2025",
         {"Customer", "Telephone", "Description", "Amount"}},
        {u"VelCellular",
         L::RepairsPayments,
         "Repairs Payments - 01/15/2025",
         {"Customer", "Description", "Repair Status", "Amount"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        GetSoftware()->SetEdition(c.edition);
        const Listed listed = detailOf(c.line);
        // Checked before the rows, because a list that did not open would have no rows either and
        // would pass the last check.
        ASSERT_TRUE(listed.opened);
        EXPECT_EQ(listed.title, c.title);
        EXPECT_EQ(listed.columns, c.columns);
        EXPECT_TRUE(listed.rows.empty());
    }
    EXPECT_EQ(boxes(), "") << "an empty list is no error";
}

TEST_F(DailySummary, EveryListHasTheDayBoundAndTheReconciliationLinesHaveNone) {
    for (int32_t i = 0; i < dailySummaryLineCount; ++i) {
        const L line = L(i);
        DailySummaryView view;
        const int32_t has = DailySummaryViewOf(line, u"20250115", view);
        // The result is 1 for a line with a list behind it and 0 for the three reconciliation
        // lines, which are worked out from other figures. For those the view is not looked at.
        const bool reconciliation = line == L::ShouldHave || line == L::Have || line == L::ShortOver;
        EXPECT_EQ(has, reconciliation ? 0 : 1) << i;
        if (!has) continue;
        // The day has to travel as the query's first parameter and not inside its text. Searching
        // for the year alone also finds the day in another spelling, such as 01/15/2025.
        EXPECT_EQ(u8(view.query.text).find("2025"), std::string::npos) << u8(view.query.text);
        ASSERT_FALSE(view.query.parameters.empty()) << i;
        EXPECT_EQ(u8(view.query.parameters.front().text), "20250115") << i;
    }
}

TEST_F(DailySummary, TheSalesListHasTheDaysLinesOfOrdersNotVoided) {
    // The numbers after the name are quantity, price, tax percent and discount percent. Ring is 2
    // x 50 = 100 plus 10 % tax, 110; Box is 20 less 25 %, 15. Together they make the 125.00
    // expected at the end.
    sale(today, [](OrderHeader& o) {
        line(o, u"Ring", 2, 50, 10);
        line(o, u"Box", 1, 20, 0, 25);
    });
    const kelString voided = sale(today, [](OrderHeader& o) { line(o, u"Voided", 1, 500); });
    ASSERT_EQ(OrderHeader::Void(voided), 1);
    paidSale(earlier, u"Earlier", 7);
    const Listed listed = detailOf(L::Sales);
    EXPECT_EQ(listed.column("Name"), (std::vector<std::string>{"Ring", "Box"}));
    ASSERT_EQ(listed.rows.size(), 2u);
    EXPECT_DOUBLE_EQ(std::stod(listed.column("SalesTotal")[0]), 100);
    EXPECT_DOUBLE_EQ(std::stod(listed.column("TaxTotal")[0]), 10);
    EXPECT_DOUBLE_EQ(std::stod(listed.column("DiscountTotal")[1]), 5);
    EXPECT_DOUBLE_EQ(std::stod(listed.column("LineTotal")[1]), 15);
    App_DailyReport report;
    // The figure adds up what the list's Total column shows.
    EXPECT_EQ(shown(report, L::Sales), "125.00 ");
}

TEST_F(DailySummary, AWalkInPaymentShowsWalkInCustomerAndTheOrdersNumber) {
    const kelString customer = addCustomer(u"Alice");
    paidSale(today, u"Walk-in ring", 10);
    const kelString order = paidSale(today, u"Alice's ring", 20, customer);
    const Listed listed = detailOf(L::PaymentsReceived);
    EXPECT_EQ(listed.column("CustomerID"), (std::vector<std::string>{"Walk-in Customer", "Alice"}));
    // The sale helper returns the keluid, while the list shows the document number, so the order
    // is loaded to learn its NativeID.
    OrderHeader saved;
    ASSERT_EQ(saved.FindByKeluid(order), 1);
    EXPECT_EQ(listed.column("InvoiceNumber").at(1), u8(saved.NativeID)) << "the order's document number";
}

TEST_F(DailySummary, ListsCountTheRowsTheirFiguresCount) {
    // A return taken today; a paid-out entered today for the 10th; income of an income type.
    const kelString product = addProduct(u"SKU-R", u"Returned ring", 7.5);
    Returns returned;
    // This return names a product and a price and belongs to no order line, so its figure is
    // simply quantity times price: 2 x 7.50 = 15.00.
    returned.ProductID = product;
    returned.Quantity = 2;
    returned.UnitPrice = 7.5;
    kelString error;
    ASSERT_EQ(returned.Save(error), 1) << u8(error);
    paidOut(earlier, 12.5, u"Windows");
    income(today, 55);

    const Listed returns = detailOf(L::Returns);
    EXPECT_EQ(returns.column("ProductID"), (std::vector<std::string>{"Returned ring"}));
    ASSERT_EQ(returns.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(std::stod(returns.column("Quantity")[0]), 2);
    EXPECT_TRUE(detailOf(L::Expenses).rows.empty()) << "listed on its payment day, not the day it was entered";
    EXPECT_EQ(detailOf(L::Expenses, 10).column("Description"), (std::vector<std::string>{"Windows"}));
    EXPECT_EQ(detailOf(L::Income).column("Amount").size(), 1u);
    App_DailyReport report;
    EXPECT_EQ(shown(report, L::Returns), "15.00 ");
}

TEST_F(DailySummary, AReturnReadsWhatItsCustomerWasCreditedAsShouldHaveCountsIt) {
    // 12.50 at 8.25 % tax and 10 % off is 12.28, paid in cash; returned today and refunded in full.
    const kelString customer = addCustomer(u"Alice");
    const kelString ring = addProduct(u"SKU-T", u"Taxed ring", 12.5);
    // Tax is taken on the price before the discount: 12.50 + 1.03 tax - 1.25 discount = 12.28.
    // Taxing the discounted 11.25 would give 12.18, and the payment would no longer match the
    // sale.
    const kelString order =
        sale(today, [&](OrderHeader& o) { line(o, u"Taxed ring", 1, 12.5, 8.25, 10, ring); }, {paid(u"Cash", 12.28)},
             customer);
    OrderHeader saved;
    ASSERT_EQ(saved.FindByKeluid(order), 1);
    ASSERT_EQ(saved.lines.size(), 1u);
    kelString error;
    // The return is made from the saved order line, hence the reload above. The refund below
    // carries the same batch name, which ties the money handed back to this return.
    ASSERT_EQ(Returns::ReturnOrderLine(saved.lines[0].keluid, u"BATCH-1", 1, error), 1) << u8(error);
    Refund refund;
    refund.CustomerID = customer;
    refund.ReturnsBatchID = u"BATCH-1";
    refund.RefundDate = today;
    refund.PaymentType = u"Cash";
    refund.RefundAmount = 12.28;
    ASSERT_EQ(refund.Save(error), 1) << u8(error);

    App_DailyReport report;
    EXPECT_EQ(shown(report, L::Sales), "12.28 ");
    EXPECT_EQ(shown(report, L::Returns), "12.28 ") << "not its list price of 12.50";
    EXPECT_EQ(shown(report, L::PaymentsReceived), "12.28 ");
    EXPECT_EQ(shown(report, L::ShouldHave), "0.00 ") << "the payment less the refund";
}

TEST_F(DailySummary, FuelPurchasesAreListedBySupplierThenInvoice) {
    GetSoftware()->SetEdition(u"VelGasStation");
    const auto supplier = [](const char16_t* name) {
        Supplier s;
        s.Name = name;
        kelString error;
        // EXPECT is used because a failed ASSERT returns without a value, which a lambda returning
        // the keluid does not allow.
        EXPECT_EQ(s.Save(error), 1) << u8(error);
        return s.keluid;
    };
    const kelString first = supplier(u"Fuel Co"), second = supplier(u"Oil Inc");
    // Suppliers and invoice numbers are entered out of order, so a list in order of entry would
    // not match.
    const std::pair<kelString, const char16_t*> purchases[] = {
        {second, u"B-2"}, {first, u"A-9"}, {second, u"B-1"}, {first, u"A-1"}};
    for (const auto& [vendor, invoice] : purchases) {
        FuelPurchase purchase;
        purchase.SupplierID = vendor;
        purchase.InvoiceNo = invoice;
        purchase.InvoiceDate = today;
        purchase.Volume = 1000;
        purchase.TotalCostPerGallon = 2.5;
        kelString error;
        ASSERT_EQ(InsertRecord(purchase, error), 1) << u8(error);
    }
    const Listed listed = detailOf(L::FuelPurchases);
    // The list is sorted by the supplier's keluid, not by name, and which of the two is smaller is
    // not fixed here. The expected order is therefore chosen by comparing them, with the invoices
    // ascending within a supplier.
    const bool firstSortsFirst = first.compareTo(second) < 0;
    const std::vector<std::string> bySupplier =
        firstSortsFirst ? std::vector<std::string>{"A-1", "A-9", "B-1", "B-2"}
                        : std::vector<std::string>{"B-1", "B-2", "A-1", "A-9"};
    EXPECT_EQ(listed.column("InvoiceNo"), bySupplier);
    EXPECT_EQ(listed.column("SupplierID").front(), firstSortsFirst ? "Fuel Co" : "Oil Inc");
    App_DailyReport report;
    // Four purchases of 1000 at 2.50 make 4 x 2500 = 10000.00.
    EXPECT_EQ(shown(report, L::FuelPurchases), "10000.00 ");
}

TEST_F(DailySummary, PrintShowsEveryLineAsShown) {
    paidSale(today, u"Ring", 100);
    income(today, 90);
    App_DailyReport report;
    std::string printed;
    runSummary(report, {[&] {
        // Earlier print jobs are cleared so that what is read afterwards comes from this press.
        // The dialog's answer has to be scripted before the click, since the click is what asks
        // for it.
        compat::ClearPrintJobRecords();
        compat::ScriptPrintDialogAnswer(u"PDF");
        click(report.GetPrintButton());
    }, [&] {
        // Read in a step of its own, after the one that pressed Print. The placeholder for an
        // empty result makes the checks below fail with a readable text.
        const auto texts = printouts();
        printed = texts.empty() ? "<nothing printed>" : texts.back();
    }});
    EXPECT_NE(printed.find("Daily Summary Report"), std::string::npos) << printed;
    EXPECT_NE(printed.find("01/15/2025"), std::string::npos) << printed;
    EXPECT_EQ(printedAfter(printed, "Should Have:"), "100.00") << printed;
    // Income of 90.00 against the 100.00 received gives -10.00. printedAfter returns the figure
    // without the blank that the field on the screen has.
    EXPECT_EQ(printedAfter(printed, "Short/Over:"), "-10.00") << printed;
}

} // namespace reporttest
