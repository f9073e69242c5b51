#include "gui/platform/kelFrame.h"

#include "compat/win32/Window.h"
#include "gui/platform/PlatformHooks.h"
#include "gui/platform/Win32Frame.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/paintWindowContent.h"

kelFrame::kelFrame() {
    componentClassName = className();
    getApplication().setMainWindow(this);
    contentPane->setParent(this);
    setMaximized();
    if (platformHooks().framePlatform) platformFrame = platformHooks().framePlatform();
    setInstance(GetModuleHandleW(nullptr));
    // The native window exists from here on, hidden until run.
    if (auto* platform = dynamic_cast<Win32Frame*>(platformFrame.get())) platform->create(this, getTitle());
}

kelFrame::~kelFrame() {
    // A frame that goes while its window stands takes the window along, without ending a loop.
    destroying = 1;
    if (HWND window = getHandle(); window != nullptr && IsWindow(window)) DestroyWindow(window);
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
    paintWindowContent(*this, g);
}

// ---- The run loop and the closing sequence, carried out by the platform frame.

int32_t kelFrame::run() {
    auto* platform = dynamic_cast<Win32Frame*>(platformFrame.get());
    return platform != nullptr ? platform->run(this, getTitle()) : 0;
}

void kelFrame::setIcon(const kelString& iconPath) {
    if (auto* platform = dynamic_cast<Win32Frame*>(platformFrame.get())) platform->setIcon(this, iconPath);
}

int32_t kelFrame::close() {
    if (isContentPaneReplaced()) return 0;
    closeRequested();
    return 1;
}

void kelFrame::closeRequested() {
    if (auto* platform = dynamic_cast<Win32Frame*>(platformFrame.get())) platform->close(this);
}

void kelFrame::windowDestroyed(const WindowEvent&) {
    if (destroying) return;
    if (auto* platform = dynamic_cast<Win32Frame*>(platformFrame.get())) platform->windowDestroyed();
}
