// Every call that the sale screen makes into the areas built on it, in one table: the refund entry of
// the returns area (app/returns), the product option selection of the catalogue area (app/inventory)
// and the modifier selection of the restaurant area (app/restaurant_salon). Each area's install
// function fills its hook; main calls the install functions in layer order, nothing else fills the
// table, and tests fill it under a HookGuard (tests/support/HookGuard.h). Every hook says what
// happens while it is empty.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/kelString.h"
#include "gui/grids/OptionSelection.h"
#include "gui/platform/kelProperty.h"

class kelComponent;

// A refund as the entry dialog hands it to the sale screen.
struct SaleRefundEntry {
    kelString paymentType;
    kelString note;
    double amount = 0;
};

struct SaleHooks {
    // Runs the refund entry for the customer over the parent, without the customer and date choosers;
    // 1 with the refund when the clerk accepted one. Empty: 0, so no refund can be added.
    std::function<int32_t(kelComponent* parent, const kelString& customerKey, SaleRefundEntry& refund)> refundEntry;
    // Runs the option selection of the option set over the parent; 1 with the chosen options (possibly
    // none) when the clerk pressed OK, 0 when the product is not to be added. Empty: 1 with no options,
    // so the product is added at its own price.
    std::function<int32_t(kelComponent* parent, const kelString& optionSetName, std::vector<OptionSelection>& chosen)>
        productOptions;
    // Runs the modifier selection over the parent; 1 with the chosen modifiers (name and price text),
    // in the order chosen, when the clerk accepted at least one. Empty: 0, and no modifier is added.
    std::function<int32_t(kelComponent* parent, std::vector<kelProperty>& chosen)> modifierSelection;
    // Shows the report of the order lines not shipped in full over the owner (the reports area's
    // ShowUnshippedOrdersReport). Empty: nothing is shown.
    std::function<void(kelComponent* owner)> unshippedOrdersReport;
};

// The table of the process.
SaleHooks& saleHooks();
