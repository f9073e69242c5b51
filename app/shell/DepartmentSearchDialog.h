// The picker of departments.
#pragma once

#include "app/shell/SearchDialog.h"

class DepartmentSearchDialog : public SearchDialog {
public:
    DepartmentSearchDialog();
    ~DepartmentSearchDialog() override = default;
};
