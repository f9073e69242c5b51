// The fixture of the report tests: the sale tests' shop (the headless window layer with a main frame,
// today stopped at 2025-01-15, the whole schema on a real SQLite file, the administrator logged in,
// the retail edition) with the "PDF" printer answering every print dialog into a folder of the test's
// own. A report runs as the reports menu runs it, over the frame; while its preview is open a step reads
// what the viewer holds (the shown texts of its header and footer lines and the stored rows), may print
// it, and closes it. Rows are written by the record classes' saves.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/reports/viewer/ReportCellText.h"
#include "app/reports/viewer/kelReportViewer.h"
#include "app/sale/SaleDatabaseTest.h"
#include "core/kelDateTime.h"
#include "compat/win32/Print.h"
#include "gui/controls/kelTablePanel.h"
#include "records/OrderHeader.h"

namespace reporttest {

using saletest::clickCell;
using saletest::column;
using saletest::count;
using saletest::scalar;
using saletest::u8;

// What a preview showed.
struct Shown {
    bool opened = false;
    std::string title;
    // Each line's cells as shown (value kinds applied).
    std::vector<std::vector<std::string>> header;
    std::vector<std::vector<std::string>> footer;
    // Each stored row: detail column -> text as shown.
    std::vector<std::map<std::string, std::string>> rows;
    // The text of the printout when the step printed it.
    std::string printed;

    // The cells of the first line whose first cell is the label; empty when none.
    std::vector<std::string> line(const std::string& label, const std::vector<std::vector<std::string>>& lines) const {
        for (const auto& l : lines)
            if (!l.empty() && l[0] == label) return l;
        return {};
    }
    // The cell after the label in the header.
    std::string amount(const std::string& label) const {
        const auto l = line(label, header);
        return l.size() > 1 ? l[1] : "<no line " + label + ">";
    }
    std::vector<std::string> column(const std::string& field) const {
        std::vector<std::string> values;
        for (const auto& row : rows)
            values.push_back(row.count(field) ? row.at(field) : "");
        return values;
    }
};

inline std::vector<std::vector<std::string>> shownLines(const std::vector<kelPrintLine>& lines) {
    std::vector<std::vector<std::string>> out;
    for (const kelPrintLine& line : lines) {
        std::vector<std::string> cells;
        for (const kelPrintItem& item : kelReportViewer::shownItems(line.items))
            cells.push_back(u8(item.text));
        out.push_back(cells);
    }
    return out;
}

class ReportTest : public saletest::SaleDatabaseTest {
protected:
    // The printing guard of the sale fixture puts the folder, the script and the records back.
    void prepare() override {
        SaleDatabaseTest::prepare();
        compat::SetPdfPrinterFolder((home.root() / "Printouts").string());
    }

    // A row of a table that the report only reads, written as the screens that fill it leave it.
    void insert(const char16_t* table, const ColumnValueList& values) {
        int32_t id = 0;
        ASSERT_EQ(db->RecordsetNew(id), 1);
        ASSERT_EQ(db->RecordsetOpenForAppend(id, table), 1) << u8(db->GetLastError());
        ASSERT_EQ(db->RecordsetAddNew(id), 1);
        for (const ColumnValue& value : values)
            db->RecordsetSetValue(id, value.column, value.value);
        kelString key, number;
        ASSERT_EQ(db->RecordsetUpdate(id, key, number), 1) << u8(db->GetLastError());
        db->RecordsetClose(id);
    }

    // The viewer of the preview that is open now.
    static kelReportViewer* shownViewer() {
        kelWindow* window = openWindow();
        if (window == nullptr || window->getContentContainer() == nullptr) return nullptr;
        for (kelComponent* child : window->getContentContainer()->getChildren())
            if (auto* viewer = dynamic_cast<kelReportViewer*>(child)) return viewer;
        return nullptr;
    }

    static Shown read(kelReportViewer& viewer) {
        Shown shown;
        shown.opened = true;
        char16_t caption[200] = {};
        GetWindowTextW(openWindow()->getHandle(), reinterpret_cast<LPWSTR>(caption), 200);
        shown.title = u8(kelString(caption));
        shown.header = shownLines(viewer.getHeaderLines());
        shown.footer = shownLines(viewer.getFooterLines());
        for (int64_t row = 0; row < viewer.getRowCount(); ++row) {
            std::map<std::string, std::string> values;
            for (const kelPrintItem& cell : viewer.getDetailLine().items)
                values[u8(cell.fieldName)] =
                    u8(ReportCellText(viewer.getRowValue(row, cell.fieldName), cell.valueKind));
            shown.rows.push_back(values);
        }
        return shown;
    }

    // Runs the report; while its preview is open, reads it (and prints it when asked), then closes it.
    Shown run(const std::function<void()>& report, bool print = false,
              const std::function<void(kelReportViewer&)>& more = nullptr) {
        Shown shown;
        step([&] {
            kelReportViewer* viewer = shownViewer();
            if (viewer == nullptr) return;
            shown = read(*viewer);
            if (print) {
                compat::ClearPrintJobRecords();
                compat::ScriptPrintDialogAnswer(u"PDF");
                viewer->print();
                const auto texts = printouts();
                shown.printed = texts.empty() ? std::string("<nothing printed>") : texts.back();
            }
            if (more) more(*viewer);
            openWindow()->close();
        });
        report();
        if (!shown.opened) steps.clear();
        return shown;
    }

    // The text of the one job a direct printout gave, after answering its print dialog with "PDF".
    std::string printedBy(const std::function<void()>& report) {
        compat::ClearPrintJobRecords();
        compat::ScriptPrintDialogAnswer(u"PDF");
        report();
        const auto texts = printouts();
        return texts.empty() ? std::string("<nothing printed>") : texts.back();
    }

    // What a printout holds after the label on its line (blanks skipped), "<none>" without the label.
    static std::string printedAfter(const std::string& printout, const std::string& label) {
        const size_t at = printout.find(label);
        if (at == std::string::npos) return "<none>";
        const size_t start = printout.find_first_not_of(' ', at + label.size());
        return printout.substr(start, printout.find('\n', start) - start);
    }

    // ---- Sales, written through the order record's save.

    // A saved order of the day for the customer, with its lines and payments; gives its key.
    // Taken on that day: the save dates new payments by the clock, which stands on the day meanwhile.
    static kelString sale(const char16_t* day, const std::function<void(OrderHeader&)>& lines,
                          const std::vector<PaymentInfo>& payments = {}, const kelString& customer = u"99999999",
                          const kelString& employee = u"0") {
        const kelString date(day);
        setClockOverride(kelClockReading{int32_t(date.left(4).toInt64()), int32_t(date.substring(4, 2).toInt64()),
                                         int32_t(date.substring(6, 2).toInt64()), 12, 0, 0, 0});
        struct BackToToday {
            ~BackToToday() { controltest::stopClock(2025, 1, 15); }
        } backToToday;
        OrderHeader order;
        order.OrderDate = day;
        order.CustomerID = customer;
        order.EmployeeID = employee;
        lines(order);
        for (OrderDetail& line : order.lines)
            line.EmployeeID = employee;
        std::vector<PaymentInfo> paid = payments;
        for (PaymentInfo& p : paid)
            p.CustomerID = customer;
        kelString error;
        EXPECT_EQ(order.Save(paid, {}, 1, 1, error), 1) << u8(error);
        return order.keluid;
    }
    // A line of quantity x price with the tax 1 rate and the discount rate; of a stored product (whose
    // cost and commission rate the save takes) when its key is given.
    static void line(OrderHeader& order, const char16_t* name, double quantity, double price, double tax1Rate = 0,
                     double discountRate = 0, const kelString& productKey = kelString()) {
        order.AddLine(productKey, name, kelString(), kelString(), name, quantity, price, kelString(), tax1Rate, 0, 0,
                      discountRate, kelString(), 0, 0, kelString());
    }
    // A product of the cost and commission rate (percent).
    static kelString costedProduct(const char16_t* sku, double price, double cost, double commissionRate = 0) {
        return addProduct(sku, sku, price, 100, [&](Product& p) {
            p.ProductCost = cost;
            p.CommissionRate = commissionRate;
        });
    }
    static PaymentInfo paid(const char16_t* type, double amount, const char16_t* reference = u"") {
        PaymentInfo p;
        p.PaymentType = type;
        p.PaymentAmount = amount;
        p.PaymentReferenceNo = reference;
        return p;
    }
};

} // namespace reporttest
