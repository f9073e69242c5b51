// Where a new station makes the records its day sheets, invoices and tank setup need: the sentence
// each adds after its own "not set up" text (WithWhereMade), naming the System Administration button by
// its caption as the panel shows it in the gas station edition; products are made as in every edition
// (productsMadeText).
#pragma once

#include "app/shell/SetupHints.h"

inline constexpr const char16_t* fuelTanksMadeText =
    u"A fuel grade is set up under System Administration, \"Fuel Type Setup\", and the tank that holds it under "
    u"\"Fuel Tank Setup\".";
inline constexpr const char16_t* fuelTypesMadeText = u"A fuel grade is set up under System Administration, \"Fuel "
                                                     u"Type Setup\".";
inline constexpr const char16_t* incomeTypesMadeText = u"An income type is set up under System Administration, "
                                                       u"\"Income Types\".";
// The invoices' vendors are the station's suppliers.
inline constexpr const char16_t* noVendorYetText =
    u"No vendor has been set up yet. A vendor is one of the station's suppliers: an administrator adds it under "
    u"System Administration, \"Suppliers\", and it can then be chosen here.";
