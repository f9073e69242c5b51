#include "app/gas_repair/App_AirtimePaymentDialog.h"

#include "app/gas_repair/RepairEntryParts.h"
#include "app/gas_repair/RepairReceipts.h"
#include "db/DatabaseHooks.h"
#include "gui/controls/kelTablePanel.h"
#include "records/AirtimePayment.h"

App_AirtimePaymentDialog::App_AirtimePaymentDialog(const kelString& nativeId) : recordId(nativeId) {
    BuildContents();
}

int32_t App_AirtimePaymentDialog::BuildContents() {
    setSize(600, 400);
    setTitle(u"Airtime Payment Entry");
    setCentered(1);
    SetUpEntryButtons(this, {{saveButton, u"Save", u"ok.gif"},
                             {closeButton, u"Close", u"close.gif"},
                             {selectCarrierButton, u"Select Carrier", u"select.gif"},
                             {selectCustomerButton, u"Select Customer", u"select.gif"},
                             {printButton, u"Print", u"print.gif"},
                             {findButton, u"Find Payment", u"find.gif"}});
    const char16_t* const captions[10] = {u"Payment ID:",     u"Carrier:",
                                          u"Customer:",       u"IMEI:",
                                          u"Telephone:",      u"Payment Date:",
                                          u"Payment Amount:", u"Note:",
                                          u"Confirmation number for a Processed payment",
                                          u"Carrier Confirmation#:"};
    for (int32_t i = 0; i < 10; ++i) labels[i].setText(captions[i]);
    labels[8].setAlignment(0);
    amountField.setDecimalPlaces(2);
    carrierNameField.setEnabled(0);
    customerNameField.setEnabled(0);
    printButton.setEnabled(0);
    return 1;
}

void App_AirtimePaymentDialog::windowOpening(const WindowEvent&) {
    if (kelTablePanel* pane = getContentPane()) {
        pane->setMargins(20, 20, 20, 20);
        for (int32_t w : {180, 120, kelTablePanel::stretch, 80, 80}) pane->addColumn(w, -1);
        for (int32_t h : {30, 30, 30, 30, 25, 25, 25, 25, 75, 10, 30, 30}) pane->addRow(h, -1);
        pane->add(&labels[0], 0, 0, 1, 1);
        pane->add(&paymentIdField, 1, 0, 1, 1);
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
        pane->add(&paymentDateSelector, 1, 5, 2, 1);
        pane->add(&labels[6], 0, 6, 1, 1);
        pane->add(&amountField, 1, 6, 1, 1);
        pane->add(&labels[7], 0, 7, 1, 1);
        pane->add(&noteArea, 1, 7, 4, 2);
        pane->add(&labels[8], 1, 10, 4, 1);
        pane->add(&labels[9], 0, 11, 1, 1);
        pane->add(&confirmationField, 1, 11, 2, 1);
        pane->add(&saveButton, 3, 11, 1, 1);
        pane->add(&closeButton, 4, 11, 1, 1);
    }
    setSize(600, 450);
    result = 0;
    savedFlag = 0;
    keluid = kelString();
    if (recordId.isEmpty()) {
        SetEntryEnabled(1);
    } else {
        LoadAirtimePayment(recordId);
        SetEntryEnabled(0);
    }
}

int32_t App_AirtimePaymentDialog::LoadAirtimePayment(const kelString& nativeId) {
    AirtimePayment payment;
    if (!payment.FindByNativeID(nativeId)) return 0;
    paymentIdField.setText(nativeId);
    carrierId = payment.CarrierID;
    customerId = payment.CustomerID;
    imeiField.setText(payment.IMEI);
    telephoneField.setText(payment.Telephone);
    noteArea.setText(payment.Description);
    confirmationField.setText(payment.ReferenceNumber);
    ShowStoredDate(paymentDateSelector, payment.EntryDate);
    amountField.setText(kelString(payment.PaymentAmount, 2));
    keluid = payment.keluid;
    ShowCarrierName(payment.CarrierID, carrierNameField);
    ShowCustomerName(payment.CustomerID, customerNameField);
    return 1;
}

void App_AirtimePaymentDialog::SetEntryEnabled(int32_t flag) {
    for (kelComponent* fixed : std::initializer_list<kelComponent*>{
             &imeiField, &telephoneField, &paymentDateSelector, &amountField, &selectCarrierButton,
             &selectCustomerButton})
        fixed->setEnabled(flag);
    confirmationField.setEnabled(1);
    noteArea.setEnabled(1);
    carrierNameField.setEnabled(0);
    customerNameField.setEnabled(0);
    printButton.setEnabled(keluid.isEmpty() ? 0 : 1);
}

void App_AirtimePaymentDialog::SaveAirtimePayment() {
    if (!kelNumberEntry::checkFields(*this)) return;
    AirtimePayment payment;
    if (!keluid.isEmpty() && !payment.FindByKeluid(keluid)) {
        showError(u"Error retrieving record from the database", u"");
        return;
    }
    payment.CarrierID = carrierId;
    payment.CustomerID = customerId;
    payment.EmployeeID = CurrentEmployeeKey();
    payment.IMEI = imeiField.getText();
    payment.Telephone = telephoneField.getText();
    payment.Description = noteArea.getText();
    payment.ReferenceNumber = confirmationField.getText();
    payment.EntryDate = paymentDateSelector.getDateText();
    payment.PaymentAmount = amountField.getText().toDouble();
    kelString error;
    if (!payment.Save(error)) {
        showError(error, u"");
        return;
    }
    keluid = payment.keluid;
    paymentIdField.setText(payment.NativeID);
    SetEntryEnabled(0);
    savedFlag = 1;
    if (askQuestion(u"Would you like to print a receipt?", u"Confirm Printing", 5) == 1)
        PrintAirtimePaymentReceipt(payment.NativeID);
    result = 1;
    close();
}

void App_AirtimePaymentDialog::Cancel() {
    result = 0;
    close();
}

void App_AirtimePaymentDialog::FindPayment() {
    if (!FindEntryByNumber(*this, paymentIdField.getText(), u"Please enter the payment id and press Find again", u"Payment not found",
                           [this](const kelString& number) { return LoadAirtimePayment(number); }))
        return;
    // A stored payment keeps what it was taken with, whichever way the dialog was opened.
    SetEntryEnabled(0);
}

void App_AirtimePaymentDialog::PrintShownPayment() { PrintEntryByNumber(*this, paymentIdField.getText(), &PrintAirtimePaymentReceipt); }

void App_AirtimePaymentDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == saveButton.getId())
        SaveAirtimePayment();
    else if (source == closeButton.getId())
        Cancel();
    else if (source == selectCarrierButton.getId())
        PickCarrier(this, carrierId, carrierNameField);
    else if (source == selectCustomerButton.getId())
        PickCustomer(this, customerId, customerNameField);
    else if (source == findButton.getId())
        FindPayment();
    else if (source == printButton.getId())
        PrintShownPayment();
}
