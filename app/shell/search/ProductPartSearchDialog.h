// The serial-numbered units of one product, all of them or only those in stock; the choice is the
// serial number.
#pragma once

#include "app/shell/search/SearchDialog.h"

class ProductPartSearchDialog : public SearchDialog {
public:
    ProductPartSearchDialog(const kelString& productKey, int32_t inStockOnly);
    ~ProductPartSearchDialog() override = default;
};
