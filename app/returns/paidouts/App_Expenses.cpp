/*
 * Supplies the dated list base with what is particular to paid-outs: table, date column, captions,
 * grid columns and the add, edit and delete steps. The constructor hands over the family, then
 * creates columns, layout and rows in that order. Adding and editing go through the entry dialog
 * and reload the list after a successful save, an addition only if its date is in range.
 */
#include "app/returns/paidouts/App_Expenses.h"

#include "app/returns/paidouts/App_ExpenseEntryDialog.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "records/Expense.h"

namespace {

DatedListPanel::Family expenseFamily() {
    DatedListPanel::Family family;
    family.table = Expense::TableName();
    // The day the money went out; the totals of the day count paid-outs by it too.
    family.dateColumn = u"PaymentDate";
    // Descending by payment date, so the newest paid-outs come first.
    family.ascending = 0;
    family.title = u"E X P E N S E S";
    family.addCaption = u"Add Expense";
    family.editCaption = u"Edit Expense";
    family.deleteCaption = u"Delete Expense";
    family.selectToEditMessage = u"Please select the expense you wish to modify";
    family.selectToDeleteMessage = u"Please select the expense you wish to delete";
    family.deleteQuestion = u"Are you sure you want to delete the selected expense?";
    family.startsAtYear = 1;
    return family;
}

} // namespace

App_Expenses::App_Expenses() : DatedListPanel(expenseFamily()) {
    // The columns must exist before LoadExpenses fills rows into them.
    CreateControls();
    BuildLayout();
    LoadExpenses();
}

void App_Expenses::CreateControls() {
    using C = kelGridColumn;
    grid.addColumn(u"PaidToName", u"Paid To", 25, kelAlignment::left, 0, C::typeText, kelString());
    grid.addColumn(u"PaymentAmount", u"Amount", 15, kelAlignment::left, 0, C::typeText, kelString());
    grid.addColumn(u"PaymentType", u"Payment Type", 15, kelAlignment::left, 0, C::typeText, kelString());
    grid.addColumn(u"PaymentDate", u"Payment Date", 15, kelAlignment::centre, 0, C::typeDate, kelString());
    grid.addColumn(u"Description", u"Description", 30, kelAlignment::left, 0, C::typeText, kelString());
}

void App_Expenses::AddRecord() {
    kelString date, error;
    if (AddExpense(this, date, error)) {
        // A paid-out dated outside the shown range is saved all the same; the list just has no row
        // to gain from it.
        if (IsInRange(date)) LoadExpenses();
    } else if (!error.isEmpty()) {
        // An empty error means the user cancelled, which needs no message.
        showError(kelString(u"Error adding entry to the database: ") + error, kelString());
    }
}

void App_Expenses::EditRecord(const kelString& key) {
    Expense expense;
    // Read afresh by key, so the dialog starts from the stored record and not from the grid's
    // text.
    if (!expense.FindByKeluid(key)) {
        showError(u"Error retrieving the selected expense record from the database", kelString());
        return;
    }
    App_ExpenseEntryDialog entry;
    entry.ShowExpense(expense);
    entry.doModal(this);
    if (entry.isAccepted() != 1) return;
    // Written into the record that was loaded, so whatever the dialog does not hold keeps its
    // stored value.
    entry.TakeExpense(expense);
    kelString error;
    if (!expense.Save(error)) {
        showError(kelString(u"Error updating the expense: ") + error, kelString());
        return;
    }
    LoadExpenses();
}

int32_t App_Expenses::RemoveRecord(const kelString& key) {
    return Expense::Remove(key);
}
