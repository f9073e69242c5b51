/*
 * Checks how the edition name held by an App_Software object decides which edition test answers
 * true and which title is shown. One object passes through all editions in turn, starting with
 * none, so each selection has to replace the one before it. GetSoftware is checked apart, as the
 * access to a single shared object.
 */
#include <gtest/gtest.h>

#include "core/App_Software.h"

TEST(App_Software, EditionTestsAndTitle) {
    App_Software software;
    EXPECT_EQ(software.GetApplicationName().toUtf8(), "Corvanta");
    EXPECT_EQ(software.GetProductName().toUtf8(), "Corvanta");
    EXPECT_TRUE(software.GetEdition().isEmpty());
    EXPECT_EQ(software.GetEditionTitle().toUtf8(), "Corvanta");
    EXPECT_FALSE(software.IsJewelry() || software.IsRetail() || software.IsCellular() || software.IsGasStation() ||
                 software.IsRestaurant() || software.IsSalon() || software.IsRental() || software.IsWholesale());

    // Selecting by method must store the same text that SetEdition takes by name, since the tests
    // and the title both follow from the edition.
    software.SelectJewelryEdition();
    EXPECT_EQ(software.GetEdition().toUtf8(), "VelJewelry");
    EXPECT_TRUE(software.IsJewelry());
    EXPECT_FALSE(software.IsRetail());
    EXPECT_EQ(software.GetEditionTitle().toUtf8(), "VelJewelry");

    struct Case {
        const char16_t* edition;
        bool (App_Software::*test)() const;
        const char* title;
    };
    // Case is ignored in the comparison, but the title comes back in its fixed spelling:
    // VELGASSTATION satisfies IsGasStation and gives VelGasStation. An unknown edition falls back
    // to the title used without any edition.
    const Case cases[] = {
        {u"velcellular", &App_Software::IsCellular, "VelCellular"},
        {u"VELGASSTATION", &App_Software::IsGasStation, "VelGasStation"},
        {u"VelRetail", &App_Software::IsRetail, "VelRetail"},
        {u"veljewelry", &App_Software::IsJewelry, "VelJewelry"},
        {u"VelRestaurant", &App_Software::IsRestaurant, "VelRestaurant"},
        {u"VelSalon", &App_Software::IsSalon, "VelSalon"},
        {u"VelRental", &App_Software::IsRental, "VelRental"},
        {u"VelWholesale", &App_Software::IsWholesale, "VelWholesale"},
        {u"VelBakery", nullptr, "Corvanta"},
    };
    for (const auto& c : cases) {
        software.SetEdition(c.edition);
        // The unknown edition has no test of its own, and calling through a null member pointer
        // would be undefined.
        if (c.test) {
            EXPECT_TRUE((software.*c.test)()) << kelString(c.edition);
        }
        EXPECT_EQ(software.GetEditionTitle().toUtf8(), c.title);
    }
}

TEST(App_Software, OneObjectForTheWholeRun) {
    // Compares pointers, so equal content in two objects would not pass.
    EXPECT_EQ(GetSoftware(), GetSoftware());
    EXPECT_EQ(GetSoftware()->GetApplicationName().toUtf8(), "Corvanta");
    EXPECT_FALSE(GetSoftware()->GetWebAddress().isEmpty());
}
