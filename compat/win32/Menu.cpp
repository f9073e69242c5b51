// Menu handles and their items: creation, insertion, queries and destruction.
#include <algorithm>
#include <memory>
#include <unordered_map>

#include "compat/win32/MenuInternal.h"

namespace compat::detail {

namespace {

// Owns the menus by handle. Each MenuData sits behind a unique_ptr, so its address stays the same
// when the map grows, and a pointer from FindMenu holds until that menu is destroyed.
struct MenuTable {
    std::unordered_map<HMENU, std::unique_ptr<MenuData>> menus;
    uintptr_t next = 0x6E0000;
};

MenuTable& table() {
    // Allocated once and not freed, so menus can still be looked up while static destructors run.
    static MenuTable* t = new MenuTable();
    return *t;
}

HMENU create(bool bar) {
    MenuTable& t = table();
    // Handles are never given out twice in a run, so a stale handle never finds a newer menu.
    auto handle = reinterpret_cast<HMENU>(t.next);
    t.next += 4;
    auto data = std::make_unique<MenuData>();
    data->bar = bar;
    t.menus[handle] = std::move(data);
    return handle;
}

// The lookup for calls that report a reason: an unknown handle sets the last error, a known one
// leaves it as it was.
MenuData* menuOrError(HMENU menu) {
    MenuData* m = FindMenu(menu);
    if (!m) SetLastError(ERROR_INVALID_MENU_HANDLE);
    return m;
}

// True when `inner` is `outer` or hangs somewhere below it: attaching `outer` under `inner` would
// make a loop that no destruction could end.
bool reaches(HMENU outer, HMENU inner) {
    if (outer == inner) return true;
    MenuData* m = FindMenu(outer);
    // An item can still hold the handle of a submenu that was destroyed on its own; the search
    // ends there.
    if (!m) return false;
    for (const MenuItem& item : m->items)
        if (item.submenu && reaches(item.submenu, inner)) return true;
    return false;
}

// The menu and index of the item with that command id, searched down through submenus.
bool findById(HMENU menu, UINT id, HMENU* owner, size_t* index) {
    MenuData* m = FindMenu(menu);
    if (!m) return false;
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& item = m->items[i];
        // Separators and submenu items do not match by id, even if they carry one. The search goes
        // depth first in item order: with a submenu holding id 7 ahead of a plain item 7, the one
        // in the submenu is found, and owner is that submenu.
        if (!item.submenu && !item.separator() && item.id == id) {
            *owner = menu;
            *index = i;
            return true;
        }
        if (item.submenu && findById(item.submenu, id, owner, index)) return true;
    }
    return false;
}

// Turns a caller's item argument into the menu that holds it and an index. A position counts in
// the given menu alone, while an id may lead into a submenu. Both outputs are written on success
// only.
bool locate(HMENU menu, UINT item, BOOL byPosition, HMENU* owner, size_t* index) {
    MenuData* m = menuOrError(menu);
    if (!m) return false;
    if (byPosition) {
        if (item >= m->items.size()) {
            SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
            return false;
        }
        *owner = menu;
        *index = item;
        return true;
    }
    if (!findById(menu, item, owner, index)) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return false;
    }
    return true;
}

} // namespace

// Returns null for an unknown handle without touching the last error.
MenuData* FindMenu(HMENU menu) {
    auto& menus = table().menus;
    auto it = menus.find(menu);
    return it == menus.end() ? nullptr : it->second.get();
}

} // namespace compat::detail

using compat::detail::FindMenu;
using compat::detail::MenuData;
using compat::detail::MenuItem;

HMENU CreateMenu() {
    return compat::detail::create(true);
}

HMENU CreatePopupMenu() {
    return compat::detail::create(false);
}

BOOL IsMenu(HMENU menu) {
    return FindMenu(menu) != nullptr;
}

BOOL DestroyMenu(HMENU menu) {
    MenuData* m = compat::detail::menuOrError(menu);
    if (!m) return FALSE;
    // The submenu handles are copied out first, because erasing the menu frees its items.
    std::vector<HMENU> submenus;
    for (const MenuItem& item : m->items)
        if (item.submenu) submenus.push_back(item.submenu);
    // The menu leaves the table before the two notices and the recursion, so a lookup of its
    // handle from there finds nothing.
    compat::detail::table().menus.erase(menu);
    compat::detail::TrackingMenuDestroyed(menu);
    compat::detail::MenuBarsMenuDestroyed(menu);
    // A submenu attached to two items is listed twice; the check skips it the second time, so no
    // error is set.
    for (HMENU sub : submenus)
        if (IsMenu(sub)) DestroyMenu(sub);
    return TRUE;
}

int GetMenuItemCount(HMENU menu) {
    MenuData* m = compat::detail::menuOrError(menu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

BOOL InsertMenuItemW(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOW info) {
    MenuData* m = compat::detail::menuOrError(menu);
    if (!m) return FALSE;
    // A structure that ends just before hbmpItem is accepted, as that member is not read here.
    if (!info || info->cbSize < offsetof(MENUITEMINFOW, hbmpItem)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    MenuItem made;
    const UINT mask = info->fMask;
    if (mask & (MIIM_TYPE | MIIM_FTYPE)) made.type = info->fType;
    if (mask & MIIM_STATE) made.state = info->fState;
    if (mask & MIIM_ID) made.id = info->wID;
    if (mask & MIIM_DATA) made.data = info->dwItemData;
    // MIIM_STRING brings text whatever the type is, MIIM_TYPE does so unless the type is a
    // separator. A null dwTypeData leaves the text as it was made.
    bool hasText = (mask & MIIM_STRING) || ((mask & MIIM_TYPE) && !(info->fType & MFT_SEPARATOR));
    if (hasText && info->dwTypeData) {
        const char16_t* text = info->dwTypeData;
        // The length comes from the terminating null; cch is not looked at.
        size_t n = 0;
        while (text[n])
            ++n;
        made.text.assign(text, n);
    }
    if (mask & MIIM_SUBMENU) {
        HMENU sub = info->hSubMenu;
        if (sub) {
            // Refuses a loop before anything is inserted: if A already holds B, putting A into B
            // fails because B is reached from A. A menu put into itself fails the same way.
            if (!IsMenu(sub) || compat::detail::reaches(sub, menu)) {
                SetLastError(ERROR_INVALID_MENU_HANDLE);
                return FALSE;
            }
            made.submenu = sub;
        }
    }

    // By id the matching item may sit in a submenu, and the new item then goes into that submenu.
    // By position the index is cut to the item count: position 9 in a menu of three items becomes
    // 3, the end.
    HMENU target = menu;
    size_t at = m->items.size();
    if (byPosition) {
        at = std::min<size_t>(item, m->items.size());
    } else if (!compat::detail::findById(menu, item, &target, &at)) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
        return FALSE;
    }
    MenuData* into = FindMenu(target);
    into->items.insert(into->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(made));
    return TRUE;
}

BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOW info) {
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    HMENU owner = nullptr;
    size_t index = 0;
    if (!compat::detail::locate(menu, item, byPosition, &owner, &index)) return FALSE;
    const MenuItem& found = FindMenu(owner)->items[index];
    const UINT mask = info->fMask;
    if (mask & (MIIM_TYPE | MIIM_FTYPE)) info->fType = found.type;
    if (mask & MIIM_STATE) info->fState = found.state;
    if (mask & MIIM_ID) info->wID = found.id;
    if (mask & MIIM_SUBMENU) info->hSubMenu = found.submenu;
    if (mask & MIIM_DATA) info->dwItemData = found.data;
    if ((mask & (MIIM_STRING | MIIM_TYPE)) && !found.separator()) {
        const UINT length = static_cast<UINT>(found.text.size());
        // One place is kept for the null. For the text "Open" with cch 3, "Op" and a null are
        // written and cch becomes 2; with a null buffer or cch 0, cch becomes 4. For a separator,
        // buffer and cch stay untouched.
        if (info->dwTypeData && info->cch > 0) {
            UINT n = std::min(length, info->cch - 1);
            std::copy_n(found.text.data(), n, info->dwTypeData);
            info->dwTypeData[n] = 0;
            info->cch = n;
        } else {
            info->cch = length;
        }
    }
    return TRUE;
}

// Translates the older flags into a MENUITEMINFOW, whose default cbSize passes the size check of
// InsertMenuItemW. For a separator, idOrSubmenu and text are ignored.
BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idOrSubmenu, LPCWSTR text) {
    MENUITEMINFOW info;
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    // Grayed and disabled both become the one grayed state.
    info.fState = flags & (MF_GRAYED | MF_DISABLED) ? MFS_GRAYED : MFS_ENABLED;
    if (flags & MF_SEPARATOR) {
        info.fType = MFT_SEPARATOR;
    } else {
        info.fType = MFT_STRING;
        info.fMask |= MIIM_STRING;
        // The cast is needed for the field's type; InsertMenuItemW reads the text and copies it
        // into the item.
        info.dwTypeData = const_cast<LPWSTR>(text);
        if (flags & MF_POPUP) {
            info.fMask |= MIIM_SUBMENU;
            info.hSubMenu = reinterpret_cast<HMENU>(idOrSubmenu);
        } else {
            info.fMask |= MIIM_ID;
            info.wID = static_cast<UINT>(idOrSubmenu);
        }
    }
    // As a position this value is cut to the item count, which appends.
    return InsertMenuItemW(menu, 0xFFFFFFFFu, TRUE, &info);
}

// An unknown handle gives the same result as a missing item, and the last error is not set.
UINT GetMenuItemID(HMENU menu, int position) {
    MenuData* m = FindMenu(menu);
    if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size()) return 0xFFFFFFFFu;
    const MenuItem& item = m->items[static_cast<size_t>(position)];
    return item.submenu ? 0xFFFFFFFFu : item.id;
}

HMENU GetSubMenu(HMENU menu, int position) {
    MenuData* m = FindMenu(menu);
    if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size()) return nullptr;
    return m->items[static_cast<size_t>(position)].submenu;
}

namespace compat {

BOOL SetMenuMinimumWidth(HMENU menu, int pixels) {
    MenuData* m = FindMenu(menu);
    if (!m) return FALSE;
    // A negative width is stored as 0, which asks for no minimum.
    m->minimumWidth = pixels > 0 ? pixels : 0;
    return TRUE;
}

} // namespace compat
