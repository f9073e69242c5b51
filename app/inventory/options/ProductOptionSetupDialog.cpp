#include "app/inventory/options/ProductOptionSetupDialog.h"

#include <cmath>

#include "app/inventory/options/TextFieldCheckBoxDialog.h"
#include "core/App_Software.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTablePanel.h"
#include "records/ProductOption.h"
#include "records/RecordRecordset.h"

namespace {

// Money compared in whole cents: 2.51 and 2.50 differ by one cent, which a difference of doubles
// (0.0099999...) would not show.
long long cents(double amount) { return std::llround(amount * 100.0); }

// Runs the input over the owner; 1 with the entries when the user accepted.
int32_t askTextAndFlag(kelComponent* owner, const char16_t* fieldCaption, const char16_t* checkCaption,
                       kelString& text, int32_t& checkState) {
    TextFieldCheckBoxDialog input;
    input.fieldCaption = fieldCaption;
    input.checkCaption = checkCaption;
    input.text = text;
    input.checkState = checkState;
    input.doModal(owner);
    if (input.result != 1) return 0;
    text = input.text;
    checkState = input.checkState;
    return 1;
}

} // namespace

void ProductOptionSetupDialog::windowOpening(const WindowEvent&) {
    setTitle(GetSoftware()->IsRestaurant() ? u"Item Option Setup" : u"Product Option Setup");
    setSize(800, 600);
    setCentered(1);
    setCancelOnEscape(1);
    result = 0;
    const struct {
        kelButton* button;
        const char16_t* text;
        const char16_t* image;
    } buttons[] = {{&closeButton, u"Close", u"close.gif"},
                   {&newOptionButton, u"New Option", u"add.gif"},
                   {&addGroupButton, u"Add Group", u"add.gif"},
                   {&addSelectionButton, u"Add Group Selection", u"add.gif"},
                   {&deleteGroupButton, u"Delete Group", u"delete.gif"}};
    for (const auto& b : buttons) {
        b.button->setText(b.text);
        b.button->setImage(kelStandardDialog::imagePath(b.image), 0);
        b.button->setActionHandler(this);
    }
    optionNameLabel.setText(u"Option Name:");

    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    for (int32_t w : {120, 180, 120, kelTablePanel::stretch, 80, 80})
        pane->addColumn(w, -1);
    for (int32_t h : {30, 10, kelTablePanel::stretch, 10, 30})
        pane->addRow(h, -1);
    pane->add(&optionNameLabel, 0, 0, 1, 1);
    pane->add(&optionNameCombo, 1, 0, 3, 1);
    pane->add(&newOptionButton, 4, 0, 2, 1);
    pane->add(&optionsTable, 0, 2, 6, 1);
    pane->add(&addGroupButton, 0, 4, 1, 1);
    pane->add(&addSelectionButton, 1, 4, 1, 1);
    pane->add(&deleteGroupButton, 2, 4, 1, 1);
    pane->add(&closeButton, 5, 4, 1, 1);

    optionsTable.setTitle(u"Option Groups/Selections");
    optionsTable.setEditMode(1);
    optionsTable.setListener(this, 1, 1);

    optionNameCombo.removeAllItems();
    for (const kelString& name : ProductOption::GetProductOptionNames())
        optionNameCombo.addItem(name, name, 1);
    optionNameCombo.setSelectionHandler(this);
}

int32_t ProductOptionSetupDialog::windowClosing(const WindowEvent&) {
    // Typed prices are kept whichever way the user leaves: Close, Escape or the close box.
    WriteTypedPrices();
    return 1;
}

void ProductOptionSetupDialog::okPressed() {
    result = 1;
    close();
}

void ProductOptionSetupDialog::cancelPressed() {
    result = 0;
    close();
}

void ProductOptionSetupDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == closeButton.getId())
        okPressed();
    else if (source == newOptionButton.getId())
        NewOption();
    else if (source == addGroupButton.getId())
        AddGroup();
    else if (source == addSelectionButton.getId())
        AddGroupSelection();
    else if (source == deleteGroupButton.getId())
        DeleteGroup();
}

void ProductOptionSetupDialog::selectionChanged(const SelectionEvent& event) {
    if (event.getSourceId() == optionNameCombo.getId()) LoadSet();
}

void ProductOptionSetupDialog::LoadSet() {
    optionsTable.removeAll();
    const kelString set = SelectedSet();
    if (set.isEmpty()) return;
    RecordRecordset recordset;
    if (!recordset.IsCreated()) return;
    // In the order the rows were written, so groups and selections stand as they were added.
    if (recordset.AddFilter(u"ProductOptionName", u"=", set) &&
        recordset.Open(ProductOption::TableName(), u"NativeID", 1)) {
        for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
            ProductOption option;
            if (!option.Load(recordset.Id())) continue;
            optionsTable.addGroup(option.GroupName, option.IsMultiSelect ? 1 : 0);
            optionsTable.addSelection(option.GroupName, option.OptionName, option.OptionDescription, option.keluid,
                                      option.OptionPrice, option.IsDefaultSelection ? 1 : 0, kelString());
        }
    }
    optionsTable.setTitle(set + u" selections");
}

void ProductOptionSetupDialog::NewOption() {
    kelString name;
    int32_t masked = 0;
    if (!askString(this, u"Option Name:", name, masked, kelString()) || name.isEmpty()) return;
    if (optionNameCombo.indexOfText(name) >= 0) return;
    optionNameCombo.addItem(name, name, 1);
    optionNameCombo.selectText(name);
    optionsTable.removeAll();
}

void ProductOptionSetupDialog::AddGroup() {
    const kelString set = SelectedSet();
    if (set.isEmpty()) return;
    kelString group;
    int32_t multiSelect = 0;
    if (!askTextAndFlag(this, u"Option Group Name", u"Multi-Selection", group, multiSelect)) return;
    ProductOption existing;
    if (existing.FindByProductOptionNameAndGroupName(set, group)) {
        showError(kelString(u"The option group name (") + group + u") already exist under the product option " + set,
                  kelString());
        return;
    }
    optionsTable.addGroup(group, multiSelect);
}

void ProductOptionSetupDialog::AddGroupSelection() {
    kelString group;
    int32_t multiSelect = 0;
    if (!optionsTable.getCurrentGroup(group, multiSelect)) {
        showError(u"Please select the group that you want to add the new selection to",
                  u"No option group is currently selected");
        return;
    }
    AddSelectionTo(group, multiSelect);
}

int32_t ProductOptionSetupDialog::AddSelectionTo(const kelString& groupName, int32_t multiSelect) {
    const kelString set = SelectedSet();
    if (set.isEmpty()) return 0;
    kelString name;
    int32_t preset = 0;
    if (!askTextAndFlag(this, u"Selection Name", u"Is Default Selection", name, preset)) return 0;
    ProductOption option;
    option.ProductOptionName = set;
    option.GroupName = groupName;
    option.OptionName = name;
    option.OptionDescription = name;
    option.OptionPrice = 0;
    option.IsMultiSelect = multiSelect != 0;
    option.IsDefaultSelection = preset != 0;
    kelString error;
    if (!option.Save(error)) {
        showError(kelString(u"Error adding the new selection to the selected group: ") + error, kelString());
        return 0;
    }
    optionsTable.addSelection(groupName, name, name, option.keluid, 0, preset, kelString());
    return 1;
}

void ProductOptionSetupDialog::DeleteGroup() {
    kelString group;
    int32_t multiSelect = 0;
    if (!optionsTable.getCurrentGroup(group, multiSelect)) {
        showError(u"Please select the group you wish to delete", u"No option group is currently selected");
        return;
    }
    const kelString set = SelectedSet();
    if (set.isEmpty()) return;
    if (askQuestion(u"Are you sure you want to delete the selected option group?", u"Confirm Deletion", askYesNo) !=
        answeredYes)
        return;
    if (ProductOption::RemoveGroup(set, group)) optionsTable.removeGroup(group);
}

void ProductOptionSetupDialog::WriteTypedPrices() {
    for (int32_t i = 0; i < optionsTable.getLineCount(); ++i) {
        kelString group, reference, caption, key, note;
        int32_t heading = 0, checked = 0;
        double price = 0;
        if (!optionsTable.getLine(i, group, heading, reference, caption, key, price, checked, note) || heading)
            continue;
        ProductOption option;
        if (!option.FindByKeluid(key) || cents(price) == cents(option.OptionPrice)) continue;
        option.OptionPrice = price;
        kelString error;
        option.Save(error);
    }
}

int32_t ProductOptionSetupDialog::editGroupRequested(kelString& groupName, int32_t& multiSelect) {
    const kelString set = SelectedSet();
    if (set.isEmpty()) return 0;
    if (optionsTable.countSelections(groupName) == 0) {
        showWarning(u"The selected group does not have any selections, you cannot edit an empty group", kelString());
        return 0;
    }
    ProductOption first;
    if (!first.FindByProductOptionNameAndGroupName(set, groupName)) {
        showError(u"Error loading the option group info from the database", u"Database error");
        return 0;
    }
    kelString name = groupName;
    int32_t flag = multiSelect;
    if (!askTextAndFlag(this, u"Option Group Name", u"Multi-Selection", name, flag)) return 0;
    ProductOption taken;
    if (!name.equalsIgnoreCase(groupName) && taken.FindByProductOptionNameAndGroupName(set, name)) {
        showError(kelString(u"This group name (") + name + u") already exists under the selected option", kelString());
        return 0;
    }
    if (!ProductOption::RenameGroup(set, groupName, name, flag)) return 0;
    groupName = name;
    multiSelect = flag;
    return 1;
}

int32_t ProductOptionSetupDialog::addSelectionRequested(const kelString& groupName, int32_t multiSelect) {
    return AddSelectionTo(groupName, multiSelect);
}

int32_t ProductOptionSetupDialog::deleteRequested(const kelString&, const kelString& key, const kelString&) {
    if (key.isEmpty()) return 0;
    if (askQuestion(u"Delete selection?", u"Confirm Deletion", askYesNo) != answeredYes) return 0;
    return ProductOption::Remove(key);
}

int32_t ProductOptionSetupDialog::editSelectionRequested(kelString, const kelString&, const kelString&) { return 0; }
