#include "gui/platform/kelTooltip.h"

#include <algorithm>
#include <cstring>

#include "gui/platform/Win32Window.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelGraphics.h"

namespace {

void putWord(uint8_t* block, size_t offset, uint16_t value) {
    block[offset] = static_cast<uint8_t>(value & 0xFF);
    block[offset + 1] = static_cast<uint8_t>(value >> 8);
}

void putDword(uint8_t* block, size_t offset, uint32_t value) {
    putWord(block, offset, static_cast<uint16_t>(value & 0xFFFF));
    putWord(block, offset + 2, static_cast<uint16_t>(value >> 16));
}

kelTooltip* tooltipOf(HWND dialog) { return reinterpret_cast<kelTooltip*>(GetWindowLongPtrW(dialog, GWLP_USERDATA)); }

} // namespace

std::unique_ptr<IWindowTooltip> kelTooltip::make() { return std::make_unique<kelTooltip>(); }

kelTooltip::~kelTooltip() {
    if (window != nullptr && IsWindow(window)) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    freeTemplate();
}

void kelTooltip::setText(const kelString& newText) { text = newText; }

void kelTooltip::freeTemplate() {
    if (templateMemory != nullptr) GlobalFree(templateMemory);
    templateMemory = nullptr;
}

void kelTooltip::show(kelComponent* owner, int32_t x, int32_t y, int32_t width, int32_t height, int32_t borderOnly) {
    if (owner == nullptr) return;
    kelWindow* ownerWindow = owner->getWindow();
    if (ownerWindow == nullptr) return;
    kelWindow* root = ownerWindow->getRootWindow();
    if (root == nullptr) return;
    HWND rootHandle = root->getHandle();

    POINT point{x, y};
    ClientToScreen(rootHandle, &point);
    int32_t screenX = point.x;
    int32_t screenY = point.y;
    int32_t right = screenX + width - 1;
    int32_t bottom = screenY + height - 1;
    const int32_t screenWidth = getScreenWidth();
    const int32_t screenHeight = getScreenHeight();
    if (right > screenWidth - 1) {
        right = screenWidth - 1;
        screenX = std::max(right - width + 1, 0);
    }
    if (bottom > screenHeight - bottomMargin) {
        bottom = screenHeight - bottomMargin;
        screenY = std::max(bottom - height + 1, 0);
    }
    const int32_t shownWidth = right - screenX + 1;
    const int32_t shownHeight = bottom - screenY + 1;

    if (window != nullptr && IsWindow(window)) {
        if (IsWindowVisible(window)) return;
        MoveWindow(window, screenX, screenY, shownWidth, shownHeight, TRUE);
        ShowWindow(window, SW_SHOW);
        return;
    }
    window = nullptr;
    freeTemplate();
    templateMemory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, templateSize);
    if (templateMemory == nullptr) return;
    auto* block = static_cast<uint8_t*>(GlobalLock(templateMemory));
    if (block == nullptr) {
        freeTemplate();
        return;
    }
    // Position and size are pixels here although the template counts dialog units; the popup is
    // moved to the pixel rectangle as soon as it exists.
    putDword(block, 0, borderOnly ? borderOnlyStyle : framedStyle);
    putDword(block, 4, 0);
    putWord(block, 8, 0);
    putWord(block, 10, static_cast<uint16_t>(screenX));
    putWord(block, 12, static_cast<uint16_t>(screenY));
    putWord(block, 14, static_cast<uint16_t>(shownWidth));
    putWord(block, 16, static_cast<uint16_t>(shownHeight));
    putWord(block, 18, 0);
    putWord(block, 20, 0);
    const char16_t title[] = u"My Dialog";
    for (size_t i = 0; i < sizeof(title) / sizeof(title[0]); ++i) putWord(block, 22 + 2 * i, title[i]);
    HWND popup = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(block),
                                            rootHandle, &kelTooltip::dialogProc, reinterpret_cast<LPARAM>(this));
    GlobalUnlock(templateMemory);
    if (popup == nullptr) {
        window = nullptr;
        freeTemplate();
        return;
    }
    window = popup;
    MoveWindow(window, screenX, screenY, shownWidth, shownHeight, TRUE);
}

void kelTooltip::close(int32_t freeTemplateMemory) {
    if (window == nullptr || !IsWindow(window) || !IsWindowVisible(window)) return;
    HWND popup = window;
    window = nullptr;
    EndDialog(popup, 0);
    if (freeTemplateMemory) freeTemplate();
    DestroyWindow(popup);
}

void kelTooltip::paint(HDC dc, const kelRect& client) {
    kelGraphics surface;
    surface.getGraphic()->attachDC(dc);
    surface.setFont(u"Arial", 9, 0, 0, 0);
    surface.fillRectWithColor(client, kelColor(255, 255, 255));
    if (!text.isEmpty()) surface.drawWrappedText(text, client, kelAlignment::centre);
    surface.releaseBackBuffer();
}

void kelTooltip::repaint() {
    if (window == nullptr || !IsWindow(window) || !IsWindowVisible(window)) return;
    RECT r;
    GetClientRect(window, &r);
    HDC dc = GetDC(window);
    paint(dc, kelRect(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1));
    ReleaseDC(window, dc);
}

INT_PTR kelTooltip::dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, GWLP_USERDATA, lParam);
        if (auto* tooltip = reinterpret_cast<kelTooltip*>(lParam)) tooltip->window = dialog;
        return 0;
    }
    kelTooltip* tooltip = tooltipOf(dialog);
    switch (message) {
    case WM_DESTROY: return 1;
    case WM_SIZE:
        if (tooltip != nullptr) tooltip->repaint();
        return 1;
    case WM_KILLFOCUS:
        if (tooltip != nullptr && reinterpret_cast<HWND>(wParam) != dialog) tooltip->close(1);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(dialog, &ps);
        if (tooltip != nullptr) {
            RECT r;
            GetClientRect(dialog, &r);
            tooltip->paint(dc, kelRect(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1));
        }
        EndPaint(dialog, &ps);
        return 0;
    }
    case WM_CLOSE:
        if (tooltip != nullptr) tooltip->close(1);
        return 1;
    case WM_NCLBUTTONDOWN:
        if (tooltip != nullptr) tooltip->close(1);
        return 0;
    case WM_KEYDOWN:
        if (tooltip != nullptr && wParam == VK_ESCAPE) tooltip->close(1);
        return 0;
    case WM_COMMAND: return 1;
    case WM_TIMER:
        if (tooltip != nullptr) tooltip->onTimer(static_cast<int64_t>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: SetFocus(dialog); return 0;
    default: return 0;
    }
}
