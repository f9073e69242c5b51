/*
 * Runs a dialog window in a modal loop and routes the window's messages to the C++ object that
 * made it. The object's pointer travels through the last argument of create into the window's user
 * data at WM_NCCREATE, where procedure finds it for later messages. The owners are disabled first,
 * and their list goes to runModal, which loops until done is set or the window is gone. A button
 * press lives in pressed and pressedInside: pressButtonAt starts it, mouse moves update it, and
 * the release decides whether clicked runs.
 */
#include "compat/win32/LayerDialog.h"

#include "compat/win32/Display.h"
#include "compat/win32/SurfaceDC.h"
#include "compat/win32/WindowSystem.h"

namespace compat::detail {

void LayerDialog::ensureClass(const char16_t* className, UINT style) {
    EnsureWindowClass(className, procedure, style);
}

HWND LayerDialog::create(DWORD exStyle, const char16_t* className, const char16_t* title, int x, int y,
                         int width, int height, HWND owner) {
    return CreateWindowExW(exStyle, className, title, WS_POPUP | WS_CAPTION | WS_SYSMENU, x, y, width, height,
                           owner, nullptr, nullptr, this);
}

std::vector<HWND> LayerDialog::disableOwners(HWND window, HWND owner, bool allWindows) {
    std::vector<HWND> disabled;
    if (owner) {
        // A window that was already disabled stays off the list, so runModal does not enable it at
        // the end.
        if (IsWindowEnabled(owner)) disabled.push_back(owner);
    } else if (allWindows) {
        for (HWND h : std::vector<HWND>(WindowSystem::get().zorder))
            if (h != window && IsWindowEnabled(h)) disabled.push_back(h);
    }
    for (HWND h : disabled)
        EnableWindow(h, FALSE);
    return disabled;
}

bool LayerDialog::runModal(HWND window, HWND owner, const std::vector<HWND>& disabled) {
    // While the loop runs, focus given to a window this one keeps disabled comes back here.
    std::vector<HWND>& modal = WindowSystem::get().modalWindows;
    modal.push_back(window);
    struct Unlist {
        std::vector<HWND>& modal;
        HWND window;
        // Takes the window off the list on every way out of runModal, an exception included.
        ~Unlist() { std::erase(modal, window); }
    } unlist{modal, window};
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    SetFocus(window);
    // The request goes through the queue, so the scripted answer is given from inside the loop
    // below.
    if (compat::CurrentDisplay() == compat::DisplayKind::Headless) PostMessageW(window, scriptMessage, 0, 0);

    ModalQuit quit;
    MSG msg;
    while (!done && NextModalMessage(msg, quit)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        if (!IsWindow(window)) break;
    }

    for (HWND h : disabled)
        if (IsWindow(h)) EnableWindow(h, TRUE);
    if (IsWindow(window)) {
        // With the pointer cleared first, the messages that DestroyWindow sends go to
        // DefWindowProcW and no longer reach this object.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        DestroyWindow(window);
    }
    if (owner && IsWindow(owner) && IsWindowVisible(owner)) SetFocus(owner);
    quit.repost();
    return quit.quit;
}

void LayerDialog::drawButtonFace(cairo_t* cr, const RECT& r, bool down, bool focused) {
    if (down)
        cairo_set_source_rgb(cr, 0.80, 0.89, 0.97);
    else
        cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
    // The half pixel puts a one-pixel line on whole pixels: with left 10 and right 98 the frame
    // runs from 10.5 to 97.5 and covers columns 10 and 97.
    cairo_rectangle(cr, r.left + 0.5, r.top + 0.5, r.right - r.left - 1, r.bottom - r.top - 1);
    cairo_fill_preserve(cr);
    if (focused)
        cairo_set_source_rgb(cr, 0.0, 0.47, 0.84);
    else
        cairo_set_source_rgb(cr, 0.68, 0.68, 0.68);
    cairo_set_line_width(cr, focused ? 2 : 1);
    cairo_stroke(cr);
}

void LayerDialog::draw(HWND window) {
    compat::DrawOnWindow(window, [this, window](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, width, height);
        cairo_clip(cr);
        paint(cr, GetFocus() == window);
    });
}

bool LayerDialog::pressButtonAt(HWND window, int x, int y) {
    const int hit = buttonAt(x, y);
    if (hit < 0) return false;
    pressed = hit;
    pressedInside = true;
    SetCapture(window);
    return true;
}

LRESULT LayerDialog::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
        return TRUE;
    }
    auto* d = reinterpret_cast<LayerDialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // No dialog is found before WM_NCCREATE has stored the pointer or after it was cleared.
    if (!d) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(window, &ps);
        d->draw(window);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        d->draw(window);
        return 0;
    case WM_MOUSEMOVE:
        if (d->pressed >= 0) {
            const bool inside = d->buttonAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)) == d->pressed;
            // Redraws when the pointer crosses the button's edge, not on each move; another button
            // counts as outside.
            if (inside != d->pressedInside) {
                d->pressedInside = inside;
                d->draw(window);
            }
        }
        return 0;
    case WM_LBUTTONUP:
        if (d->pressed >= 0) {
            // The index is kept aside because pressed returns to -1 before the redraw, which then
            // sees no held button. The click runs last, after the capture is released.
            const int button = d->pressed;
            const bool inside = d->buttonAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)) == button;
            d->pressed = -1;
            ReleaseCapture();
            d->draw(window);
            if (inside) d->clicked(button);
        }
        return 0;
    case WM_DESTROY:
        d->done = true;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        return 0;
    default:
        if (message == d->scriptMessage) {
            d->answerFromScript(window);
            return 0;
        }
        return d->handle(window, message, wParam, lParam);
    }
}

} // namespace compat::detail
