// The main window of the program: the one top-level window whose message loop is the main loop.
// Constructing a frame registers it as the application's main window. Its native window, back
// buffer and run loop come from the frame's platform part.
#pragma once

#include <memory>

#include "gui/platform/kelCaptionBar.h"
#include "gui/platform/kelWindow.h"
#include "gui/platform/paintWindowContent.h"

class kelFrame;
class kelDrawable;

// What a frame needs of the window layer for painting: the back buffer and the copy to the screen.
class IFramePlatform {
public:
    virtual ~IFramePlatform() = default;
    virtual kelDrawable* getGraphics(kelFrame* frame) = 0;
    virtual void flushArea(int32_t x, int32_t y, int32_t width, int32_t height) = 0;
};

class kelFrame : public kelWindow {
public:
    kelFrame();
    ~kelFrame() override;

    // Places and shows the frame, lets the subclass build its contents in windowOpening and runs the
    // program's main loop until the frame is destroyed. 1 when the loop has ended, 0 without a window.
    int32_t run();
    void setIcon(const kelString& iconPath);
    // 0 while a screen's own content pane is in the frame; otherwise the frame is asked to close.
    int32_t close() override;
    void closeRequested() override;
    void windowDestroyed(const WindowEvent& event) override;

    kelDrawable* getGraphics(kelComponent* requester) override;
    kelWindow* getWindow() override { return this; }
    kelWindow* getRootWindow() override { return this; }
    void paint(kelDrawable* g, const kelRect& area) override;
    int32_t paintFillsArea() const override { return contentFillsWindow(*this); }
    void flushArea(int32_t px, int32_t py, int32_t w, int32_t h) override;

    IFramePlatform* getPlatformFrame() const { return platformFrame.get(); }
    void setPlatformFrame(std::unique_ptr<IFramePlatform> platform) { platformFrame = std::move(platform); }
    // Every new frame takes its platform part from the window layer (PlatformHooks::framePlatform).

    static kelString className() { return kelString(u"kelFrame"); }

    // Set before run: a plain border with a sizing frame in place of the decorated window.
    int32_t thinBorder = 0;

    // The toolkit's own title bar, with every button off; it is placed in no container, so it
    // does not show.
    kelCaptionBar& getCaptionBar() { return captionBar; }

protected:
    // Before the platform part, so that the platform part goes first.
    kelCaptionBar captionBar;
    std::unique_ptr<IFramePlatform> platformFrame;
};
