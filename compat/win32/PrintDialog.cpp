// PrintDlgW as a window of this layer: a list of the printers with OK and Cancel, drawn with Cairo
// and Pango, run in its own modal loop with its owner disabled, and answered by the user or (headless)
// from the test's script.
#include <pango/pangocairo.h>

#include <algorithm>
#include <deque>
#include <optional>

#include "compat/win32/Display.h"
#include "compat/win32/LayerDialog.h"
#include "compat/win32/PrintInternal.h"
#include "compat/win32/Window.h"
#include "compat/win32/WindowSystem.h"

using compat::PrintDialogRecord;
using compat::detail::kButtonGap;
using compat::detail::kButtonHeight;
using compat::detail::kButtonWidth;

namespace {

// The platform's codes for a printer context that could not be made and a wrong structure size.
constexpr DWORD PDERR_CREATEICFAILURE = 0x100A;
constexpr DWORD CDERR_STRUCTSIZE = 0x0001;

const char16_t dialogClassName[] = u"CorvantaPrintDialog";
// Handed to LayerDialog as scriptMessage by the constructor below.
const UINT scriptedAnswerMessage = WM_USER + 0x1BC;

// Geometry, in pixels at 96 dpi.
constexpr int margin = 12;
constexpr int labelHeight = 24;
constexpr int rowHeight = 22;
constexpr int maxRows = 8;
constexpr int listWidth = 336;

// An answer of the script; nullopt leaves the dialog to injected input.
using Answer = std::optional<compat::PrintDialogAnswer>;

using Script = compat::detail::DialogScript<Answer, PrintDialogRecord>;
Script& script() {
    return Script::get();
}

// Reset at the start of each PrintDlgW call and read by CommDlgExtendedError, so after a cancel it
// is 0 and no older error shows through.
DWORD lastDialogError = 0;

// The values serve both as the Tab order and as button numbers, which is why a pressed button's
// number can be stored directly in focus.
enum Focus { FocusList = 0, FocusOk = 1, FocusCancel = 2 };

// The state of one open dialog, living on runDialog's stack. Selected and top index printers, and
// rows is the number of row slots that layOut gave the list. Accepted has meaning once done is
// set.
struct Dialog : compat::detail::LayerDialog {
    Dialog() { scriptMessage = scriptedAnswerMessage; }

    std::vector<std::u16string> printers;
    int selected = 0;
    int top = 0; // first visible row
    int rows = 1;
    int focus = FocusList;
    RECT list;
    RECT ok;
    RECT cancel;
    bool accepted = false;

    // The push buttons are numbered FocusOk and FocusCancel.
    void paint(cairo_t* cr, bool active) override;
    void answerFromScript(HWND window) override;
    int buttonAt(int x, int y) const override;
    void clicked(int button) override;
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Sizes the list to the printers, with at least one row and at most maxRows, then places the
// buttons from the right edge below it. With three printers the list runs from y 36 to 104: 3 * 22
// for the rows plus 2 for the frame lines. The client width is 336 + 24 = 360, and the buttons
// start at y 116.
void layOut(Dialog& d) {
    d.rows = std::clamp(static_cast<int>(d.printers.size()), 1, maxRows);
    d.list =
        RECT{margin, margin + labelHeight, margin + listWidth, margin + labelHeight + d.rows * rowHeight + 2};
    d.width = listWidth + 2 * margin;
    const int buttonsTop = d.list.bottom + margin;
    d.height = buttonsTop + kButtonHeight + margin;
    const int cancelLeft = d.width - margin - kButtonWidth;
    d.cancel = RECT{cancelLeft, buttonsTop, cancelLeft + kButtonWidth, buttonsTop + kButtonHeight};
    d.ok = RECT{cancelLeft - kButtonGap - kButtonWidth, buttonsTop, cancelLeft - kButtonGap,
                buttonsTop + kButtonHeight};
}

// Takes a position on screen, not a printer index; callers add or subtract top. The offset of 1
// keeps rows inside the frame, so row 0 starts at y 37.
RECT rowRect(const Dialog& d, int visibleRow) {
    const int y = d.list.top + 1 + visibleRow * rowHeight;
    return RECT{d.list.left + 1, y, d.list.right - 1, y + rowHeight};
}

// Right and bottom edges are exclusive, so a point on the border of two neighbouring rows belongs
// to one of them.
bool inside(const RECT& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Draws in the colour the caller has set. Text gets 4 pixels of room on each side and is cut with
// an ellipsis when longer; centring is worked out here from the measured width.
void drawText(cairo_t* cr, const std::u16string& text, const RECT& r, bool centred) {
    PangoLayout* layout = compat::detail::CreateTextLayout(cr, text);
    pango_layout_set_width(layout, (r.right - r.left - 8) * PANGO_SCALE);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    const double x = centred ? r.left + (r.right - r.left - w) / 2.0 : r.left + 4;
    cairo_move_to(cr, x, r.top + (r.bottom - r.top - h) / 2.0);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

void drawButton(cairo_t* cr, const Dialog& d, int which, bool focused) {
    const RECT& r = which == FocusOk ? d.ok : d.cancel;
    Dialog::drawButtonFace(cr, r, d.pressed == which && d.pressedInside, focused);
    cairo_set_source_rgb(cr, 0, 0, 0);
    drawText(cr, which == FocusOk ? u"OK" : u"Cancel", r, true);
}

void Dialog::paint(cairo_t* cr, bool active) {
    const Dialog& d = *this;
    cairo_set_source_rgb(cr, 0.94, 0.94, 0.94);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    // The left edge starts 4 pixels early to cancel drawText's inset, which lines the label up
    // with the list frame at x 12.
    drawText(cr, u"Select Printer", RECT{margin - 4, margin, margin + listWidth, margin + labelHeight - 4},
             false);

    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, d.list.left, d.list.top, d.list.right - d.list.left, d.list.bottom - d.list.top);
    cairo_fill(cr);
    if (active && d.focus == FocusList)
        cairo_set_source_rgb(cr, 0.0, 0.47, 0.84);
    else
        cairo_set_source_rgb(cr, 0.68, 0.68, 0.68);
    cairo_set_line_width(cr, 1);
    // The half-pixel offset makes the one-pixel line cover whole pixels instead of blurring across
    // two.
    cairo_rectangle(cr, d.list.left + 0.5, d.list.top + 0.5, d.list.right - d.list.left - 1,
                    d.list.bottom - d.list.top - 1);
    cairo_stroke(cr);
    // Both bounds are needed: rows is at least 1 even for an empty list, and top can be above 0.
    for (int row = 0; row < d.rows && d.top + row < static_cast<int>(d.printers.size()); ++row) {
        const RECT r = rowRect(d, row);
        const bool isSelected = d.top + row == d.selected;
        if (isSelected) {
            cairo_set_source_rgb(cr, 0.0, 0.47, 0.84);
            cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 1, 1, 1);
        } else {
            cairo_set_source_rgb(cr, 0, 0, 0);
        }
        drawText(cr, d.printers[static_cast<size_t>(d.top + row)], r, false);
    }
    drawButton(cr, d, FocusOk, active && d.focus == FocusOk);
    drawButton(cr, d, FocusCancel, active && d.focus == FocusCancel);
}

// Moves the selection and scrolls just far enough to show it. Out-of-range indexes are clamped, so
// the key handling can pass selected - rows freely. With 8 rows and top 0, choosing index 8 sets
// top to 8 - 8 + 1 = 1. An empty list returns early because clamp needs a valid range.
void select(Dialog& d, int index) {
    const int n = static_cast<int>(d.printers.size());
    if (n == 0) return;
    d.selected = std::clamp(index, 0, n - 1);
    if (d.selected < d.top) d.top = d.selected;
    if (d.selected >= d.top + d.rows) d.top = d.selected - d.rows + 1;
}

// The first answer wins; later calls change nothing. An empty list can never be accepted, so
// accepted also guarantees that selected names a printer.
void finish(Dialog& d, bool accepted) {
    if (d.done) return;
    d.accepted = accepted && !d.printers.empty();
    d.done = true;
}

int Dialog::buttonAt(int x, int y) const {
    if (inside(ok, x, y)) return FocusOk;
    if (inside(cancel, x, y)) return FocusCancel;
    return -1;
}

void Dialog::clicked(int button) {
    finish(*this, button == FocusOk);
}

// Gives a printer index with scrolling included, or -1 on the frame, outside the list or on a slot
// with no printer.
int rowAt(const Dialog& d, int x, int y) {
    for (int row = 0; row < d.rows; ++row)
        if (inside(rowRect(d, row), x, y) && d.top + row < static_cast<int>(d.printers.size()))
            return d.top + row;
    return -1;
}

// The answer of the script (or the default) applied to an open dialog.
void Dialog::answerFromScript(HWND window) {
    Dialog& d = *this;
    auto& s = script();
    std::u16string chosen =
        d.printers.empty() ? std::u16string() : d.printers[static_cast<size_t>(d.selected)];
    bool fromScript = false;
    if (!s.answers.empty()) {
        // Taken off the queue before it is called, so the function may add answers for later
        // dialogs or clear the script without disturbing this one.
        Answer next = std::move(s.answers.front());
        s.answers.pop_front();
        if (!next) return; // the test clicks or types
        // A copy, because the function may cause new records to be added, which can move the
        // vector's elements.
        const PrintDialogRecord record = s.records[d.record];
        chosen = *next ? (*next)(record) : std::u16string();
        fromScript = true;
    }
    // The function can run for a while and may itself have closed or answered the dialog; its
    // return value is then dropped.
    if (!IsWindow(window) || d.done) return;
    d.scripted = fromScript;
    if (chosen.empty()) {
        finish(d, false);
        return;
    }
    // A printer that is not in the list (one that went away) still reaches CreateDCW, which fails.
    auto it = std::find_if(d.printers.begin(), d.printers.end(), [&chosen](const std::u16string& p) {
        return compat::print::EqualsIgnoreCase(p, chosen);
    });
    if (it == d.printers.end()) {
        // Appending can invalidate the iterator, so it is taken again. The layout is not redone,
        // since the dialog finishes straight away.
        d.printers.push_back(chosen);
        it = d.printers.end() - 1;
    }
    // The result uses the spelling in the list: a script answer of "pdf" selects "PDF".
    d.selected = static_cast<int>(it - d.printers.begin());
    finish(d, true);
}

LRESULT Dialog::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE:
        // Asks for Tab, Enter, Escape and the arrows to arrive here as key messages instead of
        // being used for dialog navigation.
        return DLGC_WANTALLKEYS;
    case WM_KEYDOWN: {
        const bool shift = GetKeyState(VK_SHIFT) < 0;
        switch (wParam) {
        case VK_UP:
            select(*this, selected - 1);
            break;
        case VK_DOWN:
            select(*this, selected + 1);
            break;
        case VK_PRIOR:
            select(*this, selected - rows);
            break;
        case VK_NEXT:
            select(*this, selected + rows);
            break;
        case VK_HOME:
            select(*this, 0);
            break;
        case VK_END:
            select(*this, static_cast<int>(printers.size()) - 1);
            break;
        case VK_TAB:
            // Adding 2 modulo 3 is one step back: Shift+Tab from the list, 0, goes to Cancel, 2.
            focus = (focus + (shift ? 2 : 1)) % 3;
            break;
        case VK_RETURN:
            // Enter accepts from the list as well as from OK; only focus on Cancel turns it into a
            // cancel.
            finish(*this, focus != FocusCancel);
            return 0;
        case VK_ESCAPE:
            finish(*this, false);
            return 0;
        default:
            // Keys that change nothing leave without a repaint; the cases that break fall through
            // to the draw below.
            return 0;
        }
        draw(window);
        return 0;
    }
    case WM_LBUTTONDOWN:
    // The class has CS_DBLCLKS, so the second of two quick presses arrives as this message.
    // Buttons must handle it like a plain press, or that click would be lost.
    case WM_LBUTTONDBLCLK: {
        const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
        if (const int row = rowAt(*this, x, y); row >= 0) {
            select(*this, row);
            focus = FocusList;
            if (message == WM_LBUTTONDBLCLK) {
                finish(*this, true);
                return 0;
            }
        } else if (pressButtonAt(window, x, y)) {
            focus = pressed;
        }
        draw(window);
        return 0;
    }
    case WM_MOUSEWHEEL: {
        const int steps = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
        const int last = std::max(0, static_cast<int>(printers.size()) - rows);
        // Scrolls the view without touching the selection, which may leave the visible rows until
        // select brings it back. With 10 printers and 8 rows, top stays between 0 and 2.
        top = std::clamp(top - steps, 0, last);
        draw(window);
        return 0;
    }
    case WM_CLOSE:
        finish(*this, false);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// Without a display there is no window to show: the script (or the default) answers at once.
std::u16string answerWithoutWindow(Dialog& d) {
    auto& s = script();
    // An answer by input cannot happen without a window, so that entry is used up and the default
    // printer is taken, as with an empty script.
    if (s.answers.empty() || !s.answers.front()) {
        if (!s.answers.empty()) s.answers.pop_front();
        return d.printers.empty() ? std::u16string() : d.printers[static_cast<size_t>(d.selected)];
    }
    Answer next = std::move(s.answers.front());
    s.answers.pop_front();
    d.scripted = true;
    return *next ? (*next)(s.records[d.record]) : std::u16string();
}

// Shows the dialog; the printer chosen, empty when cancelled.
std::u16string runDialog(HWND owner, DWORD flags) {
    Dialog d;
    d.printers = compat::PrinterNames();
    const std::u16string initial = compat::DefaultPrinterName();
    // When the default is not in the list, selected stays 0, the first printer.
    for (size_t i = 0; i < d.printers.size(); ++i)
        if (d.printers[i] == initial) d.selected = static_cast<int>(i);
    layOut(d);
    // Runs after layOut because scrolling the default printer into view depends on rows.
    select(d, d.selected);

    PrintDialogRecord record;
    record.owner = owner;
    record.flags = flags;
    record.printers = d.printers;
    record.selected = initial;
    for (int row = 0; row < d.rows; ++row)
        record.rowRects.push_back(rowRect(d, row));
    record.okButton = d.ok;
    record.cancelButton = d.cancel;
    script().records.push_back(record);
    // An index rather than a pointer, since the vector may reallocate while the dialog is open.
    d.record = script().records.size() - 1;

    std::u16string chosen;
    // A non-empty text from InitDisplay selects the path without a window.
    if (!compat::InitDisplay().empty()) {
        chosen = answerWithoutWindow(d);
    } else {
        const int x = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - d.width) / 2);
        const int y = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - d.height) / 2);
        Dialog::ensureClass(dialogClassName, CS_DBLCLKS);
        HWND window =
            d.create(WS_EX_DLGMODALFRAME, dialogClassName, u"Print", x, y, d.width, d.height, owner);
        if (!window) return {};
        // Printouts ask without naming an owner; the chooser is still a question the program
        // waits on, so without one it keeps every other window disabled (as a task-modal box).
        const std::vector<HWND> disabled = Dialog::disableOwners(window, owner, owner == nullptr);
        script().records[d.record].dialog = window;
        script().records[d.record].ownerDisabled = owner && !IsWindowEnabled(owner);
        const bool quit = d.runModal(window, owner, disabled);
        // If runModal reports a quit, even an accepted choice is dropped and the caller sees a
        // cancel.
        if (d.accepted && !quit) chosen = d.printers[static_cast<size_t>(d.selected)];
    }
    // Looked up afresh after the modal loop. The window handle is cleared because the record
    // outlives the window.
    auto& r = script().records[d.record];
    r.dialog = nullptr;
    r.scripted = d.scripted;
    r.chosen = chosen;
    return chosen;
}

} // namespace

// With PD_RETURNDEFAULT no dialog is shown, no script answer is used and no record is made. The
// choice reaches the caller only as a context in hDC; without PD_RETURNDC, TRUE merely says that a
// printer was chosen. The caller releases the context with DeleteDC.
BOOL PrintDlgW(PRINTDLGW* dialog) {
    lastDialogError = 0;
    if (!dialog || dialog->lStructSize != sizeof(PRINTDLGW)) {
        lastDialogError = CDERR_STRUCTSIZE;
        return FALSE;
    }
    // Cleared before anything can fail, so a caller never finds a stale context after FALSE.
    dialog->hDC = nullptr;
    const std::u16string chosen = (dialog->Flags & PD_RETURNDEFAULT)
                                      ? compat::DefaultPrinterName()
                                      : runDialog(dialog->hwndOwner, dialog->Flags);
    if (chosen.empty()) return FALSE; // cancelled: no error
    if (dialog->Flags & PD_RETURNDC) {
        dialog->hDC = CreateDCW(nullptr, chosen.c_str(), nullptr, nullptr);
        if (!dialog->hDC) {
            lastDialogError = PDERR_CREATEICFAILURE;
            return FALSE;
        }
    }
    return TRUE;
}

DWORD CommDlgExtendedError() {
    return lastDialogError;
}

namespace compat {

// Answers queue up and each dialog takes one from the front, so several can be scripted ahead. The
// name is captured by value and may go away after this call.
void ScriptPrintDialogAnswer(const std::u16string& printer) {
    script().answers.emplace_back(PrintDialogAnswer([printer](const PrintDialogRecord&) { return printer; }));
}

void ScriptPrintDialogCancel() {
    script().answers.emplace_back(
        PrintDialogAnswer([](const PrintDialogRecord&) { return std::u16string(); }));
}

void ScriptPrintDialogAnswer(PrintDialogAnswer answer) {
    script().answers.emplace_back(std::move(answer));
}

void ScriptPrintDialogByInput() {
    script().answers.emplace_back(std::nullopt);
}

const std::vector<PrintDialogRecord>& PrintDialogRecords() {
    return script().records;
}

// Also drops answers not yet used. An open dialog finds its record by index, so call this between
// dialogs.
void ClearPrintDialogScript() {
    script().answers.clear();
    script().records.clear();
}

} // namespace compat
