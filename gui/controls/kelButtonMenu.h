// A vertical list of large menu buttons at the side of list screens ("Add Adjustment", "Edit Entry",
// "Delete Entry" ...). Clicking an enabled entry fires an ActionEvent whose command id is the entry's
// key read as a number, so screens handle the entries like menu commands. Two arrow areas scroll a
// list that is longer than the control; a selectable menu also keeps a selected entry.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelColor.h"
#include "core/kelString.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelRect.h"

class kelButtonMenuItem {
public:
    int32_t separator = 0; // never clickable
    int32_t enabled = 1;
    kelString caption; // already translated
    kelString key;     // identity and command text
    kelRect bounds;    // where the entry was last painted
    kelColor backgroundColor;
    kelColor textColor;
};

class kelButtonMenu : public kelComponent {
public:
    static constexpr int32_t minimumItemHeight = 25;

    kelButtonMenu();
    ~kelButtonMenu() override = default;

    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    void mouseReleased(const MouseEvent& event) override;
    void mouseDoubleClicked(const MouseEvent& event) override;
    void mouseMoved(const MouseEvent& event) override { repaint(); }
    void upKeyPressed(const KeyEvent& event) override;
    void downKeyPressed(const KeyEvent& event) override;
    int32_t isScrollable() override { return 0; }
    int64_t getScrollRowCount() override { return getItemCount(); }
    int64_t getScrollPosition() override { return firstVisible; }
    int64_t getScrollPageSize() override { return visibleCount; }
    void setScrollPosition(int64_t position) override;

    // The image and the value are accepted and not shown. An empty caption adds a separator.
    void addItem(const kelString& imagePath, const kelString& caption, const kelString& key, int32_t value,
                 const kelColor& background, const kelColor& text);
    void addSeparator();
    // Keys compare ignoring case; the first entry with the key is meant.
    void removeItem(const kelString& key);
    void removeAllItems();
    void setItemText(const kelString& key, const kelString& caption);
    void setItemEnabled(const kelString& key, int32_t flag);
    void setAllItemsEnabled(int32_t flag);
    // Raised to 25 when smaller.
    void setItemHeight(int32_t pixels);
    void setSelectable(int32_t flag) { selectable = flag; }
    void selectItem(const kelString& key);
    // 1 only in a selectable menu with a selected entry.
    int32_t getSelectedItem(kelString& key, kelString& caption, kelColor& background, kelColor& text) const;

    int32_t getItemCount() const { return static_cast<int32_t>(items.size()); }
    int32_t getFirstVisible() const { return firstVisible; }
    int32_t getLastVisible() const { return lastVisible; }
    int32_t getVisibleCount() const { return visibleCount; }
    kelRect getUpArea() const { return upArea; }
    kelRect getDownArea() const { return downArea; }
    kelRect getItemBounds(int32_t index) const;

    static kelString className() { return kelString(u"kelButtonMenu"); }

private:
    int32_t findItem(const kelString& key) const;
    void fireItem(int32_t index);

    std::vector<kelButtonMenuItem> items;
    int32_t itemHeight = -1; // automatic
    int32_t selectable = 0;
    int32_t firstVisible = 0;
    kelRect upArea;
    int32_t lastVisible = -1;
    kelRect downArea;
    int32_t visibleCount = 0;
    int32_t pressedItem = -1;
    int32_t selectedItem = -1;
};
