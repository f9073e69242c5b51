#include "gui/controls/kelDropdownList.h"

#include <algorithm>
#include <cstring>

#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelGraphics.h"
#include "gui/platform/kelPopupMenu.h"
#include "gui/platform/kelWindow.h"

namespace {

constexpr size_t templateBytes = 1024;
// Offset of the title in the template: the fixed head, then an empty menu and class word each.
constexpr size_t titleOffset = sizeof(DLGTEMPLATE) + 2 * sizeof(WORD);
constexpr int32_t scrollBarWidth = 18;

bool startsWithLetter(const kelString& text, char16_t upper) {
    return !text.isEmpty() && kelString::toUpperChar(text.charAt(0)) == upper;
}

} // namespace

kelDropdownList::~kelDropdownList() {
    destroyPopup();
}

// ---- Items

int32_t kelDropdownList::addItem(const kelString& text, const kelString& value, int32_t sorted) {
    kelListItem item(text, value.isEmpty() ? text : value);
    if (sorted != 0) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (text.compareToIgnoreCase(items[i].firstText) < 0) {
                items.insert(items.begin() + static_cast<std::ptrdiff_t>(i), item);
                return static_cast<int32_t>(i);
            }
        }
    }
    items.push_back(item);
    return getItemCount() - 1;
}

void kelDropdownList::removeAllItems() {
    items.clear();
    firstVisible = 0;
    lastVisible = -1;
    selectedIndex = -1;
}

int32_t kelDropdownList::getItem(int32_t index, kelString& text, kelString& value) const {
    if (index < 0 || index >= getItemCount()) {
        text = kelString();
        value = kelString();
        return 0;
    }
    text = items[static_cast<size_t>(index)].firstText;
    value = items[static_cast<size_t>(index)].secondText;
    return 1;
}

void kelDropdownList::setItemText(const kelString& newText, const kelString& text, const kelString& value) {
    const int32_t index = value.isEmpty() ? indexOfText(text) : indexOfValue(value);
    if (index >= 0) items[static_cast<size_t>(index)].firstText = newText;
}

int32_t kelDropdownList::indexOfText(const kelString& text) const {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].firstText.equalsIgnoreCase(text)) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t kelDropdownList::indexOfValue(const kelString& value) const {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].secondText.equalsIgnoreCase(value)) return static_cast<int32_t>(i);
    }
    return -1;
}

// ---- Selection

void kelDropdownList::setSelectedIndex(int32_t index) {
    if (index >= 0 && index < getItemCount()) selectedIndex = index;
}

int32_t kelDropdownList::getSelectedIndex() const {
    return selectedIndex >= 0 && selectedIndex < getItemCount() ? selectedIndex : -1;
}

int32_t kelDropdownList::selectFirst() {
    if (items.empty()) return 0;
    selectedIndex = 0;
    return 1;
}

int32_t kelDropdownList::selectLast() {
    if (items.empty()) return 0;
    selectedIndex = getItemCount() - 1;
    return 1;
}

int32_t kelDropdownList::selectNext() {
    const int32_t count = getItemCount();
    if (count == 0 || selectedIndex >= count - 1) return 0;
    selectedIndex = selectedIndex < 0 ? 0 : selectedIndex + 1;
    return 1;
}

int32_t kelDropdownList::selectPrevious() {
    const int32_t count = getItemCount();
    if (count == 0 || selectedIndex == 0) return 0;
    if (selectedIndex >= count)
        selectedIndex = count - 1;
    else if (selectedIndex < 0)
        selectedIndex = 0;
    else
        --selectedIndex;
    return 1;
}

int32_t kelDropdownList::page() const {
    return std::max(1, lastVisible - firstVisible + 1);
}

int32_t kelDropdownList::selectFirstWhenNone() {
    if (selectedIndex >= 0 && selectedIndex < getItemCount()) return 0;
    selectedIndex = 0;
    return 1;
}

int32_t kelDropdownList::pageUp() {
    const int32_t count = getItemCount();
    if (count == 0) return 0;
    const int32_t step = page();
    const int32_t changed = selectFirstWhenNone();
    if (selectedIndex == 0) return changed;
    selectedIndex = std::max(0, selectedIndex - step);
    if (selectedIndex < firstVisible) firstVisible = selectedIndex;
    return 1;
}

int32_t kelDropdownList::pageDown() {
    const int32_t count = getItemCount();
    if (count == 0) return 0;
    const int32_t step = page();
    const int32_t changed = selectFirstWhenNone();
    if (selectedIndex == count - 1) return changed;
    selectedIndex = std::min(count - 1, selectedIndex + step);
    if (selectedIndex > lastVisible) {
        lastVisible = selectedIndex;
        firstVisible = std::max(0, selectedIndex - step + 1);
    }
    return 1;
}

int32_t kelDropdownList::selectByFirstLetter(char16_t character) {
    const char16_t upper = kelString::toUpperChar(character);
    const int32_t current = getSelectedIndex();
    if (current >= 0 && startsWithLetter(items[static_cast<size_t>(current)].firstText, upper)) {
        // No wrap to the first match: the run of items with that letter ends here.
        if (current + 1 < getItemCount() &&
            startsWithLetter(items[static_cast<size_t>(current + 1)].firstText, upper)) {
            selectedIndex = current + 1;
            return 1;
        }
        return 0;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (startsWithLetter(items[i].firstText, upper)) {
            selectedIndex = static_cast<int32_t>(i);
            return 1;
        }
    }
    return 0;
}

// ---- Opening and closing

void kelDropdownList::open(kelComponent* component, int32_t x, int32_t y, int32_t width, int32_t height,
                           int32_t frame) {
    if (component == nullptr) return;
    kelWindow* window = component->getWindow();
    if (window == nullptr) return;
    kelWindow* root = window->getRootWindow();
    HWND owner = root != nullptr ? root->getHandle() : nullptr;
    POINT at{x, y};
    if (owner != nullptr) ClientToScreen(owner, &at);

    const int32_t count = getItemCount();
    if (count < popupWindowItems) {
        if (listener == nullptr) return;
        kelPopupMenu menu;
        // The list is never narrower than the box that opens it.
        menu.setMinimumWidth(width);
        for (int32_t i = 0; i < count; ++i)
            menu.addItem(items[static_cast<size_t>(i)].firstText, i + 1, 1);
        const int32_t chosen = menu.show(at.x, at.y, window);
        if (chosen >= 1 && chosen <= count) {
            selectedIndex = chosen - 1;
            const kelListItem& item = items[static_cast<size_t>(selectedIndex)];
            listener->itemChosen(selectedIndex, item.firstText, item.secondText);
        }
        return;
    }

    if (isOpen() != 0) return;
    destroyPopup(); // a hidden leftover
    HGLOBAL memory = GlobalAlloc(GPTR, templateBytes);
    if (memory == nullptr) return;
    auto* bytes = static_cast<uint8_t*>(GlobalLock(memory));
    if (bytes == nullptr) {
        GlobalFree(memory);
        return;
    }
    DLGTEMPLATE head{};
    head.style =
        frame == 1 ? (WS_POPUP | WS_VISIBLE | WS_BORDER) : (WS_POPUP | WS_VISIBLE | WS_OVERLAPPEDWINDOW);
    head.dwExtendedStyle = 0;
    head.cdit = 0;
    head.x = static_cast<short>(at.x);
    head.y = static_cast<short>(at.y);
    head.cx = static_cast<short>(width);
    head.cy = static_cast<short>(height);
    std::memcpy(bytes, &head, sizeof head);
    const char16_t title[] = u"My Dialog";
    std::memcpy(bytes + titleOffset, title, sizeof title);

    templateMemory = memory;
    HWND popup =
        CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(bytes), owner,
                                   &kelDropdownList::popupProc, reinterpret_cast<LPARAM>(this));
    GlobalUnlock(memory);
    if (popup == nullptr) {
        popupWindow = nullptr;
        GlobalFree(memory);
        templateMemory = nullptr;
        return;
    }
    // The template counts in dialog units; the popup is meant in pixels.
    MoveWindow(popup, at.x, at.y, width, height, TRUE);
    // The list takes the keys at once, and losing the focus is what closes it.
    SetFocus(popup);
}

int32_t kelDropdownList::isOpen() const {
    return popupWindow != nullptr && IsWindow(popupWindow) && IsWindowVisible(popupWindow) ? 1 : 0;
}

void kelDropdownList::destroyPopup() {
    HWND popup = popupWindow;
    popupWindow = nullptr;
    pressedArrow = -1;
    if (popup != nullptr && IsWindow(popup)) {
        // Messages sent while the window goes (focus loss) must not reach the list any more.
        SetWindowLongPtrW(popup, GWLP_USERDATA, 0);
        EndDialog(popup, 0);
        DestroyWindow(popup);
    }
    if (templateMemory != nullptr) {
        GlobalFree(templateMemory);
        templateMemory = nullptr;
    }
}

void kelDropdownList::close(int32_t cancelled) {
    if (popupWindow == nullptr) return;
    destroyPopup();
    if (listener == nullptr) return;
    if (cancelled != 0) {
        listener->dropdownCancelled();
    } else if (getSelectedIndex() >= 0) {
        const kelListItem& item = items[static_cast<size_t>(selectedIndex)];
        listener->itemChosen(selectedIndex, item.firstText, item.secondText);
    }
}

void kelDropdownList::chooseIndex(int32_t index) {
    if (popupWindow == nullptr || index < 0 || index >= getItemCount()) return;
    selectedIndex = index;
    close(0);
}

// ---- The popup's input

void kelDropdownList::keyPressed(int32_t virtualKey) {
    const int32_t count = getItemCount();
    const int32_t rows = lastVisible - firstVisible + 1;
    switch (virtualKey) {
    case VK_RETURN:
        chooseIndex(selectedIndex);
        return;
    case VK_UP:
        if (selectedIndex >= 1) {
            --selectedIndex;
            if (selectedIndex < firstVisible) firstVisible = selectedIndex;
        }
        break;
    case VK_DOWN:
        if (selectedIndex < count - 1) {
            ++selectedIndex;
            if (selectedIndex > lastVisible) ++firstVisible;
        }
        break;
    case VK_PRIOR:
        if (selectedIndex >= 1 && rows >= 1) {
            selectedIndex = std::max(0, selectedIndex - rows);
            if (selectedIndex < firstVisible) firstVisible = selectedIndex;
        }
        break;
    case VK_NEXT:
        if (selectedIndex < count - 1 && rows >= 1) {
            selectedIndex = std::min(count - 1, selectedIndex + rows);
            if (selectedIndex > lastVisible) {
                lastVisible = selectedIndex;
                firstVisible = std::max(0, lastVisible - rows + 1);
            }
        }
        break;
    case VK_HOME:
        if (selectedIndex >= 1) {
            selectedIndex = 0;
            firstVisible = 0;
        }
        break;
    case VK_END:
        if (selectedIndex < count - 1) {
            selectedIndex = count - 1;
            if (selectedIndex > lastVisible && rows >= 1) {
                lastVisible = count - 1;
                firstVisible = std::max(0, count - rows);
            }
        }
        break;
    default:
        return;
    }
    repaintPopup();
}

void kelDropdownList::mousePressed(int32_t px, int32_t py) {
    if (upArrow.contains(px, py)) {
        if (firstVisible >= 1 && popupWindow != nullptr) {
            pressedArrow = upArrowTimer;
            SetTimer(popupWindow, upArrowTimer, arrowRepeatMs, nullptr);
            repaintPopup();
        }
        return;
    }
    if (downArrow.contains(px, py)) {
        if (lastVisible < getItemCount() - 1 && popupWindow != nullptr) {
            pressedArrow = downArrowTimer;
            SetTimer(popupWindow, downArrowTimer, arrowRepeatMs, nullptr);
            repaintPopup();
        }
        return;
    }
    if (thumb.contains(px, py)) return;
    if (track.contains(px, py)) {
        if (py < thumb.y)
            pageUp();
        else
            pageDown();
        repaintPopup();
        return;
    }
    for (int32_t i = firstVisible; i <= lastVisible && i < getItemCount(); ++i) {
        if (i >= 0 && items[static_cast<size_t>(i)].bounds.contains(px, py)) {
            chooseIndex(i);
            return;
        }
    }
}

void kelDropdownList::onTimer(int64_t timerId) {
    if (timerId == upArrowTimer)
        keyPressed(VK_UP);
    else if (timerId == downArrowTimer)
        keyPressed(VK_DOWN);
}

void kelDropdownList::mouseReleased() {
    const int32_t held = pressedArrow;
    pressedArrow = -1;
    if (held != -1) {
        if (popupWindow != nullptr) KillTimer(popupWindow, static_cast<UINT_PTR>(held));
        // A short click still moves the selection by one item.
        keyPressed(held == upArrowTimer ? VK_UP : VK_DOWN);
        return;
    }
    repaintPopup();
}

void kelDropdownList::mouseWheelMoved(int32_t delta) {
    const int32_t steps = delta / 120;
    for (int32_t i = 0; i < -steps; ++i)
        keyPressed(VK_DOWN);
    for (int32_t i = 0; i < steps; ++i)
        keyPressed(VK_UP);
}

// ---- Painting

void kelDropdownList::repaintPopup() {
    if (popupWindow == nullptr) return;
    HDC dc = GetDC(popupWindow);
    if (dc == nullptr) return;
    RECT r;
    GetClientRect(popupWindow, &r);
    paintPopup(dc, kelRect(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1));
    ReleaseDC(popupWindow, dc);
}

void kelDropdownList::paintPopup(HDC dc, const kelRect& client) {
    kelGraphics g;
    g.getGraphic()->attachDC(dc);
    g.setFont(u"Arial", 9, 0, 0, 0);
    g.fillRectWithColor(client, kelColor(255, 255, 255));

    const int32_t count = getItemCount();
    const kelRect list(client.x + 5, client.y + 5, client.width - 10, client.height - 7);
    const int32_t rowHeight = std::max(1, g.getLineHeight());
    const int32_t rows = list.height / rowHeight;

    firstVisible = std::clamp(firstVisible, 0, std::max(0, count - 1));
    if (selectedIndex >= 0 && selectedIndex < count) {
        if (selectedIndex < firstVisible) firstVisible = selectedIndex;
        if (selectedIndex > firstVisible + rows - 1) firstVisible = std::max(0, selectedIndex - rows + 1);
    } else if (selectedIndex != -1) {
        selectedIndex = count > 0 ? firstVisible : -1;
    }
    lastVisible = std::min(firstVisible + rows - 1, count - 1);

    int32_t rowWidth = list.width;
    if (count > 0 && (firstVisible > 0 || lastVisible < count - 1)) {
        const int32_t barX = list.getRight() - scrollBarWidth;
        const int32_t arrowHeight = std::min(list.height / 2, scrollBarWidth);
        upArrow = kelRect(barX, list.y, scrollBarWidth, arrowHeight);
        downArrow = kelRect(barX, list.getBottom() + 1 - arrowHeight, scrollBarWidth, arrowHeight);
        track = kelRect(barX, upArrow.getBottom() + 1, scrollBarWidth, downArrow.y - upArrow.getBottom() - 1);
        g.fillRectWithColor(track, kelColor(241, 241, 241));
        const int32_t thumbHeight = std::min(track.height, 20);
        int32_t thumbY = firstVisible * track.height / count + upArrow.getBottom() + 1;
        if (thumbY + thumbHeight - 1 > track.getBottom()) thumbY = track.getBottom() - thumbHeight + 1;
        thumb = kelRect(barX, thumbY, scrollBarWidth, thumbHeight);
        g.drawUpArrowButton(upArrow, firstVisible > 0 ? 1 : 0);
        if (pressedArrow == upArrowTimer) g.draw3DButton(upArrow, 0, kelString(), kelAlignment::left);
        g.drawDownArrowButton(downArrow, lastVisible < count - 1 ? 1 : 0);
        if (pressedArrow == downArrowTimer) g.draw3DButton(downArrow, 0, kelString(), kelAlignment::left);
        if (thumbHeight > 0)
            g.drawButton(thumb, kelString(), 1, 0, 0, 0, kelString(), 0, kelColor(), kelColor(), 0);
        rowWidth = barX - list.x;
    } else {
        upArrow = kelRect();
        downArrow = kelRect();
        thumb = kelRect();
        track = kelRect();
    }

    int32_t y = list.y;
    for (int32_t i = firstVisible; i <= lastVisible; ++i) {
        kelListItem& item = items[static_cast<size_t>(i)];
        const kelRect row(list.x, y, rowWidth, rowHeight);
        if (i == selectedIndex) {
            g.fillRectWithColor(row, kelDrawable::getHighlightColor());
            g.setTextColor(kelDrawable::getHighlightTextColor());
        } else {
            g.setTextColor(kelColor(0, 0, 0));
        }
        g.drawText(item.firstText, row, kelAlignment::left, 1, 1);
        item.bounds = row;
        y += rowHeight;
    }
}

INT_PTR kelDropdownList::popupProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* list = reinterpret_cast<kelDropdownList*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, lParam);
        if (list != nullptr) list->popupWindow = window;
        return 0;
    }
    auto* list = reinterpret_cast<kelDropdownList*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (list == nullptr) return 0;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        RECT r;
        GetClientRect(window, &r);
        if (dc != nullptr)
            list->paintPopup(dc, kelRect(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1));
        EndPaint(window, &ps);
        return 1;
    }
    case WM_SIZE:
        list->repaintPopup();
        return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetFocus(window);
        list->mousePressed(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 1;
    case WM_LBUTTONUP:
        list->mouseReleased();
        return 1;
    case WM_MOUSEWHEEL:
        list->mouseWheelMoved(GET_WHEEL_DELTA_WPARAM(wParam));
        return 1;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE)
            list->close(1);
        else
            list->keyPressed(static_cast<int32_t>(wParam));
        return 1;
    case WM_TIMER:
        list->onTimer(static_cast<int64_t>(wParam));
        return 1;
    case WM_KILLFOCUS:
        if (reinterpret_cast<HWND>(wParam) != window) list->close(1);
        return 0;
    case WM_CLOSE:
    case WM_NCLBUTTONDOWN:
        list->close(1);
        return 1;
    default:
        return 0;
    }
}
