/*
 * Supplies the cash-tip side of a dated list: its table, texts and columns, and what adding,
 * editing and deleting do to a record. The list itself, with its range and selection, comes from
 * DatedListPanel, which is given the texts when it is constructed and calls the three record
 * methods with the key of the row concerned where one is needed. Adding and editing reload the
 * list themselves.
 */
#include "app/staff/cash/App_CashTips.h"

#include "app/staff/cash/App_CashTipEntryDialog.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "records/CashTip.h"
#include "records/Employee.h"

namespace {

DatedListPanel::Family cashTipFamily() {
    DatedListPanel::Family family;
    family.table = CashTip::TableName();
    family.dateColumn = u"ReportedDate";
    family.ascending = 1;
    family.title = u"C A S H   T I P S";
    family.addCaption = u"Add Cash Tip";
    family.editCaption = u"Edit Cash Tip";
    family.deleteCaption = u"Delete Cash Tip";
    family.selectToEditMessage = u"Please select the cash tip you wish to modify";
    family.selectToDeleteMessage = u"Please select the cash tip you want to delete";
    family.deleteQuestion = u"Are you sure you want to delete the selected cash tip?";
    family.startsAtYear = 0;
    return family;
}

} // namespace

App_CashTips::App_CashTips() : DatedListPanel(cashTipFamily()) {
    // The columns and the layout are made before the first load, which fills the grid.
    CreateControls();
    BuildLayout();
    LoadCashTips();
}

void App_CashTips::CreateControls() {
    using C = kelGridColumn;
    grid.addColumn(u"ReportedByID", u"Reported By", 50, kelAlignment::left, 0, C::typeLookup, kelString());
    grid.addColumn(u"TippedEmployeeID", u"Tipped<br>Employee", 50, kelAlignment::left, 0, C::typeLookup, kelString());
    grid.addColumn(u"ReportedDate", u"Reported Date", 25, kelAlignment::centre, 0, C::typeDate, kelString());
    grid.addColumn(u"Amount", u"Amount", 25, kelAlignment::right, 0, C::typeAmount, kelString());
    // Both columns hold employee keys; the lookup finds the Employee row by keluid and shows its
    // first and last name instead.
    for (const char16_t* column : {u"ReportedByID", u"TippedEmployeeID"})
        grid.setLookupColumn(column, Employee::TableName(), u"keluid", u"FirstName+LastName");
}

void App_CashTips::AddRecord() {
    kelString date, error;
    if (AddCashTip(this, date, error)) {
        // A tip dated outside the range shown would not appear, so the list is left as it is.
        if (IsInRange(date)) LoadCashTips();
    } else if (!error.isEmpty()) {
        showError(kelString(u"Error adding entry to the database: ") + error, kelString());
    }
}

void App_CashTips::EditRecord(const kelString& key) {
    CashTip tip;
    // Read again by its key, so that the edit starts from the stored record and not from the texts
    // in the grid.
    if (!tip.FindByKeluid(key)) {
        showError(u"Error retrieving the selected cash tip record from the database", kelString());
        return;
    }
    App_CashTipEntryDialog entry;
    entry.reportedDate = tip.ReportedDate;
    entry.amount = tip.Amount;
    entry.doModal(this);
    if (entry.isAccepted() != 1) return;
    tip.ReportedDate = entry.reportedDate;
    tip.Amount = entry.amount;
    kelString error;
    if (!tip.Save(error)) {
        showError(kelString(u"Error updating the cash tip: ") + error, kelString());
        return;
    }
    // Reloaded without a range test: a changed date can move the row within the list or out of it.
    LoadCashTips();
}

int32_t App_CashTips::RemoveRecord(const kelString& key) {
    return CashTip::Remove(key);
}
