/*
 * Fits the dated list to refunds by supplying the columns, a customer filter and the steps for
 * adding, editing and deleting a row. The constructor hands the table, date column and wording to
 * the base, then creates the controls, places them and loads the list, which needs the columns to
 * exist. The filter is a key in customerFilterId that AddFamilyFilters reads, and OtherAction
 * reloads after changing it. The entry dialog supplies values; writing them goes through Refund.
 */
#include "app/returns/App_Refunds.h"

#include "app/returns/App_RefundEntryDialog.h"
#include "app/shell/UserRights.h"
#include "app/shell/search/CustomerSearchDialog.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "records/RecordClaim.h"
#include "records/Refund.h"

namespace {

// A free function, because its value is needed by the base constructor, before any member of
// App_Refunds exists.
DatedListPanel::Family refundFamily() {
    DatedListPanel::Family family;
    family.table = Refund::TableName();
    family.dateColumn = u"RefundDate";
    family.ascending = 1;
    family.title = u"R E F U N D S";
    family.addCaption = u"Add Refund";
    family.editCaption = u"Edit Refund";
    family.deleteCaption = u"Delete Refund";
    family.selectToEditMessage = u"Please select the refund you wish to modify";
    family.selectToDeleteMessage = u"Please select the refund you wish to delete";
    family.deleteQuestion = u"Are you sure you want to delete the selected refund?";
    return family;
}

} // namespace

App_Refunds::App_Refunds() : DatedListPanel(refundFamily()) {
    CreateControls();
    BuildLayout();
    LoadRefunds();
}

void App_Refunds::CreateControls() {
    using C = kelGridColumn;
    grid.addColumn(u"CustomerID", u"Customer", 30, kelAlignment::left, 0, C::typeLookup, kelString());
    grid.addColumn(u"RefundAmount", u"Refund Amount", 15, kelAlignment::right, 0, C::typeAmount, kelString());
    grid.addColumn(u"RefundDate", u"Refund Date", 15, kelAlignment::centre, 0, C::typeDate, kelString());
    grid.addColumn(u"PaymentType", u"Refund Method", 15, kelAlignment::centre, 0, C::typeText, kelString());
    grid.addColumn(u"Note", u"Note", 40, kelAlignment::left, 0, C::typeText, kelString());
    // The refund row stores only the customer's key; the lookup shows the Name of the Customer row
    // whose keluid matches it.
    grid.setLookupColumn(u"CustomerID", u"Customer", u"keluid", u"Name");

    customerFilterLabel.setText(u"Customer Filter:");
    customerFilterField.setEnabled(0);
    customerFilterField.setAlignment(kelAlignment::centre);
    selectCustomerButton.setText(u"Select");
    selectCustomerButton.setImage(kelStandardDialog::imagePath(u"select.gif"), 0);
    clearCustomerButton.setText(u"Clear Customer Filter");
    clearCustomerButton.setImage(kelStandardDialog::imagePath(u"clear.gif"), 0);
    selectCustomerButton.setActionHandler(this);
    clearCustomerButton.setActionHandler(this);
}

void App_Refunds::BuildLayout() {
    // The grid covers columns 0 to 7, column 8 is a gap of 10, and the menu stands in column 9
    // from row 0 down through the grid's row 2. A column added or removed here shifts the
    // positions used below.
    for (int32_t w : {120, 100, 100, 100, 120, 120, 120, stretch, 10, 140})
        addColumn(w, -1);
    for (int32_t h : {30, 10, stretch, 10, 30})
        addRow(h, -1);
    add(&startLabel, 0, 0, 1, 1);
    add(&startField, 1, 0, 1, 1);
    add(&startButton, 2, 0, 1, 1);
    add(&endLabel, 3, 0, 1, 1);
    add(&endField, 4, 0, 1, 1);
    add(&endButton, 5, 0, 1, 1);
    add(&filterButton, 6, 0, 1, 1);
    add(&menu, 9, 0, 1, 3);
    add(&grid, 0, 2, 8, 1);
    add(&customerFilterLabel, 0, 4, 1, 1);
    add(&customerFilterField, 1, 4, 3, 1);
    add(&selectCustomerButton, 4, 4, 1, 1);
    add(&clearCustomerButton, 5, 4, 2, 1);
}

void App_Refunds::AddFamilyFilters() {
    // Without this test an empty key would be compared with CustomerID and would hide the refunds
    // that have a customer.
    if (!customerFilterId.isEmpty()) grid.addFilter(u"CustomerID", u"=", customerFilterId, 0, 0);
}

void App_Refunds::OtherAction(const ActionEvent& event) {
    if (event.getSourceId() == selectCustomerButton.getId()) {
        CustomerSearchDialog picker(0, 0, 0, 0);
        picker.doModal(this);
        kelString key, display;
        if (!picker.GetSelection(key, display)) return;
        // Key and shown name change together and before the reload, so the field names the
        // customer whose refunds are listed.
        customerFilterId = key;
        customerFilterField.setText(display);
        LoadRefunds();
    } else if (event.getSourceId() == clearCustomerButton.getId()) {
        // With no filter set the list is already complete, so the reload is spared.
        if (customerFilterId.isEmpty()) return;
        customerFilterId = kelString();
        customerFilterField.setText(kelString());
        LoadRefunds();
    }
}

void App_Refunds::AddRecord() {
    // Opened without a customer, so one has to be picked before the dialog's Accept lets the entry
    // through.
    App_RefundEntryDialog entry(kelString(), 1, 1);
    entry.doModal(this);
    if (entry.isAccepted() != 1) return;
    Refund refund;
    entry.TakeRefund(refund);
    kelString error;
    if (!refund.Save(error)) {
        showError(kelString(u"Error saving this refund: ") + error, kelString());
        return;
    }
    // Reloads only when the new refund belongs in the list as filtered. With the filter on one
    // customer, a refund for another changes nothing on screen; with no filter, the date range
    // alone decides.
    const bool ofFilteredCustomer = customerFilterId.isEmpty() || refund.CustomerID.equalsIgnoreCase(customerFilterId);
    if (ofFilteredCustomer && IsInRange(refund.RefundDate)) LoadRefunds();
}

// Reads the record afresh by its key instead of from the grid. TakeRefund then replaces the
// entered values, and the rest of the record goes back as it was read.
void App_Refunds::EditRecord(const kelString& key) {
    Refund refund;
    if (!refund.FindByKeluid(key)) {
        showError(u"Error retrieving the selected refund record from the database", kelString());
        return;
    }
    // The customer key can be left empty here because ShowRefund supplies it before the dialog
    // opens.
    App_RefundEntryDialog entry(kelString(), 1, 1);
    entry.ShowRefund(refund);
    entry.doModal(this);
    if (entry.isAccepted() != 1) return;
    entry.TakeRefund(refund);
    kelString error;
    if (!refund.Save(error)) {
        showError(kelString(u"Error updating the refund: ") + error, kelString());
        return;
    }
    // Reloaded without a test, unlike after an add: the edit may have moved the refund out of the
    // filter or date range, and then its old row has to go.
    LoadRefunds();
}

// On failure the reason is shown here before 0 is returned. A refund already gone is recognised by
// comparing the message with removedElsewhereText, so the reload depends on the removal reporting
// exactly that text.
int32_t App_Refunds::RemoveRecord(const kelString& key) {
    kelString error;
    if (Refund::RemoveWithBalance(key, error)) return 1;
    showError(error, u"Refund not deleted");
    // Gone at another station: the list shows what is stored.
    if (error.compareTo(removedElsewhereText) == 0) LoadRefunds();
    return 0;
}

int32_t App_Refunds::MayChangeRecords() {
    return CheckRight(this, &EmployeePermissions::IssueRefunds, u"issue refunds");
}
