#include "gui/controls/kelControlsLayer.h"

#include <vector>

#include "compat/win32/Shell.h"
#include "core/kelEmail.h"
#include "gui/controls/formatFieldValue.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/controls/kelContextMenu.h"
#include "gui/controls/kelFileDialog.h"
#include "gui/controls/kelKeyboardDialog.h"
#include "gui/controls/kelLabelTextMenu.h"
#include "gui/controls/kelOnScreenKeyboard.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelLinePrinter.h"
#include "gui/platform/kelMessageBox.h"
#include "gui/platform/kelPopupMenu.h"
#include "gui/platform/kelTabBar.h"

namespace {

int32_t showContextMenu(const std::vector<kelContextMenu::Item>& items, int32_t x, int32_t y, kelWindow* owner) {
    kelPopupMenu popup;
    for (const kelContextMenu::Item& item : items) {
        if (item.separator != 0) {
            popup.addSeparator();
        } else {
            popup.addItem(item.text, item.id, item.enabled);
        }
    }
    // A popup without any window to own it answers -1; to the caller that is a dismissed menu.
    const int32_t chosen = popup.show(x, y, owner);
    return chosen > 0 ? chosen : 0;
}

// The mail program path has no window to own its box.
void showMailError(const kelString& message, const kelString& title) {
    showErrorMessage(nullptr, message, title);
}

} // namespace

void installControlsLayer() {
    kelContextMenu::setRunner(&showContextMenu);
    kelKeyboardDialog::install();
    kelPopupMenu::setLabelTextMenu(&showLabelTextMenu);
    installLabelTextMenu();
    kelTabBar::setTextPrompt(&askString);
    kelLinePrinter::setValueFormatter(&formatFieldValue);
    kelEmail::setErrorBox(&showMailError);
    kelFileDialog::installAsOpenFileDialog();
}

void removeControlsLayer() {
    kelContextMenu::setRunner(nullptr);
    setOnScreenKeyboardRunner(nullptr);
    kelPopupMenu::setLabelTextMenu(nullptr);
    kelTablePanel::setLabelTextMenu(nullptr);
    kelTabBar::setTextPrompt(nullptr);
    kelLinePrinter::setValueFormatter(nullptr);
    kelEmail::setErrorBox(nullptr);
    compat::SetOpenFileDialog(nullptr);
}
