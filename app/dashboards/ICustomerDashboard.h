// What the home panels ask of the customer dashboard that hosts them: the customer selected on it
// (key, name and whether it is the walk-in customer), and the one listener it tells when that
// selection changes.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class CustomerChangeListener;

class ICustomerDashboard {
public:
    virtual ~ICustomerDashboard() = default;
    // 0 when no customer is selected (the outputs are left as they are); else 1.
    virtual int32_t GetSelectedCustomer(kelString& customerKey, kelString& name, int32_t& walkIn) = 0;
    // One listener only: a later one replaces the earlier; null removes it.
    virtual void SetCustomerChangeListener(CustomerChangeListener* listener) = 0;
};
