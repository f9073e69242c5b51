// A small program for the report viewer's end-to-end test on a real display: in the retail edition it
// runs the detailed tax report of March 2024 over a frame of its own, as the reports menu would, and
// prints "done" when the preview is closed. While it runs, it writes where the preview's toolbar
// buttons and page are on the screen into a layout file, with the rows the page shows ("viewer.first",
// "viewer.last", "viewer.rows", "viewer.perPage") and the title of the active window ("active <title>"),
// so that the test can work it with real X input.
//
//   TaxReportProgram <data folder> <layout file>
// The data folder holds the settings file (VelRetail.ini: the SQLite database) and the database
// "sale.db" with the shop's saved sales.
#include "app/reports/fixed/TaxReports.h"
#include "app/reports/viewer/kelReportViewer.h"
#include "core/App_Software.h"
#include "gui/platform/kelDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "tests/app/sale/programs/LayoutReportingProgram.h"

namespace {

class ProgramFrame : public corvanta::test::LayoutReportingFrame {
public:
    using LayoutReportingFrame::LayoutReportingFrame;

protected:
    void runScreen() override {
        ShowDetailedTaxReport(this, u"20240301", u"20240331");
        std::printf("done\n");
    }

    void describe(std::string& out, HWND activeWindow, kelWindow* active) override {
        char16_t title[200] = {};
        GetWindowTextW(activeWindow, reinterpret_cast<LPWSTR>(title), 200);
        out += "active " + kelString(title).toUtf8() + "\n";
        // The print dialog is a window of the layer's own, not one of the toolkit.
        auto* preview = dynamic_cast<kelDialog*>(active);
        if (preview == nullptr || preview->getContentContainer() == nullptr) return;
        for (kelComponent* child : preview->getContentContainer()->getChildren()) {
            auto* viewer = dynamic_cast<kelReportViewer*>(child);
            if (viewer == nullptr) continue;
            line(out, "viewer", *preview, *viewer);
            for (const auto& entry : viewer->getToolBar().getEntries()) {
                if (entry.commandId == kelReportViewer::PrintCommand) line(out, "toolbar.print", *preview, entry.entryRect);
                if (entry.commandId == kelReportViewer::NextPage) line(out, "toolbar.next", *preview, entry.entryRect);
            }
            out += "viewer.first " + std::to_string(viewer->getFirstRow()) + "\n";
            out += "viewer.last " + std::to_string(viewer->getLastRowShown()) + "\n";
            out += "viewer.rows " + std::to_string(viewer->getRowCount()) + "\n";
            out += "viewer.perPage " + std::to_string(viewer->getRowsPerPage()) + "\n";
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    GetSoftware()->SetEdition(u"VelRetail");
    return corvanta::test::RunLayoutReportingProgram(
        argc, argv, "TaxReportProgram", "VelRetail.ini", [] { return true; },
        [](std::string layout) { return std::make_unique<ProgramFrame>(std::move(layout)); }, kelRect{0, 0, 1280, 1000});
}
