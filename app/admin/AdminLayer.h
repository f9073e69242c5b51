// The install function of the administration area, the only place that fills the hooks it serves in
// the layers below: the window layer's Ctrl+Shift+F12, which runs the database export dialog
// (PlatformHooks::databaseExport). Start-up calls it once, after the areas it stands on.
#pragma once

void installAdminLayer();
