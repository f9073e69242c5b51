#include "gui/controls/kelCheckBox.h"

#include "gui/controls/kelLabelTextMenu.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelWindow.h"

kelCheckBox::kelCheckBox() {
    componentClassName = className();
    commandId = getId();
    alignment = kelAlignment::left;
}

void kelCheckBox::setText(const kelString& value) {
    caption = value;
    repaint();
}

void kelCheckBox::setChecked(int32_t flag) {
    checked = flag;
    if (kelWindow* window = getWindow()) window->setModified(1);
    repaint();
}

void kelCheckBox::toggle() {
    if (isEnabled() == 0 || !isShowing()) return;
    checked = checked != 0 ? 0 : 1;
    repaint();
    ActionEvent event;
    event.setCommandId(commandId);
    event.setSourceId(getId());
    event.firstText = caption;
    if (kelWindow* window = getWindow()) window->setModified(1);
    fireActionEvent(event);
}

void kelCheckBox::pressAndToggle() {
    pressed = 1;
    repaint();
    toggle();
    pressed = 0;
    repaint();
}

void kelCheckBox::mousePressed(const MouseEvent&) {
    if (isEnabled() == 0 || !isShowing()) return;
    setFocus(this);
    pressAndToggle();
}

void kelCheckBox::keyTyped(const KeyEvent& event) {
    if (isEnabled() == 0 || !isShowing() || !hasFocus() || event.character != u' ') return;
    pressAndToggle();
}

void kelCheckBox::rightMousePressed(const MouseEvent& event) {
    if (showLabelTextMenu(this, kelPoint(event.screenX, event.screenY), caption, 1) != 0) repaint();
}

void kelCheckBox::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    g->fillThemeBackground(area);
    if (!isShowing()) return;
    g->setFont(kelDrawable::getDefaultFontName(), kelDrawable::getDefaultFontSize(), 0, 0, 0);
    g->drawCheckBox(area, caption, checked, isEnabled(), pressed, hasFocus() ? 1 : 0, 0, alignment, 1);
}
