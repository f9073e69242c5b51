#include "gui/platform/kelFrame.h"

#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"

namespace {
kelFrame::PlatformMaker platformMaker = nullptr;
} // namespace

void kelFrame::setPlatformMaker(PlatformMaker maker) {
    platformMaker = maker;
}

kelFrame::kelFrame() {
    componentClassName = className();
    getApplication().setMainWindow(this);
    contentPane->setParent(this);
    setMaximized();
    if (platformMaker != nullptr) platformFrame = platformMaker();
}

kelFrame::~kelFrame() {
    // Nothing may reach a destroyed frame through the application object.
    if (getApplication().getMainWindow() == this) getApplication().setMainWindow(nullptr);
}

kelDrawable* kelFrame::getGraphics(kelComponent*) {
    return platformFrame != nullptr ? platformFrame->getGraphics(this) : nullptr;
}

void kelFrame::flushArea(int32_t px, int32_t py, int32_t w, int32_t h) {
    if (platformFrame != nullptr) platformFrame->flushArea(px, py, w, h);
}

void kelFrame::paint(kelDrawable* g, const kelRect&) {
    kelRect client;
    getClientBounds(client);
    kelDrawable* buffer = getGraphics(this);
    if (buffer == nullptr) buffer = g;
    contentPane->setBounds(0, 0, client.width, client.height);
    contentPane->paintNow(buffer);
}
