// A small program for the customer history's end-to-end test on a real display: in the retail edition
// it opens the customer history without a customer over a frame of its own, as the reports menu
// would, and prints "done" when it is closed. While it runs, it writes into a layout file where the
// history's buttons and grid are on the screen, the customer shown, the grid's title, the first
// purchase (its box and its cells) and the balance; in the customer picker its search field, buttons
// and first row; in the sale screen its Close button; so that the test can work it with real X input.
//
//   CustomerHistoryProgram <data folder> <layout file>
#include "app/reports/history/App_CustomerHistoryReport.h"
#include "app/sale/App_SaleDialog.h"
#include "app/shell/search/SearchDialog.h"
#include "app/shell/search/SearchPanel.h"
#include "core/App_Software.h"
#include "tests/app/sale/programs/LayoutReportingProgram.h"

namespace {

class ProgramFrame : public corvanta::test::LayoutReportingFrame {
public:
    using LayoutReportingFrame::LayoutReportingFrame;

protected:
    void runScreen() override {
        App_CustomerHistoryReport history;
        history.doModal(this);
        std::printf("done\n");
    }

    void describe(std::string& out, HWND activeWindow, kelWindow* active) override {
        char16_t title[200] = {};
        GetWindowTextW(activeWindow, reinterpret_cast<LPWSTR>(title), 200);
        out += "active " + kelString(title).toUtf8() + "\n";
        if (auto* history = dynamic_cast<App_CustomerHistoryReport*>(active)) {
            describeHistory(out, *history);
        } else if (auto* picker = dynamic_cast<SearchDialog*>(active)) {
            line(out, "picker.value", *picker, picker->GetSearchPanel().GetValueField());
            line(out, "picker.find", *picker, picker->GetSearchPanel().GetFindButton());
            line(out, "picker.row", *picker, picker->GetGrid().getCellRect(0, 0));
            line(out, "picker.select", *picker, picker->GetSelectButton());
            out += "picker.rows " + std::to_string(picker->GetGrid().storeRowCount()) + "\n";
        } else if (auto* sale = dynamic_cast<App_SaleDialog*>(active)) {
            line(out, "sale.close", *sale, sale->closeButton);
        }
    }

private:
    void describeHistory(std::string& out, App_CustomerHistoryReport& history) {
        App_CustomerHistoryPanel& panel = history.GetPanel();
        kelMultiGrid& grid = panel.GetGrid();
        line(out, "customer", history, history.GetCustomerButton());
        line(out, "close", history, history.GetCloseButton());
        line(out, "grid", history, grid);
        out += "field " + history.GetCustomerField().getText().toUtf8() + "\n";
        out += "title " + grid.getTitle().toUtf8() + "\n";
        int32_t first = -1, last = -1, column = -1;
        kelMultiGridTable table;
        if (grid.getRowRange(panel.purchasesSection, first, last) && first >= 0 &&
            grid.findTable(panel.purchasesSection, column, table)) {
            out += "purchases " + std::to_string(last - first + 1) + "\n";
            line(out, "purchase0", history, grid.getColumn(column).lines.at(static_cast<size_t>(first)).bounds);
            for (const char16_t* name : {u"Product Name", u"Order Number"}) {
                kelString text;
                grid.getCell(panel.purchasesSection, first, name, text);
                kelString key = name;
                key.replaceAll(kelString(u" "), kelString());
                out += "purchase0." + key.toUtf8() + " " + text.toUtf8() + "\n";
            }
        } else {
            out += "purchases 0\n";
        }
        int32_t balance = -1;
        if (grid.findRow(panel.summarySection, u"Balance", balance)) {
            kelString amount;
            grid.getCell(panel.summarySection, balance, u"Amount", amount);
            out += "balance " + amount.toUtf8() + "\n";
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    GetSoftware()->SetEdition(u"VelRetail");
    return corvanta::test::RunLayoutReportingProgram(
        argc, argv, "CustomerHistoryProgram", "VelRetail.ini", [] { return true; },
        [](std::string layout) { return std::make_unique<ProgramFrame>(std::move(layout)); }, kelRect{0, 0, 1260, 1000});
}
