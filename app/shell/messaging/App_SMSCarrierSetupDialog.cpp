#include "app/shell/messaging/App_SMSCarrierSetupDialog.h"

#include "app/shell/setup/SetupDialogParts.h"
#include "gui/controls/kelAskFunctions.h"
#include "records/RecordRecordset.h"

App_SMSCarrierSetupDialog::App_SMSCarrierSetupDialog() {
    Init();
}

void App_SMSCarrierSetupDialog::Init() {
    PrepareSetupButtons(this, {{&addButton, u"Add", u"add.gif"},
                               {&editButton, u"Edit", u"edit.gif"},
                               {&deleteButton, u"Delete", u"delete.gif"},
                               {&closeButton, u"Close", u"close.gif"}});
    grid.setTitle(u"SMS Carriers");
    grid.setShowRowNumbers(0);
    grid.addColumn(u"CarrierName", u"Carrier Name", 30, 0, 0, 1, kelString());
    grid.addColumn(u"Prefix", u"Prefix", 20, 0, 0, 1, kelString());
    grid.addColumn(u"EmailDomain", u"Email Domain", 50, 0, 0, 1, kelString());
    grid.addColumn(u"itemid", u"itemid", 1, 0, 0, 1, kelString());
    RecordRecordset recordset;
    if (!recordset.Open(SMSCarrier::TableName())) return;
    grid.setPaintEnabled(0);
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        SMSCarrier carrier;
        carrier.Load(recordset.Id());
        ShowCarrier(grid.storeAddRow(), carrier);
    }
    grid.setPaintEnabled(1);
    grid.clearModified();
}

void App_SMSCarrierSetupDialog::ShowCarrier(int64_t row, const SMSCarrier& carrier) {
    if (row < 0) return;
    grid.setCellValue(row, u"itemid", carrier.keluid);
    grid.setCellValue(row, u"CarrierName", carrier.CarrierName);
    grid.setCellValue(row, u"Prefix", carrier.Prefix);
    grid.setCellValue(row, u"EmailDomain", carrier.EmailDomain);
}

void App_SMSCarrierSetupDialog::windowOpening(const WindowEvent&) {
    setSize(700, 500);
    setTitle(u"SMS Carrier Setup");
    setCentered(1);
    LayOutListWithButtons(getContentPane(), &grid, addButton, editButton, deleteButton, closeButton);
    grid.setMouseHandler(this);
}

void App_SMSCarrierSetupDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == addButton.getId())
        AddCarrier();
    else if (source == editButton.getId())
        EditSelected();
    else if (source == deleteButton.getId())
        DeleteSelected();
    else if (source == closeButton.getId())
        close();
}

void App_SMSCarrierSetupDialog::mouseClicked(const MouseEvent& event) {
    if (event.getSourceId() == grid.getId()) EditSelected();
}

const RecordScreenTable<App_SMSCarrierSetupDialog, SMSCarrier>& App_SMSCarrierSetupDialog::ScreenTable() {
    using C = SMSCarrier;
    static const RecordScreenTable<App_SMSCarrierSetupDialog, C> table{
        .fields = {{.caption = u"Carrier Name: (AT&T, Verizon, T-Mobile, etc)",
                    .control = {},
                    .member = &C::CarrierName,
                    .required = true,
                    .missing = {u"Invalid carrier name", u""}},
                   {.caption =
                        u"Prefix: (In case the carrier requires a specific prefix to be pre-pended to the "
                        u"cell phone number)",
                    .control = {},
                    .member = &C::Prefix},
                   {.caption = u"Email Domain: (txt.att.net, vtext.com, tmomail.net, etc)",
                    .control = {},
                    .member = &C::EmailDomain,
                    .required = true,
                    .missing = {u"Invalid domain name", u""}}},
        .deleteQuestion = u"Are you sure you wish to delete the selected record?",
        .removeFailedMessage = u"Error deleting the selected carrier information",
    };
    return table;
}

int32_t App_SMSCarrierSetupDialog::AskAndSaveCarrier(SMSCarrier& carrier) {
    const auto& fields = ScreenTable().fields;
    return askThreeValues(this, fields[0].caption, carrier.CarrierName, fields[1].caption, carrier.Prefix,
                          fields[2].caption, carrier.EmailDomain, u"New Carrier", 3, 2, -1) &&
           SaveCheckedRecord(*this, carrier);
}

void App_SMSCarrierSetupDialog::AddCarrier() {
    SMSCarrier carrier;
    if (AskAndSaveCarrier(carrier)) ShowCarrier(grid.storeAddRow(), carrier);
}

void App_SMSCarrierSetupDialog::EditSelected() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showError(u"Please select a carrier", u"Nothing selected");
        return;
    }
    kelString key;
    SMSCarrier carrier;
    if (!grid.getCellValue(row, u"itemid", key) || !carrier.FindByKeluid(key)) {
        showError(u"Error retrieving the selected carrier information", kelString());
        return;
    }
    if (AskAndSaveCarrier(carrier)) ShowCarrier(row, carrier);
}

void App_SMSCarrierSetupDialog::DeleteSelected() {
    const int64_t row = grid.getSelectedRow();
    if (row < 0) {
        showError(u"Please select the carrier you wish to delete", u"Nothing selected");
        return;
    }
    kelString key;
    if (!grid.getCellValue(row, u"itemid", key)) {
        showError(u"Error deleting the selected carrier information", kelString());
        return;
    }
    if (RemoveOnScreen<App_SMSCarrierSetupDialog, SMSCarrier>(*this, key)) grid.removeRow(row);
}
