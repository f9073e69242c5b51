/*
 * Paints one colour as a filled rectangle with a grey outline and replaces it with the colour
 * picked in the dialog. Either way of changing it stores the colour first and then asks for a
 * repaint.
 */
#include "gui/controls/kelColorChooserField.h"

#include "gui/controls/kelAskFunctions.h"
#include "gui/platform/kelDrawable.h"

kelColorChooserField::kelColorChooserField() {
    componentClassName = className();
    setFocusable(0);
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
    // The dialog starts from its own colour, not from the one shown here.
    kelColor chosen;
    // An answer of 0 keeps the shown colour.
    if (askColor(this, chosen) == 0) return;
    color = chosen;
    repaint();
}
