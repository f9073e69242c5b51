// The cashier's identity confirmed again before a shift is opened or closed: the logged-in user types
// their password once more.
#pragma once

#include <cstdint>

class kelComponent;

// Asks over the owner ("Cashier In...", the password shown as '*') for the password of the logged-in
// user and checks it with the login's own check; the rights the user holds stay as they are. 1 when
// it matched; 0 when the question was cancelled or, after "Invalid username and/or password" titled
// "Invalid Credentials", when it did not.
int32_t ConfirmCashierPassword(kelComponent* owner);
