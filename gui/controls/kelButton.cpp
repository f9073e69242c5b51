/*
 * Turns mouse and keyboard input into action events and paints the face of the button. A press
 * notes its position in statics shared by all buttons and sets the pressed flag; the release
 * clears the flag and calls fireAction when it lies inside. Space reaches fireAction without a
 * mouse press, so its event carries the position of an earlier one.
 */
#include "gui/controls/kelButton.h"

#include "db/Translation.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelTheme.h"

int32_t kelButton::lastPressX = 0;
int32_t kelButton::lastPressY = 0;
int32_t kelButton::lastPressScreenX = 0;
int32_t kelButton::lastPressScreenY = 0;

kelButton::kelButton() {
    componentClassName = className();
}

void kelButton::setText(const kelString& value) {
    caption = translate(value);
    repaint();
}

void kelButton::setImage(const kelString& path, int32_t) {
    imagePath = path;
    repaint();
}

void kelButton::setCaptionAlignment(int32_t code) {
    captionAlignment = code;
    repaint();
}

void kelButton::fireAction() {
    // Tested again although mousePressed has tested it: the button can be disabled or hidden
    // between press and release.
    if (isEnabled() == 0 || !isShowing()) return;
    ActionEvent event;
    event.setCommandId(getId());
    event.setSourceId(getId());
    event.x = lastPressX;
    event.y = lastPressY;
    event.screenX = lastPressScreenX;
    event.screenY = lastPressScreenY;
    repaint();
    fireActionEvent(event);
}

void kelButton::mousePressed(const MouseEvent& event) {
    if (isEnabled() == 0 || !isShowing()) return;
    setFocus(this);
    lastPressX = event.x;
    lastPressY = event.y;
    lastPressScreenX = event.screenX;
    lastPressScreenY = event.screenY;
    pressed = 1;
    repaint();
}

void kelButton::mouseReleased(const MouseEvent& event) {
    // A release whose press did not land on this button, or whose press was cancelled by
    // focusLost, does nothing.
    if (pressed == 0) return;
    // Cleared before the action fires, so a handler finds the button already released.
    pressed = 0;
    repaint();
    if (contains(event.x, event.y)) fireAction();
}

// Counts as one more full click. The flag is clear again afterwards, so a further release event
// fires nothing.
void kelButton::mouseDoubleClicked(const MouseEvent& event) {
    mousePressed(event);
    mouseReleased(event);
}

void kelButton::mouseMoved(const MouseEvent&) {
    repaint();
}

void kelButton::keyTyped(const KeyEvent& event) {
    if (isEnabled() == 0 || !isShowing() || !hasFocus() || event.character != u' ') return;
    pressed = 1;
    repaint();
    fireAction();
}

void kelButton::focusGained(const FocusEvent&) {
    if (isEnabled() != 0 && isShowing()) repaint();
}

void kelButton::focusLost(const FocusEvent&) {
    if (isEnabled() == 0 || !isShowing()) return;
    pressed = 0;
    repaint();
}

void kelButton::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    g->fillThemeBackground(area);
    if (!isShowing()) return;
    if (isThemeRepaint()) {
        background = kelDrawable::getMenuButtonColor();
        foreground = kelDrawable::getMenuButtonTextColor();
    }
    g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 0, 0, 0);
    const bool imageOnly = captionAlignment == 2 && caption.isEmpty() && !imagePath.isEmpty();
    g->drawButton(area, imageOnly ? kelString() : caption, isEnabled(), pressed, 0, 1, imagePath,
                  captionAlignment == 2 ? 1 : 0, background, foreground, 0, captionAlignment);
    // The image is inset by 2 pixels on each side: a face of 100 by 30 leaves 96 by 26 for it.
    if (imageOnly) {
        kelRect drawn;
        g->drawImage(imagePath, kelRect(area.x + 2, area.y + 2, area.width - 4, area.height - 4), 1, drawn,
                     kelAlignment::centre);
    }
}
