// The limits of the logged-in user, kept while the user is logged in. Login fills it; the sale
// screen reads the discount limit.
#pragma once

#include <cstdint>

class kelUserRights {
public:
    int64_t rights[9] = {};
    double maxDiscountPercent = 100.0;
    int32_t words[5] = {};

    // Everything 0, the discount limit 100 percent.
    void clear();
};
