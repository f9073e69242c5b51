#include "gui/platform/kelMessageBox.h"

#include "compat/win32/MessageBox.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelWindow.h"

namespace {

HWND ownerHandle(kelComponent* owner) {
    if (owner == nullptr) return nullptr;
    kelWindow* window = owner->getWindow();
    if (window == nullptr) return nullptr;
    kelWindow* root = window->getRootWindow();
    return root != nullptr ? root->getHandle() : nullptr;
}

int show(kelComponent* owner, const kelString& message, const kelString& title, UINT type) {
    return MessageBoxW(ownerHandle(owner), message.getBuffer(), title.getBuffer(), type);
}

} // namespace

void showInformationMessage(kelComponent* owner, const kelString& message, const kelString& title) {
    show(owner, message, title, MB_OK | MB_ICONINFORMATION);
}

void showWarningMessage(kelComponent* owner, const kelString& message, const kelString& title) {
    show(owner, message, title, MB_OK | MB_ICONWARNING);
}

void showErrorMessage(kelComponent* owner, const kelString& message, const kelString& title) {
    show(owner, message, title, MB_OK | MB_ICONERROR);
}

int32_t showQuestionMessage(kelComponent* owner, const kelString& message, const kelString& title,
                            int32_t buttonSet) {
    UINT buttons = MB_YESNO;
    if (buttonSet == questionYesNoCancel) buttons = MB_YESNOCANCEL;
    else if (buttonSet == questionOkCancel) buttons = MB_OKCANCEL;
    switch (show(owner, message, title, buttons | MB_ICONQUESTION)) {
    case IDYES: return questionYes;
    case IDNO: return questionNo;
    case IDOK: return questionOk;
    default: return questionOther;
    }
}
