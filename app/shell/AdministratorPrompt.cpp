#include "app/shell/AdministratorPrompt.h"

#include "app/shell/UserCredentials.h"
#include "app/shell/UserRights.h"
#include "core/kelUserRights.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/platform/kelMessageBox.h"
#include "records/Employee.h"
#include "records/EmployeePermissions.h"

int32_t AskAdministratorCredentials(kelComponent* owner, const kelString& suggestedUserName, const kelString& title) {
    kelString userName = suggestedUserName, password;
    int32_t clear = 0, masked = 1;
    if (!askString(owner, u"Administrator User Name:", userName, clear, title) ||
        !askString(owner, u"Password:", password, masked, title))
        return 0;
    userName.trim();
    password.trim();
    Employee employee;
    kelUserRights rights;
    if (VerifyUserCredentials(userName, password, employee, rights)) {
        // The rights this login would have, kept apart from the logged-in user's.
        LoadUserRights(employee, rights);
        if (EmployeePermissions::HasRight(rights, &EmployeePermissions::IsAdministrator)) return 1;
    }
    showErrorMessage(owner, invalidLoginText, u"");
    return 0;
}

int32_t ConfirmAdministrator(kelComponent* owner, const kelString& userName, const kelString& title) {
    if (HasRight(&EmployeePermissions::IsAdministrator)) return 1;
    return AskAdministratorCredentials(owner, userName, title);
}
