// The products whose name contains a typed text, for the clerk to choose from when a typed name
// matches several products. It has no filter fields of its own.
#pragma once

#include "app/shell/search/SearchDialog.h"

class ProductPartialNameSearchDialog : public SearchDialog {
public:
    explicit ProductPartialNameSearchDialog(const kelString& name);
    ~ProductPartialNameSearchDialog() override = default;
};
