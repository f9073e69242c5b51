/*
 * Forwards a dialog's run, close, drawing surface and screen copy to the platform part it took at
 * construction. Without that part the run and the close return 0, the surface is null and the copy
 * does nothing.
 */
#include "gui/platform/kelDialog.h"

#include "db/Translation.h"
#include "gui/platform/PlatformHooks.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/paintWindowContent.h"

kelDialog::kelDialog() {
    componentClassName = className();
    setCancelOnEscape(1);
    if (platformHooks().dialogPlatform) platformDialog = platformHooks().dialogPlatform();
}

kelDialog::~kelDialog() = default;

int32_t kelDialog::doModal(kelComponent* parent) {
    const kelString shownTitle = translate(getTitle());
    if (platformDialog == nullptr) return 0;
    return platformDialog->run(this, parent, shownTitle);
}

int32_t kelDialog::close() {
    return platformDialog != nullptr ? platformDialog->close(this) : 0;
}

// Escape arrives here too through the default cancelPressed, so keepOpenOnCloseRequest holds back
// both; a direct close() does not look at it.
void kelDialog::closeRequested() {
    if (keepOpenOnCloseRequest == 0) close();
}

kelDrawable* kelDialog::getGraphics(kelComponent*) {
    return platformDialog != nullptr ? platformDialog->getGraphics(this) : nullptr;
}

void kelDialog::flushArea(int32_t px, int32_t py, int32_t w, int32_t h) {
    if (platformDialog != nullptr) platformDialog->flushArea(px, py, w, h);
}

void kelDialog::paint(kelDrawable* g, const kelRect&) {
    paintWindowContent(*this, g);
}
