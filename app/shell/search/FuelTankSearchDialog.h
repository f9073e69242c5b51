// The picker of the gas station's fuel tanks, by tank number.
#pragma once

#include "app/shell/search/SearchDialog.h"

class FuelTankSearchDialog : public SearchDialog {
public:
    FuelTankSearchDialog();
    ~FuelTankSearchDialog() override = default;
};
