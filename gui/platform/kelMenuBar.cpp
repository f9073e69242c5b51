#include "gui/platform/kelMenuBar.h"

#include "gui/platform/kelMenu.h"
#include "gui/platform/kelWindow.h"

namespace {

HMENU handleOfBar(kelMenuBar* bar) {
    return bar->getHandle();
}

} // namespace

kelMenuBar::kelMenuBar() {
    kelWindow::setMenuHandleOf(&handleOfBar);
}

int kelMenuBar::addMenu(kelMenu& menu) {
    return platformBar.addMenu(menu.getPlatformMenu());
}
