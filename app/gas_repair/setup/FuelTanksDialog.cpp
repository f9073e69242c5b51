/*
 * Supplies the tank list's own parts, its columns, texts, duplicate lookup and removal, as two
 * static tables, and runs the list modally. Tanks are told apart by TankNo, the value that the
 * duplicate texts speak of.
 */
#include "app/gas_repair/setup/FuelTanksDialog.h"

const ListScreenTable<FuelTanksDialog, FuelTank>& FuelTanksDialog::ListTable() {
    // The grid is given as a pointer to member because list is declared in FuelTanksDialog itself,
    // out of reach of the base template by name alone.
    static const ListScreenTable<FuelTanksDialog, FuelTank> table{
        .windowTitle = u"Fuel Tanks Setup",
        .width = 600,
        .height = 400,
        .grid = &FuelTanksDialog::list,
        .listTitle = u"Fuel Tanks",
        .columns = {{u"TankNo", u"Tank Number", 1, [](const FuelTank& t) { return t.TankNo; }},
                    {u"Description", u"Description", 2, [](const FuelTank& t) { return t.Description; }}},
        .uniqueValue = &FuelTank::TankNo,
        .findByUniqueValue = &FuelTank::FindByTankNo,
        .duplicate = {u"This fuel tank already exists", u"Duplicate fuel tank"},
        .otherDuplicate = {u"Another fuel tank with the same tank number already exists", u"Duplicate fuel tank"},
        .editNothingSelected = {u"Please select the fuel tank you wish to edit", u"Nothing selected"},
        .deleteNothingSelected = {u"Please select the fuel tank you wish to delete", u"Nothing selected"},
        .reenterRefusedSave = true,
    };
    return table;
}

// Concerns the saving and removal of a listed tank; the table of the same name in FuelTankDialog
// describes the entry fields.
const RecordScreenTable<FuelTanksDialog, FuelTank>& FuelTanksDialog::ScreenTable() {
    static const RecordScreenTable<FuelTanksDialog, FuelTank> table{
        .saveErrorTitle = u"Error saving the fuel tank",
        .deleteQuestion = u"Are you sure you want to delete the selected fuel tank?",
        .deleteTitle = u"Confirm Deletion",
        .removeRecord = &FuelTanksDialog::DeactivateRow,
    };
    return table;
}

void RunFuelTanksDialog(kelComponent* owner) {
    // Lives on the stack until doModal returns, so nothing has to be released afterwards.
    FuelTanksDialog dialog;
    dialog.doModal(owner);
}
