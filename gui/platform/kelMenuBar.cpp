#include "gui/platform/kelMenuBar.h"

#include "gui/platform/kelMenu.h"
#include "gui/platform/kelWindow.h"

kelMenuBar::kelMenuBar() = default;

int kelMenuBar::addMenu(kelMenu& menu) {
    return platformBar.addMenu(menu.getPlatformMenu());
}
