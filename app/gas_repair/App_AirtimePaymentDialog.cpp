#include "app/gas_repair/App_AirtimePaymentDialog.h"

#include "app/gas_repair/RepairEntryParts.h"
#include "app/gas_repair/RepairReceipts.h"
#include "gui/controls/kelTablePanel.h"

App_AirtimePaymentDialog::App_AirtimePaymentDialog(const kelString& nativeId)
    : NumberedEntryDialog(nativeId) {
    BuildContents();
}

const RecordScreenTable<App_AirtimePaymentDialog, AirtimePayment>& App_AirtimePaymentDialog::ScreenTable() {
    using D = App_AirtimePaymentDialog;
    using A = AirtimePayment;
    static const RecordScreenTable<D, A> table{
        .fields = {{u"IMEI:", &D::imeiField, &A::IMEI},
                   {u"Telephone:", &D::telephoneField, &A::Telephone},
                   {u"Payment Date:", &D::paymentDateSelector, &A::EntryDate, FieldKind::DateOrNone},
                   {u"Payment Amount:", &D::amountField, &A::PaymentAmount, FieldKind::Amount},
                   {u"Note:", &D::noteArea, &A::Description},
                   {u"Carrier Confirmation#:", &D::confirmationField, &A::ReferenceNumber}},
        .closeQuestion = u"Save changes to the current airtime payment?",
    };
    return table;
}

const NumberedEntry<App_AirtimePaymentDialog, AirtimePayment>& App_AirtimePaymentDialog::EntryTable() {
    using D = App_AirtimePaymentDialog;
    static const NumberedEntry<D, AirtimePayment> table{
        .numberField = &D::paymentIdField,
        .printReceipt = &PrintAirtimePaymentReceipt,
        .askForNumber = u"Please enter the payment id and press Find again",
        .notFoundTitle = u"Payment not found",
        .selectCarrierButton = &D::selectCarrierButton,
        .carrierNameField = &D::carrierNameField,
    };
    return table;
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
    labels[0].setText(u"Payment ID:");
    labels[1].setText(u"Carrier:");
    labels[2].setText(u"Customer:");
    labels[8].setText(u"Confirmation number for a Processed payment");
    CaptionFieldLabels<App_AirtimePaymentDialog>(
        {&labels[3], &labels[4], &labels[5], &labels[6], &labels[7], &labels[9]});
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
    OpenEntry();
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
    EnablePrint();
}
