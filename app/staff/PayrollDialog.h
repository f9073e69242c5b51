// "Payroll Register": the payroll register (PayrollList) in its window, for an administrator only;
// the administration panel opens it from "Payroll Entries" and reads nothing back.
#pragma once

#include "app/staff/PayrollList.h"
#include "app/staff/StaffListDialog.h"

class PayrollDialog : public StaffListDialog {
public:
    PayrollDialog() : StaffListDialog(u"Payroll Register", payroll, u"work with the payroll") {}
    ~PayrollDialog() override = default;

    PayrollList payroll;
};
