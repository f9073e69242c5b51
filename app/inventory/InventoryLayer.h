// The install function of the catalogue area, the only place that fills the hooks it serves in the
// layers below: the sale screen's product option selection (SaleHooks). Start-up calls it once, after
// the sale area's.
#pragma once

void installInventoryLayer();
