// The popups of TrackPopupMenu on their way to the screen: each is recorded, and on the headless
// display a test's scripted answer (or its standing answer) chooses at once, as a user would have,
// without a menu window; every other popup is tracked for input.
#include <cstdio>
#include <deque>
#include <variant>

#include "compat/win32/Display.h"
#include "compat/win32/MenuInternal.h"
#include "compat/win32/WindowSystem.h"

using compat::headless::MenuRecord;

namespace {

using Answer = std::variant<int, std::function<int(const MenuRecord&)>>;

struct Script {
    std::deque<Answer> answers;
    std::function<int(const MenuRecord&)> standing;
    std::vector<MenuRecord> records;
};

Script& script() {
    static Script* s = new Script();
    return *s;
}

// Whether the id is an item that a user could choose, in the menu or one of its submenus.
bool choosable(HMENU menu, UINT id, int depth = 0) {
    const compat::detail::MenuData* data = compat::detail::FindMenu(menu);
    if (data == nullptr || depth > 16) return false;
    for (const compat::detail::MenuItem& item : data->items) {
        if (item.choosable() && item.id == id) return true;
        if (item.submenu != nullptr && !item.grayed() && choosable(item.submenu, id, depth + 1)) return true;
    }
    return false;
}

MenuRecord recordOf(HMENU menu, HWND owner, POINT at) {
    MenuRecord record;
    record.owner = owner;
    record.at = at;
    if (const compat::detail::MenuData* data = compat::detail::FindMenu(menu)) {
        for (const compat::detail::MenuItem& item : data->items) {
            compat::MenuItemView view;
            view.text = item.text;
            view.id = item.id;
            view.separator = item.separator();
            view.grayed = item.grayed();
            view.submenu = item.submenu != nullptr;
            view.rect = RECT{};
            record.items.push_back(view);
        }
    }
    return record;
}

} // namespace

namespace compat::detail {

UINT ShowPopupMenu(HMENU menu, UINT flags, POINT at, HWND owner) {
    Script& s = script();
    MenuRecord record = recordOf(menu, owner, at);
    int answer = headless::kMenuByInput;
    if (CurrentDisplay() == DisplayKind::Headless) {
        if (!s.answers.empty()) {
            Answer next = std::move(s.answers.front());
            s.answers.pop_front();
            if (auto* id = std::get_if<int>(&next))
                answer = *id;
            else
                answer = std::get<1>(next)(record);
        } else if (s.standing) {
            answer = s.standing(record);
        }
    }
    UINT id = 0;
    if (answer == headless::kMenuByInput) {
        id = TrackMenu(menu, flags, at, owner, nullptr);
    } else {
        record.scripted = true;
        if (answer != 0 && choosable(menu, static_cast<UINT>(answer))) {
            id = static_cast<UINT>(answer);
        } else if (answer != 0) {
            std::fprintf(stderr,
                         "headless popup menu: scripted answer %d is no item that can be chosen; the menu is "
                         "dismissed\n",
                         answer);
        }
    }
    record.result = id;
    s.records.push_back(std::move(record));
    return id;
}

void ResetMenuScript() {
    script() = Script();
}

} // namespace compat::detail

namespace compat::headless {

void ScriptMenuAnswer(int answer) {
    script().answers.emplace_back(answer);
}

void ScriptMenuAnswer(std::function<int(const MenuRecord&)> answer) {
    script().answers.emplace_back(std::move(answer));
}

void SetStandingMenuAnswer(std::function<int(const MenuRecord&)> answer) {
    script().standing = std::move(answer);
}

const std::vector<MenuRecord>& MenuRecords() {
    return script().records;
}

void ClearMenuRecords() {
    script().records.clear();
}

} // namespace compat::headless
