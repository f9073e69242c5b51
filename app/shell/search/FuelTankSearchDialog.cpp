/*
 * Sets up the inherited search dialog for the FuelTank table, where the tank number serves as
 * column, filter and display text.
 */
#include "app/shell/search/FuelTankSearchDialog.h"

FuelTankSearchDialog::FuelTankSearchDialog() {
    setTitle(u"Fuel Tank Selection");
    SetSearchTable(u"FuelTank", kelString(), 1);
    SetResultFields(u"keluid", u"TankNo");
    AddSearchColumn(u"TankNo", u"Tank Number", 1, 1);
    AddFilterField(u"TankNo", u"Tank Number");
    SetDefaultFilterField(u"TankNo");
}
