// The install function of the sale area, the only place that fills the hooks it serves in the layers
// below: the application object's card-gateway facade (PlatformHooks), and the records' message boxes
// and number question (RecordHooks: the rebuilds', the version check's and the rentals' boxes, the
// rental return's late fee). Start-up calls it once, after the controls layer.
#pragma once

void installSaleLayer();
