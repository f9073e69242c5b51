#include "app/gas_repair/App_GeneralRepair.h"

#include "app/gas_repair/RepairEntryParts.h"
#include "app/gas_repair/RepairReceipts.h"
#include "gui/controls/kelTablePanel.h"

namespace {

constexpr const char16_t* statusTexts[] = {u"Not Started", u"In Progress", u"Repaired", u"Cannot Repair",
                                           u"Returned To Owner"};

} // namespace

App_GeneralRepair::App_GeneralRepair(const kelString& nativeId, const kelString& customer)
    : NumberedEntryDialog(nativeId, customer) {
    BuildContents();
}

const RecordScreenTable<App_GeneralRepair, RepairOrder>& App_GeneralRepair::ScreenTable() {
    using D = App_GeneralRepair;
    using R = RepairOrder;
    using enum FieldKind;
    static const RecordScreenTable<D, R> table{
        .fields = {{u"Telephone:", &D::telephoneField, &R::Telephone},
                   {u"Payment Date:", &D::entryDateSelector, &R::EntryDate},
                   {u"Estimated Repair Amount:", &D::estimatedField, &R::EstimatedRepairAmount, Amount},
                   {u"Deposit Amount:", &D::depositField, &R::PaymentAmount, Amount},
                   {u"Note:", &D::noteArea, &R::Description},
                   {u"Repair Status:", &D::statusList, &R::RepairStatus, Listed},
                   {u"Returned to Owner on:", &D::returnedDateSelector, &R::ReturnedToOwnerDate},
                   {u"Returned to Owner", &D::returnedBox, &R::ReturnedToOwner, Flag}},
        .closeQuestion = u"Save changes to the current repair order?",
    };
    return table;
}

const NumberedEntry<App_GeneralRepair, RepairOrder>& App_GeneralRepair::EntryTable() {
    using D = App_GeneralRepair;
    static const NumberedEntry<D, RepairOrder> table{
        .numberField = &D::orderIdField,
        .printReceipt = &PrintGeneralRepairReceipt,
        .askForNumber = u"Please enter the repair order id and press Find again",
        .notFoundTitle = u"Repair not found",
        .newEntryShown = &D::ShowNewOrder,
        .completeEntry = &D::CompleteOrder,
    };
    return table;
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
    labels[0].setText(u"Repair Order ID:");
    labels[1].setText(u"Customer:");
    CaptionFieldLabels<App_GeneralRepair>(
        {&labels[2], &labels[3], &labels[4], &labels[5], &labels[6], &labels[7], &labels[8]});
    returnedBox.setText(ScreenTable().fields.back().caption);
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
    OpenEntry();
}

void App_GeneralRepair::ShowNewOrder() {
    // A new item has not been worked on yet; without a status it would be missing from the
    // customer's open repairs on the home panel.
    statusList.selectValue(statusTexts[0]);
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
    EnablePrint();
}

void App_GeneralRepair::CompleteOrder(RepairOrder& order) {
    if (order.ReturnedToOwner) order.RepairStatus = u"Returned To Owner";
}
