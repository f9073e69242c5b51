// The customer history as the reports menu and the salon open it: the dialog modally over the frame,
// the customer picked in the customer picker, the sections read while it is open, a purchase opened
// with a double click. The customers' sales, payments, returns, refunds and layaways are written by
// the record classes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/reports/ReportTest.h"
#include "app/reports/history/App_CustomerHistoryReport.h"
#include "app/sale/App_SaleDialog.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "records/Layaway.h"
#include "records/OrderPayment.h"
#include "records/Rebuilds.h"
#include "records/Refund.h"
#include "records/Returns.h"

namespace reporttest {
namespace {

namespace hl = compat::headless;

// Checks what the customer history shows against rows written by the sale, return, refund, payment
// and layaway records. Tests of the figures construct the report for a customer and read its
// panel's grid at once, without opening the dialog. Tests of the handling first line up steps and
// then call doModal; the steps click, read and finally close while the dialog is open, and their
// findings are compared after it returns. The grid is read by section and column name, so the
// layout of the sections does not matter.
class CustomerHistoryReport : public ReportTest {
protected:
    // A section's rows: each row's cells by column name.
    static std::vector<std::map<std::string, std::string>> rowsOf(App_CustomerHistoryPanel& panel, int32_t section) {
        std::vector<std::map<std::string, std::string>> rows;
        kelMultiGrid& grid = panel.GetGrid();
        int32_t column = -1;
        kelMultiGridTable table;
        // A negative section or one without a table counts as empty, so sectionRows can ask for
        // every section whatever the edition has.
        if (section < 0 || !grid.findTable(section, column, table)) return rows;
        int32_t first = -1, last = -1;
        if (!grid.getRowRange(section, first, last)) return rows;
        // A first row of -1 ends the loop before any cell is read.
        for (int32_t row = first; row <= last && row >= 0; ++row) {
            std::map<std::string, std::string> cells;
            for (const kelMultiGridTableColumn& c : table.columns) {
                kelString text;
                grid.getCell(section, row, c.name, text);
                cells[u8(c.name)] = u8(text);
            }
            rows.push_back(cells);
        }
        return rows;
    }
    static std::vector<std::string> columnOf(App_CustomerHistoryPanel& panel, int32_t section, const char* name) {
        std::vector<std::string> values;
        for (const auto& row : rowsOf(panel, section))
            values.push_back(row.at(name));
        return values;
    }
    // The summary's amounts by type.
    static std::map<std::string, std::string> summaryOf(App_CustomerHistoryPanel& panel) {
        std::map<std::string, std::string> amounts;
        // The type is the key: two summary rows of the same type would leave just the later
        // amount.
        for (const auto& row : rowsOf(panel, panel.summarySection))
            amounts[row.at("Type")] = row.at("Amount");
        return amounts;
    }
    // The summary is counted too: with a customer shown it adds five rows, the four totals and the
    // balance.
    static int32_t sectionRows(App_CustomerHistoryPanel& panel) {
        int32_t n = 0;
        for (int32_t id : {panel.rentalsSection, panel.summarySection, panel.purchasesSection, panel.paymentsSection,
                           panel.returnsSection, panel.refundsSection, panel.itemsDeliveredSection,
                           panel.layawayPurchasesSection, panel.layawayPaymentsSection, panel.repairsSection})
            n += static_cast<int32_t>(rowsOf(panel, id).size());
        return n;
    }

    static void returned(const kelString& customer, const kelString& product, double quantity, double price) {
        Returns row;
        row.CustomerID = customer;
        row.ProductID = product;
        row.Quantity = quantity;
        row.UnitPrice = price;
        kelString error;
        EXPECT_EQ(row.Save(error), 1) << u8(error);
    }
    // The date is fixed, so a test can compare the shown "Refund Date" with 01/14/2025.
    static void refunded(const kelString& customer, double amount, const char16_t* note) {
        Refund refund;
        refund.CustomerID = customer;
        refund.RefundDate = u"20250114";
        refund.PaymentType = u"Cash";
        refund.RefundAmount = amount;
        refund.Note = note;
        kelString error;
        EXPECT_EQ(refund.Save(error), 1) << u8(error);
    }
    // The layaway item's key, and no order, is what the payment hangs on; it is then listed among
    // the layaway payments.
    static void layawayPayment(const kelString& customer, const kelString& layawayItem, double amount) {
        OrderPayment payment;
        payment.CustomerID = customer;
        payment.LayawayItemID = layawayItem;
        payment.PaymentType = u"Cash";
        payment.PaymentAmount = amount;
        kelString error;
        EXPECT_EQ(payment.Save(error), 1) << u8(error);
    }
    // Returns the key that layawayPayment needs, so the layaway has to be saved before its
    // payments.
    static kelString layaway(const kelString& customer, const kelString& product, const char16_t* name) {
        Layaway item;
        item.CustomerID = customer;
        item.ProductID = product;
        item.Sku = u"SKU-L";
        item.Name = name;
        item.OrderQuantity = 1;
        item.UnitPrice = 40;
        kelString error;
        EXPECT_EQ(item.Save(error), 1) << u8(error);
        return item.keluid;
    }
};

} // namespace

TEST_F(CustomerHistoryReport, TheSummaryAndBalanceCountEveryRowOfTheCustomer) {
    const kelString alice = addCustomer(u"Alice");
    const kelString ring = addProduct(u"SKU-1", u"Ring", 100);
    sale(u"20250110", [&](OrderHeader& o) { line(o, u"Ring", 1, 100, 0, 0, ring); }, {paid(u"Cash", 60)}, alice);
    returned(alice, ring, 1, 10);
    refunded(alice, 5, u"Goodwill");
    // The constructor given a customer fills the sections by itself; no dialog has to be opened
    // before they are read.
    App_CustomerHistoryReport report(alice);
    App_CustomerHistoryPanel& panel = report.GetPanel();
    // The balance is purchases less returns less payments plus refunds: 100 - 10 - 60 + 5 = 35. A
    // refund is money handed back to the customer, so it raises what is owed.
    EXPECT_EQ(summaryOf(panel), (std::map<std::string, std::string>{
                                    {"Purchases", "100.00"},
                                    {"Returns", "10.00"},
                                    {"Payments", "60.00"},
                                    {"Refunds", "5.00"},
                                    {"BALANCE", "35.00"},
                                }));
    double sales = 0, returns = 0, refunds = 0, payments = 0;
    ASSERT_EQ(ComputeCustomerBalance(alice, sales, returns, refunds, payments), 1);
    EXPECT_DOUBLE_EQ(sales - returns - payments + refunds, 35) << "the balance the bookkeeping keeps";
    EXPECT_DOUBLE_EQ(balanceOf(alice), 35) << "and the one stored with the customer";
    EXPECT_EQ(u8(panel.GetGrid().getTitle()), "Customer Name: Alice     -     10 Most Recent transactions/type");
    EXPECT_EQ(u8(report.GetCustomerField().getText()), "Alice") << "opened for a customer: it is named";
    EXPECT_EQ(columnOf(panel, panel.refundsSection, "Note"), std::vector<std::string>{"Goodwill"});
    EXPECT_EQ(columnOf(panel, panel.refundsSection, "Refund Date"), std::vector<std::string>{"01/14/2025"});
}

TEST_F(CustomerHistoryReport, TenRowsASectionButTheTotalsCountThemAll) {
    const kelString bob = addCustomer(u"Bob");
    const kelString watch = addProduct(u"SKU-W", u"Watch", 25);
    // Twenty-five payments of 1.00 on one order are well past the ten rows a section shows, so a
    // total taken from the visible rows would be 10.00 and not at least 25.00.
    std::vector<PaymentInfo> payments;
    for (int i = 0; i < 25; ++i)
        payments.push_back(paid(u"Cash", 1));
    sale(u"20250112", [&](OrderHeader& o) { line(o, u"Watch", 1, 25, 0, 0, watch); }, payments, bob);
    const kelString item = layaway(bob, watch, u"Layaway watch");
    // Three payments stay under the limit of ten, so all of them are listed.
    for (int i = 0; i < 3; ++i)
        layawayPayment(bob, item, 2);
    // A return of 2 at 7.50.
    returned(bob, watch, 2, 7.5);

    App_CustomerHistoryReport report(bob);
    App_CustomerHistoryPanel& panel = report.GetPanel();
    EXPECT_EQ(rowsOf(panel, panel.paymentsSection).size(), 10u);
    EXPECT_EQ(columnOf(panel, panel.layawayPaymentsSection, "Amount"), (std::vector<std::string>{"2.00", "2.00", "2.00"}));
    EXPECT_EQ(columnOf(panel, panel.layawayPurchasesSection, "Product Name"), std::vector<std::string>{"Layaway watch"});
    EXPECT_EQ(columnOf(panel, panel.returnsSection, "Amount"), std::vector<std::string>{"15.00"});
    double sales = 0, returns = 0, refunds = 0, payments2 = 0;
    ComputeCustomerBalance(bob, sales, returns, refunds, payments2);
    // Only a lower bound: the 25 order payments must be in, while the exact figure is left to
    // ComputeCustomerBalance. The next check ties the summary to that same figure, so the two
    // cannot drift apart.
    EXPECT_GE(payments2, 25.0) << "every order payment counts";
    EXPECT_EQ(summaryOf(panel)["Payments"], u8(kelString(payments2, 2)));
    EXPECT_EQ(summaryOf(panel)["Returns"], "15.00");
}

TEST_F(CustomerHistoryReport, AReturnShowsWhatItsCustomerWasCreditedAsTheSummaryCountsIt) {
    const kelString alice = addCustomer(u"Alice");
    const kelString ring = addProduct(u"SKU-1", u"Ring", 12.5);
    // 12.50 at 8.25 % tax and 10 % off came back: 12.28 was credited.
    Returns row;
    row.CustomerID = alice;
    row.ProductID = ring;
    row.Quantity = 1;
    // The tax is reckoned on the price before the discount: 12.50 - 1.25 + 1.03 = 12.28. Tax on
    // the discounted 11.25 would be 0.93 and give 12.18.
    row.UnitPrice = 12.5;
    row.Tax1Rate = 8.25;
    row.DiscountRate = 10;
    kelString error;
    ASSERT_EQ(row.Save(error), 1) << u8(error);
    App_CustomerHistoryReport report(alice);
    App_CustomerHistoryPanel& panel = report.GetPanel();
    EXPECT_EQ(columnOf(panel, panel.returnsSection, "Amount"), std::vector<std::string>{"12.28"});
    EXPECT_EQ(summaryOf(panel)["Returns"], "12.28");
    // Nothing was bought or paid, so the credit alone makes the balance, and it is negative.
    EXPECT_DOUBLE_EQ(balanceOf(alice), -12.28);
}

TEST_F(CustomerHistoryReport, APickedCustomerReplacesEveryRowOfTheOneBefore) {
    const kelString alice = addCustomer(u"Alice"), bob = addCustomer(u"Bob");
    const kelString ring = addProduct(u"SKU-1", u"Ring", 100);
    sale(u"20250110", [&](OrderHeader& o) { line(o, u"Ring", 1, 100, 0, 0, ring); }, {paid(u"Cash", 60)}, alice);
    returned(alice, ring, 1, 10);
    refunded(alice, 5, u"Alice's refund");
    layawayPayment(alice, layaway(alice, ring, u"Alice's layaway"), 3);
    refunded(bob, 7, u"Bob's refund");

    App_CustomerHistoryReport report;
    App_CustomerHistoryPanel& panel = report.GetPanel();
    // Starts at -1, so a step that never ran cannot pass for the expected 0 rows.
    int32_t rowsAtFirst = -1, rowsOfAlice = 0;
    std::vector<std::string> bobsRefunds;
    std::map<std::string, std::string> bobsSummary;
    std::string title, field;
    // The picker lists every active customer by name; Bob then Alice, each as a user picks one.
    auto pick = [&](const char16_t* name) {
        // Two steps are needed for each pick: the click opens the picker, and only the following
        // step finds it on the screen.
        step([&] { click(report.GetCustomerButton()); });
        // The name is copied because the step runs after pick has returned, when a reference to
        // its parameter would no longer be valid. The other captures are locals of the test and
        // outlive doModal.
        step([&, name] {
            auto* picker = open<CustomerSearchDialog>();
            ASSERT_NE(picker, nullptr);
            kelGridDatabase& grid = picker->GetGrid();
            for (int64_t row = 0; row < grid.storeRowCount(); ++row) {
                kelString shown;
                grid.getCellValue(row, u"FirstName", shown);
                // The row is looked up by name, so the picker's sort order and any other customers
                // in the list do not matter.
                if (shown.equalsIgnoreCase(name)) grid.setSelectedRow(row);
            }
            click(picker->GetSelectButton());
        });
    };
    step([&] {
        title = u8(openWindow()->getTitle());
        rowsAtFirst = sectionRows(panel);
    });
    pick(u"Alice");
    step([&] { rowsOfAlice = sectionRows(panel); });
    pick(u"Bob");
    // The figures have to be read before the click on Close, which ends the dialog and lets
    // doModal return.
    step([&] {
        bobsRefunds = columnOf(panel, panel.refundsSection, "Note");
        bobsSummary = summaryOf(panel);
        field = u8(report.GetCustomerField().getText());
        click(report.GetCloseButton());
    });
    // The steps lined up above run in here, in their order; the variables they fill hold nothing
    // useful before this call.
    report.doModal(frame.get());
    EXPECT_EQ(title, "Customer History");
    EXPECT_EQ(rowsAtFirst, 0) << "opened without a customer: empty sections";
    // More than the five summary rows alone: some of Alice's own rows were really on show before
    // Bob replaced them.
    EXPECT_GT(rowsOfAlice, 5);
    EXPECT_EQ(bobsRefunds, std::vector<std::string>{"Bob's refund"});
    EXPECT_EQ(bobsSummary["Purchases"], "0.00");
    // No purchases, returns or payments, just the refund: 0 - 0 - 0 + 7 = 7.
    EXPECT_EQ(bobsSummary["BALANCE"], "7.00");
    EXPECT_EQ(sectionRows(panel), 1 + 5) << "Bob's refund and the summary, nothing of Alice";
    EXPECT_EQ(field, "Bob");
    EXPECT_EQ(u8(report.GetCustomerKey()), u8(bob));
    EXPECT_EQ(report.GetResult(), 0);
}

TEST_F(CustomerHistoryReport, TheWalkInCustomerAndAnUnknownKeyShowEmptySectionsWithoutAName) {
    for (const char16_t* key : {u"99999999", u"NO-SUCH-KEY", u""}) {
        SCOPED_TRACE(u8(key));
        // Puts a sale into the tables on each pass without naming a customer, so the sections are
        // not empty for want of any data.
        sale(u"20250110", [](OrderHeader& o) { line(o, u"Walk-in ring", 1, 10); }, {paid(u"Cash", 10)});
        App_CustomerHistoryReport report(key);
        EXPECT_EQ(sectionRows(report.GetPanel()), 0);
        // Without a customer the title loses its name part and the separating dash; only the note
        // on the row limit remains.
        EXPECT_EQ(u8(report.GetPanel().GetGrid().getTitle()), "10 Most Recent transactions/type");
    }
}

TEST_F(CustomerHistoryReport, EachEditionHasItsSectionsUnderTheirTitles) {
    // The titles are compared letter by letter, including the leading blank and the spacing
    // between the letters.
    const std::vector<std::string> common{" S U M M A R Y",   " P U R C H A S E S",
                                          " P A Y M E N T S", " R E T U R N S",
                                          " R E F U N D S",   " L A Y A W A Y   P UR C H A S E S",
                                          " L A Y A W A Y   P A Y M E N T S"};
    const struct {
        const char16_t* edition;
        std::vector<std::string> more;
    } cases[] = {
        {u"VelRetail", {}},
        {u"VelRental", {" R E N T A L S"}},
        {u"VelWholesale", {" I T E M S   D E L I V E R E D"}},
        {u"VelJewelry", {" R E P A I R S"}},
        {u"VelCellular", {" R E P A I R S"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(u8(c.edition));
        // Has to come before the panel is made, since the sections are already laid out when the
        // constructor returns.
        GetSoftware()->SetEdition(c.edition);
        App_CustomerHistoryPanel panel;
        std::vector<std::string> titles;
        // The sections are spread over several grid columns, each with its own tables. Both lists
        // are sorted afterwards, so their arrangement may change without failing the test; an
        // extra, absent or doubled title still fails.
        for (int32_t column = 0; column < panel.GetGrid().getColumnCount(); ++column)
            for (const kelMultiGridTable& table : panel.GetGrid().getColumn(column).tables)
                titles.push_back(u8(table.title));
        std::vector<std::string> expected = common;
        expected.insert(expected.end(), c.more.begin(), c.more.end());
        std::sort(titles.begin(), titles.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(titles, expected);
    }
}

TEST_F(CustomerHistoryReport, APurchaseShowsItsOrderNumberAndOpensThatOrder) {
    const kelString alice = addCustomer(u"Alice");
    const kelString ring = addProduct(u"SKU-1", u"Ring", 100);
    // Taxed at 10 %.
    const kelString order = sale(u"20250110", [&](OrderHeader& o) { line(o, u"Ring", 1, 100, 10); }, {}, alice);
    OrderHeader saved;
    // The saved order is loaded for its NativeID: that is the number shown to the user, while sale
    // returned the record's key.
    ASSERT_EQ(saved.FindByKeluid(order), 1);

    App_CustomerHistoryReport report(alice);
    App_CustomerHistoryPanel& panel = report.GetPanel();
    const auto purchases = rowsOf(panel, panel.purchasesSection);
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].at("Order Number"), u8(saved.NativeID));
    EXPECT_EQ(purchases[0].at("Product Name"), "Ring");
    EXPECT_EQ(purchases[0].at("Price/Unit"), "100.00");
    // The row keeps the tax apart from the unit price: 10 % of 100.00. The summary then has both,
    // 110.00.
    EXPECT_EQ(purchases[0].at("Tax"), "10.00");
    EXPECT_EQ(summaryOf(panel)["Purchases"], "110.00") << "the order's total, taxes included";

    std::string openedTitle;
    // Has to run as a step, with the dialog open: the place of a row on the screen is known only
    // after the grid has been painted. A failed ASSERT in here leaves this step alone, and the
    // steps after it still run.
    step([&] {
        int32_t first = -1, last = -1;
        ASSERT_EQ(panel.GetGrid().getRowRange(panel.purchasesSection, first, last), 1);
        int32_t column = -1;
        kelMultiGridTable table;
        ASSERT_EQ(panel.GetGrid().findTable(panel.purchasesSection, column, table), 1);
        // The painted lines are indexed by the row number that getRowRange returned, so the bounds
        // are those of the customer's only purchase.
        const kelRect line = panel.GetGrid().getColumn(column).lines.at(first).bounds;
        ASSERT_GT(line.width, 0) << "the grid was painted";
        // A quarter of the way along and halfway down the row keeps the point clear of its edges.
        hl::DoubleClick(openWindow()->getHandle(), line.x + line.width / 4, line.y + line.height / 2);
    });
    step([&] {
        auto* sale = open<App_SaleDialog>();
        ASSERT_NE(sale, nullptr) << "the order opened over the history";
        openedTitle = u8(sale->getTitle());
        // Closes the order again, so the history below it regains control and the last step can
        // reach its Close button.
        sale->cancelPressed();
    });
    step([&] { click(report.GetCloseButton()); });
    report.doModal(frame.get());
    EXPECT_EQ(openedTitle, "Order Number: " + u8(saved.NativeID));
}

} // namespace reporttest
