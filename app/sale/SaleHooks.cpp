#include "app/sale/SaleHooks.h"

SaleHooks& saleHooks() {
    static SaleHooks hooks;
    return hooks;
}
