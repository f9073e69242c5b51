// A small program for the sale screen's end-to-end test on a real display: in the retail edition,
// with the administrator logged in, it opens App_SaleDialog::NewOrder for the walk-in customer over a
// frame of its own, and prints what came back ("result=1 order=<key>"). The receipt role prints on
// the "PDF" printer. While it runs, it writes where the controls of the open window (and the items of
// an open popup menu) are on the screen into a layout file, and a few texts ("active <title>",
// "sale.status <text>"), so that the test can work them with real X input.
//
//   SaleScreenProgram <data folder> <layout file>
// The data folder holds the settings file (VelRetail.ini: the SQLite database) and the database
// "sale.db" with the shop's schema, payment methods and products.
#include "app/sale/payments/App_PaymentDialog.h"
#include "app/sale/App_SaleDialog.h"
#include "app/shell/UserRights.h"
#include "core/App_Software.h"
#include "gui/platform/PrinterSettings.h"
#include "gui/platform/kelPrinterRecordManager.h"
#include "records/Employee.h"
#include "LayoutReportingProgram.h"

namespace {

class ProgramFrame : public corvanta::test::LayoutReportingFrame {
public:
    using LayoutReportingFrame::LayoutReportingFrame;

protected:
    void runScreen() override {
        App_SaleDialog dialog;
        sale = &dialog;
        kelString key;
        const int32_t result = dialog.NewOrder(this, u"Pickup", key, u"99999999");
        sale = nullptr;
        std::printf("result=%d order=%s\n", result, key.toUtf8().c_str());
    }

    void describe(std::string& out, HWND activeWindow, kelWindow* active) override {
        char16_t title[200] = {};
        GetWindowTextW(activeWindow, reinterpret_cast<LPWSTR>(title), 200);
        out += "active " + kelString(title).toUtf8() + "\n";
        if (sale != nullptr && active == sale) {
            App_Sale& panel = sale->sale;
            line(out, "sale.sku", *sale, panel.skuField);
            line(out, "sale.quantity", *sale, panel.quantityField);
            line(out, "sale.ticket", *sale, panel.ticket);
            line(out, "sale.paymentsAdd", *sale, panel.paymentsGrid.getAddButtonRect());
            line(out, "sale.payments", *sale, panel.paymentsGrid);
            line(out, "sale.statusLine", *sale, sale->statusLabel);
            line(out, "sale.saveAndClose", *sale, sale->saveAndCloseButton);
            line(out, "sale.close", *sale, sale->closeButton);
            line(out, "sale.void", *sale,
                 panel.actionButtons.getItemBounds(
                     panel.actionButtons.indexOfKey(kelString(static_cast<int32_t>(App_Sale::voidCommand)))));
            out += "sale.status " + sale->statusLabel.getText().toUtf8() + "\n";
            out += "sale.lines " + std::to_string(panel.ticket.getLineCount()) + "\n";
            const kelComponent* focused = sale->getFocusedComponent();
            out += std::string("sale.focus ") +
                   (focused == &panel.quantityField ? "quantity" : focused == &panel.skuField ? "sku" : "") + "\n";
            out += "sale.customer " + panel.customerNameField.getText().toUtf8() + "\n";
        } else if (auto* d = dynamic_cast<App_PaymentDialog*>(active)) {
            line(out, "payment.method", *d, d->methodList);
            line(out, "payment.amount", *d, d->amountField);
            line(out, "payment.save", *d, d->saveButton);
        }
    }

private:
    App_SaleDialog* sale = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    GetSoftware()->SetEdition(u"VelRetail");
    // What the administrator's login leaves behind, and the receipt role on the "PDF" printer.
    const auto login = [] {
        LoadUserRights(Employee(), getApplication().userRights);
        PrinterSettings receipt;
        receipt.role = PrinterSettings::receiptRole;
        receipt.printerName = u"PDF";
        kelPrinterRecordManager().savePrinters({receipt});
        return true;
    };
    return corvanta::test::RunLayoutReportingProgram(
        argc, argv, "SaleScreenProgram", "VelRetail.ini", login,
        [](std::string layout) { return std::make_unique<ProgramFrame>(std::move(layout)); }, kelRect{0, 0, 1280, 1000});
}
