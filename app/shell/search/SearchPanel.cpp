/*
 * Gathers one condition from the user and passes it to a listener, without touching the grid or
 * the database itself. The owner fills the field list and sets the listener; the operators are
 * fixed in the constructor. Find Matches, or Enter in the value field, checks the three inputs,
 * adds the condition and searches. Show All clears the conditions before searching again.
 */
#include "app/shell/search/SearchPanel.h"

#include "gui/controls/kelStandardDialog.h"
#include "gui/platform/kelAlignment.h"

SearchPanel::SearchPanel() {
    filterByLabel.setText(u"Filter By:");
    operatorLabel.setText(u"Filter Operator:");
    valueLabel.setText(u"Filter Value:");
    findButton.setText(u"Find Matches");
    findButton.setImage(kelStandardDialog::imagePath(u"find.gif"), 0);
    showAllButton.setText(u"Show All");
    showAllButton.setImage(kelStandardDialog::imagePath(u"showall.gif"), 0);
    findButton.setActionHandler(this);
    showAllButton.setActionHandler(this);
    // Enter in the value field finds the matches, as the clerk who typed a name expects.
    valueField.setActionHandler(this);
    // Shown text and the operator word the recordset layer takes, in the list's order.
    static const char16_t* const operators[][2] = {
        {u"EXACT MATCH", u"="},
        {u"<=", u"<="},
        {u">=", u">="},
        {u"<", u"<"},
        {u">", u">"},
        {u"CONTAINS (LIKE %-%)", u"contains"},
        {u"ENDS WITH", u"endsWith"},
        {u"STARTS WITH", u"startsWith"},
    };
    for (const auto& entry : operators)
        operatorList.addItem(entry[0], entry[1], 0);
    // A user who leaves the operator alone gets a "contains" match.
    operatorList.selectValue(u"contains");
    BuildLayout();
}

void SearchPanel::BuildLayout() {
    setMargins(10, 10, 10, 10);
    addColumn(stretch, -1);
    // Even rows hold the controls and odd rows are gaps: the value field is in row 10, Find
    // Matches in 12 and Show All in 14. A new control needs its own row and gap here.
    for (int32_t height : {30, 3, 30, 3, 30, 3, 30, 3, 30, 3, 30, 3, 30, 10, 30})
        addRow(height, -1);
    for (kelLabel* label : {&filterByLabel, &operatorLabel, &valueLabel})
        label->setAlignment(kelAlignment::left);
    add(&filterByLabel, 0, 0, 1, 1);
    add(&filterByList, 0, 2, 1, 1);
    add(&operatorLabel, 0, 4, 1, 1);
    add(&operatorList, 0, 6, 1, 1);
    add(&valueLabel, 0, 8, 1, 1);
    add(&valueField, 0, 10, 1, 1);
    add(&findButton, 0, 12, 1, 1);
    add(&showAllButton, 0, 14, 1, 1);
}

void SearchPanel::AddFilterField(const kelString& field, const kelString& label) {
    if (field.isEmpty()) return;
    filterByList.addItem(label, field, 1);
}

void SearchPanel::SetDefaultFilterField(const kelString& field) {
    // Selects among the items already added, so call it after AddFilterField.
    filterByList.selectValue(field);
}

// Compares the stored field, not the label shown, and ignores case: "Name" matches a field added
// as "name".
int32_t SearchPanel::HasFilterField(const kelString& field) const {
    if (field.isEmpty()) return 0;
    for (int32_t i = 0; i < filterByList.getItemCount(); ++i) {
        kelString text, value;
        filterByList.getItem(i, text, value);
        if (value.equalsIgnoreCase(field)) return 1;
    }
    return 0;
}

void SearchPanel::actionPerformed(const ActionEvent& event) {
    if (listener == nullptr) return;
    if (event.getSourceId() == findButton.getId() || event.getSourceId() == valueField.getId()) {
        FindMatches();
    } else if (event.getSourceId() == showAllButton.getId()) {
        // Clearing comes first, or the search would run with the old conditions.
        listener->ClearSearch();
        listener->RunSearch();
    }
}

void SearchPanel::FindMatches() {
    // Each check returns before the listener is called, so an incomplete entry leaves the
    // conditions and the listed rows as they were. The listener itself is not checked here;
    // actionPerformed has done that.
    if (filterByList.getSelectedValue().isEmpty()) {
        showError(u"Please select the \"Filter By\"", u"Missing Selection");
        return;
    }
    if (operatorList.getSelectedValue().isEmpty()) {
        showError(u"Please select the  \"Filter Operator\"", u"Missing Selection");
        return;
    }
    if (valueField.getText().isEmpty()) {
        showError(u"Please enter a filter value", u"Missing entry");
        return;
    }
    // Adds to the earlier conditions: finding "ab" and then "cd" leaves both in force until Show
    // All.
    listener->AddSearchFilter(filterByList.getSelectedValue(), operatorList.getSelectedValue(),
                              valueField.getText());
    listener->RunSearch();
}
