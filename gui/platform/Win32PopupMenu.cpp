#include "gui/platform/Win32PopupMenu.h"

#include "db/Translation.h"
#include "gui/platform/Win32Menu.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelFrame.h"

namespace {

// The masks as the system passes them: state, id, type and data; the submenu added for a cascade;
// state and type for a separator.
constexpr UINT stringItemMask = MIIM_STATE | MIIM_ID | MIIM_TYPE | MIIM_DATA;
constexpr UINT submenuItemMask = stringItemMask | MIIM_SUBMENU;
constexpr UINT separatorMask = MIIM_STATE | MIIM_TYPE;
constexpr UINT trackFlags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON;

UINT endPosition(HMENU menu) {
    return static_cast<UINT>(GetMenuItemCount(menu));
}

// Item texts are data (a combo box's items, a customer's name): the platform's menus take a single
// "&" as a mnemonic mark, so each one is doubled to be shown as itself.
kelString literalItemText(const kelString& text) {
    kelString out = text;
    out.replaceAll(kelString(u"&"), kelString(u"&&"));
    return out;
}

} // namespace

Win32PopupMenu::Win32PopupMenu() : handle(CreatePopupMenu()) {
    held = handle != nullptr ? 1 : 0;
}

Win32PopupMenu::~Win32PopupMenu() {
    if (held != 0 && IsMenu(handle)) DestroyMenu(handle);
}

void Win32PopupMenu::addItem(const kelString& text, int32_t id, int32_t enabled) {
    if (held == 0) return;
    const kelString shown = literalItemText(translate(text));
    MENUITEMINFOW info;
    info.fMask = stringItemMask;
    info.fType = MFT_STRING;
    info.fState = enabled != 0 ? MFS_ENABLED : MFS_GRAYED;
    info.wID = static_cast<UINT>(id);
    info.dwTypeData = const_cast<LPWSTR>(shown.getBuffer());
    info.cch = static_cast<UINT>(shown.length());
    InsertMenuItemW(handle, endPosition(handle), TRUE, &info);
}

void Win32PopupMenu::setMinimumWidth(int32_t pixels) {
    if (held != 0) compat::SetMenuMinimumWidth(handle, pixels);
}

void Win32PopupMenu::addSeparator() {
    if (held == 0) return;
    MENUITEMINFOW info;
    info.fMask = separatorMask;
    info.fType = MFT_SEPARATOR;
    info.fState = MFS_ENABLED;
    InsertMenuItemW(handle, endPosition(handle), TRUE, &info);
}

int32_t Win32PopupMenu::addMenu(Win32Menu& menu) {
    if (!IsMenu(handle)) return 0;
    const kelString title = literalItemText(menu.getTitle());
    MENUITEMINFOW info;
    info.fMask = submenuItemMask;
    info.fType = MFT_STRING;
    info.fState = MFS_ENABLED;
    info.wID = static_cast<UINT>(menu.getId());
    info.hSubMenu = menu.getHandle();
    info.dwTypeData = const_cast<LPWSTR>(title.getBuffer());
    info.cch = static_cast<UINT>(title.length());
    if (!InsertMenuItemW(handle, endPosition(handle), TRUE, &info)) return 0;
    menu.attach();
    return 1;
}

int32_t Win32PopupMenu::show(int32_t x, int32_t y, kelWindow* window) {
    if (window == nullptr) window = getApplication().getMainWindow();
    if (window == nullptr) return -1;
    HWND owner = window->getHandle();
    if (held != 0) {
        result = static_cast<int32_t>(TrackPopupMenu(handle, trackFlags, x, y, 0, owner, nullptr));
        DestroyMenu(handle);
        held = 0;
    }
    return result;
}
