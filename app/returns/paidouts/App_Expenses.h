// The paid-outs of a date range as a dated list (DatedListPanel) over table Expense, newest payment
// date first, from the first of January of this year: add through AddExpense, edit through the entry
// dialog (the user who edits becomes the payer), delete for good. Paid-outs touch no other table.
#pragma once

#include "app/shell/DatedListPanel.h"

class App_Expenses : public DatedListPanel {
public:
    App_Expenses();
    ~App_Expenses() override = default;

    void LoadExpenses() { LoadList(); }
    void EditSelectedExpense() { EditSelected(); }

private:
    void CreateControls();
    void BuildLayout() { PlaceStandardLayout(); }
    void AddRecord() override;
    void EditRecord(const kelString& key) override;
    int32_t RemoveRecord(const kelString& key) override;
};
