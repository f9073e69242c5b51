// Modeless dialogs made from an in-memory template (the tooltip popup): the dialog class, its
// default processing around the dialog procedure, and EndDialog.
#include <vector>

#include "compat/win32/WindowSystem.h"

using compat::detail::DialogState;
using compat::detail::WindowData;
using compat::detail::WindowSystem;

namespace {

// This is the system's own class name for dialogs, so code that looks a window's class up finds
// the expected one.
const char16_t dialogClassName[] = u"#32770";

// Carries the dialog procedure through the creation parameter of CreateWindowExW to WM_NCCREATE.
// It lives on the stack of CreateDialogIndirectParamW, so the pointer is good only during
// creation.
struct DialogCreate {
    DLGPROC proc = nullptr;
};

LRESULT dialogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowSystem& system = WindowSystem::get();
    WindowData* w = system.find(window);
    if (!w) return 0;
    // Returning here means the dialog procedure is not offered WM_NCCREATE; it sees messages from
    // the next one on.
    if (message == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* create = static_cast<DialogCreate*>(cs->lpCreateParams);
        w->dialog = std::make_unique<DialogState>();
        w->dialog->proc = create ? create->proc : nullptr;
        return TRUE;
    }
    if (w->dialog && w->dialog->proc) {
        DLGPROC proc = w->dialog->proc;
        INT_PTR handled = proc(window, message, wParam, lParam);
        if (handled) {
            // A nonzero answer normally just means "handled", and the real result is in msgResult.
            // WM_INITDIALOG is the exception: its answer is itself the result.
            if (message == WM_INITDIALOG) return handled;
            // The procedure may have destroyed the window, so the old pointer cannot be used and
            // the window is looked up again.
            w = system.find(window);
            return w && w->dialog ? w->dialog->msgResult : 0;
        }
        if (!system.find(window)) return 0;
    }
    switch (message) {
    case WM_CLOSE:
        // Closing becomes a posted Cancel command, so the dialog procedure decides what happens,
        // and only after the current message has returned.
        PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
        return 0;
    case WM_INITDIALOG:
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void ensureDialogClass() {
    compat::detail::EnsureWindowClass(dialogClassName, dialogWindowProc, CS_DBLCLKS | CS_SAVEBITS);
}

// Reads a menu or class field of a template: none, an ordinal, or a string.
const WORD* skipField(const WORD* p, std::u16string* text) {
    if (*p == 0) return p + 1;
    // 0xFFFF announces an ordinal in the next word. The ordinal is not reported, so a class given
    // that way leaves the text empty and the dialog class is used.
    if (*p == 0xFFFF) return p + 2;
    std::u16string s;
    while (*p) s += static_cast<char16_t>(*p++);
    if (text) *text = s;
    return p + 1;
}

} // namespace

HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner,
                                DLGPROC dialogProc, LPARAM initParam) {
    WindowSystem& system = WindowSystem::get();
    if (!dialogTemplate) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!system.display()) return nullptr;
    const auto* words = reinterpret_cast<const WORD*>(dialogTemplate);
    if (words[0] == 1 && words[1] == 0xFFFF) {
        SetLastError(ERROR_NOT_SUPPORTED); // the extended template form
        return nullptr;
    }
    const DLGTEMPLATE t = *dialogTemplate;
    const WORD* p = reinterpret_cast<const WORD*>(reinterpret_cast<const BYTE*>(dialogTemplate) + sizeof(DLGTEMPLATE));
    // The menu, class and title follow the fixed header in this order without offsets, so each
    // read must start where the one before it ended.
    p = skipField(p, nullptr);
    std::u16string className;
    p = skipField(p, &className);
    std::u16string title;
    while (*p) title += static_cast<char16_t>(*p++);

    ensureDialogClass();
    DialogCreate create;
    create.proc = dialogProc;
    // Without a font of its own a template counts in the system font's dialog units: 8 x 16
    // pixels per 4 x 8 units.
    int x = t.x * 2, y = t.y * 2, cx = t.cx * 2, cy = t.cy * 2;
    // WS_VISIBLE is held back so that the dialog appears only after WM_INITDIALOG has filled it
    // in. The low 16 bits, which hold the dialog styles, are not passed on as window styles.
    DWORD style = t.style & ~(WS_VISIBLE | 0xFFFFu);
    const char16_t* cls = className.empty() ? dialogClassName : className.c_str();
    HWND dialog = CreateWindowExW(t.dwExtendedStyle, cls, title.c_str(), style, x, y, cx, cy, owner, nullptr,
                                  instance, &create);
    if (!dialog) return nullptr;
    SendMessageW(dialog, WM_INITDIALOG, 0, initParam);
    // The dialog procedure may destroy the window during WM_INITDIALOG, hence the check here and
    // again after showing it.
    if (IsWindow(dialog) && (t.style & WS_VISIBLE)) ShowWindow(dialog, SW_SHOWNORMAL);
    return IsWindow(dialog) ? dialog : nullptr;
}

// Marks the dialog as ended, stores the result and hides it. The window itself stays alive, so
// whoever created it still has to destroy it.
BOOL EndDialog(HWND dialog, INT_PTR result) {
    WindowData* w = WindowSystem::get().find(dialog);
    if (!w || !w->dialog) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    w->dialog->ended = true;
    w->dialog->result = result;
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}
