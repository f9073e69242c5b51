// A small program for the wholesale end-to-end test on a real display: with the fulfilment setting on
// and the administrator logged in, it opens the order fulfilment dialog (App_OrderFullfilmentDialog)
// over a frame of its own on the wholesale shop's database, and prints its result ("result=<flag>")
// when it closes. While it runs it writes where the controls of the open window are on the screen into
// a layout file, and a few texts ("active <title>", "ship.rows <count>"), so that the test can work
// them with real X input.
//
//   FulfilmentProgram <data folder> <layout file>
// The data folder holds the settings file (VelWholesale.ini) and the database VelWholesale.db.
#include "app/sale/App_OrderFullfilmentDialog.h"
#include "app/sale/programs/LayoutReportingProgram.h"
#include "app/shell/UserRights.h"
#include "app/shell/search/SearchDialog.h"
#include "core/App_Software.h"
#include "records/Employee.h"

namespace {

class ProgramFrame : public corvanta::test::LayoutReportingFrame {
public:
    using LayoutReportingFrame::LayoutReportingFrame;

protected:
    void runScreen() override {
        App_OrderFullfilmentDialog dialog;
        shipping = &dialog;
        dialog.doModal(this);
        shipping = nullptr;
        std::printf("result=%d\n", dialog.getResult());
    }

    void describe(std::string& out, HWND activeWindow, kelWindow* active) override {
        char16_t title[200] = {};
        GetWindowTextW(activeWindow, reinterpret_cast<LPWSTR>(title), 200);
        out += "active " + kelString(title).toUtf8() + "\n";
        if (shipping != nullptr && active == shipping) {
            App_OrderFullfilment& panel = shipping->panel;
            line(out, "ship.select", *shipping, panel.commandMenu.getItemBounds(1));
            kelGrid& grid = panel.linesGrid;
            line(out, "ship.quantity", *shipping, grid.getCellRect(0, grid.findColumn(u"QuantityToShip")));
            line(out, "ship.ok", *shipping, shipping->okButton);
            out += "ship.rows " + std::to_string(grid.storeRowCount()) + "\n";
        } else if (auto* picker = dynamic_cast<SearchDialog*>(active)) {
            line(out, "picker.row", *picker, picker->GetGrid().getCellRect(0, 0));
            line(out, "picker.select", *picker, picker->GetSelectButton());
        }
    }

private:
    App_OrderFullfilmentDialog* shipping = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    GetSoftware()->SetEdition(u"VelWholesale");
    GetSoftware()->SetOrderFulfillment(1);
    const auto login = [] {
        LoadUserRights(Employee(), getApplication().userRights);
        return true;
    };
    return corvanta::test::RunLayoutReportingProgram(
        argc, argv, "FulfilmentProgram", "VelWholesale.ini", login,
        [](std::string layout) { return std::make_unique<ProgramFrame>(std::move(layout)); },
        kelRect{0, 0, 1280, 800}, "VelWholesale.db");
}
