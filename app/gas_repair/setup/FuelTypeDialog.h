// "Fuel Type": one fuel grade: its name, its fuel category and, for a blend, the one or two grades it is
// mixed from with their shares. The name and the category are required; a blend names at least one
// grade, and the shares of the chosen grades add up to 100 (within half a hundredth, so 60.50 and 39.50
// pass). The grade lists offer every active grade, the one edited among them. An accepted entry keeps
// Code equal to Name.
#pragma once

#include "app/shell/setup/ListScreen.h"
#include "gui/controls/kelCheckBox.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTextField.h"
#include "records/FuelType.h"

class FuelTypeDialog : public ListEntryDialog<FuelTypeDialog, FuelType> {
public:
    FuelTypeDialog();
    ~FuelTypeDialog() override = default;

    static const RecordScreenTable<FuelTypeDialog, FuelType>& ScreenTable();

    void InitControls();
    void LayOutEntry(kelTablePanel& pane);
    int32_t CheckEntry(FuelType& entered);

    kelTextField nameField;
    kelComboBox categoryList;
    kelCheckBox blendedBox;
    kelComboBox grade1List;
    kelTextField grade1PercentField;
    kelComboBox grade2List;
    kelTextField grade2PercentField;

private:
    kelLabel labels[6];
};
