// The display under the windowing calls: SDL2 (real windows on X11 or Wayland) or headless (every
// window kept in memory, for tests). CORVANTA_DISPLAY=sdl or =headless chooses; without it a
// reachable display (DISPLAY or WAYLAND_DISPLAY) means SDL. The headless hooks below let tests set
// the screen, type and click through the same translation as SDL's events, answer message boxes
// and read the pixels of windows. With CORVANTA_HEADLESS_STOP_WHEN_IDLE set (the start-up benchmark
// sets it) a headless program quits as soon as a message loop would wait.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "compat/win32/Menu.h"
#include "compat/win32/Window.h"

namespace compat {

// Starts the display back end when it is not running yet. Returns an empty text on success,
// otherwise a message for the user that says why no window can be opened and how to go on.
// The windowing calls start the back end by themselves on first use; a program calls this first
// so that it can stop with the message.
std::string InitDisplay();

// A font as CreateFontW takes it (the arguments that matter on screen).
struct FontRequest {
    int height = 0;
    int weight = 0;
    DWORD pitchAndFamily = 0;
    const char16_t* face = u"";
};

// Has helper threads make ahead what the first window of a program that fills the screen needs:
// the pixels of a screen-sized window and of its back buffer, the font configuration, the
// given fonts (those its first paint draws with) and the picture decoder. A program calls it once, right after
// InitDisplay, so that the work overlaps its own start-up; nothing changes but the time.
void PrepareFirstWindow(const std::vector<FontRequest>& fonts);
// Waits for the helper threads of PrepareFirstWindow; none starts after it. A program calls it
// before it ends, also when it ends before its first paint (after a box at start-up): the
// libraries that the helpers work with free their own state in exit handlers, under any helper
// still at work.
void WaitForFirstWindowHelpers();

// Destroys every window, drops the queue, timers and caret, and stops the back end. The next
// InitDisplay (or windowing call) reads CORVANTA_DISPLAY again.
void ShutdownDisplay();

enum class DisplayKind { None, Sdl, Headless };
DisplayKind CurrentDisplay();

// How far the frame that the display draws round a window itself (the SDL back end's, where no window
// manager runs) reaches beyond the window on each side: the title band with the close box above it,
// the border on the other sides. All 0 where a window manager frames the window (it places the window
// so that its own frame shows), for a window without a frame, and headless.
RECT DrawnFrameInsets(HWND window);

// The pixels of a window's client area as 0xAARRGGBB values, row by row (both back ends).
struct WindowPixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;
    uint32_t at(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
};
WindowPixels ReadWindowPixels(HWND window);
// One pixel as a COLORREF; CLR_INVALID (0xFFFFFFFF) outside the client area.
COLORREF GetWindowPixel(HWND window, int x, int y);
bool SaveWindowPng(HWND window, const std::string& path);

// Handles messages until the queue is empty, including due timers and pending paints; never
// waits. Returns the number of messages dispatched. A WM_QUIT it meets is put back.
int DispatchPendingMessages();

namespace headless {

// The screen of the headless display; 1280 x 1024 after each start.
void SetScreenSize(int width, int height);

// Input as the SDL back end delivers it, run through the same translation into messages. Mouse
// positions are screen coordinates unless a window is given (then its client coordinates).
enum class Button { Left, Right, Middle };
void MouseMove(int x, int y);
void MouseMove(HWND window, int x, int y);
void MouseDown(Button button = Button::Left);
void MouseUp(Button button = Button::Left);
void Click(HWND window, int x, int y, Button button = Button::Left);
void DoubleClick(HWND window, int x, int y, Button button = Button::Left);
void Wheel(int steps); // positive: away from the user; each step is WHEEL_DELTA
void KeyDown(int virtualKey);
void KeyUp(int virtualKey);
// Down and up of a key, with the given modifiers (VK_CONTROL, VK_SHIFT, VK_MENU) held around it.
void PressKey(int virtualKey, std::initializer_list<int> modifiers = {});
// Text from the keyboard: each character as a key press when it has a key of its own (letters,
// digits, space), with the text between down and up; other characters as text only.
void TypeText(const std::u16string& text);
void Text(const std::u16string& text); // text input alone, as an input method delivers it
void CloseBox(HWND window);            // the user clicks the window's close box
void UserResize(HWND window, int width, int height);
void UserActivate(HWND window); // the user clicks into a window of the desktop's
// The time of the input events, which decides double clicks. It moves only when asked to.
void AdvanceInputTime(uint32_t milliseconds);
// The clock of the timers, moved on as if the time had passed: a timer due within it fires at the
// next turn of a message loop (a nested one too). Each start of the display sets it back.
void AdvanceTimerClock(uint32_t milliseconds);

// Called when a message loop has nothing to do and no timer is due: a test drives modal loops
// from here. A loop that would wait with no timer, nothing posted and no handler (or whose handler
// did nothing) stops the program with a message rather than hang.
void SetIdleHandler(std::function<void()> handler);

// Message boxes: each box takes the next scripted answer (an IDYES-style id, or a function that
// sees the box's record and returns one). An answer that the box has no button for falls back to
// its default button. kAnswerByInput leaves the box open for injected input. Without a script the
// box is answered with its default button.
struct MessageBoxRecord {
    HWND owner = nullptr;
    HWND box = nullptr; // valid while the box is open
    std::u16string title;      // as the caller passed it
    std::u16string shownTitle; // as its title band shows it: the program's name for an empty title
    std::u16string text;
    UINT type = 0;          // the MB_* flags as passed
    UINT icon = 0;          // MB_ICONERROR, MB_ICONQUESTION, MB_ICONWARNING, MB_ICONINFORMATION or 0
    std::vector<int> buttons; // ids in the order shown
    std::vector<RECT> buttonRects; // client rectangles of the buttons
    int defaultButton = 0;
    bool ownerDisabled = false; // the owner was disabled while the box was open
    bool scripted = false;      // answered from the script (not input or default)
    int result = 0;
};
constexpr int kAnswerByInput = 0;
void ScriptMessageBoxAnswer(int answer);
void ScriptMessageBoxAnswer(std::function<int(const MessageBoxRecord&)> answer);
const std::vector<MessageBoxRecord>& MessageBoxRecords();
void ClearMessageBoxRecords();

// Popup menus (TrackPopupMenu), beside the boxes: each popup takes the next scripted answer (the id of
// an item to choose, 0 to dismiss it, or a function that sees the menu's record and returns one);
// without a scripted answer it takes the standing answer when one is set. A scripted popup opens no
// menu window. kMenuByInput, and a popup without any answer, stays open for injected input. An id
// that is no enabled item of the menu (or of its submenus) dismisses it. Every popup is recorded.
struct MenuRecord {
    HWND owner = nullptr;
    POINT at{};                      // the screen point it was asked for
    std::vector<MenuItemView> items; // the items of its first level (rectangles empty)
    bool scripted = false;           // answered from the script or the standing answer
    UINT result = 0;                 // the chosen id, 0 when dismissed
};
constexpr int kMenuByInput = -1;
void ScriptMenuAnswer(int answer);
void ScriptMenuAnswer(std::function<int(const MenuRecord&)> answer);
// Answers every popup that the script has no answer for; an empty function takes it away.
void SetStandingMenuAnswer(std::function<int(const MenuRecord&)> answer);
const std::vector<MenuRecord>& MenuRecords();
void ClearMenuRecords();

// What the display shows besides pixels: the cursor set last (its IDC_ number, e.g. 32512 for the
// arrow) and the caret.
int CurrentCursorId();
struct CaretState {
    HWND window = nullptr;
    RECT rect; // client coordinates
    bool visible = false;
};
CaretState Caret();

} // namespace headless
} // namespace compat
