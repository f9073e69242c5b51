// The title-rental edition's home panel: the customer home panel (App_CustomerHomePanel) with the
// titles the customer has out beside the summary, each with its rental date and whether it is late,
// and a "Return" that brings the title back (ReturnRental: the late fee question, the unit back in
// stock, its history row), as the toolbar's "Return Rental" does.
//
// Late: the days from the rental's date to today, counted in the product's rental unit ("HOURS": days x
// 24, "WEEKS": whole weeks, else days), exceed the product's rental length; a title rented today is
// never late, and a title whose product is gone is.
#pragma once

#include <cstdint>

#include "app/dashboards/App_CustomerHomePanel.h"

class App_Dashboard_TitleRental : public App_CustomerHomePanel {
public:
    // The titles listed stop after the row that makes the count exceed this.
    static constexpr int32_t titleListLimit = 1000;

    App_Dashboard_TitleRental();
    ~App_Dashboard_TitleRental() override = default;

    kelGridMemory titlesGrid;

    // "Yes" or "No" for a title out since the start stamp (its first eight characters the date).
    static kelString LateFlag(const kelString& rentalStart, const kelString& durationPeriod, double durationLength);

private:
    void LoadList(const kelString& customerKey) override;
    void EditionAction(const ActionEvent& event) override;
    void ReturnSelectedTitle();
};
