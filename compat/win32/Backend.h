// The display back end under the windowing layer: where windows are shown and where input comes
// from. The SDL back end opens one real window per top-level window; the headless one keeps
// everything in memory. Each reports its events through the layer's input translation.
#pragma once

#include <string>

#include "compat/win32/Display.h"
#include "compat/win32/WindowSystem.h"

namespace compat::detail {

class Backend {
public:
    virtual ~Backend() = default;
    virtual DisplayKind kind() const = 0;

    virtual RECT screen() = 0;
    virtual RECT workArea() { return screen(); }

    virtual void windowCreated(WindowData&) {}
    virtual void windowDestroyed(WindowData&) {}
    virtual void windowShown(WindowData&, bool /*activate*/) {}
    virtual void windowHidden(WindowData&) {}
    virtual void windowMoved(WindowData&) {}
    virtual void windowStyleChanged(WindowData&) {}
    virtual void windowTitleChanged(WindowData&) {}
    virtual void windowIconChanged(WindowData&) {}
    virtual void windowRaised(WindowData&) {}
    virtual void windowFocused(WindowData&) {}
    virtual void windowMinimized(WindowData&) {}
    // Whether a window manager stacks the desktop's windows: it keeps a popup that never takes the
    // focus (a menu bar's strip) above every window it manages, a dialog over the strip's window too.
    virtual bool windowManagerRuns(WindowData&) { return false; }
    // The frame the back end draws round the window itself, as DrawnFrameInsets gives it.
    virtual RECT frameInsets(WindowData&) { return RECT{0, 0, 0, 0}; }
    virtual void present(WindowData&) {}
    virtual bool presentsPixels() const { return false; }

    virtual void setCursor(int systemCursorId) = 0; // 0 hides the pointer
    virtual void captureMouse(bool) {}
    virtual bool cursorPos(POINT&) { return false; }

    // Takes the desktop's pending events into the queue, waiting up to `timeoutMs` for one to
    // come (-1: no limit). pump() only takes what is there.
    virtual void wait(int timeoutMs) = 0;
    virtual void pump() {}

    virtual bool setClipboardText(const std::u16string& text) = 0;
    virtual bool clipboardText(std::u16string& text) = 0;
    virtual bool hasClipboardText() = 0;
};

std::unique_ptr<Backend> MakeSdlBackend(std::string& error);
std::unique_ptr<Backend> MakeHeadlessBackend();

} // namespace compat::detail
