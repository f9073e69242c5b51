// The items of a combo box and the list it opens: a popup menu of the item texts for
// short lists, a scrolling popup window of its own for 20 items or more. The popup window is modeless:
// opening it returns at once, and the outcome reaches the listener later from the popup's procedure.
#pragma once

#include <cstdint>
#include <vector>

#include "compat/win32/Clipboard.h"
#include "core/kelString.h"
#include "gui/controls/kelDropdownListListener.h"
#include "gui/controls/kelListItem.h"
#include "gui/platform/kelRect.h"
#include "gui/platform/kelTimerHandler.h"

class kelComponent;

// Life of the popup window (lists of 20 items or more):
//   closed --open--> open --chooseIndex / Enter / click on an item--> closed, itemChosen
//                         --Escape / focus lost / frame click / WM_CLOSE--> closed, dropdownCancelled
// Shorter lists show a popup menu that exists only during the open call; the list stays closed.
class kelDropdownList : public kelTimerHandler {
public:
    // From this many items on, the list opens as its own popup window instead of a popup menu.
    static constexpr int32_t popupWindowItems = 20;
    static constexpr int32_t upArrowTimer = 101;
    static constexpr int32_t downArrowTimer = 102;
    static constexpr UINT arrowRepeatMs = 100;

    kelDropdownList() = default;
    ~kelDropdownList() override;
    kelDropdownList(const kelDropdownList&) = delete;
    kelDropdownList& operator=(const kelDropdownList&) = delete;

    void onTimer(int64_t timerId) override;

    // ---- Items (comparisons of texts and values ignore case).
    // An empty value takes the text. Sorted: before the first item whose text orders after it, so
    // equal texts keep their order of arrival. Returns the item's index.
    int32_t addItem(const kelString& text, const kelString& value, int32_t sorted);
    void removeAllItems();
    int32_t getItemCount() const { return static_cast<int32_t>(items.size()); }
    // 0 and both texts empty for an index out of range.
    int32_t getItem(int32_t index, kelString& text, kelString& value) const;
    // Finds by value when it is not empty, else by text.
    void setItemText(const kelString& newText, const kelString& text, const kelString& value);
    int32_t indexOfText(const kelString& text) const;
    int32_t indexOfValue(const kelString& value) const;

    // ---- Selection; the moves answer 1 when the selection changed.
    void setSelectedIndex(int32_t index);
    int32_t getSelectedIndex() const;
    void clearSelection() { selectedIndex = -1; }
    int32_t selectFirst();
    int32_t selectLast();
    int32_t selectNext();
    int32_t selectPrevious();
    int32_t pageUp();
    int32_t pageDown();
    int32_t selectByFirstLetter(char16_t character);

    // ---- Opening and closing.
    void setListener(kelDropdownListListener* newListener) { listener = newListener; }
    // (x, y) in the client coordinates of the component's window; frame 1 gives a plain border.
    void open(kelComponent* component, int32_t x, int32_t y, int32_t width, int32_t height, int32_t frame);
    int32_t isOpen() const;
    void close(int32_t cancelled);
    void chooseIndex(int32_t index);
    HWND getPopupWindow() const { return popupWindow; }
    int32_t getFirstVisible() const { return firstVisible; }
    int32_t getLastVisible() const { return lastVisible; }
    // The popup's parts as last painted.
    kelRect getUpArrowRect() const { return upArrow; }
    kelRect getDownArrowRect() const { return downArrow; }
    kelRect getTrackRect() const { return track; }
    kelRect getThumbRect() const { return thumb; }
    kelRect getItemBounds(int32_t index) const {
        return index >= 0 && index < getItemCount() ? items[static_cast<size_t>(index)].bounds : kelRect();
    }

    // ---- The popup window's input and painting (client coordinates of the popup).
    void keyPressed(int32_t virtualKey);
    void mousePressed(int32_t px, int32_t py);
    void mouseReleased();
    void mouseWheelMoved(int32_t delta);
    void paintPopup(HDC dc, const kelRect& client);

private:
    static INT_PTR popupProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void repaintPopup();
    void destroyPopup();
    int32_t page() const;
    // A page key without a valid selection starts at the first entry; 1 when it did.
    int32_t selectFirstWhenNone();

    HWND popupWindow = nullptr;
    HGLOBAL templateMemory = nullptr;
    kelDropdownListListener* listener = nullptr;
    std::vector<kelListItem> items;
    int32_t firstVisible = 0;
    int32_t lastVisible = -1;
    int32_t selectedIndex = -1;
    // The popup's scroll bar as last painted; all empty while no scroll bar shows.
    kelRect upArrow;
    kelRect downArrow;
    kelRect thumb;
    kelRect track;
    int32_t pressedArrow = -1;
};
