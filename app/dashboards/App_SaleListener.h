// A home panel that can tell the sale screen which customer it has chosen.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class App_SaleListener {
public:
    virtual ~App_SaleListener() = default;
    // 1 and the key when a customer is chosen; 0 and an empty key otherwise.
    virtual int32_t GetSelectedCustomer(kelString& customerKey) = 0;
};
