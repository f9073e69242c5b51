// "Product Option Setup" ("Item Option Setup" in the restaurant): the option sets that products name
// and the sale screen offers. A set, chosen in the combo box, shows as its groups and their
// selections in an options table in edit mode; groups and selections are written action by action
// (a set or a group lives in the database only through a selection of it), and prices typed into the
// table are written when the dialog closes, whichever way it closes. The administration panel opens
// it without arguments.
//
// Life: constructed -> doModal: windowOpening lists the sets, none chosen, result 0 -> a set chosen:
// its groups and selections | "New Option" names a set (on screen only) | "Add Group" adds a group
// (on screen only) | a selection added, a group renamed, a selection or a group deleted: written at
// once -> "Close" (okPressed): result 1 | Escape (cancelPressed): result 0 | the close box; every
// close first writes the typed prices that differ from the stored ones by a cent or more.
#pragma once

#include <cstdint>

#include "gui/controls/kelButton.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/grids/kelMultiOptionsTable.h"
#include "gui/grids/kelMultiOptionsTableListener.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelSelectionHandler.h"

class ProductOptionSetupDialog : public kelDialog,
                                 public kelSelectionHandler,
                                 public kelMultiOptionsTableListener {
public:
    ProductOptionSetupDialog() = default;
    ~ProductOptionSetupDialog() override = default;

    void windowOpening(const WindowEvent& event) override;
    int32_t windowClosing(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;
    void actionPerformed(const ActionEvent& event) override;
    void selectionChanged(const SelectionEvent& event) override;

    int32_t editGroupRequested(kelString& groupName, int32_t& multiSelect) override;
    int32_t addSelectionRequested(const kelString& groupName, int32_t multiSelect) override;
    int32_t deleteRequested(const kelString& groupName, const kelString& key, const kelString& reference) override;
    int32_t editSelectionRequested(kelString groupName, const kelString& key, const kelString& reference) override;

    void NewOption();
    void AddGroup();
    void AddGroupSelection();
    void DeleteGroup();
    // Every selection line's price that differs from its stored price by a cent or more is stored.
    void WriteTypedPrices();

    kelLabel optionNameLabel;
    kelComboBox optionNameCombo;
    kelMultiOptionsTable optionsTable;
    kelButton newOptionButton;
    kelButton addGroupButton;
    kelButton addSelectionButton;
    kelButton deleteGroupButton;
    kelButton closeButton;
    int32_t result = 0;

private:
    void LoadSet();
    // The set chosen in the combo box; empty when none.
    kelString SelectedSet() const { return optionNameCombo.getSelectedText(); }
    // Asks for a selection of the group, stores it and shows it; 1 when stored.
    int32_t AddSelectionTo(const kelString& groupName, int32_t multiSelect);
};
