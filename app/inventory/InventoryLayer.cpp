#include "app/inventory/InventoryLayer.h"

#include "app/inventory/ProductOptionsDialog.h"
#include "app/sale/SaleHooks.h"

namespace {

int32_t saleProductOptions(kelComponent* parent, const kelString& optionSetName, std::vector<OptionSelection>& chosen) {
    ProductOptionsDialog dialog(optionSetName);
    dialog.doModal(parent);
    if (dialog.result != 1) return 0;
    chosen = dialog.GetSelectedOptions();
    return 1;
}

} // namespace

void installInventoryLayer() { saleHooks().productOptions = saleProductOptions; }
