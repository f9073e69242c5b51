// The payroll register: the payments to employees (PayrollRecord rows) whose pay date lies in a date
// range, as a dated list (DatedListPanel), with the add, change and delete of a payment through the
// entry form (PayrollEntryDialog). Nothing here works out pay: every figure is stored as typed.
#pragma once

#include "app/shell/DatedListPanel.h"

class PayrollList : public DatedListPanel {
public:
    PayrollList();
    ~PayrollList() override = default;

    void LoadPayrollRecords() { LoadList(); }
    void EditSelectedRecord() { EditSelected(); }

private:
    // A payment added with a pay date outside the range is stored but not listed until the range
    // takes it in.
    void AddRecord() override;
    void EditRecord(const kelString& key) override;
    int32_t RemoveRecord(const kelString& key) override;
};
