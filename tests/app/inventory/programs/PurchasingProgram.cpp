// A small program for purchasing's end-to-end test on a real display: with the administrator logged
// in, it opens the purchase-order dialog (App_PurchaseOrderDialog) over a frame of its own, and once
// that closes, the receiving dialog (App_ReceivedInventoryDialog); then it prints what came back
// ("order=<number> received=<result>"). While it runs, it writes where the controls of the open window
// are on the screen into a layout file, and a few texts ("active <title>", "po.number <number>"), so
// that the test can work them with real X input.
//
//   PurchasingProgram <data folder> <layout file>
// The data folder holds the settings file (VelRetail.ini: the SQLite database), the database
// "sale.db" with the shop's schema and products, and the e-mail profile.
#include "app/inventory/purchasing/App_PurchaseOrderDialog.h"
#include "app/inventory/purchasing/App_ReceivedInventoryDialog.h"
#include "app/sale/programs/LayoutReportingProgram.h"
#include "app/shell/UserRights.h"
#include "app/shell/search/ProductSearchDialog.h"
#include "app/shell/search/SupplierSearchDialog.h"
#include "app/shell/setup/SupplierDialog.h"
#include "core/App_Software.h"
#include "gui/controls/kelGetStringDialog.h"
#include "gui/controls/kelMultipleInputDialog.h"
#include "records/Employee.h"

namespace {

class ProgramFrame : public corvanta::test::LayoutReportingFrame {
public:
    using LayoutReportingFrame::LayoutReportingFrame;

protected:
    void runScreen() override {
        kelString number;
        {
            App_PurchaseOrderDialog dialog;
            order = &dialog;
            dialog.doModal(this);
            order = nullptr;
            number = dialog.purchaseOrder.purchaseOrder.GetNativeID();
        }
        App_ReceivedInventoryDialog receiving;
        receiving.doModal(this);
        std::printf("order=%s received=%d\n", number.toUtf8().c_str(), receiving.result);
    }

    void describe(std::string& out, HWND activeWindow, kelWindow* active) override {
        char16_t title[200] = {};
        GetWindowTextW(activeWindow, reinterpret_cast<LPWSTR>(title), 200);
        out += "active " + kelString(title).toUtf8() + "\n";
        if (order != nullptr && active == order) {
            App_PurchaseOrder& panel = order->purchaseOrder;
            for (int32_t i = 0; i < panel.commandMenu.getItemCount(); ++i) {
                const std::string name = "po.item" + std::to_string(i);
                line(out, name.c_str(), *order, panel.commandMenu.getItemBounds(i));
            }
            kelGrid& grid = panel.lineGrid;
            line(out, "po.grid", *order, grid);
            line(out, "po.quantity", *order, grid.getCellRect(0, grid.findColumn(u"OrderQuantity")));
            line(out, "po.cost", *order, grid.getCellRect(0, grid.findColumn(u"UnitCost")));
            line(out, "po.cancel", *order, order->cancelButton);
            out += "po.supplier " + panel.supplierField.getText().toUtf8() + "\n";
            out += "po.rows " + std::to_string(grid.storeRowCount()) + "\n";
            out += "po.number " + panel.purchaseOrder.GetNativeID().toUtf8() + "\n";
            out += std::string("po.modified ") + (grid.isModified() ? "1" : "0") + "\n";
        } else if (auto* picker = dynamic_cast<SearchDialog*>(active)) {
            line(out, "picker.row", *picker, picker->GetGrid().getCellRect(0, 0));
            line(out, "picker.select", *picker, picker->GetSelectButton());
            if (kelButton* add = picker->GetCustomButton(u"NewSupplier")) line(out, "picker.new", *picker, *add);
        } else if (auto* supplier = dynamic_cast<SupplierDialog*>(active)) {
            line(out, "supplier.name", *supplier, supplier->nameField);
            line(out, "supplier.email", *supplier, supplier->contactEmailField);
            line(out, "supplier.saveAndClose", *supplier, supplier->saveAndCloseButton);
        } else if (auto* r = dynamic_cast<App_ReceivedInventoryDialog*>(active)) {
            line(out, "receive.order", *r, r->purchaseOrderButton);
            line(out, "receive.item", *r, r->receivePoItemButton);
            line(out, "receive.done", *r, r->doneButton);
            line(out, "receive.grid", *r, r->lineGrid);
            line(out, "receive.row", *r, r->lineGrid.getCellRect(0, 0));
            kelString received;
            r->lineGrid.getCellValue(0, u"ReceivedQuantity", received);
            out += "receive.received " + received.toUtf8() + "\n";
        } else if (auto* ask = dynamic_cast<kelGetStringDialog*>(active)) {
            line(out, "ask.field", *ask, ask->entryField);
        } else if (auto* values = dynamic_cast<kelMultipleInputDialog*>(active)) {
            for (int32_t i = 0; i < values->getRowCount(); ++i) {
                const std::string name = "values.field" + std::to_string(i);
                line(out, name.c_str(), *values, values->getRow(i).field);
            }
        }
    }

private:
    App_PurchaseOrderDialog* order = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    GetSoftware()->SetEdition(u"VelRetail");
    // What the administrator's login leaves behind.
    const auto login = [] {
        LoadUserRights(Employee(), getApplication().userRights);
        return true;
    };
    return corvanta::test::RunLayoutReportingProgram(
        argc, argv, "PurchasingProgram", "VelRetail.ini", login,
        [](std::string layout) { return std::make_unique<ProgramFrame>(std::move(layout)); }, kelRect{0, 0, 1280, 1000});
}
