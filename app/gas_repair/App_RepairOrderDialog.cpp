#include "app/gas_repair/App_RepairOrderDialog.h"

#include "app/gas_repair/RepairEntryParts.h"
#include "app/gas_repair/RepairReceipts.h"
#include "core/kelDateTime.h"
#include "db/DatabaseHooks.h"
#include "gui/controls/kelTablePanel.h"
#include "records/RepairOrder.h"

namespace {

constexpr const char16_t* statusTexts[] = {u"Not Started", u"In Progress", u"Repaired", u"Cannot Repair",
                                           u"Returned To Owner"};

} // namespace

App_RepairOrderDialog::App_RepairOrderDialog(const kelString& nativeId) : recordId(nativeId) { BuildContents(); }

int32_t App_RepairOrderDialog::BuildContents() {
    setSize(600, 440);
    setTitle(u"Repair Order Entry");
    setCentered(1);
    SetUpEntryButtons(this, {{saveButton, u"Save", u"ok.gif"},
                             {closeButton, u"Close", u"close.gif"},
                             {selectCarrierButton, u"Select Carrier", u"select.gif"},
                             {selectCustomerButton, u"Select Customer", u"select.gif"},
                             {printButton, u"Print", u"print.gif"},
                             {findButton, u"Find Repair Order", u"find.gif"}});
    const char16_t* const captions[12] = {u"Repair Order ID:", u"Carrier:",
                                          u"Customer:",         u"IMEI:",
                                          u"Telephone:",        u"Telephone Password:",
                                          u"Payment Date:",     u"Estimated Repair Amount:",
                                          u"Deposit Amount:",   u"Note:",
                                          u"Repair Status:",    u"Returned to Owner on:"};
    for (int32_t i = 0; i < 12; ++i) labels[i].setText(captions[i]);
    returnedBox.setText(u"Returned to Owner");
    passwordField.setPasswordMode();
    estimatedField.setDecimalPlaces(2);
    depositField.setDecimalPlaces(2);
    for (const char16_t* status : statusTexts) statusList.addItem(status, status, 0);
    carrierNameField.setEnabled(0);
    customerNameField.setEnabled(0);
    printButton.setEnabled(0);
    return 1;
}

void App_RepairOrderDialog::windowOpening(const WindowEvent&) {
    if (kelTablePanel* pane = getContentPane()) {
        pane->setMargins(20, 20, 20, 20);
        for (int32_t w : {180, 120, kelTablePanel::stretch, 80, 80}) pane->addColumn(w, -1);
        for (int32_t h : {30, 30, 30, 30, 25, 25, 25, 25, 25, 25, 75, 25, 25, 25, 10, 30}) pane->addRow(h, -1);
        pane->add(&labels[0], 0, 0, 1, 1);
        pane->add(&orderIdField, 1, 0, 1, 1);
        pane->add(&findButton, 2, 0, 2, 1);
        pane->add(&labels[1], 0, 1, 1, 1);
        pane->add(&carrierNameField, 1, 1, 2, 1);
        pane->add(&selectCarrierButton, 3, 1, 2, 1);
        pane->add(&labels[2], 0, 2, 1, 1);
        pane->add(&customerNameField, 1, 2, 2, 1);
        pane->add(&selectCustomerButton, 3, 2, 2, 1);
        pane->add(&labels[3], 0, 3, 1, 1);
        pane->add(&imeiField, 1, 3, 2, 1);
        pane->add(&printButton, 3, 3, 2, 1);
        pane->add(&labels[4], 0, 4, 1, 1);
        pane->add(&telephoneField, 1, 4, 1, 1);
        pane->add(&labels[5], 0, 5, 1, 1);
        pane->add(&passwordField, 1, 5, 1, 1);
        pane->add(&labels[6], 0, 6, 1, 1);
        pane->add(&entryDateSelector, 1, 6, 2, 1);
        pane->add(&labels[7], 0, 7, 1, 1);
        pane->add(&estimatedField, 1, 7, 1, 1);
        pane->add(&labels[8], 0, 8, 1, 1);
        pane->add(&depositField, 1, 8, 1, 1);
        pane->add(&labels[9], 0, 9, 1, 1);
        pane->add(&noteArea, 1, 9, 4, 2);
        pane->add(&labels[10], 0, 11, 1, 1);
        pane->add(&statusList, 1, 11, 2, 1);
        pane->add(&returnedBox, 1, 12, 2, 1);
        pane->add(&labels[11], 0, 13, 1, 1);
        pane->add(&returnedDateSelector, 1, 13, 2, 1);
        pane->add(&saveButton, 3, 15, 1, 1);
        pane->add(&closeButton, 4, 15, 1, 1);
    }
    setSize(600, 550);
    result = 0;
    savedFlag = 0;
    keluid = kelString();
    if (recordId.isEmpty()) {
        // A phone just taken in has not been worked on yet; without a status it would be missing
        // from the home panel's queued repairs.
        statusList.selectValue(statusTexts[0]);
        // Not handed back yet: no day it went back.
        ShowStoredDate(returnedDateSelector, kelString());
        SetEntryEnabled(1);
    } else {
        LoadRepairOrder(recordId);
        SetEntryEnabled(0);
    }
}

int32_t App_RepairOrderDialog::LoadRepairOrder(const kelString& nativeId) {
    RepairOrder order;
    if (!order.FindByNativeID(nativeId)) return 0;
    orderIdField.setText(nativeId);
    carrierId = order.CarrierID;
    customerId = order.CustomerID;
    imeiField.setText(order.IMEI);
    telephoneField.setText(order.Telephone);
    // The unlock code stays with the row; an empty field keeps it at the next save.
    passwordField.setText(kelString());
    noteArea.setText(order.Description);
    ShowStoredDate(entryDateSelector, order.EntryDate);
    if (!statusList.selectValue(order.RepairStatus)) statusList.selectValue(kelString());
    estimatedField.setText(kelString(order.EstimatedRepairAmount, 2));
    depositField.setText(kelString(order.PaymentAmount, 2));
    ShowStoredDate(returnedDateSelector, order.ReturnedToOwnerDate);
    returnedBox.setChecked(order.ReturnedToOwner ? 1 : 0);
    keluid = order.keluid;
    ShowCarrierName(order.CarrierID, carrierNameField);
    ShowCustomerName(order.CustomerID, customerNameField);
    return 1;
}

void App_RepairOrderDialog::SetEntryEnabled(int32_t flag) {
    for (kelComponent* fixed : std::initializer_list<kelComponent*>{
             &imeiField, &telephoneField, &passwordField, &entryDateSelector, &estimatedField, &depositField,
             &selectCarrierButton, &selectCustomerButton})
        fixed->setEnabled(flag);
    for (kelComponent* open :
         std::initializer_list<kelComponent*>{&noteArea, &statusList, &returnedBox, &returnedDateSelector})
        open->setEnabled(1);
    carrierNameField.setEnabled(0);
    customerNameField.setEnabled(0);
    printButton.setEnabled(keluid.isEmpty() ? 0 : 1);
}

void App_RepairOrderDialog::SaveRepairOrder() {
    if (!kelNumberEntry::checkFields(*this)) return;
    RepairOrder order;
    if (!keluid.isEmpty() && !order.FindByKeluid(keluid)) {
        showError(u"Error retrieving record from the database", u"");
        return;
    }
    order.CarrierID = carrierId;
    order.CustomerID = customerId;
    order.EmployeeID = CurrentEmployeeKey();
    order.IMEI = imeiField.getText();
    order.Telephone = telephoneField.getText();
    if (!passwordField.getText().isEmpty()) order.Password = passwordField.getText();
    order.Description = noteArea.getText();
    order.EntryDate = entryDateSelector.getDateText();
    order.RepairStatus = statusList.getSelectedValue();
    order.EstimatedRepairAmount = estimatedField.getText().toDouble();
    order.PaymentAmount = depositField.getText().toDouble();
    order.ReturnedToOwnerDate = returnedDateSelector.getDateText();
    order.ReturnedToOwner = returnedBox.isChecked() != 0;
    if (order.ReturnedToOwner) {
        order.RepairStatus = u"Returned To Owner";
        // Ticked without a day: it goes back today.
        if (order.ReturnedToOwnerDate.isEmpty()) order.ReturnedToOwnerDate = textDateToday();
    }
    kelString error;
    if (!order.Save(error)) {
        showError(error, u"");
        return;
    }
    keluid = order.keluid;
    orderIdField.setText(order.NativeID);
    passwordField.setText(kelString());
    SetEntryEnabled(0);
    savedFlag = 1;
    if (askQuestion(u"Would you like to print a receipt?", u"Confirm Printing", 5) == 1)
        PrintRepairOrderReceipt(order.NativeID);
    result = 1;
    close();
}

void App_RepairOrderDialog::Cancel() {
    result = 0;
    close();
}

void App_RepairOrderDialog::FindRepairOrder() {
    if (!FindEntryByNumber(*this, orderIdField.getText(), u"Please enter the repair order id and press Find again", u"Order not found",
                           [this](const kelString& number) { return LoadRepairOrder(number); }))
        return;
    // A stored order keeps what it was taken in with, whichever way the dialog was opened.
    SetEntryEnabled(0);
}

void App_RepairOrderDialog::PrintShownOrder() { PrintEntryByNumber(*this, orderIdField.getText(), &PrintRepairOrderReceipt); }

void App_RepairOrderDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == saveButton.getId())
        SaveRepairOrder();
    else if (source == closeButton.getId())
        Cancel();
    else if (source == selectCarrierButton.getId())
        PickCarrier(this, carrierId, carrierNameField);
    else if (source == selectCustomerButton.getId())
        PickCustomer(this, customerId, customerNameField);
    else if (source == findButton.getId())
        FindRepairOrder();
    else if (source == printButton.getId())
        PrintShownOrder();
}
