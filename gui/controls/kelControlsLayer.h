// The install function of the controls layer, the only place that fills the hooks it serves in the
// layers below: every window's content pane as a table panel, the label menu of the chrome, the tab
// rename prompt, formatted printed cells (PlatformHooks), the e-mail error box (CoreHooks), the
// open-file dialog (CompatHooks), and the on-screen keyboard of its own fields. main calls it once,
// after kelApplication::installWindowLayer.
#pragma once

void installControlsLayer();
