// The install function of the restaurant and salon area, the only place that fills the hooks it
// serves in the layers below: the sale screen's modifier selection (SaleHooks). Start-up calls it
// once, after the sale area's.
#pragma once

void installRestaurantSalonLayer();
