#include "gui/controls/kelTimeField.h"

#include "core/kelUtilities.h"
#include "gui/controls/kelContextMenu.h"
#include "gui/controls/kelSpinBoxLayout.h"
#include "gui/controls/kelTimeOfDay.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelTheme.h"

kelTimeField::kelTimeField() {
    componentClassName = className();
}

void kelTimeField::setTime(const kelString& text) {
    int32_t h = 0, m = 0;
    if (!parseTimeOfDay(text, h, m)) return;
    minute = m;
    toTwelveHourClock(h, hour, amPm);
    repaint();
}

void kelTimeField::getTime(kelString& out) const {
    out = formatTwelveHourTime(hour, amPm, minute);
}

void kelTimeField::toggleAmPm() {
    amPm = amPm.equalsIgnoreCase(u"PM") ? u"AM" : u"PM";
    repaint();
}

void kelTimeField::copyTime() {
    if (getWindow() == nullptr) return;
    kelString text;
    getTime(text);
    copyToClipboard(text);
}

void kelTimeField::pasteTime() {
    if (isEnabled() == 0 || getWindow() == nullptr) return;
    kelString text;
    if (!pasteFromClipboard(text) || text.length() != 4) return;
    setTime(text);
}

void kelTimeField::runMenuCommand(int32_t command) {
    if (command == copyCommand)
        copyTime();
    else if (command == pasteCommand)
        pasteTime();
}

void kelTimeField::layout(const kelRect& a) {
    hourRect = kelRect(a.x, a.y, a.width / 3, a.height);
    minuteRect = kelRect(hourRect.getRight() + 1, a.y, a.width / 3, a.height);
    amPmRect = kelRect(minuteRect.getRight() + 1, a.y, a.getRight() - minuteRect.getRight(), a.height);
    layoutSpinButtons(hourRect, hourUpRect, hourDownRect);
    layoutSpinButtons(minuteRect, minuteUpRect, minuteDownRect);
    layoutSpinButtons(amPmRect, amPmUpRect, amPmDownRect);
}

void kelTimeField::paint(kelDrawable* g, const kelRect& a) {
    if (g == nullptr || paintEnabled == 0) return;
    g->fillThemeBackground(a);
    if (!isShowing() || a.width == 0 || a.height == 0) return;
    if (isEnabled()) {
        g->drawButton(a, kelString(), 1, 0, 0, 0, kelString(), 0, kelColor(), kelColor(), 0);
    } else {
        g->fillRectWithColor(a, getThemeBackgroundColor());
    }
    g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 0, 0, 0);
    layout(a);
    const kelColor oldText = g->getTextColor();
    const struct {
        const kelRect* box;
        int32_t part;
        kelString text;
    } boxes[3] = {{&hourRect, 1, u" " + kelString(hour).padLeft(2, u'0')},
                  {&minuteRect, 2, u" " + kelString(minute).padLeft(2, u'0')},
                  {&amPmRect, 3, u" " + amPm}};
    for (const auto& b : boxes) {
        if (hasFocus() && focusedPart == b.part) {
            g->fillRectWithColor(*b.box, kelDrawable::getHighlightColor());
            g->setTextColor(kelDrawable::getHighlightTextColor());
        } else {
            g->setTextColor(kelDrawable::getMenuButtonTextColor());
        }
        g->drawText(b.text, *b.box, kelAlignment::left, 1, 1);
        g->drawGrayBorder(*b.box);
    }
    g->setTextColor(oldText);
    const int32_t on = isEnabled();
    g->drawUpArrowButton(hourUpRect, on);
    g->drawUpArrowButton(minuteUpRect, on);
    g->drawUpArrowButton(amPmUpRect, on);
    g->drawDownArrowButton(hourDownRect, on);
    g->drawDownArrowButton(minuteDownRect, on);
    g->drawDownArrowButton(amPmDownRect, on);
    g->drawGrayBorder(a);
}

void kelTimeField::mousePressed(const MouseEvent& event) {
    setFocus(this);
    const int32_t px = event.x, py = event.y;
    const bool on = isEnabled() != 0;
    if (hourRect.contains(px, py)) {
        focusedPart = 1;
        if (on && hourUpRect.contains(px, py)) {
            if (hour < 12) ++hour;
        } else if (on && hourDownRect.contains(px, py)) {
            if (hour > 0) --hour;
        }
    } else if (minuteRect.contains(px, py)) {
        focusedPart = 2;
        if (on && minuteUpRect.contains(px, py)) {
            if (minute < 59) ++minute;
        } else if (on && minuteDownRect.contains(px, py)) {
            if (minute > 0) --minute;
        }
    } else if (amPmRect.contains(px, py)) {
        focusedPart = 3;
        if (on && amPmUpRect.contains(px, py)) {
            if (amPm.equalsIgnoreCase(u"AM")) amPm = u"PM";
        } else if (on && amPmDownRect.contains(px, py)) {
            if (amPm.equalsIgnoreCase(u"PM")) amPm = u"AM";
        }
    }
    repaint();
}

void kelTimeField::mouseDoubleClicked(const MouseEvent& event) {
    mousePressed(event);
}

void kelTimeField::rightMousePressed(const MouseEvent& event) {
    kelContextMenu menu;
    menu.addItem(u"Copy", copyCommand);
    if (isEnabled()) menu.addItem(u"Paste", pasteCommand);
    runMenuCommand(menu.show(event.screenX, event.screenY, getWindow()));
}

void kelTimeField::mouseWheelMoved(const MouseEvent& event) {
    const int32_t px = event.x, py = event.y;
    if (event.wheelDelta > 0) {
        if (hourRect.contains(px, py)) {
            if (hour < 12) ++hour;
        } else if (minuteRect.contains(px, py)) {
            if (minute < 59) ++minute;
        } else if (amPmRect.contains(px, py)) {
            if (amPm.equalsIgnoreCase(u"AM")) amPm = u"PM";
        }
    } else if (event.wheelDelta < 0) {
        if (hourRect.contains(px, py)) {
            if (hour >= 1) --hour;
        } else if (minuteRect.contains(px, py)) {
            if (minute >= 1) --minute;
        } else if (amPmRect.contains(px, py)) {
            if (amPm.equalsIgnoreCase(u"PM")) amPm = u"AM";
        }
    } else {
        return;
    }
    repaint();
}

void kelTimeField::keyTyped(const KeyEvent& event) {
    if (isEnabled() == 0 || event.ctrlDown == 0) return;
    const char16_t c = event.character;
    if (c == u'C' || c == u'c')
        copyTime();
    else if (c == u'V' || c == u'v')
        pasteTime();
}

void kelTimeField::upKeyPressed(const KeyEvent&) {
    if (focusedPart == 1) {
        if (hour < 12) {
            ++hour;
            repaint();
        }
    } else if (focusedPart == 2) {
        if (minute < 59) {
            ++minute;
            repaint();
        }
    } else if (focusedPart == 3 && amPm.equalsIgnoreCase(u"PM")) {
        toggleAmPm();
    }
}

void kelTimeField::downKeyPressed(const KeyEvent&) {
    if (focusedPart == 1) {
        if (hour > 0) {
            --hour;
            repaint();
        }
    } else if (focusedPart == 2) {
        if (minute > 0) {
            --minute;
            repaint();
        }
    } else if (focusedPart == 3 && amPm.equalsIgnoreCase(u"AM")) {
        toggleAmPm();
    }
}

void kelTimeField::leftKeyPressed(const KeyEvent&) {
    if (focusedPart > 1) --focusedPart;
    repaint();
}

void kelTimeField::rightKeyPressed(const KeyEvent&) {
    if (focusedPart < 3) ++focusedPart;
    repaint();
}

void kelTimeField::insertKeyPressed(const KeyEvent& event) {
    if (isEnabled() == 0) return;
    if (event.ctrlDown != 0)
        copyTime();
    else if (event.shiftDown != 0)
        pasteTime();
}

void kelTimeField::focusGained(const FocusEvent&) {
    repaint();
}

void kelTimeField::focusLost(const FocusEvent&) {
    repaint();
}
