#include "gui/controls/kelColorChooserField.h"

#include "gui/platform/kelDrawable.h"

namespace {
kelColorChooserField::ColorAsker colorAsker = nullptr;
} // namespace

kelColorChooserField::kelColorChooserField() {
    componentClassName = className();
    setFocusable(0);
}

void kelColorChooserField::setColorAsker(ColorAsker asker) {
    colorAsker = asker;
}

void kelColorChooserField::setColor(const kelColor& newColor) {
    color = newColor;
    repaint();
}

void kelColorChooserField::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    g->fillThemeBackground(area);
    if (!isShowing()) return;
    g->fillRectWithColor(area, color);
    g->drawRectWithColor(area, kelColor(128, 128, 128));
}

void kelColorChooserField::mousePressed(const MouseEvent& event) {
    if (colorAsker == nullptr) return;
    // The dialog starts from its own colour, not from the one shown here.
    kelColor chosen;
    if (colorAsker(this, chosen) == 0) return;
    color = chosen;
    repaint();
}
