/*
 * Has the logged-in user enter their password again, with a cancelled prompt and a failed check
 * both coming back as 0.
 */
#include "app/staff/cash/CashierLogin.h"

#include "app/shell/UserCredentials.h"
#include "core/kelUserRights.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelComponent.h"
#include "records/Employee.h"

int32_t ConfirmCashierPassword(kelComponent* owner) {
    const kelString userName = getApplication().userName;
    kelString password;
    int32_t masked = 1;
    if (!askString(owner, kelString(u"Please enter password for user: ") + userName, password, masked,
                   u"Cashier In..."))
        return 0;
    // These only receive what the check hands back and end with the function; nothing here copies
    // them into the application.
    Employee employee;
    kelUserRights rights;
    if (!VerifyUserCredentials(userName, password, employee, rights)) {
        owner->showError(u"Invalid username and/or password", u"Invalid Credentials");
        return 0;
    }
    return 1;
}
