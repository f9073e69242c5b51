// The picker of return receipts: each receipt (ReturnsBatchID) once, of one customer or of all.
#pragma once

#include "app/shell/search/SearchDialog.h"

class ReturnOrderSearchDialog : public SearchDialog {
public:
    explicit ReturnOrderSearchDialog(const kelString& customerKey);
    ~ReturnOrderSearchDialog() override = default;
};
