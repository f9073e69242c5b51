// The toolkit's pick list: a field that shows the selected item's text and opens the list of items
// when clicked. Each item has a text that the user sees and a value that the program keeps (a record
// key); screens fill the box and read back the selected value. A "+" button can let the user edit the
// list behind the box. Every change of the selection is reported as a SelectionEvent.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "gui/controls/kelDropdownList.h"
#include "gui/controls/kelDropdownListListener.h"
#include "gui/controls/kelListHandler.h"
#include "gui/platform/kelComponent.h"

class kelComboBox : public kelComponent, public kelDropdownListListener {
public:
    // The list opens at most this high below the box, and a narrow box opens it this wide.
    static constexpr int32_t maxListHeight = 150;
    static constexpr int32_t narrowBoxWidth = 200;
    static constexpr int32_t widenedListWidth = 300;

    kelComboBox();
    ~kelComboBox() override = default;

    int32_t validate() override;
    void paint(kelDrawable* g, const kelRect& area) override;
    // The selected text when the box's last paint could not show it whole.
    kelString getWholeTextAt(int32_t x, int32_t y) override {
        return textCut != 0 ? selectedText : kelString();
    }
    void mousePressed(const MouseEvent& event) override;
    void mouseWheelMoved(const MouseEvent& event) override;
    void keyTyped(const KeyEvent& event) override;
    void upKeyPressed(const KeyEvent& event) override;
    void downKeyPressed(const KeyEvent& event) override;
    void pageUpKeyPressed(const KeyEvent& event) override;
    void pageDownKeyPressed(const KeyEvent& event) override;
    void homeKeyPressed(const KeyEvent& event) override;
    void endKeyPressed(const KeyEvent& event) override;
    void focusGained(const FocusEvent& event) override { repaint(); }
    void focusLost(const FocusEvent& event) override { repaint(); }
    int32_t tabKeyPressed(const KeyEvent& event) override { return 0; }

    void itemChosen(int32_t index, const kelString& text, const kelString& value) override;
    void dropdownCancelled() override {}

    // An empty value takes the text; sorted inserts before the first item whose text orders after it.
    // An item inserted before the selected one leaves the same item selected.
    int32_t addItem(const kelString& text, const kelString& value, int32_t sorted);
    void removeAllItems();
    int32_t getItemCount() const { return list.getItemCount(); }
    int32_t getItem(int32_t index, kelString& text, kelString& value) const {
        return list.getItem(index, text, value);
    }
    kelString getSelectedText() const { return selectedText; }
    kelString getSelectedValue() const { return selectedValue; }
    int32_t getSelectedIndex() const { return selectedIndex; }
    // -1 for an empty text.
    int32_t indexOfText(const kelString& text) const;
    // An empty text or value clears the selection (1); one that no item has changes nothing (0).
    int32_t selectText(const kelString& text);
    int32_t selectValue(const kelString& value);
    // An index out of range clears the selection and answers 0.
    int32_t selectIndex(int32_t index);
    void setItemText(const kelString& newText, const kelString& text, const kelString& value) {
        list.setItemText(newText, text, value);
    }
    void setShowListButton(int32_t flag);
    void setListHandler(kelListHandler* handler) { listHandler = handler; }

    // Copies the list's selection into the box; fires the SelectionEvent when it changed.
    void updateSelection();
    // An empty text or value clears the selection; else the entry found (index, -1 for none) is
    // selected. 0 when nothing was found.
    int32_t selectFound(bool clear, int32_t index);
    // A key moved the list's selection (moved is 1) or found nothing to move to (0).
    void showListMove(int32_t moved);

    kelDropdownList& getList() { return list; }
    kelRect getDropButtonRect() const { return dropButton; }
    kelRect getListButtonRect() const { return listButton; }
    int32_t isValidated() const { return validated; }

    static kelString className() { return kelString(u"kelComboBox"); }

private:
    kelDropdownList list;
    int32_t wheelRemainder = 0;
    kelRect dropButton;
    int32_t textCut = 0;
    kelRect listButton;
    kelString selectedText;
    kelString selectedValue;
    int32_t selectedIndex = -1;
    int32_t listOpen = 0;
    int32_t showListButton = 0;
    kelListHandler* listHandler = nullptr;
    int32_t validated = 0;
};
