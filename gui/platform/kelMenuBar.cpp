#include "gui/platform/kelMenuBar.h"

#include "gui/platform/kelMenu.h"
#include "gui/platform/kelWindow.h"

namespace {

// The window takes the bar's handle with SetMenu right after this; the strip that shows it is
// drawn on the next turn of the message loop, once the window carries it.
HMENU handleOfBar(kelMenuBar* bar) {
    compat::RequestMenuBarRedraw();
    return bar->getHandle();
}

} // namespace

kelMenuBar::kelMenuBar() {
    kelWindow::setMenuHandleOf(&handleOfBar);
}

int kelMenuBar::addMenu(kelMenu& menu) {
    return platformBar.addMenu(menu.getPlatformMenu());
}
