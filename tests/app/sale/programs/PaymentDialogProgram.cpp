// A small program for the payment dialog's end-to-end test on a real display: over a frame of its own
// it runs RunPaymentDialog with a balance of 12.50 as the sale screen would, and prints what came
// back ("result=1 type=CreditCard amount=12.50 reference=****1111"). While it runs, it writes where
// the controls of the open dialog (and the items of an open popup menu) are on the screen into a
// layout file, so that the test can work them with real X input.
//
//   PaymentDialogProgram <data folder> <layout file>
// The data folder holds the settings file (VelJewelry.ini: the SQLite database and the gateway's
// hosts) and the database "sale.db" with the payment methods.
#include "app/sale/payments/App_CreditCardScannerReaderDialog.h"
#include "app/sale/payments/App_PaymentDialog.h"
#include "app/sale/payments/PaymentReferenceText.h"
#include "LayoutReportingProgram.h"

namespace {

class ProgramFrame : public corvanta::test::LayoutReportingFrame {
public:
    using LayoutReportingFrame::LayoutReportingFrame;

protected:
    void runScreen() override {
        PaymentInfo payment;
        const int32_t result = RunPaymentDialog(this, 12.50, payment);
        std::printf("result=%d type=%s amount=%s reference=%s\n", result, payment.PaymentType.toUtf8().c_str(),
                    kelString(payment.PaymentAmount, 2).toUtf8().c_str(),
                    ShownPaymentReference(payment.PaymentType, payment.PaymentReferenceNo).toUtf8().c_str());
    }

    void describe(std::string& out, HWND, kelWindow* active) override {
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
    }
};

} // namespace

int main(int argc, char** argv) {
    // What the login does with the stored account.
    const auto login = [] {
        IPaymentGatewayHelper& gateway = getApplication().getPaymentGatewayHelper();
        gateway.SetPaymentGateway(u"Authorize.Net");
        gateway.SetTestMode(0);
        gateway.SetCredentials(u"merchant1", u"k3yK3y");
        return true;
    };
    return corvanta::test::RunLayoutReportingProgram(
        argc, argv, "PaymentDialogProgram", "VelJewelry.ini", login,
        [](std::string layout) { return std::make_unique<ProgramFrame>(std::move(layout)); }, kelRect{40, 40, 900, 640});
}
