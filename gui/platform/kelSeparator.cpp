#include "gui/platform/kelSeparator.h"

#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelPopupMenu.h"
#include "gui/platform/kelTheme.h"

namespace {

// The caption keeps this far from the end it is aligned to.
constexpr int32_t captionInset = 30;

} // namespace

kelSeparator::kelSeparator() {
    componentClassName = className();
    background = getThemeBackgroundColor();
    foreground = kelDrawable::getThemeTextColor();
    alignment = kelAlignment::left;
    setFocusable(0);
}

void kelSeparator::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    if (isThemeRepaint()) {
        background = getThemeBackgroundColor();
        foreground = kelDrawable::getThemeTextColor();
    }
    g->fillThemeBackground(area);
    if (!isShowing()) return;
    if (horizontal == 0) {
        g->drawEtchedLineVertical(area.x + area.width / 2, area.y, area.height);
        return;
    }
    g->drawEtchedLine(area.x, area.y + area.height / 2, area.width);
    if (text.length() == 0) return;
    g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 1, 0, 0);
    const kelString shown = kelString(u" ") + text + kelString(u" ");
    const int32_t tw = g->getTextWidth(shown);
    if (tw > area.width) return;
    int32_t x = area.x + (area.width - tw) / 2;
    if (alignment == 0) {
        if (x - area.x > captionInset) x = area.x + captionInset;
    } else if (alignment == 2) {
        const int32_t right = area.getRight();
        if (right - (x + tw) > captionInset) x = right - captionInset - tw;
    }
    const kelRect box(x, area.y, tw, area.height);
    g->fillRectWithColor(box, getBackgroundColor());
    g->setTextColor(getForegroundColor());
    g->drawText(shown, box, kelAlignment::left, 1, 1);
}

void kelSeparator::rightMousePressed(const MouseEvent& event) {
    if (text.length() == 0) return;
    if (kelPopupMenu::showLabelTextMenu(this, kelPoint(event.screenX, event.screenY), text, 1) != 0)
        repaint();
}
