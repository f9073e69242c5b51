// "Fuel Types Setup": the setup list of the gas station's fuel grades, on the setup-list pattern of
// app/shell/setup/ListScreen.h with FuelTypeDialog as its entry dialog.
// RunFuelTypesDialog is the administration panel's entry point.
#pragma once

#include "app/gas_repair/setup/FuelTypeDialog.h"

class kelComponent;

class FuelTypesDialog : public ListScreenDialog<FuelTypesDialog, FuelType, FuelTypeDialog> {
public:
    FuelTypesDialog() { LoadFuelTypes(); }
    ~FuelTypesDialog() override = default;

    static const ListScreenTable<FuelTypesDialog, FuelType>& ListTable();
    static const RecordScreenTable<FuelTypesDialog, FuelType>& ScreenTable();

    int32_t LoadFuelTypes() { return LoadRows(); }

    kelGridMemory list;
};

// Runs the list modally over the owner (the main window when none).
void RunFuelTypesDialog(kelComponent* owner = nullptr);
