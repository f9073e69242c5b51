// The program's one record picker: a modal dialog that lists the rows of one table in a paged grid,
// lets the user narrow them with the filter bar, and hands back the key and a display text of the row
// picked. The opener or a subclass configures it (title, table, columns, filter fields, fixed
// conditions, result fields, custom buttons), runs it with doModal and reads GetSelection.
//
// Life of a search dialog:
//   configured -> doModal: windowOpening empties the selection (result 0) and lists the rows that
//   meet the isActive condition and the preset ones -> "Find Matches" adds one condition, "Show All"
//   drops every condition but isActive (the preset ones too) -> Select (button, Enter, double click)
//   with a row: selection and result 1, close | Cancel, Escape, close box: result 0, close | a custom
//   button's listener may CloseWithSelection -> the opener reads GetSelection.
//
// Every value of a condition reaches the database as a bound parameter; the user's "%", "_" and "\"
// match themselves; a user condition names a column of the dialog's own filter list.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/shell/search/SearchDialogCustomButtonListener.h"
#include "app/shell/search/SearchPanel.h"
#include "app/shell/search/SearchPanelListener.h"
#include "gui/controls/kelButton.h"
#include "gui/grids/kelGridDatabase.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelMouseHandler.h"

class SearchDialog : public kelDialog, public kelMouseHandler, public SearchPanelListener {
public:
    // One extra button of the dialog's button row.
    struct CustomButton {
        kelString key;
        kelString label;
        kelButton button;
    };

    SearchDialog();
    ~SearchDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { SelectRow(); }
    void cancelPressed() override { Cancel(); }
    // Enter on the list picks the highlighted row; elsewhere (the filter value) it stays the field's.
    void enterKeyPressed(const KeyEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;
    void mouseClicked(const MouseEvent& event) override;

    // ---- The filter bar's requests.
    void ClearSearch() override;
    // Ignored for a column that the dialog's filter list does not offer.
    void AddSearchFilter(const kelString& field, const kelString& op, const kelString& value) override;
    void RunSearch() override;

    // ---- Configuration, before the dialog runs.
    void SetSearchTable(const kelString& table, const kelString& orderField, int32_t ascending);
    void AddSearchColumn(const kelString& field, const kelString& title, int32_t relativeWidth, int32_t type);
    void SetLookupColumn(const kelString& column, const kelString& table, const kelString& keyColumn,
                         const kelString& displayColumn, int32_t unused = 0);
    void AddFilterField(const kelString& field, const kelString& label) {
        searchPanel.AddFilterField(field, label);
    }
    void SetDefaultFilterField(const kelString& field) { searchPanel.SetDefaultFilterField(field); }
    void AddPresetFilter(const kelString& field, const kelString& op, const kelString& value, int32_t flag);
    void SetDistinctClause(const kelString& column) { grid.setDistinctClause(column); }
    void AddSortableColumn(const kelString& column) { grid.addSortableColumn(column); }
    void SetResultFields(const kelString& keyColumn, const kelString& displayColumn);
    // Nothing when either text is empty.
    void AddCustomButton(const kelString& label, const kelString& key);
    void SetCustomButtonListener(SearchDialogCustomButtonListener* listener) {
        customButtonListener = listener;
    }

    // ---- The outcome.
    // 0 when nothing was selected; else the key and display text of the choice and 1.
    int32_t GetSelection(kelString& key, kelString& display) const;
    // Ends the dialog with a choice made elsewhere (a record a custom button created).
    void CloseWithSelection(int32_t result, const kelString& key, const kelString& display);
    void SelectRow();
    void Cancel();

    kelGridDatabase& GetGrid() { return grid; }
    SearchPanel& GetSearchPanel() { return searchPanel; }
    kelButton& GetSelectButton() { return selectButton; }
    kelButton& GetCancelButton() { return cancelButton; }
    // The custom button with the key, null when there is none.
    kelButton* GetCustomButton(const kelString& key);
    int32_t GetCustomButtonCount() const { return static_cast<int32_t>(customButtons.size()); }
    int32_t GetResult() const { return result; }
    const kelString& GetTable() const { return table; }

protected:
    kelGridDatabase grid;
    SearchDialogCustomButtonListener* customButtonListener = nullptr;
    // Held by pointer: the layout keeps the buttons' addresses.
    std::vector<std::unique_ptr<CustomButton>> customButtons;
    int32_t width = 1000;
    SearchPanel searchPanel;
    kelButton selectButton;
    kelButton cancelButton;
    kelString table;
    kelString keyField;
    kelString displayField;
    kelString orderField;
    int32_t ascending = 1;
    kelString selectedKey;
    kelString selectedDisplay;
    int32_t result = 0;
};
