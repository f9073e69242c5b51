// The filter bar at the left of every search dialog: a column to filter by (from the dialog's own
// list), one of eight operators, a value, and the buttons "Find Matches" (one more condition on what
// is listed) and "Show All" (back to every active row). It asks its listener for the work.
#pragma once

#include <cstdint>

#include "app/shell/search/SearchPanelListener.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelActionHandler.h"

class SearchPanel : public kelTablePanel, public kelActionHandler {
public:
    SearchPanel();
    ~SearchPanel() override = default;

    void actionPerformed(const ActionEvent& event) override;

    // Lists the column under the label, in alphabetical order of the labels; an empty field adds nothing.
    void AddFilterField(const kelString& field, const kelString& label);
    void SetDefaultFilterField(const kelString& field);
    void SetSearchPanelListener(SearchPanelListener* newListener) { listener = newListener; }
    // Whether the column is one the "Filter By" list offers (ignoring case).
    int32_t HasFilterField(const kelString& field) const;

    kelComboBox& GetFilterByList() { return filterByList; }
    kelComboBox& GetOperatorList() { return operatorList; }
    kelTextField& GetValueField() { return valueField; }
    kelButton& GetFindButton() { return findButton; }
    kelButton& GetShowAllButton() { return showAllButton; }

private:
    void BuildLayout();
    void FindMatches();

    SearchPanelListener* listener = nullptr;
    kelLabel filterByLabel;
    kelComboBox filterByList;
    kelLabel operatorLabel;
    kelComboBox operatorList;
    kelLabel valueLabel;
    kelTextField valueField;
    kelButton findButton;
    kelButton showAllButton;
};
