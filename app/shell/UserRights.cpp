#include "app/shell/UserRights.h"

#include "core/kelUserRights.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelFrame.h"
#include "gui/platform/kelMessageBox.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"

int32_t HasRight(EmployeePermissions::Right right) {
    return EmployeePermissions::HasRight(getApplication().userRights, right);
}

int32_t CheckRight(kelComponent* owner, EmployeePermissions::Right right, const kelString& action) {
    if (HasRight(right)) return 1;
    showWarningMessage(owner, kelString(u"You are not authorized to ") + action + u".", u"Not Authorized");
    return 0;
}

int32_t OpenWithRight(kelDialog& screen, EmployeePermissions::Right right, const kelString& action) {
    if (HasRight(right)) return 1;
    CheckRight(getApplication().getMainWindow(), right, action);
    screen.close();
    return 0;
}

void LoadUserRights(const Employee& employee, kelUserRights& rights) {
    rights.clear();
    EmployeePermissions permissions;
    const bool administrator = employee.keluid.isEmpty() || employee.IsAdministrator ||
                               (permissions.FindByEmployeeID(employee.keluid) && permissions.IsAdministrator);
    if (administrator) {
        for (int32_t index = 0; index < EmployeePermissions::rightCount; ++index)
            permissions.*EmployeePermissions::RightAt(index) = true;
    }
    permissions.CopyTo(rights);
    rights.maxDiscountPercent = permissions.DiscountOrders ? 100.0 : 0.0;
}
