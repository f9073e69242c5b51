// The modal window that almost every screen uses. A screen subclasses it, builds its controls in
// windowOpening, records the user's choice in okPressed and cancelPressed, and is run with doModal.
// The native window, back buffer and modal loop come from the dialog's platform part.
#pragma once

#include <memory>

#include "gui/platform/kelCaptionBar.h"
#include "gui/platform/kelWindow.h"
#include "gui/platform/paintWindowContent.h"

class kelDialog;
class kelDrawable;

// What a dialog needs of the window layer: the modal run (1 when the dialog ran and closed, 0 when
// it was never shown), the closing sequence (0 when windowClosing refused), the back buffer (made
// again at the client size when that changed) and the copy of a rectangle of it to the screen.
class IDialogPlatform {
public:
    virtual ~IDialogPlatform() = default;
    virtual int32_t run(kelDialog* dialog, kelComponent* parent, const kelString& title) = 0;
    virtual int32_t close(kelDialog* dialog) = 0;
    virtual kelDrawable* getGraphics(kelDialog* dialog) = 0;
    virtual void flushArea(int32_t x, int32_t y, int32_t width, int32_t height) = 0;
};

class kelDialog : public kelWindow {
public:
    kelDialog();
    ~kelDialog() override;

    // Translates the title and runs the dialog modally over the parent.
    int32_t doModal(kelComponent* parent);
    int32_t close() override;
    // The close box and Alt+F4: close, unless keepOpenOnCloseRequest is set.
    void closeRequested() override;
    // Escape means Cancel in every dialog (a dialog whose text area takes Escape turns it off,
    // setCancelOnEscape(0)); a dialog without a Cancel of its own closes as its close box does.
    void cancelPressed() override { closeRequested(); }
    // The body of okPressed or cancelPressed for dialogs that only close.
    int32_t dismiss() { return close(); }

    kelDrawable* getGraphics(kelComponent* requester) override;
    kelWindow* getWindow() override { return this; }
    kelWindow* getRootWindow() override { return this; }
    // Lays the content pane over the client area and paints it into the back buffer.
    void paint(kelDrawable* g, const kelRect& area) override;
    int32_t paintFillsArea() const override { return contentFillsWindow(*this); }
    void flushArea(int32_t px, int32_t py, int32_t w, int32_t h) override;

    IDialogPlatform* getPlatformDialog() const { return platformDialog.get(); }
    void setPlatformDialog(std::unique_ptr<IDialogPlatform> platform) {
        platformDialog = std::move(platform);
    }
    // Every new dialog takes its platform part from the window layer (PlatformHooks::dialogPlatform).

    static kelString className() { return kelString(u"kelDialog"); }

    int32_t keepOpenOnCloseRequest = 0;

    // The toolkit's own title bar, with every button off; it is placed in no container, so it
    // does not show.
    kelCaptionBar& getCaptionBar() { return captionBar; }

protected:
    // Before the platform part, so that the platform part goes first.
    kelCaptionBar captionBar;
    std::unique_ptr<IDialogPlatform> platformDialog;
};
