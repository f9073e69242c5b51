// The install function of the reports area, the only place that fills the hooks it serves in the
// layers below: the unshipped-orders report of the sale area's order fulfilment (SaleHooks). Start-up
// calls it once, after the sale area's install function and before the middle areas'.
#pragma once

void installReportsLayer();
