#include "gui/platform/paintWindowContent.h"

#include "gui/platform/kelContainer.h"
#include "gui/platform/kelWindow.h"

void paintWindowContent(kelWindow& window, kelDrawable* fallback) {
    kelRect client;
    window.getClientBounds(client);
    // Asking again makes the back buffer follow a changed client size before the pane paints.
    kelDrawable* buffer = window.getGraphics(&window);
    if (buffer == nullptr) buffer = fallback;
    kelContainer* pane = window.getContentContainer();
    pane->setBounds(0, 0, client.width, client.height);
    pane->paintNow(buffer);
}

int32_t contentFillsWindow(const kelWindow& window) {
    kelContainer* pane = window.getContentContainer();
    return pane != nullptr && pane->isShowing() && pane->coversBounds() != 0 ? 1 : 0;
}
