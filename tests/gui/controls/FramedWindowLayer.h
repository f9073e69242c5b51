// The window layer of the headless display with a main frame shown, for the tests that run dialogs
// modally over it as the program does. A fixture adds its own set-up in prepare (after the layer is
// up, before the frame opens) and undoes it in release (after the frame is gone).
#pragma once

#include <memory>

#include "compat/win32/Display.h"
#include "gui/platform/WindowLayerSupport.h"

namespace controltest {

class FramedWindowLayer : public winlayer::WindowLayer {
protected:
    void SetUp() override {
        WindowLayer::SetUp();
        prepare();
        frame = std::make_unique<winlayer::RecordingFrame>();
        attach(*frame);
        ShowWindow(frame->getHandle(), SW_SHOW);
        compat::DispatchPendingMessages();
    }
    void TearDown() override {
        frame.reset();
        release();
        WindowLayer::TearDown();
    }
    virtual void prepare() {}
    virtual void release() {}

    std::unique_ptr<winlayer::RecordingFrame> frame;
};

// Typing tests use the real keys: the on-screen keyboard stays away while they run.
class KeysWindowLayer : public FramedWindowLayer {
protected:
    void prepare() override { getApplication().setOnScreenKeyboard(0); }
    void release() override { getApplication().setOnScreenKeyboard(1); }
};

} // namespace controltest
