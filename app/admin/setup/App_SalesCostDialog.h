// "Sales History": the stored cost per unit of sold order lines, listed by product and date, and
// rewritten for one line or for every line of one product in the date range shown.
//
// The list is empty, without columns, until the first "Select", "Filter Dates" or "Clear Filters";
// "Clear Filters" is enabled exactly while a filter is set. A new cost must be a number of at least 0
// and is stored with two decimals; the bulk update touches only the lines the list shows (the product,
// the dates, and active lines only); a statement the database refuses is shown with its error text.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelLabel.h"
#include "gui/grids/kelGridDatabase.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelMouseHandler.h"

class kelComponent;

class App_SalesCostDialog : public kelDialog, public kelMouseHandler {
public:
    App_SalesCostDialog();
    ~App_SalesCostDialog() override = default;

    void InitControls();
    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;
    void actionPerformed(const ActionEvent& event) override;
    void mouseClicked(const MouseEvent& event) override;

    void LoadList();
    void SelectProduct();
    void FilterDates();
    void ClearFilters();
    void UpdateSelectedCost();
    void UpdateAllShownCosts();
    int32_t GetResult() const { return result; }

    // The cost as stored ("5" gives "5.00"); 0 and a box over the owner when the text is not a number
    // of at least 0.
    static int32_t ReadCost(kelComponent* owner, const kelString& text, kelString& stored);

    kelString productFilter;
    kelString fromDateFilter;
    kelString toDateFilter;
    kelGridDatabase list;
    kelLabel productLabel;
    kelLabel fromDateLabel;
    kelLabel toDateLabel;
    kelLabel productValue;
    kelLabel fromDateValue;
    kelLabel toDateValue;
    kelButton closeButton;
    kelButton selectButton;
    kelButton filterDatesButton;
    kelButton clearFiltersButton;
    kelButton updateSelectedButton;
    kelButton updateAllButton;

private:
    void FiltersChanged();

    int32_t result = 0;
};

void RunSalesCostDialog(kelComponent* owner = nullptr);
