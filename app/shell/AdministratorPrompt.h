// The question for an administrator's name and password that guards what only an administrator may
// do without being logged in as one: the login screen's database export and the export dialog of the
// hidden key. One prompt, one check (the credentials and the administrator right), one refusal box.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelComponent;

// Asks over the owner for the user name (starting as the given one) and the password, both under the
// title, and checks them: 1 for an administrator (QWOLT, or an employee with the administrator
// right). Cancel answers 0 without a box; a refused pair shows "Invalid User/password" and answers 0.
int32_t AskAdministratorCredentials(kelComponent* owner, const kelString& userName, const kelString& title);

// 1 at once when the logged-in user is an administrator; otherwise AskAdministratorCredentials.
int32_t ConfirmAdministrator(kelComponent* owner, const kelString& userName, const kelString& title);
