// Where the toolkit meets the platform's windows: the one window procedure of the two window classes
// "KELFrame" and "KELDialog", which turns messages into calls of the window's slots with mouse, key,
// focus and action events, the registration of those classes, and the screen size.
#pragma once

#include <cstdint>

#include "compat/win32/Window.h"
#include "core/kelString.h"

class kelWindow;

constexpr const char16_t* frameWindowClassName = u"KELFrame";
constexpr const char16_t* dialogWindowClassName = u"KELDialog";

// A WM_TIMER with this id reaching any toolkit window closes every window of the program. Messages
// only ever come from inside the program, so only the program itself can send it.
constexpr UINT_PTR closeAllWindowsTimerId = 9748;

// The caret that a focused window gets: 1 pixel wide, 14 high.
constexpr int caretWidth = 1;
constexpr int caretHeight = 14;

// The toolkit's name as the hidden credits box shows it.
constexpr const char16_t* toolkitName = u"Lumora";
kelString toolkitCreditsText();

LRESULT kelWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The window object that the native window's user data points at; null until it is set.
kelWindow* windowObjectOf(HWND window);
void attachWindowObject(HWND window, kelWindow* object);

// Registers the class in the program's module unless it is there already; the frame's class takes
// its icon from iconPath (none when empty). 1 when the class is available.
int32_t registerToolkitWindowClass(const char16_t* className, HINSTANCE instance, const kelString& iconPath);

int32_t getScreenWidth();
int32_t getScreenHeight();

// Ctrl+Shift+F12 in any window runs the database export dialog of the administration area
// (PlatformHooks::databaseExport).

// A parent component of this class name is taken as a window by the dialog runner.
class kelPanel {
public:
    static kelString className() { return kelString(u"kelPanel"); }
};
