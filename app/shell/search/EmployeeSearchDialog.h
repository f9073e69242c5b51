// The picker of employees, by first and last name, telephone or date of birth.
#pragma once

#include "app/shell/search/SearchDialog.h"

class EmployeeSearchDialog : public SearchDialog {
public:
    EmployeeSearchDialog();
    ~EmployeeSearchDialog() override = default;
};
