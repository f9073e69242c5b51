/*
 * Keeps a copy of the selected item (text, value, index) beside the dropdown list that owns the
 * items. Clicks, keys, the wheel and the select methods first move the list's own selection;
 * updateSelection then compares it with the copy, and only a difference is stored, reported and
 * marked on the window. Code that moves the list's selection must therefore call updateSelection
 * afterwards, or the field goes on showing the old item. paint leaves behind the button rectangles
 * and the cut-text flag that later mouse handling and getWholeTextAt use.
 */
#include "gui/controls/kelComboBox.h"

#include <algorithm>

#include "core/kelUtilities.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelWindow.h"

kelComboBox::kelComboBox() {
    componentClassName = className();
    list.setListener(this);
}

// A required box fails with index 0 as well as with -1 (nothing selected); index 1 is the first
// that passes. The validated mark is cleared again by removeAllItems and by the select methods.
int32_t kelComboBox::validate() {
    validated = 1;
    // The first item is the "none chosen" line of the screens' lists, so it does not count.
    if (isRequired() == 0 || selectedIndex > 0) return 1;
    repaint();
    return 0;
}

void kelComboBox::updateSelection() {
    const int32_t index = list.getSelectedIndex();
    kelString text;
    kelString value;
    list.getItem(index, text, value);
    // Both text and index must match to count as unchanged, so moving between two items with the
    // same text is still reported.
    if (text.equalsIgnoreCase(selectedText) && index == selectedIndex) return;
    const kelString oldText = selectedText;
    // The copy is updated before the event fires, so a handler that asks the box gets the new
    // selection; the old text travels in firstSelectionText.
    selectedText = text;
    selectedValue = value;
    selectedIndex = index;
    SelectionEvent event;
    event.setCommandId(getId());
    event.setSourceId(getId());
    event.firstText = text;
    event.secondText = value;
    event.firstSelectionText = oldText;
    event.secondSelectionText = text;
    fireSelectionEvent(event);
    if (kelWindow* window = getWindow()) window->setModified(1);
}

// ---- Items and selection

int32_t kelComboBox::addItem(const kelString& text, const kelString& value, int32_t sorted) {
    // Read before the insert, because the new item's index has to be compared with the old
    // position.
    const int32_t selected = list.getSelectedIndex();
    const int32_t index = list.addItem(text, value, sorted);
    // The selection follows its item: an insert in front of it moves it along without a change.
    if (selected >= 0 && index <= selected) {
        // With item 2 selected and an insert at 1, the list's selection and the box's copy both
        // become 3. updateSelection then finds the same text and index and fires no event.
        list.setSelectedIndex(selected + 1);
        if (selectedIndex == selected) selectedIndex = selected + 1;
    }
    updateSelection();
    repaint();
    return index;
}

void kelComboBox::removeAllItems() {
    list.removeAllItems();
    validated = 0;
    updateSelection();
    repaint();
}

int32_t kelComboBox::indexOfText(const kelString& text) const {
    if (text.isEmpty()) return -1;
    return list.indexOfText(text);
}

// Clearing takes precedence over the index. An index below 0 returns before anything is touched,
// so a failed search keeps both the selection and the validated mark.
int32_t kelComboBox::selectFound(bool clear, int32_t index) {
    if (clear) {
        list.clearSelection();
    } else {
        if (index < 0) return 0;
        list.setSelectedIndex(index);
    }
    validated = 0;
    updateSelection();
    repaint();
    return 1;
}

int32_t kelComboBox::selectText(const kelString& text) {
    return selectFound(text.isEmpty(), text.isEmpty() ? -1 : list.indexOfText(text));
}

int32_t kelComboBox::selectValue(const kelString& value) {
    return selectFound(value.isEmpty(), value.isEmpty() ? -1 : list.indexOfValue(value));
}

int32_t kelComboBox::selectIndex(int32_t index) {
    int32_t result = 0;
    if (index >= 0 && index < list.getItemCount()) {
        list.setSelectedIndex(index);
        result = 1;
    } else {
        list.clearSelection();
    }
    validated = 0;
    updateSelection();
    repaint();
    return result;
}

void kelComboBox::setShowListButton(int32_t flag) {
    showListButton = flag;
    repaint();
}

// The arguments are not used; updateSelection reads the choice back from the list.
void kelComboBox::itemChosen(int32_t index, const kelString& text, const kelString& value) {
    updateSelection();
    repaint();
}

// ---- Mouse and keys

void kelComboBox::mousePressed(const MouseEvent& event) {
    if (isEnabled() == 0) return;
    setFocus(this);
    // A press on the list button never opens the dropdown, even when no handler is set. With a
    // handler, the focus is asked for again once the handler returns.
    if (showListButton != 0 && listButton.contains(event.x, event.y)) {
        if (listHandler != nullptr) {
            repaint();
            listHandler->editListRequested(this);
            setFocus(this);
            repaint();
        }
        return;
    }
    if (list.isOpen() != 0) return;

    kelWindow* window = getWindow();
    const int32_t clientWidth = window != nullptr ? window->getClientWidth() : 0;
    const int32_t clientHeight = window != nullptr ? window->getClientHeight() : 0;
    const int32_t bottom = y + height - 1;
    // The list ends at least 10 above the client area's lower edge. With a client height of 400
    // and a box at y 300 of height 20, bottom is 319 and the list gets 400 - 319 - 10 = 71 instead
    // of 150.
    const int32_t listHeight = std::min(clientHeight - bottom - 10, maxListHeight);
    int32_t listWidth = width;
    const int32_t room = clientWidth - x - 10;
    // A box 120 wide at x 50 has room 240 in a client area 300 wide, so its list becomes 240 wide;
    // in one 600 wide the room is 540 and the list stops at 300.
    if (width < narrowBoxWidth && width < room)
        listWidth = room <= widenedListWidth ? room : widenedListWidth;

    list.setSelectedIndex(selectedIndex);
    // The flag is 1 only while open runs; a paint in that time highlights the drop button.
    listOpen = 1;
    repaint();
    list.open(this, x, bottom + 1, listWidth, listHeight, 1);
    listOpen = 0;
    repaint();
}

void kelComboBox::mouseWheelMoved(const MouseEvent& event) {
    // A notch is 120 units, and what is left over is kept for the next event. Three deltas of 50
    // add up to 150, which gives one notch and a remainder of 30. Division truncates toward zero,
    // so -150 likewise gives -1 and -30. Positive notches move to previous items, negative ones to
    // next items.
    const int32_t sum = wheelRemainder + event.wheelDelta;
    const int32_t notches = sum / 120;
    wheelRemainder = sum % 120;
    setPaintEnabled(0);
    for (int32_t i = 0; i < -notches; ++i) {
        if (list.selectNext() != 0) updateSelection();
    }
    for (int32_t i = 0; i < notches; ++i) {
        if (list.selectPrevious() != 0) updateSelection();
    }
    setPaintEnabled(1);
}

void kelComboBox::showListMove(int32_t moved) {
    if (moved == 0) return;
    updateSelection();
    repaint();
}

void kelComboBox::keyTyped(const KeyEvent& event) {
    if (isEnabled() == 0 || !isShowing() || !isInputCharacter(event.character)) return;
    showListMove(list.selectByFirstLetter(event.character));
}

void kelComboBox::upKeyPressed(const KeyEvent& event) {
    if (isEnabled() != 0) showListMove(list.selectPrevious());
}

void kelComboBox::downKeyPressed(const KeyEvent& event) {
    if (isEnabled() != 0) showListMove(list.selectNext());
}

void kelComboBox::pageUpKeyPressed(const KeyEvent& event) {
    if (isEnabled() != 0 && isShowing()) showListMove(list.pageUp());
}

void kelComboBox::pageDownKeyPressed(const KeyEvent& event) {
    if (isEnabled() != 0 && isShowing()) showListMove(list.pageDown());
}

void kelComboBox::homeKeyPressed(const KeyEvent& event) {
    if (isEnabled() != 0) showListMove(list.selectFirst());
}

void kelComboBox::endKeyPressed(const KeyEvent& event) {
    if (isEnabled() != 0) showListMove(list.selectLast());
}

// ---- Painting

void kelComboBox::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    // dropButton is assigned nowhere else in this class, and the cut-text test and both buttons
    // below are placed by it, so this call has to come first.
    g->drawDropDownField(area, selectedText, dropButton, isEnabled(), hasFocus() ? 1 : 0);
    // The field's text box ends at the drop button; its text starts after two blanks.
    textCut = g->getTextWidth(kelString(u"  ") + selectedText) > dropButton.x - area.x ? 1 : 0;
    if (listOpen != 0) {
        g->fillRectWithColor(dropButton, kelDrawable::getHighlightColor());
        g->drawDownArrow(dropButton, kelDrawable::getHighlightTextColor());
    }
    if (showListButton != 0) {
        // The list button ends where the drop button begins: with that one at x 180 and 16 wide,
        // it starts at 162 and is 18 wide.
        listButton = kelRect(dropButton.x - dropButton.width - 2, dropButton.y, dropButton.width + 2,
                             dropButton.height);
        g->drawButton(listButton, kelString(u"+"), isEnabled(), 0, 0, 0, kelString(), 0, kelColor(),
                      kelColor(), 0);
    } else {
        listButton = kelRect(dropButton.x, dropButton.y, dropButton.width, 0);
    }
    // The outline with its two left corners cut off.
    const kelColor grey(128, 128, 128);
    const int32_t right = area.getRight();
    const int32_t bottom = area.getBottom();
    g->drawLineWithColor(area.x + 3, area.y, right, area.y, grey);
    g->drawLineWithColor(right, area.y, right, bottom, grey);
    g->drawLineWithColor(right, bottom, area.x + 3, bottom, grey);
    g->drawLineWithColor(area.x + 3, bottom, area.x, bottom - 3, grey);
    g->drawLineWithColor(area.x, bottom - 3, area.x, area.y + 3, grey);
    g->drawLineWithColor(area.x, area.y + 3, area.x + 3, area.y, grey);
}
