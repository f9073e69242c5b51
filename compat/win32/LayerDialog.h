// The part shared by the modal windows this layer draws itself (the message box, the print dialog):
// the window procedure's common messages, push buttons held down with the mouse, the look of a push
// button, and the modal loop that keeps the owners disabled while it runs.
#pragma once

#include <cairo.h>

#include <deque>
#include <vector>

#include "compat/win32/Window.h"

namespace compat::detail {

// The push buttons of these windows, in pixels at 96 dpi.
inline constexpr int kButtonWidth = 88;
inline constexpr int kButtonHeight = 26;
inline constexpr int kButtonGap = 8;

// What tests have scripted for one kind of these dialogs: the answers still to give, and a record
// of every dialog shown. It lives to the end of the run, past the static destructors.
template <class Answer, class Record> struct DialogScript {
    std::deque<Answer> answers;
    std::vector<Record> records;

    static DialogScript& get() {
        static DialogScript* script = new DialogScript();
        return *script;
    }
};

class LayerDialog {
public:
    virtual ~LayerDialog() = default;

    bool done = false;
    int width = 0; // the window's client size, which the painting is clipped to
    int height = 0;
    bool scripted = false;      // the answer came from the test's script
    size_t record = 0;          // this dialog's place in its script's records
    int pressed = -1;           // the push button held down with the mouse, -1 for none
    bool pressedInside = false; // whether the pointer is still over it

    // Registers `className` with the shared procedure, which hands each message to the dialog that
    // made the window.
    static void ensureClass(const char16_t* className, UINT style);
    HWND create(DWORD exStyle, const char16_t* className, const char16_t* title, int x, int y, int width,
                int height, HWND owner);
    // The windows a modal window keeps disabled: its owner, or with none and `allWindows` every other
    // enabled window of the program. They are disabled on return.
    static std::vector<HWND> disableOwners(HWND window, HWND owner, bool allWindows);
    // Shows the window and runs messages until the dialog is done or its window is gone, then gives
    // the disabled windows back (before the window goes, so the focus returns to them), destroys the
    // window, focuses the owner and posts again a WM_QUIT that ended the loop. True when one did.
    bool runModal(HWND window, HWND owner, const std::vector<HWND>& disabled);

    // A push button's face and frame; the caller writes the label over it.
    static void drawButtonFace(cairo_t* cr, const RECT& r, bool down, bool focused);

protected:
    // The message that asks a headless dialog for its scripted answer.
    UINT scriptMessage = 0;

    // Paints the whole client area; `active` while the dialog holds the focus.
    virtual void paint(cairo_t* cr, bool active) = 0;
    virtual void answerFromScript(HWND window) = 0;
    // The push button under a client point, -1 for none, and what a click on one does.
    virtual int buttonAt(int x, int y) const = 0;
    virtual void clicked(int button) = 0;
    // Every message the shared procedure leaves alone.
    virtual LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;

    void draw(HWND window);
    // Starts holding down the push button at a client point; false when there is none.
    bool pressButtonAt(HWND window, int x, int y);

private:
    static LRESULT procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

} // namespace compat::detail
