#include "app/restaurant_salon/RestaurantSalonLayer.h"

#include "app/restaurant_salon/App_ModifierSelectionDialog.h"
#include "app/sale/SaleHooks.h"

namespace {

int32_t saleModifierSelection(kelComponent* parent, std::vector<kelProperty>& chosen) {
    App_ModifierSelectionDialog dialog;
    dialog.doModal(parent);
    if (dialog.result != 1) return 0;
    chosen = dialog.chosenModifiers;
    return 1;
}

} // namespace

void installRestaurantSalonLayer() { saleHooks().modifierSelection = saleModifierSelection; }
