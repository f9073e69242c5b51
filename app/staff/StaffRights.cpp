#include "app/staff/StaffRights.h"

#include "app/shell/UserRights.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelFrame.h"

int32_t OpenForAdministratorOnly(kelDialog& screen, const kelString& action) {
    if (HasRight(&EmployeePermissions::IsAdministrator)) return 1;
    // The screen itself is not shown yet: the box stands over the main window.
    CheckRight(getApplication().getMainWindow(), &EmployeePermissions::IsAdministrator, action);
    screen.close();
    return 0;
}
