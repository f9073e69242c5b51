// The install function of the reports area, the only place that fills the hooks it serves in the
// layers below: the purchase-order page of the catalogue area (InventoryHooks) and the unshipped-orders
// report of the sale area's order fulfilment (SaleHooks). Start-up calls it
// once, after the middle areas' install functions.
#pragma once

void installReportsLayer();
