// The platform part behind every kelDialog: it creates the native "KELDialog" window owned by the
// parent's window, places it, keeps the window surface and its off-screen back buffer, runs the
// dialog's nested modal loop with the owner disabled, and carries out the closing sequence.
#pragma once

#include <cstdint>
#include <memory>

#include "compat/win32/Window.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/Win32Placement.h"
#include "gui/platform/Win32WindowSurface.h"

// Run of a modal dialog:
//   run: create window -> windowOpening -> (closed while opening: 0) -> place, disable owner, show
//        -> loop until done -> windowClosed, owner enabled and focused -> 1
//   close: windowClosing (0 keeps it open) -> owner enabled -> windowClosed -> window destroyed
//          -> done = 1
// The loop looks at done before it waits for the next message, so no message is ever taken off the
// queue for a dialog that has closed: it stays there for the loop that runs next. A WM_QUIT that
// ends a dialog's loop is posted again, so every outer loop ends as well.
class Win32Dialog : public IDialogPlatform {
public:
    static constexpr DWORD windowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX;

    Win32Dialog() = default;
    ~Win32Dialog() override = default;

    int32_t run(kelDialog* dialog, kelComponent* parent, const kelString& title) override;
    int32_t close(kelDialog* dialog) override;
    kelDrawable* getGraphics(kelDialog* dialog) override;
    void flushArea(int32_t x, int32_t y, int32_t width, int32_t height) override;

    int32_t isDone() const { return done; }

    // The maker that kelDialog uses for every new dialog.
    static std::unique_ptr<IDialogPlatform> make();

private:

    int32_t done = 0;
    Win32WindowSurface surface;
};

// The window whose native window owns a dialog run over the parent: a window-like parent itself,
// else the parent's window. Null when there is none.
kelWindow* dialogOwnerOf(kelComponent* parent);

// The flags of the window as the placement rules read them.
Win32PlacementFlags placementFlagsOf(const kelWindow& window);
