// A small program for the filtered reports' end-to-end test on a real display: in the retail edition it
// opens the filtered reports over a frame of its own, as the reports menu would, with the folder
// dialog starting in "<data folder>/exports", and prints "done" when the dialog is closed. While it
// runs, it writes into a layout file where the dialog's lists, filter value and buttons are on the
// screen (and the items of an open list or menu), the chosen type and filter, and the rows the grid
// holds ("row<n> <last name>") with the box of each row's last-name cell, so that the test can work it
// with real X input.
//
//   FilteredReportsProgram <data folder> <layout file>
#include "app/reports/filtered/FilteredReports.h"
#include "core/App_Software.h"
#include "gui/controls/kelFileBrowser.h"
#include "tests/app/sale/programs/LayoutReportingProgram.h"

namespace {

class ProgramFrame : public corvanta::test::LayoutReportingFrame {
public:
    using LayoutReportingFrame::LayoutReportingFrame;

protected:
    void runScreen() override {
        FilteredReports report;
        report.doModal(this);
        std::printf("done\n");
    }

    void describe(std::string& out, HWND activeWindow, kelWindow* active) override {
        char16_t title[200] = {};
        GetWindowTextW(activeWindow, reinterpret_cast<LPWSTR>(title), 200);
        out += "active " + kelString(title).toUtf8() + "\n";
        auto* report = dynamic_cast<FilteredReports*>(active);
        if (report == nullptr) return;
        line(out, "type", *report, report->GetReportTypeList());
        line(out, "filterBy", *report, report->GetFilterByList());
        line(out, "operator", *report, report->GetOperatorList());
        line(out, "value", *report, report->GetFilterValue());
        line(out, "show", *report, report->GetShowReportButton());
        line(out, "export", *report, report->GetExportButton());
        line(out, "close", *report, report->GetCloseButton());
        line(out, "grid", *report, report->GetGrid());
        out += "type.text " + report->GetReportTypeList().getSelectedText().toUtf8() + "\n";
        out += "filterBy.text " + report->GetFilterByList().getSelectedText().toUtf8() + "\n";
        out += "operator.text " + report->GetOperatorList().getSelectedText().toUtf8() + "\n";
        out += "value.text " + report->GetFilterValue().getText().toUtf8() + "\n";
        kelGridDatabase& grid = report->GetGrid();
        out += "rows " + std::to_string(grid.storeRowCount()) + "\n";
        for (int64_t row = 0; row < grid.storeRowCount() && row < 10; ++row) {
            kelString lastName;
            grid.getCellValue(row, u"LastName", lastName);
            out += "row" + std::to_string(row) + " " + lastName.toUtf8() + "\n";
            const std::string cell = "cell" + std::to_string(row);
            line(out, cell.c_str(), *report, grid.getCellRect(row, 1));
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    GetSoftware()->SetEdition(u"VelRetail");
    return corvanta::test::RunLayoutReportingProgram(
        argc, argv, "FilteredReportsProgram", "VelRetail.ini",
        [argv] {
            kelFileBrowser::setLastFolder(kelString::fromUtf8(std::string(argv[1]) + "/exports"));
            return true;
        },
        [](std::string layout) { return std::make_unique<ProgramFrame>(std::move(layout)); }, kelRect{0, 0, 1200, 900});
}
