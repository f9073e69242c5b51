// "Payroll Entry": the form of one payment to an employee: the employee, the pay date, a reference
// number, the gross pay, up to nine named deductions and the net pay, all as typed (the net pay is
// not worked out from the others). The opener sets the values it has, runs the dialog and reads them
// when it was accepted; it stores nothing.
//
// Life (kelStandardDialog's): constructed (no employee, today, nothing else) -> values set ->
// doModal: windowOpening shows them -> OK or Enter: the first failed check shows its box (empty title)
// and the form stays open, else the values are taken, accepted 1, closed | Cancel or Escape:
// accepted 0, closed. The values are stated in DatedEntryDialog's field table (the deductions, nine
// numbered pairs of the record, in a table of their own).
#pragma once

#include <cstdint>
#include <vector>

#include "app/shell/DatedEntryDialog.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelDateSelector.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/controls/kelTextField.h"
#include "gui/grids/kelGridMemory.h"
#include "records/PayrollRecord.h"

class PayrollEntryDialog : public kelStandardDialog {
public:
    static constexpr int32_t deductionCount = 9;

    PayrollEntryDialog();
    ~PayrollEntryDialog() override = default;

    static const std::vector<EntryField<PayrollEntryDialog, PayrollRecord>>& EntryFields();

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override { Accept(); }
    void cancelPressed() override { Cancel(); }
    // Checks the pay date and the employee; takes every value.
    void Accept();
    void Cancel();

    // The values from a payroll record, and back into one.
    void ShowPayroll(const PayrollRecord& record);
    void TakePayroll(PayrollRecord& record) const;

    kelString employeeId;
    // "YYYYMMDD"; today unless the opener sets another.
    kelString paymentDate;
    kelString referenceNumber;
    double grossPay = 0.0;
    // Deduction k+1 is at index k; a slot without one has an empty name and 0.
    kelString deductionName[deductionCount];
    double deductionAmount[deductionCount] = {};
    double netPay = 0.0;

    kelLabel employeeLabel;
    kelComboBox employeeList;
    kelLabel dateLabel;
    kelDateSelector dateField;
    kelLabel referenceLabel;
    kelTextField referenceField;
    kelLabel grossLabel;
    kelMaskedField grossField;
    kelLabel netLabel;
    kelMaskedField netField;
    kelGridMemory deductionsGrid;
};
