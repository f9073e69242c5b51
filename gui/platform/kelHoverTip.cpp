#include "gui/platform/kelHoverTip.h"

#include <algorithm>

#include "compat/win32/Window.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelGraphics.h"

namespace {

constexpr const char16_t* className = u"kelHoverTip";
// How often the tip looks whether the pointer is still over its owner (it hears no moves there).
constexpr UINT_PTR leaveTimer = 1;
constexpr UINT leaveCheckMs = 250;
constexpr int32_t padding = 4;
// Below the pointer's arrow, so that the box never stands under the pointer itself.
constexpr int32_t offsetX = 2;
constexpr int32_t offsetY = 20;

const kelColor background(255, 255, 225);
const kelColor frame(118, 118, 118);

void setTipFont(kelGraphics& g) {
    g.setFont(u"Arial", 9, 0, 0, 0);
}

} // namespace

kelHoverTip::~kelHoverTip() {
    hide();
}

bool kelHoverTip::isShown() const {
    return popup != nullptr && IsWindow(popup) && IsWindowVisible(popup);
}

void kelHoverTip::showTypingHint(HWND ownerWindow, int32_t screenX, int32_t screenY, const kelString& shown) {
    if (!isTypingHint()) hide();
    show(ownerWindow, screenX, screenY, shown);
    typingHint = isShown();
}

void kelHoverTip::show(HWND ownerWindow, int32_t screenX, int32_t screenY, const kelString& shown) {
    if (ownerWindow == nullptr || shown.isEmpty()) return hide();
    if (isShown() && owner == ownerWindow && text.compareTo(shown) == 0) return;
    hide();
    WNDCLASSEXW existing;
    if (!GetClassInfoExW(GetModuleHandleW(nullptr), className, &existing)) {
        WNDCLASSEXW wc;
        wc.style = CS_SAVEBITS;
        wc.lpfnWndProc = &kelHoverTip::procedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = className;
        if (RegisterClassExW(&wc) == 0) return;
    }

    // The box fits the text on one line, as wide as the screen at most.
    int32_t width = 0, height = 0;
    {
        HDC screen = GetDC(nullptr);
        kelGraphics g;
        g.getGraphic()->attachDC(screen);
        setTipFont(g);
        width = g.getTextWidth(shown) + 2 * padding + 2;
        height = g.getLineHeight() + 2;
        g.releaseBackBuffer();
        ReleaseDC(nullptr, screen);
    }
    const int32_t screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    width = std::min(width, screenWidth);
    int32_t x = screenX + offsetX, y = screenY + offsetY;
    if (x + width > screenWidth) x = std::max(0, screenWidth - width);
    // Above the pointer when there is no room below it.
    if (y + height > screenHeight) y = std::max(0, screenY - height - 4);

    popup = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, className, u"", WS_POPUP, x,
                            y, width, height, ownerWindow, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (popup == nullptr) return;
    owner = ownerWindow;
    text = shown;
    SetWindowLongPtrW(popup, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetTimer(popup, leaveTimer, leaveCheckMs, nullptr);
    ShowWindow(popup, SW_SHOWNOACTIVATE);
    InvalidateRect(popup, nullptr, FALSE);
}

void kelHoverTip::hide() {
    HWND window = popup;
    popup = nullptr;
    owner = nullptr;
    text = kelString();
    typingHint = false;
    if (window == nullptr || !IsWindow(window)) return;
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    KillTimer(window, leaveTimer);
    DestroyWindow(window);
}

void kelHoverTip::paint(HDC dc, const RECT& client) {
    kelGraphics g;
    g.getGraphic()->attachDC(dc);
    setTipFont(g);
    const kelRect all(client.left, client.top, client.right - client.left, client.bottom - client.top);
    g.fillRectWithColor(all, background);
    g.drawRectWithColor(all, frame);
    g.setTextColor(kelColor(0, 0, 0));
    g.drawText(text, kelRect(all.x + padding + 1, all.y, all.width - 2 * padding - 2, all.height),
               kelAlignment::left, 1, 1);
    g.releaseBackBuffer();
}

LRESULT kelHoverTip::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* tip = reinterpret_cast<kelHoverTip*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        RECT client;
        GetClientRect(window, &client);
        if (tip != nullptr) tip->paint(dc, client);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_TIMER: {
        if (tip == nullptr || wParam != leaveTimer || tip->typingHint) return 0;
        POINT pointer{};
        RECT area{};
        GetCursorPos(&pointer);
        if (!IsWindow(tip->owner) || !IsWindowVisible(tip->owner) || !GetWindowRect(tip->owner, &area) ||
            pointer.x < area.left || pointer.x >= area.right || pointer.y < area.top ||
            pointer.y >= area.bottom)
            tip->hide();
        return 0;
    }
    // The pointer on the tip itself has left the text it stands for; a typing hint stays for it.
    case WM_MOUSEMOVE:
        if (tip != nullptr && !tip->typingHint) tip->hide();
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        if (tip != nullptr) tip->hide();
        return 0;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}
