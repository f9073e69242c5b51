// The logged-in user's limits as the login fills them.
#include <gtest/gtest.h>

#include "core/kelUserRights.h"

TEST(kelUserRights, ClearAllowsAFullDiscount) {
    kelUserRights rights;
    rights.maxDiscountPercent = 5;
    rights.rights[8] = 3;
    rights.words[4] = 1;
    rights.clear();
    EXPECT_EQ(rights.maxDiscountPercent, 100.0);
    EXPECT_EQ(rights.rights[8], 0);
    EXPECT_EQ(rights.words[4], 0);
}
