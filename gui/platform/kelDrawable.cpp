/*
 * Passes drawing work on to the platform object in graphic, adding checks for null, detached or
 * empty input at some calls. The drawing calls put a ColourKeeper on the stack first, so a colour
 * set for one call is undone when it returns. The fills named after a purpose take their colour
 * from the static palette getters, which mix fixed colours with values of the current theme. The
 * surface must be attached before setFont or copyFrom has an effect.
 */
#include "gui/platform/kelDrawable.h"

#include "gui/platform/kelTheme.h"

namespace {

// Every drawing call reads both colours first and sets them back last, on every path, so that a
// call never changes what its caller set (painters change them freely in between).
class ColourKeeper {
public:
    // Whether there is a device is decided once, here. On a detached surface nothing is read, and
    // kept stays false so that the destructor does not set the two unread colours.
    explicit ColourKeeper(Win32Graphic& g) : g(g) {
        kept = g.getDC() != nullptr;
        if (kept) {
            g.getBackgroundColor(background);
            g.getTextColor(text);
        }
    }
    ~ColourKeeper() {
        if (kept) {
            g.setBackgroundColor(background);
            g.setTextColor(text);
        }
    }
    // A copy would set the colours back a second time, at the end of its own life, so copying is
    // ruled out.
    ColourKeeper(const ColourKeeper&) = delete;
    ColourKeeper& operator=(const ColourKeeper&) = delete;

private:
    Win32Graphic& g;
    bool kept = false;
    kelColor background;
    kelColor text;
};

} // namespace

kelDrawable::~kelDrawable() = default;

// --- Back buffer ---

void kelDrawable::createBackBuffer(const kelDrawable* compatible, int w, int h) {
    // The other surface must be attached, because the new bitmap is made to match its device. On
    // this early return an existing bitmap of this surface stays as it is.
    if (compatible == nullptr || !compatible->isAttached()) return;
    graphic.createBackBuffer(&compatible->graphic, w, h);
}

void kelDrawable::copyFrom(const kelDrawable* source, int x, int y, int w, int h, int sx, int sy) {
    // Both ends need a device: the source to read from and this surface to write to.
    if (source == nullptr || !source->isAttached() || !isAttached()) return;
    graphic.copyFrom(&source->graphic, x, y, w, h, sx, sy);
}

void kelDrawable::releaseBackBuffer() {
    graphic.releaseBackBuffer();
}

// --- Colours ---

void kelDrawable::setBackgroundColor(const kelColor& colour) {
    graphic.setBackgroundColor(colour);
}

void kelDrawable::setTextColor(const kelColor& colour) {
    graphic.setTextColor(colour);
}

kelColor kelDrawable::getBackgroundColor() {
    graphic.getBackgroundColor(backgroundCache);
    return backgroundCache;
}

kelColor kelDrawable::getTextColor() {
    graphic.getTextColor(textCache);
    return textCache;
}

void kelDrawable::setBackgroundMode(int transparent) {
    graphic.setBackgroundMode(transparent);
}

// --- Font and measuring ---

void kelDrawable::setFont(const kelString& face, int size, int bold, int italic, int underline) {
    // On a detached surface the font record keeps its earlier value, so getFont does not report a
    // font that was never selected.
    if (!isAttached()) return;
    kelFont wanted(face, size, bold, italic, underline);
    graphic.setFont(wanted);
    font = wanted;
}

int kelDrawable::getTextWidth(const kelString& text) {
    // Empty text measures 0 without asking the device, so the answer is the same on a detached
    // surface.
    if (text.length() == 0) return 0;
    return graphic.getTextWidth(text);
}

int kelDrawable::getLineHeight(const kelString& ignored) {
    return graphic.getLineHeight(ignored);
}

kelString kelDrawable::getDefaultFontName() {
    return kelString(u"Arial");
}

int kelDrawable::getDefaultFontSize() {
    return 10;
}

// --- Text ---

int kelDrawable::drawText(const kelString& text, const kelRect& area, int alignment, int singleLine,
                          int verticalCentre) {
    // The keeper must be a named local: an unnamed temporary would be destroyed at the end of its
    // own statement, before anything is drawn. As a local it sets the colours back after the
    // result has been computed.
    ColourKeeper keep(graphic);
    return graphic.drawText(text, area, alignment, singleLine, verticalCentre);
}

int kelDrawable::drawWrappedText(const kelString& text, const kelRect& area, int alignment) {
    ColourKeeper keep(graphic);
    return graphic.drawWrappedText(text, area, alignment);
}

int kelDrawable::drawVerticalText(const kelString& text, const kelRect& area, int alignment) {
    ColourKeeper keep(graphic);
    // An area one pixel wide or high counts as too small and gives 0, as an empty one does.
    if (area.width < 2 || area.height < 2) return 0;
    return graphic.drawVerticalText(text, area, alignment);
}

// --- Fills, outlines and lines ---

int kelDrawable::fillRect(const kelRect& area) {
    ColourKeeper keep(graphic);
    return graphic.fillRect(area);
}

int kelDrawable::fillRectWithColor(const kelRect& area, const kelColor& colour) {
    ColourKeeper keep(graphic);
    return graphic.fillRectWithColor(area, colour);
}

int kelDrawable::drawRect(const kelRect& area) {
    ColourKeeper keep(graphic);
    return graphic.drawRect(area);
}

int kelDrawable::drawRectWithColor(const kelRect& area, const kelColor& colour) {
    ColourKeeper keep(graphic);
    // drawRect takes no colour and outlines in the current text colour, so the wanted colour is
    // lent to the surface for this one call; the keeper takes it back.
    graphic.setTextColor(colour);
    return graphic.drawRect(area);
}

int kelDrawable::drawLine(int x1, int y1, int x2, int y2) {
    ColourKeeper keep(graphic);
    return graphic.drawLine(x1, y1, x2, y2);
}

int kelDrawable::drawLineWithColor(int x1, int y1, int x2, int y2, const kelColor& colour) {
    ColourKeeper keep(graphic);
    graphic.setTextColor(colour);
    return graphic.drawLine(x1, y1, x2, y2);
}

int kelDrawable::drawFocusRect(const kelRect& area) {
    ColourKeeper keep(graphic);
    return graphic.drawFocusRect(area);
}

int kelDrawable::fillPolygon(const kelPoint* points, int count) {
    ColourKeeper keep(graphic);
    return graphic.fillPolygon(points, count);
}

kelColor kelDrawable::fillGradient(const kelRect& area, const kelColor& top, const kelColor& bottom,
                                   int style) {
    // The platform call's result is dropped. The black returned below is the same whether or not
    // anything was painted, so callers cannot use it as a sign of success.
    ColourKeeper keep(graphic);
    graphic.fillGradient(area, top, bottom, style);
    return kelColor(0, 0, 0);
}

// The colour is asked for at each call, so a changed theme shows at the next paint. No keeper is
// needed here or in the similar fills below, since fillRectWithColor has its own.
int kelDrawable::fillThemeBackground(const kelRect& area) {
    return fillRectWithColor(area, getThemeBackgroundColor());
}

int kelDrawable::fillComponentBackground(const kelRect& area) {
    return fillRectWithColor(area, getComponentBackgroundColor());
}

int kelDrawable::fillHighlight(const kelRect& area) {
    return fillRectWithColor(area, getHighlightColor());
}

int kelDrawable::fillPanelShade(const kelRect& area) {
    return fillRectWithColor(area, getPanelShadeColor());
}

int kelDrawable::fillFieldBackground(const kelRect& area, int enabled) {
    return fillRectWithColor(area, getFieldBackgroundColor(enabled));
}

int kelDrawable::fillRequiredFieldBackground(const kelRect& area) {
    return fillRectWithColor(area, getRequiredFieldColor());
}

// --- Pictures and marks ---

int kelDrawable::drawImage(const kelString& path, const kelRect& area, int fit, kelRect& drawn,
                           int alignment) {
    ColourKeeper keep(graphic);
    return graphic.drawImage(path, area, fit, drawn, alignment);
}

int kelDrawable::drawCheckMark(const kelRect& area, int checked, int enabled) {
    ColourKeeper keep(graphic);
    return graphic.drawCheckMark(area, checked, enabled);
}

int kelDrawable::drawRadioMark(const kelRect& area, int checked, int enabled) {
    ColourKeeper keep(graphic);
    return graphic.drawRadioMark(area, checked, enabled);
}

// --- Palette ---

kelColor kelDrawable::getThemeTextColor() {
    return currentThemePalette().text;
}
kelColor kelDrawable::getComponentBackgroundColor() {
    return currentThemePalette().componentBackground;
}
kelColor kelDrawable::getComponentForegroundColor() {
    return currentThemePalette().componentForeground;
}
// A fixed colour, like the highlight text, the header cell pair and the required field: these do
// not follow the theme, while the getters that read currentThemePalette do.
kelColor kelDrawable::getHighlightColor() {
    return kelColor(0, 162, 232);
}
kelColor kelDrawable::getHighlightTextColor() {
    return kelColor(0, 0, 0);
}
kelColor kelDrawable::getPanelShadeColor() {
    return currentThemePalette().panelShade;
}
kelColor kelDrawable::getDisabledTextColor() {
    return currentThemePalette().disabledText;
}
kelColor kelDrawable::getHeaderCellBackgroundColor() {
    return kelColor(246, 246, 246);
}
kelColor kelDrawable::getHeaderCellTextColor() {
    return kelColor(0, 0, 0);
}
kelColor kelDrawable::getHeaderColor() {
    return currentThemePalette().headerBand;
}
kelColor kelDrawable::getHeaderTextColor() {
    return currentThemePalette().headerBandText;
}
// The grid has no palette entries of its own; it follows the theme background and text, so
// changing those changes the grids too.
kelColor kelDrawable::getGridBackgroundColor() {
    return getThemeBackgroundColor();
}
kelColor kelDrawable::getGridTextColor() {
    return getThemeTextColor();
}
kelColor kelDrawable::getMenuButtonColor() {
    return currentThemePalette().menuButton;
}
kelColor kelDrawable::getMenuButtonTextColor() {
    return currentThemePalette().menuButtonText;
}

// An enabled field is white under every theme; a disabled one takes the theme's panel shade.
// getFieldTextColor makes the same split, so the two should be asked with the same enabled value
// to get a matching pair.
kelColor kelDrawable::getFieldBackgroundColor(int enabled) {
    return enabled ? kelColor(255, 255, 255) : getPanelShadeColor();
}

kelColor kelDrawable::getFieldTextColor(int enabled) {
    return enabled ? kelColor(0, 0, 0) : getDisabledTextColor();
}

// This does not depend on an enabled state; a caller that wants a disabled required field shaded
// has to choose getFieldBackgroundColor(0) itself.
kelColor kelDrawable::getRequiredFieldColor() {
    return kelColor(255, 255, 192);
}
