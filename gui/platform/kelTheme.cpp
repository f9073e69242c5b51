#include "gui/platform/kelTheme.h"

#include <algorithm>

namespace {

kelThemePalette named(kelColor window, kelColor shade, kelColor header, kelColor menu) {
    const kelColor black(0, 0, 0);
    const kelColor white(255, 255, 255);
    return {window, black, white, black, shade, kelColor(128, 128, 128), header, black, menu, black};
}

const kelThemePalette& namedPalette(kelThemeKind kind) {
    static const kelThemePalette taupe =
        named({245, 243, 229}, {230, 226, 214}, {200, 196, 184}, {250, 246, 234});
    static const kelThemePalette white =
        named({255, 255, 255}, {248, 248, 248}, {208, 208, 208}, {240, 240, 240});
    static const kelThemePalette green =
        named({179, 216, 216}, {218, 235, 225}, {171, 205, 191}, {232, 234, 235});
    static const kelThemePalette blue =
        named({209, 222, 229}, {189, 205, 208}, {178, 203, 208}, {232, 234, 235});
    static const kelThemePalette silver =
        named({232, 234, 235}, {230, 230, 230}, {200, 200, 200}, {240, 240, 240});
    switch (kind) {
    case kelThemeKind::taupe:
        return taupe;
    case kelThemeKind::white:
        return white;
    case kelThemeKind::green:
        return green;
    case kelThemeKind::blue:
        return blue;
    default:
        return silver;
    }
}

// The whole theme state of the process (user-interface thread only).
struct ThemeState {
    kelThemeKind kind = kelThemeKind::silver;
    bool custom = false;
    kelThemePalette customPalette;
    bool repaint = false;
};

ThemeState& state() {
    static ThemeState s;
    return s;
}

kelColor minus(const kelColor& c, int d) {
    return kelColor(std::max(0, c.red - d), std::max(0, c.green - d), std::max(0, c.blue - d));
}

kelColor contrastOf(const kelColor& c) {
    return getContrastColor(c.red, c.green, c.blue);
}

} // namespace

void applyTheme(const kelString& name) {
    ThemeState& s = state();
    s.custom = false;
    static const struct {
        const char16_t* name;
        kelThemeKind kind;
    } names[] = {{u"taupe", kelThemeKind::taupe},
                 {u"white", kelThemeKind::white},
                 {u"green", kelThemeKind::green},
                 {u"blue", kelThemeKind::blue},
                 {u"silver", kelThemeKind::silver}};
    for (const auto& n : names) {
        if (name.equalsIgnoreCase(n.name)) {
            s.kind = n.kind;
            return;
        }
    }
    s.kind = deriveCustomTheme(name) ? kelThemeKind::custom : kelThemeKind::silver;
}

bool deriveCustomTheme(const kelString& text) {
    kelColor parsed;
    if (!kelColor::parse(text, parsed)) return false;
    const int r = parsed.red, g = parsed.green, b = parsed.blue;

    const int m = std::max({r, g, b});
    int step = m * 10 / 100;
    kelColor base(r, g, b);
    if (m < 125) {
        // A dark colour is lifted so that the derived shades stay apart.
        step = 20;
        base = kelColor(r + 80, g + 80, b + 80);
    }

    kelThemePalette p;
    p.windowBackground = base;
    p.text = contrastOf(base);
    p.menuButton = minus(base, step);
    p.menuButtonText = contrastOf(p.menuButton);
    p.headerBand = minus(base, 3 * step);
    p.headerBandText = contrastOf(p.headerBand);
    auto lighten = [](int c) { return int(c + 0.6 * (255 - c)); };
    p.componentBackground = kelColor(lighten(r), lighten(g), lighten(b));
    p.componentForeground = contrastOf(p.componentBackground);
    const kelColor& l = p.componentBackground;
    p.panelShade = minus(l, std::max({l.red, l.green, l.blue}) * 10 / 100);
    p.disabledText = (r < 50 && g < 50 && b < 50) ? kelColor(88, 88, 88) : kelColor(128, 128, 128);

    state().customPalette = p;
    state().custom = true;
    return true;
}

kelColor getContrastColor(int r, int g, int b) {
    const int brightness = (299 * r + 587 * g + 114 * b) / 1000;
    return brightness < 128 ? kelColor(255, 255, 255) : kelColor(0, 0, 0);
}

kelColor getThemeBackgroundColor() {
    return currentThemePalette().windowBackground;
}

kelColor getBlackColor() {
    return kelColor(0, 0, 0);
}

void setThemeRepaint(bool on) {
    state().repaint = on;
}

bool isThemeRepaint() {
    return state().repaint;
}

kelThemeKind currentThemeKind() {
    return state().kind;
}

bool isCustomTheme() {
    return state().custom;
}

const kelThemePalette& currentThemePalette() {
    const ThemeState& s = state();
    if (s.custom) return s.customPalette;
    return namedPalette(s.kind);
}
