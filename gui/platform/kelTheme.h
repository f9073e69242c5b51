// The one process-wide palette that colours the whole user interface. A theme is chosen by name:
// "taupe", "white", "green", "blue", "silver", or a custom colour "r,g,b" from which every entry
// is derived. Painters read it through the static getters of kelDrawable.
#pragma once

#include "core/kelColor.h"
#include "core/kelString.h"

// The entries that differ between themes; the rest are the same in every theme (kelDrawable).
struct kelThemePalette {
    kelColor windowBackground;
    kelColor text;
    kelColor componentBackground;
    kelColor componentForeground;
    kelColor panelShade;
    kelColor disabledText;
    kelColor headerBand;
    kelColor headerBandText;
    kelColor menuButton;
    kelColor menuButtonText;
};

enum class kelThemeKind { taupe, white, green, blue, silver, custom };

// Chooses the theme by name (ignoring case); any other text is taken as a custom colour, and a
// text that is not a colour selects silver.
void applyTheme(const kelString& name);
// Fills the custom palette from "r,g,b" and sets the custom flag; false when it is no colour.
bool deriveCustomTheme(const kelString& text);
// White on dark colours, black on light ones (perceived brightness below 128 is dark).
kelColor getContrastColor(int r, int g, int b);
kelColor getThemeBackgroundColor();
kelColor getBlackColor();
// While set, components take the theme's colours when they paint and colour setters do not
// repaint, so one repaint of the window tree shows a new theme.
void setThemeRepaint(bool on);
bool isThemeRepaint();

kelThemeKind currentThemeKind();
bool isCustomTheme();
// The palette in force (silver before the first applyTheme).
const kelThemePalette& currentThemePalette();
