/*
 * Holds the fixed identity texts and answers which edition runs by comparing one edition string
 * with a known name per test. GetSoftware hands the same object to every caller, so an edition
 * selected through it changes all later answers.
 */
#include "core/App_Software.h"

App_Software::App_Software()
    : applicationName(u"Corvanta"), productName(u"Corvanta"), webAddress(u"www.corvanta.example"),
      supportEmail(u"support@corvanta.example"), addressLine1(u"1200 Harbor Street, Suite 4"),
      addressLine2(u"Portland, OR 97201") {}

void App_Software::SelectJewelryEdition() { edition = u"VelJewelry"; }

bool App_Software::IsCellular() const { return edition.equalsIgnoreCase(u"VelCellular"); }
bool App_Software::IsGasStation() const { return edition.equalsIgnoreCase(u"VelGasStation"); }
bool App_Software::IsRetail() const { return edition.equalsIgnoreCase(u"VelRetail"); }
bool App_Software::IsJewelry() const { return edition.equalsIgnoreCase(u"VelJewelry"); }
bool App_Software::IsRestaurant() const { return edition.equalsIgnoreCase(u"VelRestaurant"); }
bool App_Software::IsSalon() const { return edition.equalsIgnoreCase(u"VelSalon"); }
bool App_Software::IsRental() const { return edition.equalsIgnoreCase(u"VelRental"); }
bool App_Software::IsWholesale() const { return edition.equalsIgnoreCase(u"VelWholesale"); }

// Walks a table of test and name pairs and returns the table's spelling, not the stored one: an
// edition set as "velsalon" gives "VelSalon". A new edition needs its own test and a row here, or
// its title falls back to the product name.
kelString App_Software::GetEditionTitle() const {
    struct Edition {
        bool (App_Software::*test)() const;
        const char16_t* name;
    };
    static const Edition order[] = {
        {&App_Software::IsCellular, u"VelCellular"}, {&App_Software::IsGasStation, u"VelGasStation"},
        {&App_Software::IsRetail, u"VelRetail"},     {&App_Software::IsJewelry, u"VelJewelry"},
        {&App_Software::IsWholesale, u"VelWholesale"}, {&App_Software::IsRestaurant, u"VelRestaurant"},
        {&App_Software::IsSalon, u"VelSalon"},       {&App_Software::IsRental, u"VelRental"},
    };
    for (const auto& e : order)
        if ((this->*e.test)()) return kelString(e.name);
    return kelString(u"Corvanta");
}

// The object is never deleted, so it can still be used while other statics are destroyed at exit.
App_Software* GetSoftware() {
    static App_Software* const software = new App_Software;
    return software;
}
