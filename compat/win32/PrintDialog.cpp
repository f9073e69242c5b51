// The print dialog: a list of the printers with OK and Cancel. Tests (and the headless display)
// answer it from a script; without an answer it takes the printer it selects first.
#include <deque>

#include "compat/win32/PrintInternal.h"

namespace {

// The platform's code for a printer context that could not be made.
constexpr DWORD PDERR_CREATEICFAILURE = 0x100A;
constexpr DWORD CDERR_STRUCTSIZE = 0x0001;

DWORD lastDialogError = 0;

std::deque<compat::PrintDialogAnswer>& script() {
    static std::deque<compat::PrintDialogAnswer> answers;
    return answers;
}

std::vector<compat::PrintDialogRequest>& requests() {
    static std::vector<compat::PrintDialogRequest> all;
    return all;
}

std::u16string askUser(const compat::PrintDialogRequest& request) {
    requests().push_back(request);
    if (script().empty()) return request.selected;
    compat::PrintDialogAnswer answer = std::move(script().front());
    script().pop_front();
    return answer ? answer(request) : std::u16string();
}

} // namespace

BOOL PrintDlgW(PRINTDLGW* dialog) {
    lastDialogError = 0;
    if (!dialog || dialog->lStructSize != sizeof(PRINTDLGW)) {
        lastDialogError = CDERR_STRUCTSIZE;
        return FALSE;
    }
    dialog->hDC = nullptr;
    compat::PrintDialogRequest request;
    request.printers = compat::PrinterNames();
    request.selected = compat::DefaultPrinterName();
    request.flags = dialog->Flags;
    request.owner = dialog->hwndOwner;

    const std::u16string chosen = (dialog->Flags & PD_RETURNDEFAULT) ? request.selected : askUser(request);
    if (chosen.empty()) return FALSE;  // cancelled: no error
    if (dialog->Flags & PD_RETURNDC) {
        dialog->hDC = CreateDCW(nullptr, chosen.c_str(), nullptr, nullptr);
        if (!dialog->hDC) {
            lastDialogError = PDERR_CREATEICFAILURE;
            return FALSE;
        }
    }
    return TRUE;
}

DWORD CommDlgExtendedError() { return lastDialogError; }

namespace compat {

void ScriptPrintDialogAnswer(const std::u16string& printer) {
    script().push_back([printer](const PrintDialogRequest&) { return printer; });
}

void ScriptPrintDialogCancel() {
    script().push_back([](const PrintDialogRequest&) { return std::u16string(); });
}

void ScriptPrintDialogAnswer(PrintDialogAnswer answer) { script().push_back(std::move(answer)); }

const std::vector<PrintDialogRequest>& PrintDialogRecords() { return requests(); }

void ClearPrintDialogScript() {
    script().clear();
    requests().clear();
}

} // namespace compat
