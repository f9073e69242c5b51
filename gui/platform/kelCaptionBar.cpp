/*
 * Places the caption buttons afresh in each paint and keeps their rectangles, against which a
 * later mouse press is matched. They are laid out from the right end leftwards: close, maximise,
 * minimise. The setters change only flags and text, so a button switched on can be clicked only
 * after the next paint.
 */
#include "gui/platform/kelCaptionBar.h"

#include <algorithm>

#include "db/Translation.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"

namespace {

const kelColor white(255, 255, 255);

// A button of size s against the right edge r, clipped at the area's left edge.
kelRect buttonAgainst(int32_t r, int32_t top, int32_t s, const kelRect& area) {
    // With r = 300 the button spans columns 280 to 300, hence the width r - x + 1, here 21.
    const int32_t x = std::max(r - 20, area.x);
    return kelRect(x, top, r - x + 1, s);
}

} // namespace

kelCaptionBar::kelCaptionBar() {
    componentClassName = className();
}

void kelCaptionBar::setTitle(const kelString& title) {
    captionTitle = translate(title);
}

void kelCaptionBar::paint(kelDrawable* g, const kelRect& area) {
    // Cleared before the early returns, so a bar that is not showing leaves no old rectangle for
    // mousePressed to hit.
    minimizeRect = kelRect();
    maximizeRect = kelRect();
    closeRect = kelRect();
    if (g == nullptr) return;
    g->fillThemeBackground(area);
    if (!isShowing()) return;
    g->fillBlueGradient(area);
    g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 1, 0, 0);
    g->setTextColor(white);
    g->drawText(kelString(u"   ") + captionTitle, area, kelAlignment::left, 1, 1);

    // A height of 30 gives s = 18 and a margin of 6 above.
    const int32_t s = std::min(18, area.height - 4);
    const int32_t top = area.y + (area.height - s) / 2;
    int32_t r = area.getRight() - 10;
    // r moves only past a button that is drawn, so one that is off leaves no gap.
    if (closeFlag != 0) {
        closeRect = buttonAgainst(r, top, s, area);
        g->fillRedGradient(closeRect);
        g->drawText(u"X", closeRect, kelAlignment::centre, 1, 1);
        g->drawRectWithColor(closeRect, white);
        r = closeRect.x - 5;
    }
    if (maximizeFlag != 0) {
        maximizeRect = buttonAgainst(r, top, s, area);
        g->drawRectWithColor(maximizeRect, white);
        r = maximizeRect.x - 5;
    }
    if (minimizeFlag != 0) {
        minimizeRect = buttonAgainst(r, top, s, area);
        g->drawText(u"-", minimizeRect, kelAlignment::centre, 1, 1);
        g->drawRectWithColor(minimizeRect, white);
    }
    g->drawGrayBorder(area);
}

void kelCaptionBar::mousePressed(const MouseEvent& event) {
    if (listener == nullptr) return;
    if (closeRect.contains(event.x, event.y)) {
        // The rectangle may date from before the button was switched off, so the flag is asked
        // again.
        if (closeFlag != 0) listener->closeClicked();
    } else if (maximizeRect.contains(event.x, event.y)) {
        if (maximizeFlag != 0) listener->maximizeClicked();
    } else if (minimizeRect.contains(event.x, event.y) && minimizeFlag != 0) {
        listener->minimizeClicked();
    }
}
