// The picker of purchase orders, newest number first, with the supplier shown by name.
#pragma once

#include "app/shell/search/SearchDialog.h"

class PurchaseOrderSearchDialog : public SearchDialog {
public:
    PurchaseOrderSearchDialog();
    ~PurchaseOrderSearchDialog() override = default;
};
