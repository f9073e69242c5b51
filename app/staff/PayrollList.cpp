#include "app/staff/PayrollList.h"

#include "app/staff/PayrollEntryDialog.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"
#include "records/Employee.h"
#include "records/PayrollRecord.h"

namespace {

DatedListPanel::Family payrollFamily() {
    DatedListPanel::Family family;
    family.table = PayrollRecord::TableName();
    family.dateColumn = u"PaymentDate";
    family.ascending = 1;
    family.title = u"P A Y R O L L   R E C O R D S";
    family.addCaption = u"Add Entry";
    family.editCaption = u"Edit Entry";
    family.deleteCaption = u"Delete Entry";
    family.selectToEditMessage = u"Please select the payroll entry you wish to modify";
    family.selectToDeleteMessage = u"Please select the payroll entry you wish to delete";
    family.deleteQuestion = u"Are you sure you want to delete the selected payroll entry?";
    return family;
}

} // namespace

PayrollList::PayrollList() : DatedListPanel(payrollFamily()) {
    using C = kelGridColumn;
    const kelString none;
    grid.addColumn(u"PaymentDate", u"Date", 20, kelAlignment::centre, 0, C::typeDate, none);
    grid.addColumn(u"EmployeeID", u"Employee", 50, kelAlignment::left, 0, C::typeLookup, none);
    grid.addColumn(u"GrossPay", u"Gross Pay", 15, kelAlignment::right, 0, C::typeAmount, none);
    grid.addColumn(u"NetPay", u"Net Pay", 15, kelAlignment::right, 0, C::typeAmount, none);
    grid.setLookupColumn(u"EmployeeID", Employee::TableName(), u"keluid", u"FirstName");
    PlaceStandardLayout();
    LoadPayrollRecords();
}

void PayrollList::AddRecord() {
    PayrollEntryDialog entry;
    entry.doModal(this);
    if (!entry.isAccepted()) return;
    PayrollRecord record;
    entry.TakePayroll(record);
    kelString error;
    if (!record.Save(error)) {
        showError(kelString(u"Error adding entry to the database: ") + error, kelString());
        return;
    }
    if (IsInRange(record.PaymentDate)) LoadPayrollRecords();
}

void PayrollList::EditRecord(const kelString& key) {
    PayrollRecord record;
    if (!record.FindByKeluid(key)) {
        showError(u"Error retrieving the selected payroll record from the database", kelString());
        return;
    }
    PayrollEntryDialog entry;
    entry.ShowPayroll(record);
    entry.doModal(this);
    if (!entry.isAccepted()) return;
    entry.TakePayroll(record);
    kelString error;
    if (!record.Save(error)) {
        showError(kelString(u"Error updating the payroll entry: ") + error, kelString());
        return;
    }
    LoadPayrollRecords();
}

int32_t PayrollList::RemoveRecord(const kelString& key) { return PayrollRecord::Remove(key); }
