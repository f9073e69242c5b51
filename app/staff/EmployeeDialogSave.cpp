// The employee editor's save: what the form holds beyond its field table, the refusals of the form
// (a user name nobody could log in with, a commission rate outside 0 to 100), and the one transaction
// of the employee, its permissions and a new employee's week.
#include "app/shell/UserCredentials.h"
#include "app/staff/EmployeeDialog.h"
#include "app/staff/Weekdays.h"
#include "core/App_Software.h"
#include "records/BusinessSettings.h"
#include "records/EmployeePermissions.h"
#include "records/EmployeeSchedule.h"
#include "records/RecordTransaction.h"

int32_t EmployeeDialog::StoreEmployee(Employee& entered, kelString& error) {
    CompleteEntry(entered);
    if (!CheckUserName(entered)) return 0;
    // The record reads a rate outside 0 to 100 back as 0: such a rate would be lost at the next load.
    if (entered.CommissionRate > 100.0) {
        error = u"The Commission Rate cannot exceed 100%";
        return 0;
    }
    if (entered.CommissionRate < 0.0) {
        error = u"The Commission Rate cannot be negative";
        return 0;
    }
    if (GetSoftware()->IsSalon() && !entered.IsServiceStaff)
        showWarning(u"Warning: Because you did not check the \"Is Stylist\" option, this employee will not appear "
                    u"on the schedule screen.",
                    kelString());

    const bool isNew = entered.keluid.isEmpty();
    RecordTransaction transaction;
    if (!transaction.IsBegun(error) || !entered.Save(error)) return 0;
    EmployeePermissions permissions;
    if (!permissions.FindByEmployeeID(entered.keluid)) {
        permissions.Reset();
        permissions.EmployeeID = entered.keluid;
    }
    TakePermissions(permissions, entered.IsAdministrator);
    if (!permissions.Save(error)) return 0;
    if (isNew && !SaveDefaultSchedule(entered.keluid, error)) return 0;
    return transaction.Commit(error);
}

void EmployeeDialog::CompleteEntry(Employee& entered) {
    if (entered.UserName.isEmpty()) entered.UserName = entered.FirstName.left(1) + entered.LastName;
    kelString typed = passwordField.getText();
    typed.trim();
    // An empty field keeps the stored password; a new employee has none and gets the default.
    if (!typed.isEmpty())
        entered.Password = typed;
    else if (entered.keluid.isEmpty())
        entered.Password = Employee::DefaultPassword();
}

int32_t EmployeeDialog::CheckUserName(const Employee& entered) {
    kelString refusal;
    if (entered.UserName.equalsIgnoreCase(administratorUserName)) {
        // The login takes this name for the administrator's, whatever employee has it.
        refusal = kelString(u"The user name ( ") + entered.UserName +
                  u" ) is the administrator's login, please enter a different user name and click Save again";
    } else if (!entered.UserName.isEmpty()) {
        Employee other;
        if (other.FindByUserName(entered.UserName) && !other.keluid.equalsIgnoreCase(entered.keluid))
            refusal = kelString(u"The user name ( ") + entered.UserName +
                      u" ) is already used by another employee, please enter a different user name and click Save "
                      u"again";
    }
    if (refusal.isEmpty()) return 1;
    // The name just tried, made from the names when the field was empty.
    userNameField.setText(entered.UserName);
    showError(refusal, kelString());
    return 0;
}

void EmployeeDialog::TakePermissions(EmployeePermissions& permissions, bool administrator) const {
    for (int32_t index = 0; index < EmployeePermissions::rightCount; ++index)
        permissions.*EmployeePermissions::RightAt(index) = false;
    permissions.IsAdministrator = administrator;
    std::vector<OptionSelection> checked;
    permissionTable.getCheckedSelections(checked);
    for (const OptionSelection& line : checked) {
        // No line stands for the administrator word; it follows the box alone.
        if (!line.OptionKey.equalsIgnoreCase(u"IsAdministrator")) permissions.SetRight(line.OptionKey, true);
    }
}

int32_t EmployeeDialog::SaveDefaultSchedule(const kelString& employeeKey, kelString& error) {
    BusinessSettings settings;
    if (!settings.LoadActive()) return 1;
    for (const Weekday& day : Weekdays()) {
        EmployeeSchedule schedule;
        schedule.EmployeeID = employeeKey;
        schedule.DayNumber = day.number;
        schedule.DayName = day.name;
        BusinessHoursOf(settings, day.number, schedule.StartTime, schedule.EndTime);
        if (!schedule.Save(error)) return 0;
    }
    return 1;
}
