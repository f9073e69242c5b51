// Groups of options as a scrolling list: each group a bold heading followed by its selection lines,
// each with a check box (several choices) or a radio button (one choice), a caption and a price. In
// normal mode the user picks options; in edit mode prices are typed in place and the lines' buttons
// ask a kelMultiOptionsTableListener to edit a group, add, edit or delete a selection. The product
// option setup, the option choice of the sale screen and the permission list are built on it.
//
// The model lives in kelMultiOptionsTable.cpp, painting, mouse, keys and scrolling in
// kelMultiOptionsTablePaint.cpp. visibleRows is 0 until the first paint; lastVisible is the last
// paint's. priceEditLine stays set after lines go; the key handlers check it against the lines.
#pragma once

#include <cstdint>
#include <vector>

#include "gui/grids/OptionSelection.h"
#include "gui/grids/kelMultiOptionsTableListener.h"
#include "gui/grids/kelMultiOptionsTableRecords.h"
#include "gui/platform/kelComponent.h"

class kelMultiOptionsTable : public kelComponent {
public:
    kelMultiOptionsTable();
    ~kelMultiOptionsTable() override = default;

    // ---- Building and reading.
    void setTitle(const kelString& value);
    const kelString& getTitle() const { return title; }
    void setEditMode(int32_t flag);
    void setListener(kelMultiOptionsTableListener* value, int32_t deleteButtons, int32_t editButtons);
    // On by default; off, a list that has no prices (the employee permissions) shows none.
    void setShowPrices(int32_t flag) { showPrices = flag; }
    // Ignored for an empty name or one that is there already (ignoring case); the group becomes
    // the current group and, once painted, the view moves to the end.
    void addGroup(const kelString& name, int32_t multiSelect);
    // Ignored for a group that is not there. The line goes after the group's last line; a ticked
    // line of a single-choice group clears the group's other ticks.
    void addSelection(const kelString& groupName, const kelString& reference, const kelString& caption,
                      const kelString& key, double price, int32_t checked, const kelString& note);
    void removeGroup(const kelString& name);
    void removeAll();
    int32_t getLineCount() const { return static_cast<int32_t>(lines.size()); }
    int32_t countSelections(const kelString& groupName) const;
    int32_t getLine(int32_t index, kelString& groupName, int32_t& isHeading, kelString& reference,
                    kelString& caption, kelString& key, double& price, int32_t& checked,
                    kelString& note) const;
    int32_t getCurrentGroup(kelString& name, int32_t& multiSelect) const;
    // Ticks or clears every selection of the multi-choice groups; radio groups stay as they are.
    void setAllChecked(int32_t flag);
    // Appends one entry per ticked selection line, in line order; the list is not cleared.
    void getCheckedSelections(std::vector<OptionSelection>& out) const;

    // ---- Painting, mouse, keys and the built-in scroll bar.
    void paint(kelDrawable* g, const kelRect& area) override;
    void mousePressed(const MouseEvent& event) override;
    // The same as a press, so a double click on a check box toggles it twice.
    void mouseDoubleClicked(const MouseEvent& event) override;
    // One line per wheel event, whatever the delta.
    void mouseWheelMoved(const MouseEvent& event) override;
    // Price typing in edit mode: digits and one "." with at most two decimals.
    void keyTyped(const KeyEvent& event) override;
    void upKeyPressed(const KeyEvent& event) override;
    void downKeyPressed(const KeyEvent& event) override;
    void pageUpKeyPressed(const KeyEvent& event) override;
    void pageDownKeyPressed(const KeyEvent& event) override;
    void deleteKeyPressed(const KeyEvent& event) override;
    void backspaceKeyPressed(const KeyEvent& event) override;
    int32_t isScrollable() override { return 1; }
    int64_t getScrollRowCount() override { return getLineCount(); }
    int64_t getScrollPosition() override { return firstVisible; }
    int64_t getScrollPageSize() override { return visibleRows; }
    void setScrollPosition(int64_t position) override;

    // ---- State as the last operation left it.
    const kelMultiOptionsTableLine& getLineRecord(int32_t index) const {
        return lines[static_cast<size_t>(index)];
    }
    int32_t getFirstVisible() const { return firstVisible; }
    int32_t getLastVisible() const { return lastVisible; }
    int32_t getVisibleRows() const { return visibleRows; }
    int32_t getPriceEditLine() const { return priceEditLine; }
    int32_t isEditMode() const { return editMode; }

    static kelString className() { return kelString(u"kelMultiOptionsTable"); }

private:
    bool canScroll() const;
    // The text being typed in edit mode, null when no line is being priced.
    kelString* priceBeingEdited();
    void headingPressed(int32_t index, const MouseEvent& event);
    void selectionPressed(int32_t index, const MouseEvent& event);

    std::vector<kelMultiOptionsTableGroup> groups;
    std::vector<kelMultiOptionsTableLine> lines;
    kelString title;
    int32_t firstVisible = 0;
    int32_t lastVisible = -1;
    int32_t visibleRows = 0;
    int32_t priceEditLine = -1;
    kelString currentGroup;
    int32_t showDeleteButtons = 0;
    int32_t showEditButtons = 0;
    int32_t editMode = 0;
    int32_t showPrices = 1;
    kelMultiOptionsTableListener* listener = nullptr;
};
