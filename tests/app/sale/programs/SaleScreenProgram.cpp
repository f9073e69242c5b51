// A small program for the sale screen's end-to-end test on a real display: in the retail edition,
// with the administrator logged in, it opens App_SaleDialog::NewOrder for the walk-in customer over a
// frame of its own, and prints what came back ("result=1 order=<key>"). The receipt role prints on
// the "PDF" printer. While it runs, it writes where the controls of the open window (and the items of
// an open popup menu) are on the screen into a layout file, one "name x y width height shown" line
// each, and a few texts ("active <title>", "sale.status <text>"), so that the test can work them with
// real X input.
//
//   SaleScreenProgram <data folder> <layout file>
// The data folder holds the settings file (VelRetail.ini: the SQLite database) and the database
// "sale.db" with the shop's schema, payment methods and products.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdio>
#include <fstream>
#include <string>

#include "app/sale/App_PaymentDialog.h"
#include "app/sale/App_SaleDialog.h"
#include "app/sale/SaleLayer.h"
#include "app/shell/UserRights.h"
#include "compat/win32/Display.h"
#include "compat/win32/Menu.h"
#include "compat/win32/Window.h"
#include "core/App_Software.h"
#include "db/IDatabase.h"
#include "gui/controls/kelControlsLayer.h"
#include "gui/platform/PrinterSettings.h"
#include "gui/platform/Win32Window.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelFrame.h"
#include "gui/platform/kelPrinterRecordManager.h"
#include "gui/platform/kelTimer.h"
#include "records/Employee.h"

namespace {

constexpr int64_t startTimer = 1;
constexpr int64_t layoutTimer = 2;

class ProgramFrame : public kelFrame, public kelTimerHandler {
public:
    explicit ProgramFrame(std::string layout) : layoutPath(std::move(layout)) {}

    void actionPerformed(const ActionEvent&) override {}
    void windowOpened(const WindowEvent&) override {
        starter.setId(startTimer);
        reporter.setId(layoutTimer);
        starter.start(this, 300, 0);
        reporter.start(this, 100, 0);
    }

    void onTimer(int64_t timerId) override {
        if (timerId == layoutTimer) {
            writeLayout();
            return;
        }
        starter.stop();
        App_SaleDialog dialog;
        sale = &dialog;
        kelString key;
        const int32_t result = dialog.NewOrder(this, u"Pickup", key, u"99999999");
        sale = nullptr;
        std::printf("result=%d order=%s\n", result, key.toUtf8().c_str());
        std::fflush(stdout);
        reporter.stop();
        PostMessageW(getHandle(), WM_CLOSE, 0, 0);
    }

private:
    static void line(std::string& out, const char* name, kelWindow& window, int x, int y, int width, int height,
                     bool shown) {
        POINT p{x, y};
        ClientToScreen(window.getHandle(), &p);
        out += std::string(name) + " " + std::to_string(p.x) + " " + std::to_string(p.y) + " " +
               std::to_string(width) + " " + std::to_string(height) + " " + (shown ? "1" : "0") + "\n";
    }
    static void line(std::string& out, const char* name, kelWindow& window, kelComponent& c) {
        line(out, name, window, c.getX(), c.getY(), c.getWidth(), c.getHeight(), c.isShowing() && c.isEnabled());
    }
    static void line(std::string& out, const char* name, kelWindow& window, const kelRect& r) {
        line(out, name, window, r.x, r.y, r.width, r.height, r.width > 0);
    }

    void writeLayout() {
        std::string out;
        HWND activeWindow = GetActiveWindow();
        char16_t title[200] = {};
        GetWindowTextW(activeWindow, reinterpret_cast<LPWSTR>(title), 200);
        out += "active " + kelString(title).toUtf8() + "\n";
        kelWindow* active = windowObjectOf(activeWindow);
        if (sale != nullptr && active == sale) {
            App_Sale& panel = sale->sale;
            line(out, "sale.sku", *sale, panel.skuField);
            line(out, "sale.quantity", *sale, panel.quantityField);
            line(out, "sale.ticket", *sale, panel.ticket);
            line(out, "sale.paymentsAdd", *sale, panel.paymentsGrid.getAddButtonRect());
            line(out, "sale.payments", *sale, panel.paymentsGrid);
            line(out, "sale.statusLine", *sale, sale->statusLabel);
            line(out, "sale.saveAndClose", *sale, sale->saveAndCloseButton);
            out += "sale.status " + sale->statusLabel.getText().toUtf8() + "\n";
            out += "sale.lines " + std::to_string(panel.ticket.getLineCount()) + "\n";
            out += std::string("sale.focus ") + (sale->getFocusedComponent() == &panel.quantityField ? "quantity" : "") +
                   "\n";
        } else if (auto* d = dynamic_cast<App_PaymentDialog*>(active)) {
            line(out, "payment.method", *d, d->methodList);
            line(out, "payment.amount", *d, d->amountField);
            line(out, "payment.save", *d, d->saveButton);
        }
        for (const compat::MenuView& menu : compat::OpenMenus()) {
            for (const compat::MenuItemView& item : menu.items) {
                POINT p{item.rect.left, item.rect.top};
                ClientToScreen(menu.window, &p);
                out += "menu." + kelString(item.text).toUtf8() + " " + std::to_string(p.x) + " " +
                       std::to_string(p.y) + " " + std::to_string(item.rect.right - item.rect.left) + " " +
                       std::to_string(item.rect.bottom - item.rect.top) + " 1\n";
            }
        }
        // Whole or not at all: the test never reads half a file.
        const std::string partial = layoutPath + ".new";
        std::ofstream(partial, std::ios::binary | std::ios::trunc) << out;
        std::rename(partial.c_str(), layoutPath.c_str());
    }

    std::string layoutPath;
    kelTimer starter;
    kelTimer reporter;
    App_SaleDialog* sale = nullptr;
};

} // namespace

int main(int argc, char** argv) {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable(); // SDL and the X libraries keep blocks of their own; the headless tests check ours
#endif
    if (argc != 3) {
        std::fprintf(stderr, "usage: SaleScreenProgram <data folder> <layout file>\n");
        return 2;
    }
    if (const std::string problem = compat::InitDisplay(); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    kelApplication::installWindowLayer();
    installControlsLayer();
    installSaleLayer();

    GetSoftware()->SetEdition(u"VelRetail");
    const std::string data = argv[1];
    const kelString settings = kelString::fromUtf8(data + "/VelRetail.ini");
    kelApplication& app = getApplication();
    app.init(kelString::fromUtf8(data), kelString::fromUtf8(data + "/images"), settings);
    app.setOnScreenKeyboard(0);
    // What the administrator's login leaves behind.
    app.userKey = u"0";
    LoadUserRights(Employee(), app.userRights);
    app.createDatabase(settings);
    if (!app.getDatabase()->Open(kelString::fromUtf8(data + "/sale.db"), {}, {}, 0, {}, {}, 0)) {
        std::fprintf(stderr, "the database cannot be opened\n");
        return 1;
    }
    PrinterSettings receipt;
    receipt.role = PrinterSettings::receiptRole;
    receipt.printerName = u"PDF";
    kelPrinterRecordManager().savePrinters({receipt});

    int exitCode = 0;
    {
        ProgramFrame frame(argv[2]);
        app.setMainWindow(&frame);
        frame.setTitle(u"Corvanta");
        frame.setBounds(0, 0, 1280, 1000);
        exitCode = frame.run() == 1 ? 0 : 1;
        app.setMainWindow(nullptr);
    }
    app.getDatabase()->Close();
    compat::ShutdownDisplay();
    return exitCode;
}
