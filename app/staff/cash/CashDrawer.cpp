#include "app/staff/cash/CashDrawer.h"

#include <vector>

#include "app/shell/SetupHints.h"
#include "app/staff/cash/CashDrawerPorts.h"
#include "app/staff/cash/CashDrawerSettings.h"
#include "compat/win32/SerialPort.h"
#include "core/kelDateTime.h"
#include "core/kelFile.h"
#include "core/kelTextFile.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/platform/PrinterSettings.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelPrinter.h"

namespace {

void refuse(const kelString& message, const char16_t* title) {
    getApplication().showError(message, title);
}

bool isControl(char16_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
}

// One byte per character of the log's text.
std::string logBytes(const kelString& text) {
    std::string out;
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.length() && text.charAt(i + 1) >= 0xDC00 &&
            text.charAt(i + 1) <= 0xDFFF)
            ++i; // one character in two units
        if (isControl(c))
            out.push_back(' ');
        else if (c > 0xFF)
            out.push_back('?');
        else
            out.push_back(static_cast<char>(c));
    }
    return out;
}

// The page of a drawer that hangs on the receipt printer. 1 when the printer took the job.
int32_t printDrawerPage() {
    PrinterSettings settings;
    getApplication().getReceiptPrinterSettings(settings);
    kelPrinter printer;
    if (!printer.open(settings.printerName)) {
        refuse(u"Unable to obtain a handle to the receipt printer.", u".");
        return 0;
    }
    if (!printer.startDocument()) {
        printer.abortDocument();
        refuse(u"Error connecting to the receipt printer.", u".");
        return 0;
    }
    if (!printer.startPage()) {
        refuse(u"Error connecting to the receipt printer.", u".");
        // A document without a page is dropped rather than sent as an empty job.
        printer.abortDocument();
        return 0;
    }
    printer.drawText(kelString(u"Cash Drawer Opened at ") + displayTimestampNow(), kelRect(0, 0, 500, 100),
                     kelAlignment::left, 1, 1);
    printer.endPage();
    // The drawer opens when the job reaches the printer; a job that was not delivered opened nothing
    // (the printing layer has said why).
    return printer.endDocument();
}

// The codes written to the drawer's port. 1 when every byte went out.
int32_t writeToPort(const kelString& portName, const kelString& codes) {
    const CashDrawerPorts ports = ReadCashDrawerPorts(getApplication().getSettingsFilePath());
    const kelString device = ports.DevicePathOf(portName);
    compat::SerialPort port;
    const std::string bytes = CashDrawerCodeBytes(codes);
    if (device.isEmpty() || !port.open(device.toUtf8(), ports.line) || !port.write(bytes.data(), bytes.size()) ||
        !port.close()) {
        refuse(u"Unable to connect to the cash drawer port.", u"Invalid port.");
        return 0;
    }
    return 1;
}

} // namespace

std::string CashDrawerCodeBytes(const kelString& codes) {
    std::vector<kelString> parts;
    codes.tokenize(parts, u", ");
    std::string out;
    for (const kelString& part : parts) {
        const auto byte = static_cast<unsigned char>(part.toInt() & 0xFF);
        if (byte == 10) out.push_back('\r');
        out.push_back(static_cast<char>(byte));
    }
    return out;
}

void LogCashDrawerOpening(const kelString& userName, const kelString& reason) {
    kelString name = userName;
    name.trim();
    if (name.isEmpty()) {
        const kelApplication& app = getApplication();
        name = app.userName + u"   (User#  " + app.userKey + u")";
    }
    kelString line = displayTimestampNow() + u": Cash Drawer opened by User  " + name;
    if (!reason.isEmpty()) line += kelString(u"   REASON: ") + reason;
    kelTextFile log;
    if (!log.open(getApplication().getDataFolder() + getPathSeparator() + u"kelDrawerLog.txt", "at")) return;
    log.write(logBytes(line) + "\n");
    log.close();
}

void OpenCashDrawer(const kelString& userName, const kelString& reason) {
    CashDrawerSettings settings;
    if (!LoadCashDrawerSettings(settings)) {
        refuse(WithWhereMade(u"Unable to retrieve Cash Drawer settings, please make sure the cash drawer has been "
                             u"setup.",
                             cashDrawerMadeText),
               u"Database Error.");
        return;
    }
    const int32_t opened = settings.printerConnected ? printDrawerPage() : writeToPort(settings.port, settings.openCodes);
    if (opened) LogCashDrawerOpening(userName, reason);
}

void OpenCashDrawerForReason(kelComponent* owner) {
    kelString reason;
    int32_t masked = 0;
    if (!askString(owner, u"Please enter the reason for opening the cash drawer:", reason, masked, u"Enter a Reason"))
        return;
    if (reason.trim().isEmpty()) {
        const kelString refusal(u"You must enter a reason for manually opening the cash drawer");
        if (owner != nullptr) owner->showWarning(refusal, kelString());
        return;
    }
    OpenCashDrawer(getApplication().userName, reason);
}
