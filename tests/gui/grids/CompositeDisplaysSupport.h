// Screens for the tests of the composite displays: a dialog on a native window of the headless
// display with real fonts, the controls placed at fixed bounds, and input delivered through the
// dialog's own routing (press, release, double click, wheel, keys), as the window procedure hands it
// on. Pixels are read back from the window.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "compat/win32/Display.h"
#include "gui/controls/ListControlsSupport.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelDrawable.h"

namespace compositetest {

using controltest::pressAt;
using controltest::typed;
using listtest::Recorder;
using listtest::ScreenDialog;

// The window's whole content pane given to the one component, within the margin on every side.
inline void fillContentPane(kelWindow& window, kelComponent& component, int32_t margin) {
    kelTablePanel* pane = window.getContentPane();
    pane->setMargins(margin, margin, margin, margin);
    pane->addColumn(kelTablePanel::stretch, -1);
    pane->addRow(kelTablePanel::stretch, -1);
    pane->add(&component, 0, 0, 1, 1);
}

inline std::u16string str(const kelString& text) {
    return std::u16string(text.view());
}

inline bool same(const kelColor& a, const kelColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

inline kelColor pixel(ScreenDialog& dialog, int x, int y) {
    const COLORREF c = compat::GetWindowPixel(dialog.getHandle(), x, y);
    return kelColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// A click as the window delivers it: press and release at the point.
inline void click(ScreenDialog& dialog, int32_t x, int32_t y) {
    dialog.mousePressed(pressAt(x, y));
    dialog.mouseReleased(pressAt(x, y));
}
inline void click(ScreenDialog& dialog, const kelRect& r) {
    click(dialog, r.x + r.width / 2, r.y + r.height / 2);
}
// Press, release, double click, release: the order the platform reports a double click in.
inline void doubleClick(ScreenDialog& dialog, const kelRect& r) {
    const MouseEvent first = pressAt(r, 1);
    const MouseEvent second = pressAt(r, 2);
    dialog.mousePressed(first);
    dialog.mouseReleased(first);
    dialog.mouseDoubleClicked(second);
    dialog.mouseReleased(second);
}
inline void wheel(ScreenDialog& dialog, const kelRect& over, int32_t delta) {
    MouseEvent e = pressAt(over);
    e.clickCount = 0;
    e.wheelDelta = delta;
    dialog.mouseWheelMoved(e);
}
inline KeyEvent key(int32_t shift = 0) {
    KeyEvent e;
    e.shiftDown = shift;
    return e;
}
inline void typeText(ScreenDialog& dialog, const std::u16string& text) {
    for (char16_t c : text)
        dialog.keyTyped(typed(c));
}

// The default font's row height on the dialog's surface, as the controls measure it.
inline int32_t defaultLineHeight(ScreenDialog& dialog, kelComponent& control, int bold = 0) {
    kelDrawable* g = dialog.getGraphics(&control);
    g->setFont(kelDrawable::getDefaultFontName(), kelDrawable::getDefaultFontSize(), bold, 0, 0);
    return g->getLineHeight();
}

using CompositeTest = listtest::ListControls;

} // namespace compositetest
