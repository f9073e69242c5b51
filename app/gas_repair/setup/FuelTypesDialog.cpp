#include "app/gas_repair/setup/FuelTypesDialog.h"

const ListScreenTable<FuelTypesDialog, FuelType>& FuelTypesDialog::ListTable() {
    static const ListScreenTable<FuelTypesDialog, FuelType> table{
        .windowTitle = u"Fuel Types Setup",
        .width = 600,
        .height = 400,
        .grid = &FuelTypesDialog::list,
        .listTitle = u"Fuel Types",
        .columns = {{u"Name", u"Grade Name", 2, [](const FuelType& t) { return t.Name; }},
                    {u"IsBlended", u"Blended", 1,
                     [](const FuelType& t) { return kelString(t.IsBlended ? u"Y" : u"N"); }}},
        .uniqueValue = &FuelType::Name,
        .findByUniqueValue = &FuelType::FindByName,
        .duplicate = {u"This fuel type already exists", u"Duplicate fuel type"},
        .otherDuplicate = {u"Another fuel type with the same name already exists", u"Duplicate fuel name"},
        .editNothingSelected = {u"Please select the fuel type you wish to edit", u"Nothing selected"},
        .deleteNothingSelected = {u"Please select the fuel type you wish to delete", u"Nothing selected"},
        .reenterRefusedSave = true,
    };
    return table;
}

const RecordScreenTable<FuelTypesDialog, FuelType>& FuelTypesDialog::ScreenTable() {
    static const RecordScreenTable<FuelTypesDialog, FuelType> table{
        .saveErrorTitle = u"Error saving the fuel type",
        .deleteQuestion = u"Are you sure you want to delete the selected fuel type?",
        .deleteTitle = u"Confirm Deletion",
        .removeRecord = &FuelTypesDialog::DeactivateRow,
    };
    return table;
}

void RunFuelTypesDialog(kelComponent* owner) {
    FuelTypesDialog dialog;
    dialog.doModal(owner);
}
