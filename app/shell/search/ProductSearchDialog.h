// The picker of products, by name, weight, size or price.
#pragma once

#include "app/shell/search/SearchDialog.h"

class ProductSearchDialog : public SearchDialog {
public:
    ProductSearchDialog();
    ~ProductSearchDialog() override = default;
};
