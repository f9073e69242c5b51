// The picker of departments.
#pragma once

#include "app/shell/search/SearchDialog.h"

// Adds only a constructor; searching and selecting come from SearchDialog.
class DepartmentSearchDialog : public SearchDialog {
public:
    DepartmentSearchDialog();
    ~DepartmentSearchDialog() override = default;
};
