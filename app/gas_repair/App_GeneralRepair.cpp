#include "app/gas_repair/App_GeneralRepair.h"

#include "app/gas_repair/RepairEntryParts.h"
#include "app/gas_repair/RepairReceipts.h"
#include "db/DatabaseHooks.h"
#include "gui/controls/kelTablePanel.h"
#include "records/RepairOrder.h"

namespace {

constexpr const char16_t* statusTexts[] = {u"Not Started", u"In Progress", u"Repaired", u"Cannot Repair",
                                           u"Returned To Owner"};

} // namespace

App_GeneralRepair::App_GeneralRepair(const kelString& nativeId, const kelString& customer)
    : recordId(nativeId), customerId(customer) {
    BuildContents();
}

int32_t App_GeneralRepair::BuildContents() {
    setSize(600, 440);
    setTitle(u"Repair Order Entry");
    setCentered(1);
    SetUpEntryButtons(this, {{saveButton, u"Save", u"ok.gif"},
                             {closeButton, u"Close", u"close.gif"},
                             {selectCustomerButton, u"Select Customer", u"select.gif"},
                             {printButton, u"Print", u"print.gif"},
                             {findButton, u"Find Repair Order", u"find.gif"}});
    const char16_t* const captions[9] = {u"Repair Order ID:", u"Customer:",      u"Telephone:",
                                         u"Payment Date:",    u"Estimated Repair Amount:", u"Deposit Amount:",
                                         u"Note:",            u"Repair Status:", u"Returned to Owner on:"};
    for (int32_t i = 0; i < 9; ++i) labels[i].setText(captions[i]);
    returnedBox.setText(u"Returned to Owner");
    estimatedField.setDecimalPlaces(2);
    depositField.setDecimalPlaces(2);
    for (const char16_t* status : statusTexts) statusList.addItem(status, status, 0);
    customerNameField.setEnabled(0);
    printButton.setEnabled(0);
    return 1;
}

void App_GeneralRepair::windowOpening(const WindowEvent&) {
    if (kelTablePanel* pane = getContentPane()) {
        pane->setMargins(20, 20, 20, 20);
        for (int32_t w : {180, 120, kelTablePanel::stretch, 80, 80}) pane->addColumn(w, -1);
        for (int32_t h : {30, 30, 30, 25, 25, 25, 25, 75, 25, 25, 25, 10, 30}) pane->addRow(h, -1);
        pane->add(&labels[0], 0, 0, 1, 1);
        pane->add(&orderIdField, 1, 0, 2, 1);
        pane->add(&findButton, 3, 0, 2, 1);
        pane->add(&labels[1], 0, 1, 1, 1);
        pane->add(&customerNameField, 1, 1, 2, 1);
        pane->add(&selectCustomerButton, 3, 1, 2, 1);
        pane->add(&labels[2], 0, 2, 1, 1);
        pane->add(&telephoneField, 1, 2, 2, 1);
        pane->add(&printButton, 3, 2, 2, 1);
        pane->add(&labels[3], 0, 3, 1, 1);
        pane->add(&entryDateSelector, 1, 3, 2, 1);
        pane->add(&labels[4], 0, 4, 1, 1);
        pane->add(&estimatedField, 1, 4, 1, 1);
        pane->add(&labels[5], 0, 5, 1, 1);
        pane->add(&depositField, 1, 5, 1, 1);
        pane->add(&labels[6], 0, 6, 1, 1);
        pane->add(&noteArea, 1, 6, 4, 2);
        pane->add(&labels[7], 0, 8, 1, 1);
        pane->add(&statusList, 1, 8, 2, 1);
        pane->add(&returnedBox, 1, 9, 2, 1);
        pane->add(&labels[8], 0, 10, 1, 1);
        pane->add(&returnedDateSelector, 1, 10, 2, 1);
        pane->add(&saveButton, 3, 12, 1, 1);
        pane->add(&closeButton, 4, 12, 1, 1);
    }
    setSize(600, 475);
    result = 0;
    ShowCustomerName(customerId, customerNameField);
    keluid = kelString();
    if (recordId.isEmpty()) {
        // A new item has not been worked on yet; without a status it would be missing from the
        // customer's open repairs on the home panel.
        statusList.selectValue(statusTexts[0]);
        SetEntryEnabled(1);
    } else {
        LoadRepairOrder(recordId);
        SetEntryEnabled(0);
    }
}

int32_t App_GeneralRepair::LoadRepairOrder(const kelString& nativeId) {
    RepairOrder order;
    if (!order.FindByNativeID(nativeId)) return 0;
    orderIdField.setText(nativeId);
    customerId = order.CustomerID;
    telephoneField.setText(order.Telephone);
    noteArea.setText(order.Description);
    entryDateSelector.setDate(order.EntryDate);
    if (!statusList.selectValue(order.RepairStatus)) statusList.selectValue(kelString());
    estimatedField.setText(kelString(order.EstimatedRepairAmount, 2));
    depositField.setText(kelString(order.PaymentAmount, 2));
    returnedDateSelector.setDate(order.ReturnedToOwnerDate);
    returnedBox.setChecked(order.ReturnedToOwner ? 1 : 0);
    keluid = order.keluid;
    ShowCustomerName(order.CustomerID, customerNameField);
    return 1;
}

void App_GeneralRepair::SetEntryEnabled(int32_t flag) {
    telephoneField.setEnabled(flag);
    entryDateSelector.setEnabled(flag);
    estimatedField.setEnabled(flag);
    depositField.setEnabled(flag);
    selectCustomerButton.setEnabled(flag);
    noteArea.setEnabled(1);
    statusList.setEnabled(1);
    returnedBox.setEnabled(1);
    returnedDateSelector.setEnabled(1);
    customerNameField.setEnabled(0);
    printButton.setEnabled(keluid.isEmpty() ? 0 : 1);
}

void App_GeneralRepair::SaveRepairOrder() {
    if (!kelNumberEntry::checkFields(*this)) return;
    RepairOrder order;
    if (!keluid.isEmpty() && !order.FindByKeluid(keluid)) {
        showError(u"Error retrieving record from the database", u"");
        return;
    }
    order.CustomerID = customerId;
    order.EmployeeID = CurrentEmployeeKey();
    order.Telephone = telephoneField.getText();
    order.Description = noteArea.getText();
    order.EntryDate = entryDateSelector.getDateText();
    order.RepairStatus = statusList.getSelectedValue();
    order.EstimatedRepairAmount = estimatedField.getText().toDouble();
    order.PaymentAmount = depositField.getText().toDouble();
    order.ReturnedToOwnerDate = returnedDateSelector.getDateText();
    order.ReturnedToOwner = returnedBox.isChecked() != 0;
    if (order.ReturnedToOwner) order.RepairStatus = u"Returned To Owner";
    kelString error;
    if (!order.Save(error)) {
        showError(error, u"");
        return;
    }
    keluid = order.keluid;
    orderIdField.setText(order.NativeID);
    SetEntryEnabled(0);
    if (askQuestion(u"Would you like to print a receipt?", u"Confirm Printing", 5) == 1)
        PrintGeneralRepairReceipt(order.NativeID);
    result = 1;
    close();
}

void App_GeneralRepair::Cancel() {
    result = 0;
    close();
}

void App_GeneralRepair::FindRepairOrder() {
    if (!FindEntryByNumber(*this, orderIdField.getText(), u"Please enter the repair order id and press Find again", u"Repair not found",
                           [this](const kelString& number) { return LoadRepairOrder(number); }))
        return;
    // A stored order keeps what it was taken in with, whichever way the dialog was opened.
    SetEntryEnabled(0);
}

void App_GeneralRepair::PrintShownOrder() { PrintEntryByNumber(*this, orderIdField.getText(), &PrintGeneralRepairReceipt); }

void App_GeneralRepair::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == saveButton.getId())
        SaveRepairOrder();
    else if (source == closeButton.getId())
        Cancel();
    else if (source == selectCustomerButton.getId())
        PickCustomer(this, customerId, customerNameField);
    else if (source == findButton.getId())
        FindRepairOrder();
    else if (source == printButton.getId())
        PrintShownOrder();
}
