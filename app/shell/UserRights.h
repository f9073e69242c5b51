// The logged-in user's rights, as every screen asks for them: one query by the right, named by the
// member of its EmployeePermissions column (&EmployeePermissions::VoidOrders, ... ViewOrdersInKitchen,
// and IsAdministrator for administration) so that a misspelt right does not compile, and one refusal
// box. The administrator (key "0") and an employee with IsAdministrator may do everything.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/EmployeePermissions.h"

class Employee;
class kelComponent;
class kelDialog;
class kelUserRights;

// 1 when the logged-in user has the right.
int32_t HasRight(EmployeePermissions::Right right);
// HasRight; without the right the "Not Authorized" box over the owner reads "You are not authorized to "
// followed by the action (as "void orders") and ".", and the answer is 0.
int32_t CheckRight(kelComponent* owner, EmployeePermissions::Right right, const kelString& action);
// For a screen that asks for its right when it opens, whoever opened it: called first in its
// windowOpening, 1 with the right; else the "Not Authorized" box (over the main window, as the screen
// is not shown yet) names the action and the screen closes before it is shown.
int32_t OpenWithRight(kelDialog& screen, EmployeePermissions::Right right, const kelString& action);

// The rights of a user whose credentials were just accepted: every right for the administrator (an
// employee record without key) and for an employee who is an administrator, else the employee's
// permission row. The discount limit is 100 percent with DiscountOrders and 0 without it.
void LoadUserRights(const Employee& employee, kelUserRights& rights);
