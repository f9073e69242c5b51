// The products whose Sku contains a typed text, for the clerk to choose from when a typed Sku
// matches several products. It has no filter fields of its own.
#pragma once

#include "app/shell/search/SearchDialog.h"

class ProductPartialSkuSearchDialog : public SearchDialog {
public:
    explicit ProductPartialSkuSearchDialog(const kelString& sku);
    ~ProductPartialSkuSearchDialog() override = default;
};
