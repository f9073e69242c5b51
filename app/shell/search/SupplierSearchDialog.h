// The picker of suppliers (of suppliers and carriers in the cell-phone edition), with an optional
// "New Supplier" button that opens the supplier dialog and takes the supplier saved there.
#pragma once

#include <cstdint>

#include "app/shell/search/SearchDialog.h"

class SupplierSearchDialog : public SearchDialog, public SearchDialogCustomButtonListener {
public:
    explicit SupplierSearchDialog(int32_t newSupplierFlag);
    ~SupplierSearchDialog() override = default;

    void CustomButtonClicked(const kelString& key) override;

private:
    int32_t newSupplierFlag = 0;
};
