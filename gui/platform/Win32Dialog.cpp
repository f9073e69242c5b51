#include "gui/platform/Win32Dialog.h"

#include <algorithm>

#include "compat/win32/Display.h"
#include "compat/win32/Files.h"
#include "compat/win32/MessageBox.h"
#include "db/Translation.h"
#include "gui/platform/Win32Placement.h"
#include "gui/platform/Win32Window.h"

namespace {

WindowEvent windowEventOf(kelComponent* component) {
    WindowEvent event;
    event.setCommandId(component->getId());
    event.setSourceId(component->getId());
    return event;
}

void showCreateWindowError() {
    char16_t text[512] = {};
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, GetLastError(), 0, text, 512, nullptr);
    MessageBoxW(GetDesktopWindow(), text, u"kelDialog CreateWindow Error", MB_OK);
}

// Without a window manager the layer frames the dialog itself, round its bounds: the dialog stands
// where that frame shows whole, below the menu bars of the windows it is over (the frame's own bar at
// the top of the screen). A window manager places its frame and keeps it in sight by itself.
Win32ScreenMargins screenMarginsOf(HWND window, HWND owner) {
    const RECT frame = compat::DrawnFrameInsets(window);
    Win32ScreenMargins margins{frame.left, frame.top, frame.right, frame.bottom};
    if (margins.top == 0) return margins;
    for (HWND below = owner; below != nullptr && IsWindow(below); below = GetParent(below)) {
        if (GetMenu(below) == nullptr || !IsWindowVisible(below)) continue;
        RECT carrier;
        GetWindowRect(below, &carrier);
        margins.top = std::max<int32_t>(margins.top, carrier.top + GetSystemMetrics(SM_CYMENU) + frame.top);
    }
    return margins;
}

void giveBackTo(HWND owner) {
    if (owner == nullptr || !IsWindow(owner)) return;
    EnableWindow(owner, TRUE);
    BringWindowToTop(owner);
    SetFocus(owner);
}

} // namespace

Win32PlacementFlags placementFlagsOf(const kelWindow& window) {
    Win32PlacementFlags flags;
    flags.maximized = window.isMaximized();
    flags.fullWidth = window.isFullWidth();
    flags.fullHeight = window.isFullHeight();
    flags.centered = window.isCentered();
    flags.centeredVertically = window.isCenteredVertically();
    flags.centeredHorizontally = window.isCenteredHorizontally();
    return flags;
}

kelWindow* dialogOwnerOf(kelComponent* parent) {
    if (parent == nullptr) return nullptr;
    const kelString name = parent->getClassName();
    if (name.equalsIgnoreCase(kelDialog::className()) || name.equalsIgnoreCase(u"kelFrame") ||
        name.equalsIgnoreCase(kelPanel::className())) {
        if (auto* window = dynamic_cast<kelWindow*>(parent)) return window;
    }
    return parent->getWindow();
}

std::unique_ptr<IDialogPlatform> Win32Dialog::make() { return std::make_unique<Win32Dialog>(); }

int32_t Win32Dialog::run(kelDialog* dialog, kelComponent* parent, const kelString& title) {
    kelWindow* owner = dialogOwnerOf(parent);
    if (dialog == nullptr || owner == nullptr) return 0;
    done = 0;
    HWND ownerWindow = owner->getHandle();
    if (ownerWindow != nullptr && !IsWindow(ownerWindow)) ownerWindow = nullptr;

    if (!registerToolkitWindowClass(dialogWindowClassName, GetModuleHandleW(nullptr), kelString())) return 0;
    HWND window = CreateWindowExW(0, dialogWindowClassName, title.getBuffer(), windowStyle, 100, 100, 100, 100,
                                  ownerWindow, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window == nullptr) {
        showCreateWindowError();
        return 0;
    }

    dialog->setHandle(window);
    surface.attach(window);
    attachWindowObject(window, dialog);

    dialog->windowOpening(windowEventOf(dialog));
    if (done) return 0;

    const int32_t screenWidth = getScreenWidth();
    kelRect bounds = dialog->getBounds();
    placeWindowBounds(placementFlagsOf(*dialog), false, screenWidth, getScreenHeight(), bounds,
                      screenMarginsOf(window, ownerWindow));
    dialog->setBounds(bounds.x, bounds.y, bounds.width, bounds.height);
    MoveWindow(window, bounds.x, bounds.y, bounds.width, bounds.height, FALSE);
    // The title may have been changed while opening; it is shown translated like the first one.
    SetWindowTextW(window, translate(dialog->getTitle()).getBuffer());

    kelRect client;
    dialog->getClientBounds(client);
    if (kelContainer* pane = dialog->getContentContainer()) pane->setBounds(0, 0, client.width, client.height);
    if (ownerWindow != nullptr) EnableWindow(ownerWindow, FALSE);
    ShowWindow(window, dialog->isMaximized() && screenWidth <= 1024 ? SW_MAXIMIZE : SW_SHOW);
    UpdateWindow(window);
    dialog->getClientBounds(client);
    dialog->setBounds(client.x, client.y, client.width, client.height);

    bool opened = false;
    MSG msg;
    while (!done && IsWindow(window)) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        if (!opened) {
            opened = true;
            dialog->windowOpened(windowEventOf(dialog));
        }
    }

    surface.release(window);
    // A loop ended by WM_QUIT leaves the window standing; it must not outlive the dialog object that
    // its messages are handed to.
    if (IsWindow(window)) DestroyWindow(window);
    dialog->windowClosed(windowEventOf(dialog));
    giveBackTo(ownerWindow);
    return 1;
}

int32_t Win32Dialog::close(kelDialog* dialog) {
    if (dialog->windowClosing(windowEventOf(dialog)) == 0) return 0;
    HWND window = dialog->getHandle();
    const bool exists = window != nullptr && IsWindow(window);
    if (exists) giveBackTo(GetParent(window));
    dialog->windowClosed(windowEventOf(dialog));
    if (exists) {
        surface.release(window);
        DestroyWindow(window);
    }
    done = 1;
    // The loop notices the flag when it next wakes; this makes sure it wakes even when the close came
    // from outside a message (an empty message, which every loop passes over).
    PostMessageW(nullptr, WM_NULL, 0, 0);
    return 1;
}

kelDrawable* Win32Dialog::getGraphics(kelDialog* dialog) { return surface.getGraphics(dialog); }

void Win32Dialog::flushArea(int32_t x, int32_t y, int32_t width, int32_t height) {
    surface.flushArea(x, y, width, height);
}
