// The cash tips of a date range as a dated list (DatedListPanel) over table CashTip, oldest first: who
// reported each, who was tipped (by name; "Administrator" for the key "0"), the date and the amount.
// A tip is added through AddCashTip (the logged-in employee's own), edited through the entry dialog
// (its date and amount; the record stamps the user who saves it as the reporter) and deleted for good.
#pragma once

#include "app/shell/DatedListPanel.h"

class App_CashTips : public DatedListPanel {
public:
    App_CashTips();
    ~App_CashTips() override = default;

    void LoadCashTips() { LoadList(); }
    void EditSelectedCashTip() { EditSelected(); }

private:
    void CreateControls();
    void BuildLayout() { PlaceStandardLayout(); }
    void AddRecord() override;
    void EditRecord(const kelString& key) override;
    int32_t RemoveRecord(const kelString& key) override;
};
