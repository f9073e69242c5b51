// MessageBoxW as a window of this layer: laid out and drawn with Pango and Cairo, answered by a
// click, by the keyboard, or (headless) from the test's script, inside its own modal loop.
#include "compat/win32/MessageBox.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <deque>
#include <variant>

#include "compat/win32/LayerDialog.h"
#include "compat/win32/WindowSystem.h"

using compat::detail::CreateTextLayout;
using compat::detail::kButtonGap;
using compat::detail::kButtonHeight;
using compat::detail::kButtonWidth;
using compat::detail::WindowSystem;
using compat::headless::MessageBoxRecord;

namespace {

const char16_t boxClassName[] = u"CorvantaMessageBox";
const UINT scriptedAnswerMessage = WM_USER + 0x1BB;

using Answer = std::variant<int, std::function<int(const MessageBoxRecord&)>>;

using Script = compat::detail::DialogScript<Answer, MessageBoxRecord>;
Script& script() {
    return Script::get();
}

// Geometry, in pixels at 96 dpi.
constexpr int margin = 16;
constexpr int iconSize = 32;
constexpr int bandHeight = 44;
constexpr int maxTextWidth = 460;
// Beside the title: the window manager's icon, its three buttons and their gaps, with bold letters.
constexpr int titleBarAllowance = 110;
constexpr int maxTitleBarWidth = 640;

struct Box : compat::detail::LayerDialog {
    Box() { scriptMessage = scriptedAnswerMessage; }

    std::u16string text;
    std::u16string title;
    UINT type = 0;
    UINT icon = 0;
    std::vector<int> buttons;
    std::vector<RECT> rects;
    int focusIndex = 0;
    int defaultIndex = 0;
    RECT textRect;
    int result = 0;

    void paint(cairo_t* cr, bool active) override;
    void answerFromScript(HWND window) override;
    int buttonAt(int x, int y) const override;
    void clicked(int button) override;
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
};

const char* labelOf(int id) {
    switch (id) {
    case IDOK:
        return "OK";
    case IDCANCEL:
        return "Cancel";
    case IDABORT:
        return "&Abort";
    case IDRETRY:
        return "&Retry";
    case IDIGNORE:
        return "&Ignore";
    case IDYES:
        return "&Yes";
    case IDNO:
        return "&No";
    case IDTRYAGAIN:
        return "&Try Again";
    case IDCONTINUE:
        return "&Continue";
    default:
        return "";
    }
}

std::vector<int> buttonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE:
        return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default:
        return {IDOK};
    }
}

bool has(const Box& b, int id) { return std::find(b.buttons.begin(), b.buttons.end(), id) != b.buttons.end(); }

// The button that Escape and the close box stand for: Cancel, or OK when it is the only one.
int escapeAnswer(const Box& b) {
    if (has(b, IDCANCEL)) return IDCANCEL;
    if (b.buttons.size() == 1 && b.buttons[0] == IDOK) return IDOK;
    return 0;
}

void choose(Box& b, int id) {
    if (b.done || !has(b, id)) return;
    b.result = id;
    b.done = true;
}

void layOut(Box& b) {
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    PangoLayout* layout = CreateTextLayout(cr, b.text);
    pango_layout_set_width(layout, maxTextWidth * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    int tw = 0, th = 0;
    pango_layout_get_pixel_size(layout, &tw, &th);
    g_object_unref(layout);
    // The window manager writes the title across the box's top with its icon and buttons beside it;
    // a box narrower than that shows the title cut ("Confirm... Order").
    PangoLayout* titleLayout = CreateTextLayout(cr, compat::detail::ShownTitle(b.title), compat::detail::kTitleFont);
    int titleWidth = 0, titleHeight = 0;
    pango_layout_get_pixel_size(titleLayout, &titleWidth, &titleHeight);
    g_object_unref(titleLayout);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);

    int iconPart = b.icon ? iconSize + 12 : 0;
    int topHeight = margin + std::max(b.icon ? iconSize : 0, th) + margin;
    int buttonsWidth = static_cast<int>(b.buttons.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
    const int titleBarWidth = std::min(titleWidth + titleBarAllowance, maxTitleBarWidth);
    b.width = std::max({iconPart + tw + 2 * margin + 8, buttonsWidth + 2 * 12, titleBarWidth, 180});
    b.height = topHeight + bandHeight;
    int textTop = margin + (b.icon && th < iconSize ? (iconSize - th) / 2 : 0);
    b.textRect = RECT{margin + iconPart, textTop, margin + iconPart + tw, textTop + th};
    int x = b.width - 12 - buttonsWidth;
    int y = topHeight + (bandHeight - kButtonHeight) / 2;
    b.rects.clear();
    for (size_t i = 0; i < b.buttons.size(); ++i) {
        b.rects.push_back(RECT{x, y, x + kButtonWidth, y + kButtonHeight});
        x += kButtonWidth + kButtonGap;
    }
}

void drawIcon(cairo_t* cr, UINT icon, double x, double y) {
    double cx = x + iconSize / 2.0, cy = y + iconSize / 2.0, r = iconSize / 2.0 - 1;
    if (icon == MB_ICONWARNING) {
        cairo_move_to(cr, cx, y + 2);
        cairo_line_to(cr, x + iconSize - 1, y + iconSize - 3);
        cairo_line_to(cr, x + 1, y + iconSize - 3);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.99, 0.80, 0.0);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_rectangle(cr, cx - 1.5, y + 11, 3, 10);
        cairo_rectangle(cr, cx - 1.5, y + 23, 3, 3);
        cairo_fill(cr);
        return;
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * G_PI);
    if (icon == MB_ICONERROR) cairo_set_source_rgb(cr, 0.85, 0.11, 0.14);
    else cairo_set_source_rgb(cr, 0.0, 0.40, 0.80);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    if (icon == MB_ICONERROR) {
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, cx - 7, cy - 7);
        cairo_line_to(cr, cx + 7, cy + 7);
        cairo_move_to(cr, cx + 7, cy - 7);
        cairo_line_to(cr, cx - 7, cy + 7);
        cairo_stroke(cr);
        return;
    }
    PangoLayout* layout = CreateTextLayout(cr, icon == MB_ICONQUESTION ? u"?" : u"i", "Arial Bold 16");
    int gw, gh;
    pango_layout_get_pixel_size(layout, &gw, &gh);
    cairo_move_to(cr, cx - gw / 2.0, cy - gh / 2.0);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

void drawButton(cairo_t* cr, const Box& b, size_t i, bool focused) {
    const RECT& r = b.rects[i];
    Box::drawButtonFace(cr, r, b.pressed == static_cast<int>(i) && b.pressedInside, focused);
    std::string label;
    for (const char* p = labelOf(b.buttons[i]); *p; ++p)
        if (*p != '&') label += *p;
    PangoLayout* layout = CreateTextLayout(cr, compat::detail::FromUtf8(label));
    int lw, lh;
    pango_layout_get_pixel_size(layout, &lw, &lh);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, r.left + (r.right - r.left - lw) / 2.0, r.top + (r.bottom - r.top - lh) / 2.0);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

void Box::paint(cairo_t* cr, bool active) {
    const Box& b = *this;
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.94, 0.94, 0.94);
    cairo_rectangle(cr, 0, b.height - bandHeight, b.width, bandHeight);
    cairo_fill(cr);
    if (b.icon) drawIcon(cr, b.icon, margin, margin);
    PangoLayout* layout = CreateTextLayout(cr, b.text);
    pango_layout_set_width(layout, maxTextWidth * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, b.textRect.left, b.textRect.top);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    for (size_t i = 0; i < b.buttons.size(); ++i)
        drawButton(cr, b, i, active && static_cast<int>(i) == b.focusIndex);
}

int Box::buttonAt(int x, int y) const {
    for (size_t i = 0; i < rects.size(); ++i)
        if (x >= rects[i].left && x < rects[i].right && y >= rects[i].top && y < rects[i].bottom)
            return static_cast<int>(i);
    return -1;
}

void Box::clicked(int button) {
    choose(*this, buttons[static_cast<size_t>(button)]);
}

void Box::answerFromScript(HWND window) {
    Box& b = *this;
    auto& s = script();
    MessageBoxRecord record = s.records[b.record]; // a copy: the answer may open further boxes
    int answer = 0;
    bool fromScript = !s.answers.empty();
    if (fromScript) {
        Answer next = std::move(s.answers.front());
        s.answers.pop_front();
        if (auto* id = std::get_if<int>(&next)) answer = *id;
        else answer = std::get<1>(next)(record);
        if (answer == compat::headless::kAnswerByInput) return; // the test clicks or types
    } else {
        answer = b.buttons[b.defaultIndex];
    }
    if (!IsWindow(window) || b.done) return;
    if (!has(b, answer)) {
        std::fprintf(stderr, "headless message box \"%s\": scripted answer %d is none of its buttons; the default "
                             "button answers instead\n",
                     compat::detail::ToUtf8(b.title).c_str(), answer);
        answer = b.buttons[b.defaultIndex];
        fromScript = false;
    }
    b.scripted = fromScript;
    choose(b, answer);
}

LRESULT Box::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS | DLGC_WANTCHARS;
    case WM_KEYDOWN: {
        int n = static_cast<int>(buttons.size());
        bool shift = GetKeyState(VK_SHIFT) < 0;
        switch (wParam) {
        case VK_TAB:
            focusIndex = (focusIndex + (shift ? n - 1 : 1)) % n;
            break;
        case VK_RIGHT:
        case VK_DOWN:
            focusIndex = (focusIndex + 1) % n;
            break;
        case VK_LEFT:
        case VK_UP:
            focusIndex = (focusIndex + n - 1) % n;
            break;
        case VK_RETURN:
            choose(*this, buttons[focusIndex]);
            return 0;
        case VK_ESCAPE:
            if (int id = escapeAnswer(*this)) choose(*this, id);
            return 0;
        default:
            return 0;
        }
        draw(window);
        return 0;
    }
    case WM_KEYUP:
        if (wParam == VK_SPACE) choose(*this, buttons[focusIndex]);
        return 0;
    case WM_CHAR: {
        auto c = static_cast<char16_t>(wParam);
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        for (int id : buttons) {
            const char* amp = std::strchr(labelOf(id), '&');
            if (amp && amp[1] && static_cast<char16_t>(std::tolower(static_cast<unsigned char>(amp[1]))) == c) {
                choose(*this, id);
                break;
            }
        }
        return 0;
    }
    case WM_LBUTTONDOWN:
        if (pressButtonAt(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) {
            focusIndex = pressed;
            draw(window);
        }
        return 0;
    case WM_CLOSE:
        if (int id = escapeAnswer(*this)) choose(*this, id);
        return 0;
    case WM_COMMAND:
        choose(*this, LOWORD(wParam));
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    WindowSystem& system = WindowSystem::get();
    if (!system.display()) return 0;
    if (system.isDesktop(owner)) owner = nullptr;
    if (owner && !system.find(owner)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    Box box;
    box.text = compat::detail::FromWide(text);
    box.title = caption ? std::u16string(caption) : u"Error";
    box.type = type;
    UINT icon = type & MB_ICONMASK;
    box.icon = (icon == MB_ICONERROR || icon == MB_ICONQUESTION || icon == MB_ICONWARNING ||
                icon == MB_ICONINFORMATION)
                   ? icon
                   : 0;
    box.buttons = buttonsOf(type);
    int wanted = static_cast<int>((type & MB_DEFMASK) >> 8);
    box.defaultIndex = wanted < static_cast<int>(box.buttons.size()) ? wanted : 0;
    box.focusIndex = box.defaultIndex;
    layOut(box);

    RECT area = system.workArea();
    RECT around = area;
    if (auto* w = system.find(owner); w && w->visible) around = w->rect;
    int x = around.left + ((around.right - around.left) - box.width) / 2;
    int y = around.top + ((around.bottom - around.top) - box.height) / 2;
    x = std::clamp(x, static_cast<int>(area.left), std::max<int>(area.left, area.right - box.width));
    y = std::clamp(y, static_cast<int>(area.top), std::max<int>(area.top, area.bottom - box.height));

    Box::ensureClass(boxClassName, 0);
    DWORD exStyle = WS_EX_DLGMODALFRAME | ((type & (MB_TOPMOST | MB_SYSTEMMODAL)) ? WS_EX_TOPMOST : 0);
    HWND window = box.create(exStyle, boxClassName, box.title.c_str(), x, y, box.width, box.height, owner);
    if (!window) return 0;

    // The box is modal to its owner; a task-modal box without one to every window of the program.
    const std::vector<HWND> disabled = Box::disableOwners(window, owner, (type & MB_TASKMODAL) != 0);

    MessageBoxRecord record;
    record.owner = owner;
    record.box = window;
    record.title = box.title;
    record.shownTitle = compat::detail::ShownTitle(box.title);
    record.text = box.text;
    record.type = type;
    record.icon = box.icon;
    record.buttons = box.buttons;
    record.buttonRects = box.rects;
    record.defaultButton = box.buttons[box.defaultIndex];
    record.ownerDisabled = owner && !IsWindowEnabled(owner);
    script().records.push_back(record);
    box.record = script().records.size() - 1;

    const bool quit = box.runModal(window, owner, disabled);

    int result = quit ? 0 : box.result;
    auto& records = script().records;
    if (box.record < records.size()) {
        records[box.record].box = nullptr;
        records[box.record].result = result;
        records[box.record].scripted = box.scripted;
    }
    return result;
}

namespace compat::headless {

void ScriptMessageBoxAnswer(int answer) { script().answers.emplace_back(answer); }

void ScriptMessageBoxAnswer(std::function<int(const MessageBoxRecord&)> answer) {
    script().answers.emplace_back(std::move(answer));
}

const std::vector<MessageBoxRecord>& MessageBoxRecords() { return script().records; }

void ClearMessageBoxRecords() { script().records.clear(); }

} // namespace compat::headless

namespace compat::detail {

void ResetMessageBoxes() {
    script().answers.clear();
    script().records.clear();
}

} // namespace compat::detail
