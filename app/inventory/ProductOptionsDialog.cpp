#include "app/inventory/ProductOptionsDialog.h"

#include "gui/controls/kelTablePanel.h"
#include "records/ProductOption.h"
#include "records/RecordRecordset.h"

ProductOptionsDialog::ProductOptionsDialog(const kelString& optionSetName) : optionName(optionSetName) {}

void ProductOptionsDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Product Option Selection");
    kelTablePanel* pane = beginContents(500, 500, 20, 20, 20, 20);
    result = 0;
    pane->addColumn(kelTablePanel::stretch, -1);
    pane->addColumn(80, -1);
    pane->addColumn(80, -1);
    for (int32_t h : {kelTablePanel::stretch, 10, 30})
        pane->addRow(h, -1);
    pane->add(&optionsTable, 0, 0, 3, 1);
    pane->add(&okButton, 1, 2, 1, 1);
    pane->add(&cancelButton, 2, 2, 1, 1);
    optionsTable.setTitle(u"Option Selection");
    LoadOptions();
}

void ProductOptionsDialog::LoadOptions() {
    if (optionName.isEmpty()) return;
    optionsTable.removeAll();
    RecordRecordset recordset;
    if (!recordset.IsCreated()) return;
    // No order column: the rows come in the database layer's own order.
    if (!recordset.AddFilter(u"ProductOptionName", u"=", optionName) ||
        !recordset.Open(ProductOption::TableName()))
        return;
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        ProductOption option;
        if (!option.Load(recordset.Id())) continue;
        // The group's first row fixes its flag; later rows of the group leave it.
        optionsTable.addGroup(option.GroupName, option.IsMultiSelect ? 1 : 0);
        optionsTable.addSelection(option.GroupName, option.OptionName, option.OptionDescription, option.keluid,
                                  option.OptionPrice, option.IsDefaultSelection ? 1 : 0, kelString());
    }
}

void ProductOptionsDialog::okPressed() {
    optionsTable.getCheckedSelections(selections);
    result = 1;
    accept();
}

void ProductOptionsDialog::cancelPressed() {
    result = 0;
    kelStandardDialog::cancelPressed();
}
