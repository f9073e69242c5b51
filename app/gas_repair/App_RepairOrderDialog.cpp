#include "app/gas_repair/App_RepairOrderDialog.h"

#include "app/gas_repair/RepairEntryParts.h"
#include "app/gas_repair/RepairReceipts.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelTablePanel.h"

namespace {

constexpr const char16_t* statusTexts[] = {u"Not Started", u"In Progress", u"Repaired", u"Cannot Repair",
                                           u"Returned To Owner"};

} // namespace

App_RepairOrderDialog::App_RepairOrderDialog(const kelString& nativeId) : NumberedEntryDialog(nativeId) {
    BuildContents();
}

const RecordScreenTable<App_RepairOrderDialog, RepairOrder>& App_RepairOrderDialog::ScreenTable() {
    using D = App_RepairOrderDialog;
    using R = RepairOrder;
    using enum FieldKind;
    // The password is never shown: CompleteOrder takes it when typed.
    static const RecordScreenTable<D, R> table{
        .fields = {{u"IMEI:", &D::imeiField, &R::IMEI},
                   {u"Telephone:", &D::telephoneField, &R::Telephone},
                   {u"Payment Date:", &D::entryDateSelector, &R::EntryDate, DateOrNone},
                   {u"Estimated Repair Amount:", &D::estimatedField, &R::EstimatedRepairAmount, Amount},
                   {u"Deposit Amount:", &D::depositField, &R::PaymentAmount, Amount},
                   {u"Note:", &D::noteArea, &R::Description},
                   {u"Repair Status:", &D::statusList, &R::RepairStatus, Listed},
                   {u"Returned to Owner on:", &D::returnedDateSelector, &R::ReturnedToOwnerDate, DateOrNone},
                   {u"Returned to Owner", &D::returnedBox, &R::ReturnedToOwner, Flag}},
        .closeQuestion = u"Save changes to the current repair order?",
    };
    return table;
}

const NumberedEntry<App_RepairOrderDialog, RepairOrder>& App_RepairOrderDialog::EntryTable() {
    using D = App_RepairOrderDialog;
    static const NumberedEntry<D, RepairOrder> table{
        .numberField = &D::orderIdField,
        .printReceipt = &PrintRepairOrderReceipt,
        .askForNumber = u"Please enter the repair order id and press Find again",
        .notFoundTitle = u"Order not found",
        .selectCarrierButton = &D::selectCarrierButton,
        .carrierNameField = &D::carrierNameField,
        .secretField = &D::passwordField,
        .newEntryShown = &D::ShowNewOrder,
        .entryShown = &D::ForgetShownPassword,
        .completeEntry = &D::CompleteOrder,
        .entrySaved = &D::ForgetPassword,
    };
    return table;
}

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
    labels[0].setText(u"Repair Order ID:");
    labels[1].setText(u"Carrier:");
    labels[2].setText(u"Customer:");
    labels[5].setText(u"Telephone Password:");
    CaptionFieldLabels<App_RepairOrderDialog>(
        {&labels[3], &labels[4], &labels[6], &labels[7], &labels[8], &labels[9], &labels[10], &labels[11]});
    returnedBox.setText(ScreenTable().fields.back().caption);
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
    OpenEntry();
}

void App_RepairOrderDialog::ShowNewOrder() {
    // A phone just taken in has not been worked on yet; without a status it would be missing from
    // the home panel's queued repairs.
    statusList.selectValue(statusTexts[0]);
    // Not handed back yet: no day it went back.
    ShowDateOrNone(returnedDateSelector, kelString());
}

void App_RepairOrderDialog::ForgetPassword() {
    // The unlock code stays with the row; an empty field keeps it at the next save.
    passwordField.setText(kelString());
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
    EnablePrint();
}

void App_RepairOrderDialog::CompleteOrder(RepairOrder& order) {
    if (!passwordField.getText().isEmpty()) order.Password = passwordField.getText();
    if (order.ReturnedToOwner) {
        order.RepairStatus = u"Returned To Owner";
        // Ticked without a day: it goes back today.
        if (order.ReturnedToOwnerDate.isEmpty()) order.ReturnedToOwnerDate = textDateToday();
    }
}
