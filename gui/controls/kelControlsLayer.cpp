/*
 * Fills the hook tables of the lower layers with functions of this layer by plain assignment, so a
 * later assignment to the same hook would replace the one made here.
 */
#include "gui/controls/kelControlsLayer.h"

#include <memory>

#include "compat/CompatHooks.h"
#include "core/CoreHooks.h"
#include "gui/controls/formatFieldValue.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelFileDialog.h"
#include "gui/controls/kelKeyboardDialog.h"
#include "gui/controls/kelLabelTextMenu.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/PlatformHooks.h"
#include "gui/platform/kelMessageBox.h"

void installControlsLayer() {
    // The hook is a factory: each call makes a new panel and hands its ownership to the caller.
    platformHooks().contentPane = [] { return std::make_unique<kelTablePanel>(); };
    platformHooks().labelTextMenu = &showLabelTextMenu;
    platformHooks().tabTextPrompt = &askString;
    platformHooks().printedValue = &formatFieldValue;
    // The mail program path has no window to own its box.
    coreHooks().showMailError = [](const kelString& message, const kelString& title) {
        showErrorMessage(nullptr, message, title);
    };
    compatHooks().openFileDialog = &kelFileDialog::runAsOpenFileDialog;
    kelKeyboardDialog::install();
}
