/*
 * Points the platform's database export hook at the export dialog, passing the calling window on.
 */
#include "app/admin/AdminLayer.h"

#include "app/admin/utilities/kelDatabaseExportDialog.h"
#include "gui/platform/PlatformHooks.h"
#include "gui/platform/kelWindow.h"

void installAdminLayer() {
    platformHooks().databaseExport = [](kelWindow* parent) { RunDatabaseExport(parent); };
}
