// Puts the sale layer under the hooks that the lower layers leave open: the application object's
// card-gateway facade. Start-up installs it once, after the controls layer.
#pragma once

void installSaleLayer();
// Puts the hooks back to their empty state (for tests).
void removeSaleLayer();
