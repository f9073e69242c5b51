// A small program for the daily summary's end-to-end test on a real display: in the retail edition,
// with today stopped at 15 January 2025, it opens the daily summary over a frame of its own, as the
// reports menu would, and prints "done" when the summary is closed. While it runs, it writes into a
// layout file where the summary's day cells ("day.<n>"), its "Detail" button beside "Sales: " and the
// list's OK button are on the screen, the figures shown ("value.<caption>"), and the list's title and
// rows, so that the test can work it with real X input.
//
//   DailySummaryProgram <data folder> <layout file>
// The data folder holds the settings file (VelRetail.ini: the SQLite database) and the database
// "sale.db" with the shop's saved sales.
#include "app/reports/summary/App_DailyReport.h"
#include "app/shell/search/QueryViewerDialog.h"
#include "core/App_Software.h"
#include "core/kelDateTime.h"
#include "tests/app/sale/programs/LayoutReportingProgram.h"

namespace {

class ProgramFrame : public corvanta::test::LayoutReportingFrame {
public:
    using LayoutReportingFrame::LayoutReportingFrame;

protected:
    void runScreen() override {
        App_DailyReport report;
        report.doModal(this);
        std::printf("done\n");
    }

    void describe(std::string& out, HWND activeWindow, kelWindow* active) override {
        char16_t title[200] = {};
        GetWindowTextW(activeWindow, reinterpret_cast<LPWSTR>(title), 200);
        out += "active " + kelString(title).toUtf8() + "\n";
        if (auto* report = dynamic_cast<App_DailyReport*>(active)) {
            describeSummary(out, *report);
        } else if (auto* viewer = dynamic_cast<QueryViewerDialog*>(active)) {
            describeList(out, *viewer);
        }
    }

private:
    void describeSummary(std::string& out, App_DailyReport& report) {
        out += "shown " + report.GetShownDate().toUtf8() + "\n";
        kelHorizontalCalendar& strip = report.GetCalendar();
        int32_t day = 0;
        for (int32_t i = 0; i < kelHorizontalCalendar::cellCount; ++i) {
            if (strip.getDayCell(i).state != 1) continue;
            const std::string name = "day." + std::to_string(++day);
            line(out, name.c_str(), report, strip.getDayCell(i).rect);
        }
        if (kelButton* detail = report.GetDetailButton(DailySummaryLine::Sales))
            line(out, "sales.detail", report, *detail);
        line(out, "summary.left", report, report.GetLeftPanel());
        for (DailySummaryLine shown : {DailySummaryLine::Sales, DailySummaryLine::PaymentsReceived,
                                       DailySummaryLine::ShouldHave, DailySummaryLine::ShortOver}) {
            kelString caption = report.GetCaption(shown).getText();
            caption.replaceAll(kelString(u" "), kelString());
            out += "value." + caption.toUtf8() + " " + report.GetValueField(shown).getText().toUtf8() + "\n";
        }
    }

    void describeList(std::string& out, QueryViewerDialog& viewer) {
        kelGridCache& grid = viewer.GetGrid();
        line(out, "list.grid", viewer, grid);
        line(out, "list.ok", viewer, viewer.GetOkButton());
        out += "list.rows " + std::to_string(grid.storeRowCount()) + "\n";
        for (int64_t row = 0; row < grid.storeRowCount(); ++row) {
            kelString name, total;
            grid.getCellValue(row, u"Name", name);
            grid.getCellValue(row, u"LineTotal", total);
            const std::string cell = "list.cell" + std::to_string(row);
            line(out, cell.c_str(), viewer, grid.getCellRect(row, 0));
            out += "list.row" + std::to_string(row) + " " + name.toUtf8() + " " + kelString(total.toDouble(), 2).toUtf8() +
                   "\n";
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    GetSoftware()->SetEdition(u"VelRetail");
    setClockOverride(kelClockReading{2025, 1, 15, 10, 0, 0, 0});
    return corvanta::test::RunLayoutReportingProgram(
        argc, argv, "DailySummaryProgram", "VelRetail.ini", [] { return true; },
        [](std::string layout) { return std::make_unique<ProgramFrame>(std::move(layout)); }, kelRect{0, 0, 1100, 700});
}
