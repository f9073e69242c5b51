/*
 * Picks IsAdministrator by member pointer as the right that OpenWithRight checks.
 */
#include "app/staff/StaffRights.h"

#include "app/shell/UserRights.h"

int32_t OpenForAdministratorOnly(kelDialog& screen, const kelString& action) {
    return OpenWithRight(screen, &EmployeePermissions::IsAdministrator, action);
}
