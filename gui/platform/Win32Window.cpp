/*
 * Routes the native messages of the toolkit's windows to the window object behind the handle.
 * kelWindowProcedure finds that object in the window's user data, builds an event with eventFor or
 * mouseEventFor and calls the matching method; until attachWindowObject has stored a pointer,
 * withoutObject answers instead. The class has to be registered before a window is created, since
 * that ties its name to this procedure. Nothing here frees the object.
 */
#include "gui/platform/Win32Window.h"

#include "compat/win32/Gdi.h"
#include "compat/win32/MessageBox.h"
#include "gui/platform/PlatformHooks.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelWindow.h"

namespace {

// The high bit of GetKeyState means down and the low bit is the toggle state, so the mask is
// needed. The state belongs to the message being handled, not to the instant of the call, which
// keeps modifiers right for queued input.
int32_t keyDown(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0 ? 1 : 0; }

// The fields every event of the procedure carries.
template <typename E>
E eventFor(kelWindow* object, HWND window) {
    E event;
    event.setCommandId(object->getId());
    event.windowHandle = window;
    event.ctrlDown = keyDown(VK_CONTROL);
    event.shiftDown = keyDown(VK_SHIFT);
    return event;
}

MouseEvent mouseEventFor(kelWindow* object, HWND window, LPARAM lParam, int32_t clickCount) {
    MouseEvent event = eventFor<MouseEvent>(object, window);
    // The coordinates are read as signed: while the mouse is captured the pointer may be left of
    // or above the client area, and -5 must not become 65531.
    event.x = GET_X_LPARAM(lParam);
    event.y = GET_Y_LPARAM(lParam);
    POINT screen{event.x, event.y};
    ClientToScreen(window, &screen);
    event.screenX = screen.x;
    event.screenY = screen.y;
    event.clickCount = clickCount;
    return event;
}

void showCredits(HWND window) {
    MessageBoxW(window, toolkitCreditsText().getBuffer(), toolkitName, MB_OK);
}

// 1 when the key was one of the table's; other keys go on to the default procedure.
bool dispatchKeyDown(kelWindow* object, WPARAM key, const KeyEvent& event) {
    switch (key) {
    case VK_TAB: object->tabKeyPressed(event); return true;
    case VK_UP: object->upKeyPressed(event); return true;
    case VK_DOWN: object->downKeyPressed(event); return true;
    case VK_PRIOR: object->pageUpKeyPressed(event); return true;
    case VK_NEXT: object->pageDownKeyPressed(event); return true;
    case VK_LEFT: object->leftKeyPressed(event); return true;
    case VK_RIGHT: object->rightKeyPressed(event); return true;
    case VK_HOME: object->homeKeyPressed(event); return true;
    case VK_END: object->endKeyPressed(event); return true;
    case VK_INSERT: object->insertKeyPressed(event); return true;
    case VK_DELETE: object->deleteKeyPressed(event); return true;
    case VK_BACK: object->backspaceKeyPressed(event); return true;
    case VK_RETURN: object->enterKeyPressed(event); return true;
    case VK_ESCAPE: object->escapeKeyPressed(event); return true;
    case VK_F1: object->f1KeyPressed(event); return true;
    case VK_F2: object->f2KeyPressed(event); return true;
    case VK_F3: object->f3KeyPressed(event); return true;
    case VK_F4: object->f4KeyPressed(event); return true;
    case VK_F5: object->f5KeyPressed(event); return true;
    case VK_F6: object->f6KeyPressed(event); return true;
    case VK_F7: object->f7KeyPressed(event); return true;
    case VK_F8: object->f8KeyPressed(event); return true;
    case VK_F9: object->f9KeyPressed(event); return true;
    case VK_F10: object->f10KeyPressed(event); return true;
    case VK_F11: object->f11KeyPressed(event); return true;
    case VK_F12:
        // With Ctrl and Shift held the key does not reach f12KeyPressed, and it counts as handled
        // even when no databaseExport hook is set.
        if (event.ctrlDown && event.shiftDown) {
            if (platformHooks().databaseExport) platformHooks().databaseExport(object);
        } else {
            object->f12KeyPressed(event);
        }
        return true;
    default: return false;
    }
}

// What a window without its object yet (the messages sent while it is being created) gets.
LRESULT withoutObject(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Only a window without an object ends the message loop here; with one, WM_DESTROY goes to
    // windowDestroyed instead.
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_PAINT: {
        // The BeginPaint and EndPaint pair marks the area as painted; without it WM_PAINT would
        // keep coming.
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_CREATE:
    case WM_ERASEBKGND:
    case WM_SHOWWINDOW: return 0;
    // Asks dialog keyboard handling to leave Tab, the arrows and the other keys to the window, so
    // that they arrive as WM_KEYDOWN and can be dispatched.
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTARROWS;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

kelString toolkitCreditsText() {
    return kelString(u"Lumora\nA GUI framework for desktop programs on Win32 windows and GDI.\n"
                     u"Credits: the Corvanta developers and the authors of the libraries it is built on.");
}

kelWindow* windowObjectOf(HWND window) {
    return reinterpret_cast<kelWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void attachWindowObject(HWND window, kelWindow* object) {
    // Stores a plain pointer without taking ownership. Storing null sends later messages to
    // withoutObject, so an object that dies before its window must be detached first.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
}

int32_t getScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int32_t getScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }

int32_t registerToolkitWindowClass(const char16_t* className, HINSTANCE instance, const kelString& iconPath) {
    WNDCLASSEXW existing;
    // A class name can be registered only once per module, so finding it first lets repeated calls
    // answer 1 instead of failing.
    if (GetClassInfoExW(GetModuleHandleW(nullptr), className, &existing)) return 1;
    const bool frame = kelString(className).equalsIgnoreCase(frameWindowClassName);
    WNDCLASSEXW wc;
    // WM_LBUTTONDBLCLK arrives only for classes with CS_DBLCLKS. CS_OWNDC gives each window a
    // device context of its own, which can be held for the window's life.
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_OWNDC;
    wc.lpfnWndProc = &kelWindowProcedure;
    wc.cbWndExtra = frame ? 0 : 4;
    wc.hInstance = frame ? instance : GetModuleHandleW(nullptr);
    // LoadImageW answers null when the file cannot be read; the class is then registered without
    // an icon of its own.
    if (frame && !iconPath.isEmpty())
        wc.hIcon = static_cast<HICON>(
            LoadImageW(nullptr, iconPath.getBuffer(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    wc.lpszClassName = className;
    return RegisterClassExW(&wc) != 0 ? 1 : 0;
}

LRESULT kelWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    kelWindow* object = windowObjectOf(window);
    if (object == nullptr) return withoutObject(window, message, wParam, lParam);

    switch (message) {
    case WM_CREATE:
    case WM_ERASEBKGND:
    case WM_SHOWWINDOW: return 0;
    case WM_DESTROY: {
        WindowEvent event = eventFor<WindowEvent>(object, window);
        object->windowDestroyed(event);
        return 0;
    }
    case WM_SIZE: {
        // The object's bounds follow the new client area before windowResized and repaint run, so
        // that both work with the current size.
        kelRect client;
        object->getClientBounds(client);
        object->setBounds(client.x, client.y, client.width, client.height);
        WindowEvent event = eventFor<WindowEvent>(object, window);
        object->windowResized(event);
        object->repaint();
        return DefWindowProcW(window, message, wParam, lParam);
    }
    case WM_SETFOCUS: {
        FocusEvent event = eventFor<FocusEvent>(object, window);
        event.gainingWindow = window;
        event.losingWindow = reinterpret_cast<HWND>(wParam);
        // The message queue has a single caret, so it is made on gaining the focus and destroyed
        // on losing it. It exists before focusGained runs; CreateCaret leaves it hidden until it
        // is shown.
        CreateCaret(window, nullptr, caretWidth, caretHeight);
        object->focusGained(event);
        return 0;
    }
    case WM_KILLFOCUS: {
        FocusEvent event = eventFor<FocusEvent>(object, window);
        event.gainingWindow = reinterpret_cast<HWND>(wParam);
        event.losingWindow = window;
        DestroyCaret();
        object->focusLost(event);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        object->repaint();
        EndPaint(window, &paint);
        return 0;
    }
    // The default procedure would destroy the window at once; here the object decides what a close
    // request does.
    case WM_CLOSE: object->closeRequested(); return 0;
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTARROWS;
    case WM_KEYDOWN: {
        // The next key takes a typing hint away; the character it types may bring the next one.
        object->hideHint();
        KeyEvent event = eventFor<KeyEvent>(object, window);
        event.keyCode = static_cast<int32_t>(wParam);
        if (dispatchKeyDown(object, wParam, event)) return 0;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    case WM_CHAR: {
        KeyEvent event = eventFor<KeyEvent>(object, window);
        // With Ctrl held a letter arrives as a control code from 1 to 26, and adding 64 gives the
        // capital again: Ctrl+A sends 1 and becomes 65, Ctrl+H sends 8 and becomes 72.
        // Ctrl+Shift+H therefore opens the credits box, and is tested before the shortcuts.
        // isShortcut and shortcutPressed get the raw wParam, 1 for Ctrl+A, not the converted code.
        event.keyCode = static_cast<int32_t>(event.ctrlDown ? wParam + 64 : wParam);
        event.character = static_cast<char16_t>(event.keyCode);
        if (event.ctrlDown && event.shiftDown && event.keyCode == 72) {
            showCredits(window);
        } else if (object->isShortcut(static_cast<uint16_t>(wParam), event.shiftDown, event.ctrlDown)) {
            object->shortcutPressed(static_cast<uint16_t>(wParam), event.shiftDown, event.ctrlDown);
        } else {
            object->keyTyped(event);
        }
        return 0;
    }
    case WM_COMMAND: {
        ActionEvent event = eventFor<ActionEvent>(object, window);
        event.setCommandId(LOWORD(wParam));
        object->actionPerformed(event);
        return 0;
    }
    case WM_TIMER:
        if (wParam == closeAllWindowsTimerId) getApplication().closeAllWindows();
        return 0;
    case WM_MOUSEMOVE: {
        MouseEvent event = mouseEventFor(object, window, lParam, 0);
        event.leftButtonDown = keyDown(VK_LBUTTON);
        event.rightButtonDown = keyDown(VK_RBUTTON);
        object->processMouseMoved(event);
        return 0;
    }
    case WM_LBUTTONDOWN: {
        // SetFocus sends the focus messages before it returns, so focusLost of the old window and
        // focusGained of this one run before the press is processed.
        SetFocus(window);
        MouseEvent event = mouseEventFor(object, window, lParam, 1);
        object->hideTooltip();
        object->processMousePressed(event);
        object->lastMouseMessage = message;
        // A press may run a loop of its own (a drop-down's menu) that took the release: capturing
        // then would keep the pointer until the next click, which a window manager's close box
        // would lose to us.
        if (keyDown(VK_LBUTTON)) SetCapture(window);
        return 0;
    }
    case WM_LBUTTONUP: {
        MouseEvent event = mouseEventFor(object, window, lParam, 0);
        ReleaseCapture();
        object->processMouseReleased(event);
        object->lastMouseMessage = message;
        return 0;
    }
    case WM_LBUTTONDBLCLK: {
        // The second press of a double click arrives as this message in place of WM_LBUTTONDOWN:
        // the order is press, release, double click, release.
        MouseEvent event = mouseEventFor(object, window, lParam, 2);
        object->processMouseDoubleClicked(event);
        object->lastMouseMessage = message;
        return 0;
    }
    case WM_RBUTTONDOWN: {
        MouseEvent event = mouseEventFor(object, window, lParam, 1);
        object->processRightMousePressed(event);
        object->lastMouseMessage = message;
        return 0;
    }
    case WM_MOUSEWHEEL: {
        MouseEvent event = eventFor<MouseEvent>(object, window);
        // Unlike the other mouse messages here, WM_MOUSEWHEEL carries screen coordinates, so they
        // are converted to client ones first and then back for the screen fields.
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ScreenToClient(window, &point);
        event.x = point.x;
        event.y = point.y;
        ClientToScreen(window, &point);
        event.screenX = point.x;
        event.screenY = point.y;
        event.wheelDelta = GET_WHEEL_DELTA_WPARAM(wParam);
        object->processMouseWheel(event);
        return 1;
    }
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}
