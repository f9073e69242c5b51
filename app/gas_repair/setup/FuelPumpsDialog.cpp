/*
 * States what is particular to the pump list in two static tables and opens the list over its
 * owner. The dialog's constructor loads the rows, so they are in place before doModal shows the
 * window.
 */
#include "app/gas_repair/setup/FuelPumpsDialog.h"

const ListScreenTable<FuelPumpsDialog, FuelPump>& FuelPumpsDialog::ListTable() {
    // uniqueValue and findByUniqueValue must name the same column, as the one gives the value and
    // the other looks it up.
    static const ListScreenTable<FuelPumpsDialog, FuelPump> table{
        .windowTitle = u"Fuel Pumps Setup",
        .width = 600,
        .height = 350,
        .grid = &FuelPumpsDialog::list,
        .listTitle = u"Fuel Pumps",
        .columns = {{u"PumpNo", u"PumpNo", 1, [](const FuelPump& p) { return p.PumpNo; }},
                    {u"Description", u"Description", 2, [](const FuelPump& p) { return p.Description; }}},
        .uniqueValue = &FuelPump::PumpNo,
        .findByUniqueValue = &FuelPump::FindByPumpNo,
        .duplicate = {u"This fuel pump already exists", u"Duplicate fuel pump"},
        .otherDuplicate = {u"Another fuel pump with the same number already exists", u"Duplicate pump number"},
        .editNothingSelected = {u"Please select the fuel pump you wish to edit", u"Nothing selected"},
        .deleteNothingSelected = {u"Please select the fuel pump you wish to delete", u"Nothing selected"},
        .reenterRefusedSave = true,
    };
    return table;
}

const RecordScreenTable<FuelPumpsDialog, FuelPump>& FuelPumpsDialog::ScreenTable() {
    // Holds no fields: those of a pump stand in FuelPumpDialog::ScreenTable, a separate table for
    // the entry dialog.
    static const RecordScreenTable<FuelPumpsDialog, FuelPump> table{
        .saveErrorTitle = u"Error saving the fuel pump",
        .deleteQuestion = u"Are you sure you want to delete the selected fuel pump?",
        .deleteTitle = u"Confirm Deletion",
        .removeRecord = &FuelPumpsDialog::DeactivateRow,
    };
    return table;
}

void RunFuelPumpsDialog(kelComponent* owner) {
    // A new dialog for each call, so every opening loads the pumps afresh.
    FuelPumpsDialog dialog;
    dialog.doModal(owner);
}
