/*
 * Checks that TempHome points CORVANTA_HOME at an existing folder while it lives and deletes that
 * folder when destroyed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TempHome.h"

TEST(TempHome, PointsCorvantaHomeAtAFreshFolderAndRemovesIt) {
    // Outlives the inner block, so the path can still be tested after the destructor.
    std::filesystem::path root;
    {
        corvanta::test::TempHome home;
        root = home.root();
        ASSERT_STREQ(std::getenv("CORVANTA_HOME"), root.c_str());
        EXPECT_TRUE(std::filesystem::is_directory(root));
    }
    EXPECT_FALSE(std::filesystem::exists(root));
}
