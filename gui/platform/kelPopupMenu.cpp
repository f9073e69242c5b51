#include "gui/platform/kelPopupMenu.h"

#include "gui/platform/PlatformHooks.h"
#include "gui/platform/kelMenu.h"

void kelPopupMenu::addItem(const kelString& text, int32_t id, int32_t enabled) {
    platformPopup.addItem(text, id, enabled);
}

void kelPopupMenu::addSeparator() {
    platformPopup.addSeparator();
}

void kelPopupMenu::setMinimumWidth(int32_t pixels) {
    platformPopup.setMinimumWidth(pixels);
}

int32_t kelPopupMenu::addMenu(kelMenu& menu) {
    return platformPopup.addMenu(menu.getPlatformMenu());
}

int32_t kelPopupMenu::show(int32_t x, int32_t y, kelWindow* window) {
    return platformPopup.show(x, y, window);
}

int32_t kelPopupMenu::showLabelTextMenu(kelComponent* component, const kelPoint& screenPosition,
                                        const kelString& label, int32_t showMenu) {
    if (!platformHooks().labelTextMenu) return 0;
    return platformHooks().labelTextMenu(component, screenPosition, label, showMenu);
}
