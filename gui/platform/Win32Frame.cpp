/*
 * Creates, runs and closes the native window of a frame. The window is made first and stays hidden
 * until run has let the frame build its content, placed it and fitted the content pane; run then
 * stays in the message loop until a quit message. Closing only destroys the window: the quit
 * message that follows from windowDestroyed brings control back to run, which does the last
 * notification.
 */
#include "gui/platform/Win32Frame.h"

#include "compat/win32/MessageBox.h"
#include "gui/platform/Win32Dialog.h"
#include "gui/platform/Win32Placement.h"
#include "gui/platform/Win32Window.h"

namespace {

WindowEvent windowEventOf(kelComponent* component) {
    WindowEvent event;
    event.setCommandId(component->getId());
    event.setSourceId(component->getId());
    return event;
}

bool exists(HWND window) { return window != nullptr && IsWindow(window); }

} // namespace

std::unique_ptr<IFramePlatform> Win32Frame::make() { return std::make_unique<Win32Frame>(); }

int32_t Win32Frame::create(kelFrame* frame, const kelString& title) {
    if (exists(frame->getHandle())) return 1;
    if (!registerToolkitWindowClass(frameWindowClassName, frame->getInstance(), frame->getIconPath())) return 0;
    // One side below its limit is enough, for example 1366 x 720; creation goes on after the
    // message.
    if (getScreenWidth() < 1024 || getScreenHeight() < 768)
        MessageBoxW(nullptr, lowResolutionText, lowResolutionTitle, MB_OK | MB_ICONWARNING);
    // A frame is made before any menu bar is attached; setMenuBar puts one on later.
    const DWORD style = frame->isDecorated() ? WS_OVERLAPPEDWINDOW : WS_THICKFRAME;
    HWND window = CreateWindowExW(0, frameWindowClassName, title.getBuffer(), style, 100, 100, 100, 100, nullptr,
                                  nullptr, frame->getInstance(), nullptr);
    if (window == nullptr) return 0;
    frame->setHandle(window);
    surface.attach(window);
    return 1;
}

int32_t Win32Frame::run(kelFrame* frame, const kelString& title) {
    HWND window = frame->getHandle();
    if (!exists(window)) return 0;
    // Attached before windowOpening, so the window already leads to its frame while the content is
    // built.
    attachWindowObject(window, frame);
    // What the opening builds and every size the window takes before it is shown are painted
    // once, when it is shown.
    frame->setOpening(1);
    frame->windowOpening(windowEventOf(frame));

    // Bounds and placement flags are read after windowOpening, so changes made there count.
    kelRect bounds = frame->getBounds();
    placeWindowBounds(placementFlagsOf(*frame), true, getScreenWidth(), getScreenHeight(), bounds);
    frame->setBounds(bounds.x, bounds.y, bounds.width, bounds.height);
    MoveWindow(window, bounds.x, bounds.y, bounds.width, bounds.height, FALSE);
    SetWindowTextW(window, title.getBuffer());
    if (frame->thinBorder) {
        SetWindowLongW(window, GWL_STYLE, static_cast<LONG>(thinBorderStyle));
        // A new style shows in the window's border only after SWP_FRAMECHANGED makes the system
        // work out the frame again.
        SetWindowPos(window, nullptr, bounds.x, bounds.y, bounds.width, bounds.height,
                     SWP_FRAMECHANGED | SWP_NOZORDER);
    }
    // Measured after the border style is final, because the border decides how much client area
    // the pane gets.
    kelRect client;
    frame->getClientBounds(client);
    if (kelContainer* pane = frame->getContentContainer()) pane->setBounds(0, 0, client.width, client.height);
    frame->setOpening(0);
    ShowWindow(window, frame->isMaximized() ? SW_MAXIMIZE : SW_SHOW);
    UpdateWindow(window);
    // Showing may have maximised the window, so the client area is read again; from here on the
    // frame's bounds are the client rectangle, no longer the outer one used for placing.
    frame->getClientBounds(client);
    frame->setBounds(client.x, client.y, client.width, client.height);

    bool opened = false;
    MSG msg;
    // GetMessageW answers 0 for WM_QUIT and -1 on an error; both end the loop.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(nullptr, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (!opened) {
            opened = true;
            frame->windowOpened(windowEventOf(frame));
        }
    }

    // On a normal close the surface was released before the window went; this call serves a loop
    // that ended in another way.
    surface.release(window);
    frame->windowClosed(windowEventOf(frame));
    return 1;
}

int32_t Win32Frame::close(kelFrame* frame) {
    HWND window = frame->getHandle();
    if (!exists(window)) return 0;
    // Asked before anything is released, so a refused close leaves the window and its surface
    // untouched.
    if (frame->windowClosing(windowEventOf(frame)) == 0) return 0;
    surface.release(window);
    DestroyWindow(window);
    return 1;
}

void Win32Frame::setIcon(kelFrame* frame, const kelString& iconPath) {
    HWND window = frame->getHandle();
    if (!exists(window) || iconPath.isEmpty()) return;
    HANDLE icon = LoadImageW(nullptr, iconPath.getBuffer(), IMAGE_ICON, 32, 32, LR_LOADFROMFILE);
    if (icon == nullptr) return;
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

int32_t Win32Frame::windowDestroyed() {
    PostQuitMessage(0);
    return 1;
}

kelDrawable* Win32Frame::getGraphics(kelFrame* frame) { return surface.getGraphics(frame); }

void Win32Frame::flushArea(int32_t x, int32_t y, int32_t width, int32_t height) {
    surface.flushArea(x, y, width, height);
}
