// The picker of categories of one type ("STOCK", "MODIFIER"), or of every type.
#pragma once

#include "app/shell/search/SearchDialog.h"

class CategorySearchDialog : public SearchDialog {
public:
    explicit CategorySearchDialog(const kelString& categoryType);
    ~CategorySearchDialog() override = default;
};
