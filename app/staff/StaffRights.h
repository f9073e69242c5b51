// Who may open the staff screens that show or change logins, permissions, worked hours and pay: an
// administrator only (the administrator's login, or an employee with IsAdministrator). Each such
// screen asks when it opens, whoever opened it.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelDialog;

// Called first in the screen's windowOpening: 1 when the logged-in user may use it; else the "Not
// Authorized" box names the action ("set up employees") and the screen closes before it is shown.
int32_t OpenForAdministratorOnly(kelDialog& screen, const kelString& action);
