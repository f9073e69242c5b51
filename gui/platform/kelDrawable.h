// The one drawing surface of the toolkit: every component paints into one (a window's back buffer)
// and the printers print through it. It offers colours, one selected font, text, fills, lines,
// gradients, pictures, the shared widget painters, and the theme palette through static getters.
//
// Pixel rules (those of GDI, kept on purpose): fills leave out the last column and row of their
// rectangle, outlines cover them, lines leave out their end point. Every drawing call leaves the
// surface's background and text colours as it found them; only the setters change them.
// Text alignment codes: 0 left, 1 centred at the top, 2 right, 3 centred at the bottom, 4 centred;
// any other value behaves as 0.
#pragma once

#include "core/kelColor.h"
#include "core/kelString.h"
#include "gui/platform/Win32Graphic.h"
#include "gui/platform/kelFont.h"
#include "gui/platform/kelPoint.h"
#include "gui/platform/kelRect.h"

class kelDrawable {
public:
    kelDrawable() = default;
    virtual ~kelDrawable();
    kelDrawable(const kelDrawable&) = delete;
    kelDrawable& operator=(const kelDrawable&) = delete;

    // --- Back buffer (the window layer) ---
    // Draw into a new off-screen bitmap compatible with the other surface's device; an earlier
    // bitmap of this surface is released first. Nothing when compatible is null or detached.
    void createBackBuffer(const kelDrawable* compatible, int width, int height);
    // Copies the w x h block at (sx, sy) of source to (x, y) here, pixel for pixel.
    void copyFrom(const kelDrawable* source, int x, int y, int w, int h, int sx, int sy);
    // Releases the off-screen bitmap; the surface is detached afterwards.
    void releaseBackBuffer();
    // The platform drawing object; the window layer and the printer attach their device through it.
    Win32Graphic* getGraphic() { return &graphic; }
    const Win32Graphic* getGraphic() const { return &graphic; }
    bool isAttached() const { return graphic.getDC() != nullptr; }

    // --- Colours ---
    void setBackgroundColor(const kelColor& colour);
    void setTextColor(const kelColor& colour);
    // The device's current colours (the last value read when the device cannot be read).
    kelColor getBackgroundColor();
    kelColor getTextColor();
    // Non-zero: text leaves its background untouched; zero: text cells are filled.
    void setBackgroundMode(int transparent);

    // --- Font and measuring ---
    // Em height size x (device pixels per inch) / 72. Stored in the font record only when attached.
    void setFont(const kelString& face, int size, int bold, int italic, int underline);
    const kelFont& getFont() const { return font; }
    int getTextWidth(const kelString& text);
    // Row height of text: the "AAA" height plus 3; 22 when detached. The argument is not read.
    int getLineHeight(const kelString& ignored = kelString());
    static kelString getDefaultFontName();
    static int getDefaultFontSize();

    // --- Text (the text colour and the selected font; the background is never painted) ---
    // Off (the default): an "&" is drawn as itself. On: "&x" shows x underlined and "&&" one "&",
    // for captions written with the platform's mnemonic marks; whoever turns it on turns it off.
    void setMnemonicMarks(int flag) { graphic.setMnemonicMarks(flag); }
    // 1 when drawn, 0 when detached or the area is empty. singleLine zero: drawWrappedText.
    int drawText(const kelString& text, const kelRect& area, int alignment, int singleLine,
                 int verticalCentre);
    int drawWrappedText(const kelString& text, const kelRect& area, int alignment);
    // One line turned 90 degrees counter-clockwise, always in Arial 10 regular.
    int drawVerticalText(const kelString& text, const kelRect& area, int alignment);

    // --- Fills, outlines and lines ---
    int fillRect(const kelRect& area);
    int fillRectWithColor(const kelRect& area, const kelColor& colour);
    int drawRect(const kelRect& area);
    int drawRectWithColor(const kelRect& area, const kelColor& colour);
    // From the first point up to, not including, the second.
    int drawLine(int x1, int y1, int x2, int y2);
    int drawLineWithColor(int x1, int y1, int x2, int y2, const kelColor& colour);
    // The platform's dotted focus rectangle.
    int drawFocusRect(const kelRect& area);
    // Filled with the background colour (non-zero winding), outlined in the text colour.
    int fillPolygon(const kelPoint* points, int count);
    // Vertical gradient from top to bottom; style has no effect. Returns black.
    kelColor fillGradient(const kelRect& area, const kelColor& top, const kelColor& bottom, int style = 0);
    int fillThemeBackground(const kelRect& area);
    int fillComponentBackground(const kelRect& area);
    int fillHighlight(const kelRect& area);
    int fillPanelShade(const kelRect& area);
    int fillFieldBackground(const kelRect& area, int enabled);
    int fillRequiredFieldBackground(const kelRect& area);

    // --- Pictures ---
    // Draws the whole picture at path into the rectangle placed by fit and alignment, which is
    // written to drawn (drawn holds area when nothing is drawn). 0 when detached, the file cannot
    // be read or decoded, or the picture has no pixels.
    int drawImage(const kelString& path, const kelRect& area, int fit, kelRect& drawn, int alignment);

    // --- Platform marks (the radio and check frame controls) ---
    int drawCheckMark(const kelRect& area, int checked, int enabled);
    int drawRadioMark(const kelRect& area, int checked, int enabled);

    // --- Palette (the current theme) ---
    static kelColor getThemeTextColor();
    static kelColor getComponentBackgroundColor();
    static kelColor getComponentForegroundColor();
    static kelColor getHighlightColor();
    static kelColor getHighlightTextColor();
    static kelColor getPanelShadeColor();
    static kelColor getDisabledTextColor();
    static kelColor getHeaderCellBackgroundColor();
    static kelColor getHeaderCellTextColor();
    static kelColor getHeaderColor();
    static kelColor getHeaderTextColor();
    static kelColor getGridBackgroundColor();
    static kelColor getGridTextColor();
    static kelColor getMenuButtonColor();
    static kelColor getMenuButtonTextColor();
    static kelColor getFieldBackgroundColor(int enabled);
    static kelColor getFieldTextColor(int enabled);
    static kelColor getRequiredFieldColor();

    // --- Painted shapes and widgets (kelDrawablePainters.cpp) ---
    // Arrows in the given colour; an area below the arrow's minimum size draws nothing.
    void drawRightArrow(const kelRect& area, const kelColor& colour, int shaft);
    void drawLeftArrow(const kelRect& area, const kelColor& colour, int shaft);
    void drawUpArrow(const kelRect& area, const kelColor& colour, int unused = 0);
    void drawDownArrow(const kelRect& area, const kelColor& colour, int unused = 0);
    void drawUpArrowOverBar(const kelRect& area, const kelColor& colour, int unused = 0);
    void drawDownArrowUnderBar(const kelRect& area, const kelColor& colour, int unused = 0);
    void drawArrowToTop(const kelRect& area, const kelColor& colour, int unused = 0);
    void drawArrowToBottom(const kelRect& area, const kelColor& colour, int unused = 0);
    // A grey line with a white one below (or, vertical, to the right).
    void drawEtchedLine(int x, int y, int length);
    void drawEtchedLineVertical(int x, int y, int length);
    // Black text over grey shadow copies; style 1, 2, 3 or any other (the labels use 4).
    void drawLabelText(const kelString& text, const kelRect& area, int alignment, int style);
    // The button face. The two colours and the unnamed ints have no effect.
    void drawButton(const kelRect& area, const kelString& text, int enabled, int pressed, int unused1,
                    int unused2, const kelString& imagePath, int imageAbove, const kelColor& unusedColour1,
                    const kelColor& unusedColour2, int noFill, int unused3 = 0);
    // Returns the text drawing's result.
    int drawRadioButton(const kelRect& area, const kelString& text, int checked, int enabled, int unused1,
                        int unused2, int unused3, int unused4, int alignment);
    void drawCheckBox(const kelRect& area, const kelString& text, int checked, int enabled, int unused1,
                      int focused, int unused2, int alignment, int noFill);
    void drawHeaderCell(const kelRect& area, const kelString& text, int alignment);
    void fillHeaderGradient(const kelRect& area, int style = 0);
    void drawFolderIcon(const kelRect& area, int unused = 0);
    void drawFileIcon(const kelRect& area);
    void drawGrayBorder(const kelRect& area, int unused = 0);
    // Two-pixel 3-D frame; a caption that fits sits in a gap of the top edge.
    void draw3DButton(const kelRect& area, int raised, const kelString& caption, int alignment);
    // Frame with its corners cut off 3 pixels, with an optional caption as draw3DButton.
    void drawSunkenBox(const kelRect& area, const kelColor& colour, const kelString& caption, int alignment);
    void drawCheckCell(const kelRect& area, int enabled, int checked, int unused, int alignment, int boxed);
    // The combo-box look; the drop button's rectangle is written to button.
    void drawDropDownField(const kelRect& area, const kelString& text, kelRect& button, int enabled,
                           int selected);
    void drawLeftArrowButton(const kelRect& area, int enabled);
    void drawRightArrowButton(const kelRect& area, int enabled);
    void drawUpArrowButton(const kelRect& area, int enabled);
    void drawDownArrowButton(const kelRect& area, int enabled);
    void drawUpArrowOverBarButton(const kelRect& area, int enabled);
    void drawDownArrowUnderBarButton(const kelRect& area, int enabled);
    void drawArrowToTopButton(const kelRect& area, int enabled);
    void drawArrowToBottomButton(const kelRect& area, int enabled);
    // A value box between two arrow buttons, whose rectangles are written to left and right.
    void drawSpinField(const kelRect& area, const kelString& text, kelRect& left, kelRect& right, int unused,
                       int highlighted);
    // One cell of the icon grid (a table seen from above); the inner rectangle is written to inner.
    void drawIconGridItem(const kelRect& area, const kelString& caption, int unused, int selected,
                          kelRect& inner);
    void fillCreamGradient(const kelRect& area, int style = 0);
    void fillRedGradient(const kelRect& area, int style = 0);
    void fillBlueGradient(const kelRect& area, int style = 0);

protected:
    // The values of the last setFont on an attached surface.
    kelFont font;
    Win32Graphic graphic;
    // Where getBackgroundColor and getTextColor read the device's colours into.
    kelColor backgroundCache;
    kelColor textCache;

private:
    void drawVerticalArrowButton(const kelRect& area, int enabled,
                                 void (kelDrawable::*arrow)(const kelRect&, const kelColor&, int));
    void drawCaptionFrameGap(const kelRect& area, const kelString& caption, int alignment, int& gl, int& gr);
};
