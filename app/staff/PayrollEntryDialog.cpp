#include "app/staff/PayrollEntryDialog.h"

#include "app/staff/EmployeeLists.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/kelAlignment.h"

namespace {

using P = PayrollRecord;
// The record's nine deductions, in order.
const struct {
    kelString P::*name;
    double P::*amount;
} deductions[PayrollEntryDialog::deductionCount] = {
    {&P::Deduction1Name, &P::Deduction1Amount}, {&P::Deduction2Name, &P::Deduction2Amount},
    {&P::Deduction3Name, &P::Deduction3Amount}, {&P::Deduction4Name, &P::Deduction4Amount},
    {&P::Deduction5Name, &P::Deduction5Amount}, {&P::Deduction6Name, &P::Deduction6Amount},
    {&P::Deduction7Name, &P::Deduction7Amount}, {&P::Deduction8Name, &P::Deduction8Amount},
    {&P::Deduction9Name, &P::Deduction9Amount},
};

} // namespace

const std::vector<EntryField<PayrollEntryDialog, PayrollRecord>>& PayrollEntryDialog::EntryFields() {
    using D = PayrollEntryDialog;
    using enum FieldKind;
    static const std::vector<EntryField<D, P>> fields{
        {{u"Employee:", &D::employeeList, &D::employeeId}, &P::EmployeeID},
        {{u"Pay Date:", &D::dateField, &D::paymentDate}, &P::PaymentDate},
        {{u"Reference#:", &D::referenceField, &D::referenceNumber}, &P::ReferenceNumber},
        // Texts that are no numbers count as 0.
        {{u"Gross Pay:", &D::grossField, &D::grossPay, Amount}, &P::GrossPay},
        {{u"Net Pay", &D::netField, &D::netPay, Amount}, &P::NetPay},
    };
    return fields;
}

PayrollEntryDialog::PayrollEntryDialog() {
    using C = kelGridColumn;
    CaptionEntryLabels<PayrollEntryDialog>(
        {&employeeLabel, &dateLabel, &referenceLabel, &grossLabel, &netLabel});
    grossField.setDecimalPlaces(2);
    netField.setDecimalPlaces(2);
    deductionsGrid.setTitle(u"Payroll Deductions");
    deductionsGrid.setShowRowNumbers(0);
    deductionsGrid.addColumn(u"DeductionName", u"Deduction Name", 70, kelAlignment::left, 1, C::typeText, kelString());
    deductionsGrid.addColumn(u"DeductionAmount", u"Deduction Amount", 30, kelAlignment::right, 1, C::typeDecimal,
                             kelString());
    for (int32_t k = 0; k < deductionCount; ++k)
        deductionsGrid.storeAddRow();
    deductionsGrid.clearModified();
    paymentDate = textDateToday();
    FillEmployeeList(employeeList, 0);
}

void PayrollEntryDialog::windowOpening(const WindowEvent&) {
    setTitle(u"Payroll Entry");
    kelTablePanel* pane = beginContents(600, 600, 20, 20, 20, 20);
    for (int32_t w : {180, 120, kelTablePanel::stretch, 80, 80})
        pane->addColumn(w, -1);
    for (int32_t h : {25, 25, 25, 25, 25, kelTablePanel::stretch, 15, 25})
        pane->addRow(h, -1);
    pane->add(&employeeLabel, 0, 0, 1, 1);
    pane->add(&employeeList, 1, 0, 4, 1);
    pane->add(&dateLabel, 0, 1, 1, 1);
    pane->add(&dateField, 1, 1, 3, 1);
    pane->add(&referenceLabel, 0, 2, 1, 1);
    pane->add(&referenceField, 1, 2, 4, 1);
    pane->add(&grossLabel, 0, 3, 1, 1);
    pane->add(&grossField, 1, 3, 1, 1);
    pane->add(&netLabel, 0, 4, 1, 1);
    pane->add(&netField, 1, 4, 1, 1);
    pane->add(&deductionsGrid, 0, 5, 5, 1);
    pane->add(&okButton, 3, 7, 1, 1);
    pane->add(&cancelButton, 4, 7, 1, 1);
    setSize(600, 575);

    ShowEntryFields(*this);
    for (int32_t k = 0; k < deductionCount; ++k) {
        const bool shown = !deductionName[k].isEmpty() || deductionAmount[k] > 0.0;
        deductionsGrid.setCellValue(k, u"DeductionName", shown ? deductionName[k] : kelString());
        deductionsGrid.setCellValue(k, u"DeductionAmount", shown ? kelString(deductionAmount[k], 2) : kelString());
    }
}

void PayrollEntryDialog::Accept() {
    if (!kelNumberEntry::checkFields(*this)) return;
    const kelString date = dateField.getDateText();
    const kelString employee = employeeList.getSelectedValue();
    if (date.isEmpty() || employee.isEmpty()) {
        showError(date.isEmpty() ? u"Pay date is not set" : u"Please select an employee", kelString());
        return;
    }
    ReadEntryFields(*this);
    for (int32_t k = 0; k < deductionCount; ++k) {
        kelString name, amount;
        if (k < deductionsGrid.storeRowCount()) {
            deductionsGrid.getCellValue(k, u"DeductionName", name);
            deductionsGrid.getCellValue(k, u"DeductionAmount", amount);
        }
        deductionName[k] = name.trim();
        deductionAmount[k] = amount.toDouble();
    }
    accept();
}

void PayrollEntryDialog::Cancel() {
    accepted = 0;
    close();
}

void PayrollEntryDialog::ShowPayroll(const PayrollRecord& record) {
    TakeEntryValues(*this, record);
    for (int32_t k = 0; k < deductionCount; ++k) {
        deductionName[k] = record.*deductions[k].name;
        deductionAmount[k] = record.*deductions[k].amount;
    }
}

void PayrollEntryDialog::TakePayroll(PayrollRecord& record) const {
    PutEntryValues(*this, record);
    for (int32_t k = 0; k < deductionCount; ++k) {
        record.*deductions[k].name = deductionName[k];
        record.*deductions[k].amount = deductionAmount[k];
    }
}
