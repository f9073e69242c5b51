/*
 * The dialog stays the caller's: it is filled before runAskDialog and its fields are read after
 * it.
 */
#include "gui/controls/kelAskDialogRun.h"

#include "gui/platform/kelApplication.h"
#include "gui/platform/kelFrame.h"

kelComponent* askOwnerOf(kelComponent* parent) {
    return parent != nullptr ? parent : getApplication().getMainWindow();
}

int32_t runAskDialog(kelStandardDialog& dialog, kelComponent* parent, const kelString& title) {
    dialog.setTitle(title);
    dialog.doModal(askOwnerOf(parent));
    return dialog.isAccepted();
}
