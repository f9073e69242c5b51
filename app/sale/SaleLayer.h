// The install function of the sale area, the only place that fills the hooks it serves in the layers
// below: the application object's card-gateway facade (PlatformHooks) and the records' number question
// for the rental return's late fee (RecordHooks). Start-up calls it once, after the controls layer.
#pragma once

void installSaleLayer();
