/*
 * Runs a configurable record picker around one grid that holds the columns and the conditions.
 * Subclasses and openers configure it before doModal; windowOpening then resets the outcome,
 * builds the layout and runs the first search. From there the search panel calls back through
 * SearchPanelListener to add or clear conditions and search again, while buttons, Enter and double
 * click lead to SelectRow or Cancel. Conditions pile up in the grid from search to search until
 * ClearSearch empties it.
 */
#include "app/shell/search/SearchDialog.h"

#include <algorithm>

#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"

SearchDialog::SearchDialog() {
    setTitle(u"Search Dialog");
    grid.setTitle(u"Records");
    selectButton.setText(u"Select");
    selectButton.setImage(kelStandardDialog::imagePath(u"select.gif"), 0);
    cancelButton.setText(u"Cancel");
    cancelButton.setImage(kelStandardDialog::imagePath(u"cancel.gif"), 0);
    selectButton.setActionHandler(this);
    cancelButton.setActionHandler(this);
    // Puts the isActive condition in place before a subclass constructor adds its presets; calling
    // this after them would drop them.
    ClearSearch();
}

// Only stores the settings; the grid receives them each time RunSearch opens it.
void SearchDialog::SetSearchTable(const kelString& newTable, const kelString& newOrderField,
                                  int32_t newAscending) {
    table = newTable;
    orderField = newOrderField;
    ascending = newAscending;
}

void SearchDialog::AddSearchColumn(const kelString& field, const kelString& title, int32_t relativeWidth,
                                   int32_t type) {
    grid.addColumn(field, title, relativeWidth, kelAlignment::centre, 0, type, kelString(), 9, 2,
                   kelColor(255, 255, 255), kelColor(0, 0, 0), 1);
}

void SearchDialog::SetLookupColumn(const kelString& column, const kelString& lookupTable,
                                   const kelString& keyColumn, const kelString& displayColumn, int32_t) {
    grid.setLookupColumn(column, lookupTable, keyColumn, displayColumn);
}

void SearchDialog::AddPresetFilter(const kelString& field, const kelString& op, const kelString& value,
                                   int32_t flag) {
    grid.addFilter(field, op, value, flag, 0);
}

void SearchDialog::SetResultFields(const kelString& keyColumn, const kelString& displayColumn) {
    keyField = keyColumn;
    displayField = displayColumn;
}

void SearchDialog::AddCustomButton(const kelString& label, const kelString& key) {
    if (label.isEmpty() || key.isEmpty()) return;
    auto entry = std::make_unique<CustomButton>();
    entry->key = key;
    entry->label = label;
    customButtons.push_back(std::move(entry));
}

// Ignores case and returns the first match: with keys "new" and "NEW", only the button added
// earlier is found.
kelButton* SearchDialog::GetCustomButton(const kelString& key) {
    for (const auto& entry : customButtons) {
        if (entry->key.equalsIgnoreCase(key)) return &entry->button;
    }
    return nullptr;
}

void SearchDialog::ClearSearch() {
    grid.clearFilters();
    grid.addFilter(u"isActive", u"<>", u"N", 0, 0);
}

void SearchDialog::AddSearchFilter(const kelString& field, const kelString& op, const kelString& value) {
    // The field is a column name, not a bound value, so only names configured through
    // AddFilterField may pass.
    if (!searchPanel.HasFilterField(field)) return;
    grid.addFilter(field, op, value, 0, 0);
}

void SearchDialog::RunSearch() {
    grid.open(table, orderField, ascending);
}

void SearchDialog::windowOpening(const WindowEvent&) {
    setSize(width, 400);
    setCentered(1);
    // All three are reset because GetSelection also accepts a non-empty key when the result is 0;
    // a leftover key would pass for a new choice.
    selectedKey = kelString();
    selectedDisplay = kelString();
    result = 0;
    searchPanel.SetSearchPanelListener(this);

    const int32_t n = static_cast<int32_t>(customButtons.size());
    // At least two stretch columns are kept even without custom buttons. With n = 0, m is 2: the
    // columns run from 0 to 7, the grid spans the six from 2 to 7, Select sits in 5 and Cancel in
    // 7.
    const int32_t m = std::max(n, 2);
    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    pane->addColumn(200, -1);
    pane->addColumn(10, -1);
    for (int32_t i = 0; i < m; ++i)
        pane->addColumn(kelTablePanel::stretch, -1);
    for (int32_t w : {5, 100, 2, 100})
        pane->addColumn(w, -1);
    pane->addRow(kelTablePanel::stretch, -1);
    pane->addRow(10, -1);
    pane->addRow(30, -1);

    pane->add(&searchPanel, 0, 0, 1, 1);
    pane->add(&grid, 2, 0, m + 4, 1);
    // Custom buttons get their text, handler and place only here, so they must be added before the
    // dialog opens.
    for (int32_t i = 0; i < n; ++i) {
        CustomButton& entry = *customButtons[i];
        entry.button.setText(entry.label);
        // "New Customer" gets the add picture, "Walk-in Customer" an empty image name.
        const bool adds = entry.label.contains(u"New", false) || entry.label.contains(u"Add", false);
        entry.button.setImage(adds ? kelStandardDialog::imagePath(u"add.gif") : kelString(), 0);
        entry.button.setActionHandler(this);
        pane->add(&entry.button, 2 + i, 2, 1, 1);
    }
    pane->add(&selectButton, m + 3, 2, 1, 1);
    pane->add(&cancelButton, m + 5, 2, 1, 1);

    grid.setMouseHandler(this);
    // Read now rather than in the constructor, since subclasses set their title after the base
    // constructor has run.
    grid.setTitle(getTitle());
    grid.setShowRowNumbers(0);
    RunSearch();
    kelComponent::setFocus(&grid);
}

void SearchDialog::actionPerformed(const ActionEvent& event) {
    if (event.getSourceId() == selectButton.getId()) {
        SelectRow();
        return;
    }
    if (event.getSourceId() == cancelButton.getId()) {
        Cancel();
        return;
    }
    // Select and Cancel work without a listener; a custom button then does nothing.
    if (customButtonListener == nullptr) return;
    for (const auto& entry : customButtons) {
        if (event.getSourceId() == entry->button.getId()) {
            // A copy: the listener may close the dialog.
            const kelString key = entry->key;
            customButtonListener->CustomButtonClicked(key);
            return;
        }
    }
}

void SearchDialog::enterKeyPressed(const KeyEvent& event) {
    if (getFocusedComponent() == &grid) {
        okPressed();
        return;
    }
    kelDialog::enterKeyPressed(event);
}

void SearchDialog::mouseClicked(const MouseEvent& event) {
    if (event.clickCount > 1) SelectRow();
}

void SearchDialog::SelectRow() {
    const int64_t row = grid.getSelectedRow();
    // Without a selected row the dialog stays open and the outcome is unchanged.
    if (row < 0) {
        showError(u"Nothing selected", u"Please select an item first!");
        return;
    }
    grid.getCellValue(row, keyField, selectedKey);
    grid.getCellValue(row, displayField, selectedDisplay);
    result = 1;
    close();
}

void SearchDialog::Cancel() {
    // The key needs no clearing: it is still empty from windowOpening unless a choice was made.
    result = 0;
    close();
}

int32_t SearchDialog::GetSelection(kelString& key, kelString& display) const {
    // Result 1 with an empty key still returns 1, so callers such as findPart test the key as
    // well. A key given to CloseWithSelection with result 0 also counts as a choice.
    if (result == 0 && selectedKey.isEmpty()) return 0;
    key = selectedKey;
    display = selectedDisplay;
    return 1;
}

void SearchDialog::CloseWithSelection(int32_t newResult, const kelString& key, const kelString& display) {
    result = newResult;
    selectedKey = key;
    selectedDisplay = display;
    close();
}
