#include "gui/platform/kelStatusBar.h"

#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelDrawable.h"

kelStatusBar::kelStatusBar() {
    componentClassName = className();
    setFocusable(0);
}

void kelStatusBar::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    g->fillThemeBackground(area);
    if (!isShowing()) return;
    g->setFont(kelDrawable::getDefaultFontName(), kelDrawable::getDefaultFontSize(), 0, 0, 0);
    g->fillThemeBackground(area);
    g->setTextColor(kelDrawable::getThemeTextColor());
    const kelRect text(area.x + 10, area.y, area.width - 20, area.height);
    if (leftText.length() > 0) g->drawText(leftText, text, kelAlignment::left, 1, 1);
    if (rightText.length() > 0) g->drawText(rightText, text, kelAlignment::right, 1, 1);
    g->drawLineWithColor(area.x, area.y, area.getRight(), area.y, kelColor(255, 255, 255));
    g->drawLineWithColor(area.x, area.y + 1, area.getRight(), area.y + 1, kelColor(172, 168, 153));
}
