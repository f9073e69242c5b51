#include "gui/controls/kelLabel.h"

#include "core/kelUtilities.h"
#include "gui/controls/kelContextMenu.h"
#include "gui/controls/kelLabelTextMenu.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelTheme.h"

kelLabel::kelLabel() {
    componentClassName = className();
    background = getThemeBackgroundColor();
    foreground = kelDrawable::getThemeTextColor();
    transparent = 1;
    alignment = kelAlignment::right;
    bold = 0;
    italic = 0;
    setFocusable(0);
}

void kelLabel::setText(const kelString& value) {
    labelText = value;
    repaint();
}

int32_t kelLabel::getTextWidth(kelDrawable* g) const {
    if (g == nullptr || labelText.isEmpty()) return 0;
    g->setFont(fontName, fontSize, bold, italic, 0);
    kelString shown = labelText;
    if (alignment == 2 || (alignment == 0 && border != 0)) shown.append(u' ');
    return g->getTextWidth(shown);
}

namespace {

bool sameColor(const kelColor& a, const kelColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

bool isBlank(const kelString& text) {
    for (int32_t i = 0; i < text.length(); ++i)
        if (text.charAt(i) != u' ') return false;
    return true;
}

} // namespace

void kelLabel::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    if (isThemeRepaint()) {
        background = getThemeBackgroundColor();
        foreground = kelDrawable::getThemeTextColor();
    }
    g->fillThemeBackground(area);
    if (!isShowing()) return;
    g->setFont(fontName, fontSize, bold, italic, 0);

    kelColor textColor = foreground;
    if (transparent != 0) {
        const bool inPanel =
            parent != nullptr && parent->getClassName().equalsIgnoreCase(kelTablePanel::className());
        if (inPanel) g->fillRectWithColor(area, parent->getBackgroundColor());
        // A label whose colour was never changed takes the text colour of the panel that holds it.
        if (parent != nullptr && sameColor(foreground, kelDrawable::getThemeTextColor()))
            textColor = parent->getForegroundColor();
    } else {
        g->fillRectWithColor(area, background);
    }

    kelString shown = labelText;
    if (alignment == 2) {
        shown.append(u' ');
    } else if (alignment == 0 && border != 0) {
        shown = kelString(u" ");
        shown.append(labelText);
    }
    g->setTextColor(textColor);
    // Spaces in the label's font (never underlined) leave no mark: an empty label loads no font.
    if (!isBlank(shown)) g->drawText(shown, area, alignment, 1, 1);
    textCut = !isBlank(shown) && g->getTextWidth(shown) > area.width ? 1 : 0;

    const int32_t right = area.x + area.width - 1;
    const int32_t bottom = area.y + area.height - 1;
    if (border != 0) {
        g->drawRectWithColor(area, kelColor(128, 128, 128));
    } else if (underline != 0) {
        g->drawLineWithColor(area.x, bottom - 1, right, bottom - 1, textColor);
    }
}

void kelLabel::rightMousePressed(const MouseEvent& event) {
    kelContextMenu menu;
    menu.addItem(kelString(u"Copy"), copyCommand);
    if (menu.show(event.screenX, event.screenY, getWindow()) == copyCommand && !labelText.isEmpty())
        copyToClipboard(labelText);
}
