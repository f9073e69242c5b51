#include "app/inventory/InventoryHooks.h"

InventoryHooks& inventoryHooks() {
    static InventoryHooks hooks;
    return hooks;
}
