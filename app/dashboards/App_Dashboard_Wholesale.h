// The wholesale edition's home panel: the customer home panel (App_CustomerHomePanel) with the
// customer's order lines not shipped in full beside the summary (newest first, with the quantity still
// to ship), and the tasks "Quote" (the quote screen) and "Customer Payment" (no screen yet: it does
// nothing).
//
// Unshipped: the line's ordered quantity exceeds its shipped quantity as numbers (10 and 4 is
// listed, 10 and 10 is not), whatever its order's status; the computed column shows whole units
// (2.5 ordered and 1 shipped shows 1).
#pragma once

#include "app/dashboards/App_CustomerHomePanel.h"
#include "gui/grids/kelGridComputedColumnListener.h"
#include "gui/grids/kelGridDatabase.h"

class App_Dashboard_Wholesale : public App_CustomerHomePanel, public kelGridComputedColumnListener {
public:
    App_Dashboard_Wholesale();
    ~App_Dashboard_Wholesale() override = default;

    kelString computeColumnValue(int gridId, int64_t row, const kelString& columnName) override;

    kelGridDatabase unshippedGrid;

private:
    void LoadList(const kelString& customerKey) override;
    void EditionAction(const ActionEvent& event) override;
};
