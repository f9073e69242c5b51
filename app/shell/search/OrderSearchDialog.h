// The picker of sales orders, newest number first, with the customer shown by name.
#pragma once

#include "app/shell/search/SearchDialog.h"

class OrderSearchDialog : public SearchDialog {
public:
    OrderSearchDialog();
    ~OrderSearchDialog() override = default;
};
