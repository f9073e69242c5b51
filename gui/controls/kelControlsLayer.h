// Puts the controls layer under the hooks that the lower layers leave open: context menus shown as
// real popups, the on-screen keyboard, the label menu, the tab rename prompt, formatted printed cells,
// the e-mail error box and the open-file dialog. Start-up installs it once, after the window layer.
#pragma once

void installControlsLayer();
// Puts every hook back to its empty state (for tests that need the lower layers alone).
void removeControlsLayer();
