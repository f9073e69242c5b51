#include "app/gas_repair/setup/FuelTanksDialog.h"

const FuelSetupListTable<FuelTank>& FuelTanksDialog::ListTable() {
    static const FuelSetupListTable<FuelTank> table{
        .windowTitle = u"Fuel Tanks Setup",
        .listTitle = u"Fuel Tanks",
        .columns = {{u"TankNo", u"Tank Number", 1, [](const FuelTank& t) { return t.TankNo; }},
                    {u"Description", u"Description", 2, [](const FuelTank& t) { return t.Description; }}},
        .uniqueValue = &FuelTank::TankNo,
        .findByUniqueValue = &FuelTank::FindByTankNo,
        .duplicateMessage = u"This fuel tank already exists",
        .duplicateTitle = u"Duplicate fuel tank",
        .otherDuplicateMessage = u"Another fuel tank with the same tank number already exists",
        .otherDuplicateTitle = u"Duplicate fuel tank",
        .editNothingSelected = u"Please select the fuel tank you wish to edit",
        .deleteNothingSelected = u"Please select the fuel tank you wish to delete",
    };
    return table;
}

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
    FuelTanksDialog dialog;
    dialog.doModal(owner);
}
