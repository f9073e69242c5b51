// The install function of the returns area, the only place that fills the hooks it serves in the
// layers below: the sale screen's refund entry (SaleHooks). Start-up calls it once, after the sale
// area's.
#pragma once

void installReturnsLayer();
