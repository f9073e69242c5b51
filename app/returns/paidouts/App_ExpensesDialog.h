// "Expenses History": the paid-outs list (App_Expenses) in its host window; the administration panel
// and the gas station's home panel open it (the panel refreshes its figures only when result is 1).
#pragma once

#include "app/returns/paidouts/App_Expenses.h"
#include "app/shell/DatedListDialog.h"

class App_ExpensesDialog : public DatedListDialog {
public:
    App_ExpensesDialog() : DatedListDialog(u"Expenses History", expenses) {}
    ~App_ExpensesDialog() override = default;

    App_Expenses expenses;
};
