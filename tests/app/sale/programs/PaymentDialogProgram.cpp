// A small program for the payment dialog's end-to-end test on a real display: over a frame of its own
// it runs RunPaymentDialog with a balance of 12.50 as the sale screen would, and prints what came
// back ("result=1 type=CreditCard amount=12.50 reference=****1111"). While it runs, it writes where
// the controls of the open dialog (and the items of an open popup menu) are on the screen into a
// layout file, one "name x y width height shown" line each, so that the test can work them with real
// X input.
//
//   PaymentDialogProgram <data folder> <layout file>
// The data folder holds the settings file (VelJewelry.ini: the SQLite database and the gateway's
// hosts) and the database "sale.db" with the payment methods.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdio>
#include <fstream>
#include <string>

#include "app/sale/App_CreditCardScannerReaderDialog.h"
#include "app/sale/App_PaymentDialog.h"
#include "app/sale/PaymentReferenceText.h"
#include "app/sale/SaleLayer.h"
#include "compat/win32/Display.h"
#include "compat/win32/Menu.h"
#include "compat/win32/Window.h"
#include "db/IDatabase.h"
#include "gui/controls/kelControlsLayer.h"
#include "gui/platform/Win32Window.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelFrame.h"
#include "gui/platform/kelTimer.h"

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
        PaymentInfo payment;
        const int32_t result = RunPaymentDialog(this, 12.50, payment);
        std::printf("result=%d type=%s amount=%s reference=%s\n", result, payment.PaymentType.toUtf8().c_str(),
                    kelString(payment.PaymentAmount, 2).toUtf8().c_str(),
                    ShownPaymentReference(payment.PaymentType, payment.PaymentReferenceNo).toUtf8().c_str());
        std::fflush(stdout);
        reporter.stop();
        PostMessageW(getHandle(), WM_CLOSE, 0, 0);
    }

private:
    void line(std::string& out, const char* name, kelWindow& window, kelComponent& c) {
        POINT p{c.getX(), c.getY()};
        ClientToScreen(window.getHandle(), &p);
        out += std::string(name) + " " + std::to_string(p.x) + " " + std::to_string(p.y) + " " +
               std::to_string(c.getWidth()) + " " + std::to_string(c.getHeight()) + " " +
               std::to_string(c.isShowing() && c.isEnabled() ? 1 : 0) + "\n";
    }

    void writeLayout() {
        std::string out;
        kelWindow* active = windowObjectOf(GetActiveWindow());
        if (auto* d = dynamic_cast<App_PaymentDialog*>(active)) {
            line(out, "payment.dialog", *d, *d->getContentContainer());
            line(out, "payment.balance", *d, d->balanceLabel);
            line(out, "payment.method", *d, d->methodList);
            line(out, "payment.amount", *d, d->amountField);
            line(out, "payment.scan", *d, d->scanButton);
            line(out, "payment.reference", *d, d->referenceField);
            line(out, "payment.expiration", *d, d->expirationField);
            line(out, "payment.authorize", *d, d->authorizeButton);
            out += "payment.expiry " + d->expirationField.getText().toUtf8() + "\n";
        } else if (auto* s = dynamic_cast<App_CreditCardScannerReaderDialog*>(active)) {
            line(out, "scanner.scan", *s, s->scanField);
            line(out, "scanner.accept", *s, s->acceptButton);
            out += "scanner.caption " + s->acceptButton.getText().toUtf8() + "\n";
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
};

} // namespace

int main(int argc, char** argv) {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable(); // SDL and the X libraries keep blocks of their own; the headless tests check ours
#endif
    if (argc != 3) {
        std::fprintf(stderr, "usage: PaymentDialogProgram <data folder> <layout file>\n");
        return 2;
    }
    if (const std::string problem = compat::InitDisplay(); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    kelApplication::installWindowLayer();
    installControlsLayer();
    installSaleLayer();

    const std::string data = argv[1];
    const kelString settings = kelString::fromUtf8(data + "/VelJewelry.ini");
    kelApplication& app = getApplication();
    app.init(kelString::fromUtf8(data), kelString::fromUtf8(data + "/images"), settings);
    app.setOnScreenKeyboard(0);
    app.userKey = u"0";
    app.createDatabase(settings);
    if (!app.getDatabase()->Open(kelString::fromUtf8(data + "/sale.db"), {}, {}, 0, {}, {}, 0)) {
        std::fprintf(stderr, "the database cannot be opened\n");
        return 1;
    }
    // What the login does with the stored account.
    IPaymentGatewayHelper& gateway = app.getPaymentGatewayHelper();
    gateway.SetPaymentGateway(u"Authorize.Net");
    gateway.SetTestMode(0);
    gateway.SetCredentials(u"merchant1", u"k3yK3y");

    int exitCode = 0;
    {
        ProgramFrame frame(argv[2]);
        app.setMainWindow(&frame);
        frame.setTitle(u"Corvanta");
        frame.setBounds(40, 40, 900, 640);
        exitCode = frame.run() == 1 ? 0 : 1;
        app.setMainWindow(nullptr);
    }
    app.getDatabase()->Close();
    compat::ShutdownDisplay();
    return exitCode;
}
