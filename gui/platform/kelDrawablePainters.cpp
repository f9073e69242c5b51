// The composite painters of kelDrawable that the controls share: arrows, etched lines, label text,
// button faces, marks, header cells, frames, fields, icons and fixed gradients. Each keeps the
// surface's colours as it found them, also when the area is too small to draw in.
#include <algorithm>

#include "db/Translation.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelTheme.h"

namespace {

// Shared by the painters below. outlineGrey is used for the button outline and the arrow of a
// disabled drop-down field; grey serves for shadows, borders and disabled text.
const kelColor grey(128, 128, 128);
const kelColor white(255, 255, 255);
const kelColor black(0, 0, 0);
const kelColor outlineGrey(158, 158, 158);

// Does through kelDrawable what a painter needs around several drawing calls: the painter may
// change the text colour as often as it likes, and the caller's two colours return on every exit.
// It stands before the size checks in the painters, so early returns are covered as well.
class ColourKeeper {
public:
    explicit ColourKeeper(kelDrawable& d) : d(d) {
        kept = d.isAttached();
        if (kept) {
            background = d.getBackgroundColor();
            text = d.getTextColor();
        }
    }
    ~ColourKeeper() {
        if (kept) {
            d.setBackgroundColor(background);
            d.setTextColor(text);
        }
    }
    ColourKeeper(const ColourKeeper&) = delete;
    ColourKeeper& operator=(const ColourKeeper&) = delete;

private:
    kelDrawable& d;
    bool kept = false;
    kelColor background;
    kelColor text;
};

// Moves all three channels by the same amount and limits nothing itself. Callers first bound d by
// the channel nearest to 0 or 255, so that the result stays in range.
kelColor shifted(const kelColor& c, int d) {
    return kelColor(c.red + d, c.green + d, c.blue + d);
}

} // namespace

// --- Arrows ---

void kelDrawable::drawUpArrow(const kelRect& a, const kelColor& colour, int) {
    ColourKeeper keep(*this);
    if (a.width < 7 || a.height < 4) return;
    setTextColor(colour);
    const int x0 = a.x + (a.width - 7) / 2;
    const int yb = a.y + (a.height - 4) / 2 + 4;
    // Lines leave out their end point, so the rows are 6, 4 and 2 pixels wide from the base
    // upwards: columns x0 to x0+5, then x0+1 to x0+4, then x0+2 to x0+3.
    for (int k = 0; k < 3; ++k)
        drawLine(x0 + k, yb - k, x0 + 6 - k, yb - k);
}

void kelDrawable::drawDownArrow(const kelRect& a, const kelColor& colour, int) {
    ColourKeeper keep(*this);
    if (a.width < 7 || a.height < 4) return;
    setTextColor(colour);
    const int x0 = a.x + (a.width - 7) / 2;
    // The mirror of the up arrow: the widest row is at yt and the narrowest at yt+2. In an area 20
    // high, yt is 8 rows below the top and the arrow fills rows 8, 9 and 10.
    const int yt = a.y + (a.height - 4) / 2;
    for (int k = 0; k < 3; ++k)
        drawLine(x0 + k, yt + k, x0 + 6 - k, yt + k);
}

namespace {

// The triangles and bars shared by the four arrows with a bar.
void upTriangle(kelDrawable& d, int x0, int base) {
    // base is the widest row and the triangle grows upwards from it to base-2; downTriangle grows
    // downwards to base+2. Both draw in the current text colour, which the calling painter must
    // have set.
    for (int k = 0; k < 3; ++k)
        d.drawLine(x0 + k, base - k, x0 + 6 - k, base - k);
}
void downTriangle(kelDrawable& d, int x0, int base) {
    for (int k = 0; k < 3; ++k)
        d.drawLine(x0 + k, base + k, x0 + 6 - k, base + k);
}
// Two rows of 6 pixels, x0 to x0+5, the same width as the triangles' widest row, so bar and
// triangle line up when given the same x0.
void bar(kelDrawable& d, int x0, int row1, int row2) {
    d.drawLine(x0, row1, x0 + 6, row1);
    d.drawLine(x0, row2, x0 + 6, row2);
}

} // namespace

void kelDrawable::drawUpArrowOverBar(const kelRect& a, const kelColor& colour, int) {
    ColourKeeper keep(*this);
    if (a.width < 7 || a.height < 7) return;
    setTextColor(colour);
    const int x0 = a.x + (a.width - 7) / 2;
    const int yb = a.y + (a.height - 7) / 2 + 7;
    // The triangle takes rows yb-5 to yb-3 and the bar yb-1 and yb; row yb-2 stays empty between
    // them.
    upTriangle(*this, x0, yb - 3);
    bar(*this, x0, yb, yb - 1);
}

void kelDrawable::drawDownArrowUnderBar(const kelRect& a, const kelColor& colour, int) {
    ColourKeeper keep(*this);
    if (a.width < 7 || a.height < 8) return;
    setTextColor(colour);
    const int x0 = a.x + (a.width - 7) / 2;
    const int yt = a.y + (a.height - 8) / 2;
    // The bar takes rows yt and yt+1, row yt+2 stays empty, and the triangle follows in yt+3 to
    // yt+5 with its point down.
    bar(*this, x0, yt, yt + 1);
    downTriangle(*this, x0, yt + 3);
}

void kelDrawable::drawArrowToTop(const kelRect& a, const kelColor& colour, int) {
    ColourKeeper keep(*this);
    if (a.width < 7 || a.height < 8) return;
    setTextColor(colour);
    const int x0 = a.x + (a.width - 7) / 2;
    // Counted from the top of the centred 8-row block, the bar lies in rows 2 and 3, row 4 is
    // empty, and the triangle has its point in row 5 and its base in row 7.
    const int yb = a.y + (a.height - 8) / 2 + 7;
    upTriangle(*this, x0, yb);
    bar(*this, x0, yb - 4, yb - 5);
}

void kelDrawable::drawArrowToBottom(const kelRect& a, const kelColor& colour, int) {
    ColourKeeper keep(*this);
    if (a.width < 7 || a.height < 8) return;
    setTextColor(colour);
    const int x0 = a.x + (a.width - 7) / 2;
    const int yt = a.y + (a.height - 8) / 2;
    // Triangle in rows yt to yt+2, empty row yt+3, bar in yt+4 and yt+5: the point faces the bar.
    downTriangle(*this, x0, yt);
    bar(*this, x0, yt + 4, yt + 5);
}

namespace {

// A horizontal arrow with a two-row shaft; the head's columns start at headStart and step by dir.
void shaftArrow(kelDrawable& d, const kelRect& a, bool right) {
    // The arrow is at most 7 columns long and shrinks with a narrower area, down to a single
    // column.
    const int length = std::min(a.width, 7);
    const int x0 = a.x + (a.width - length) / 2;
    const int x1 = x0 + length - 1;
    const int ym = a.y + a.height / 2 - 1;
    // The shaft stops one column short of x1 because the end point is left out. For a right arrow
    // that column is the tip, which the first pass of the head loop fills.
    d.drawLine(x0, ym, x1, ym);
    d.drawLine(x0, ym + 1, x1, ym + 1);
    const int start = right ? x1 : x0;
    const int dir = right ? -1 : 1;
    // Starting from the tip, the columns are 2, 4, 6 and 8 rows high for a full length of 7, where
    // k runs from 0 to 3. The top is held at the area's first row and the end row at its bottom,
    // so the head is cut off in a low area instead of spilling out.
    for (int k = 0; k <= length / 2; ++k) {
        const int column = start + dir * k;
        const int top = std::max(ym - k, a.y);
        const int bottom = std::min(ym + 2 + k, a.getBottom());
        d.drawLine(column, top, column, bottom);
    }
}

} // namespace

void kelDrawable::drawRightArrow(const kelRect& a, const kelColor& colour, int shaft) {
    ColourKeeper keep(*this);
    // With a shaft the arrow adapts to small areas, so one pixel each way is enough to try. The
    // plain triangle has a fixed size and needs the 4 by 7 checked further down.
    if (shaft) {
        if (a.width < 1 || a.height < 1) return;
        setTextColor(colour);
        shaftArrow(*this, a, true);
        return;
    }
    if (a.width < 4 || a.height < 7) return;
    setTextColor(colour);
    const int y0 = a.y + (a.height - 7) / 2;
    const int x0 = a.x + (a.width - 4) / 2;
    // Columns of 6, 4 and 2 pixels from left to right make the point face right.
    for (int k = 0; k < 3; ++k)
        drawLine(x0 + k, y0 + k, x0 + k, y0 + 6 - k);
}

void kelDrawable::drawLeftArrow(const kelRect& a, const kelColor& colour, int shaft) {
    ColourKeeper keep(*this);
    if (shaft) {
        if (a.width < 1 || a.height < 1) return;
        setTextColor(colour);
        shaftArrow(*this, a, false);
        return;
    }
    if (a.width < 4 || a.height < 7) return;
    setTextColor(colour);
    const int y0 = a.y + (a.height - 7) / 2;
    // The columns run from x0+4 back to x0+2 while they shrink from 6 to 2 pixels, so the point
    // faces left.
    const int x0 = a.x + (a.width - 4) / 2;
    for (int k = 0; k < 3; ++k)
        drawLine(x0 + 4 - k, y0 + k, x0 + 4 - k, y0 + 6 - k);
}

// --- Etched lines and label text ---

void kelDrawable::drawEtchedLine(int x, int y, int length) {
    ColourKeeper keep(*this);
    // Both lines end before x + length - 1, so a length of 10 paints 9 pixels, x to x+8.
    drawLineWithColor(x, y, x + length - 1, y, grey);
    drawLineWithColor(x, y + 1, x + length - 1, y + 1, white);
}

void kelDrawable::drawEtchedLineVertical(int x, int y, int length) {
    ColourKeeper keep(*this);
    drawLineWithColor(x, y, x, y + length - 1, grey);
    drawLineWithColor(x + 1, y, x + 1, y + length - 1, white);
}

void kelDrawable::drawLabelText(const kelString& text, const kelRect& a, int alignment, int style) {
    ColourKeeper keep(*this);
    // Draws the whole text once more, moved by dx and dy, in whatever text colour is set at that
    // moment. Text leaves its background unpainted, so the copies lie over each other without
    // erasing the earlier ones.
    auto copyAt = [&](int dx, int dy) {
        drawText(text, kelRect(a.x + dx, a.y + dy, a.width, a.height), alignment, 1, 1);
    };
    setTextColor(grey);
    switch (style) {
    case 1:
        copyAt(1, 1);
        break;
    case 2:
        copyAt(0, 1);
        break;
    case 3:
        copyAt(0, -1);
        break;
    default:
        // Two shadows, one up and to the left and one down and to the right, surround the text on
        // both sides; the numbered styles have a single shadow.
        copyAt(-1, -1);
        copyAt(1, 1);
        break;
    }
    // The black copy must come last, or the shadows would cover it.
    setTextColor(black);
    copyAt(0, 0);
}

// --- Button face ---

void kelDrawable::drawButton(const kelRect& area, const kelString& text, int enabled, int pressed, int, int,
                             const kelString& imagePath, int imageAbove, const kelColor&, const kelColor&,
                             int noFill, int) {
    ColourKeeper keep(*this);
    // box is the part of the face that holds picture and caption. It stays the whole area when
    // pressed or unfilled, so a pressed caption is centred a little lower than on the raised face.
    kelRect box = area;
    if (!noFill) {
        if (pressed) {
            fillRectWithColor(area, getThemeBackgroundColor());
        } else {
            const kelColor m = getMenuButtonColor();
            // The darkening stops at the lowest channel so that none goes below 0: (30, 80, 200)
            // gives d = 30 and an edge of (0, 50, 170).
            const int d = std::min({50, m.red, m.green, m.blue});
            fillRectWithColor(area, shifted(m, -d));
            // A 1-pixel darker edge stays left and right, a 5-pixel darker band at the bottom.
            box = kelRect(area.x + 1, area.y, area.width - 2, area.height - 5);
            // Fills leave out their last column and row. On a 100 by 40 button the dark fill
            // covers rows 0 to 38 and this one rows 0 to 33, which leaves the band in rows 34 to
            // 38; row 39 belongs to the outline.
            fillRectWithColor(box, m);
        }
        // The text colour is chosen only when the face was filled. With noFill the caption takes
        // the colour that the caller had set.
        if (!enabled)
            setTextColor(grey);
        else
            setTextColor(pressed ? getThemeTextColor() : getMenuButtonTextColor());
    }

    // A picture that is not there (not shipped, or not readable) keeps no room: the caption then
    // has the whole face, as on a button without one.
    if (imagePath.length() == 0) {
        drawText(text, box, kelAlignment::centre, 1, 1);
    } else if (imageAbove) {
        // Room for one caption line and 10 pixels is taken off first: with a face 60 high and a
        // line height of 19 the picture gets 31 rows.
        kelRect imageBox(box.x, box.y, box.width, box.height - (getLineHeight() + 10));
        kelRect drawn = imageBox;
        // The size test comes first, so drawImage is not called for an empty rectangle. This
        // branch returns early and therefore has to draw the outline itself.
        if (imageBox.width <= 0 || imageBox.height <= 0 ||
            drawImage(imagePath, imageBox, 0, drawn, kelAlignment::centre) == 0) {
            drawText(text, box, kelAlignment::centre, 1, 1);
            drawRectWithColor(area, outlineGrey);
            return;
        }
        // Measured from the picture as drawn, not from the room it was offered, so a low picture
        // leaves the caption more height.
        const int top = drawn.getBottom() + 5;
        kelRect textBox(box.x, top, box.width, box.getBottom() - top + 1);
        if (textBox.width > 0 && textBox.height > 0) {
            // A caption with a line break in it must take the wrapping path even when it is
            // narrow, because the other path draws a single line. One exactly as wide as the face
            // wraps too.
            const bool breaks = text.indexOf(u"\n", 0, true) >= 0 || text.indexOf(u"\r", 0, true) >= 0;
            if (!breaks && getTextWidth(text) < box.width)
                drawText(text, textBox, kelAlignment::topCentre, 1, 0);
            else
                drawWrappedText(text, textBox, kelAlignment::topCentre);
        }
    } else {
        // The square takes at most a third of the width and leaves 3 pixels above and below: a 98
        // by 35 face gives the smaller of 32 and 29, so 29.
        const int side = std::min(box.width / 3, box.height - 6);
        kelRect imageBox(box.x + 3, box.y + (box.height - side) / 2, side, side);
        kelRect drawn = imageBox;
        if (imageBox.width > 0 && imageBox.height > 0 &&
            drawImage(imagePath, imageBox, 0, drawn, kelAlignment::centre) != 0) {
            // The caption starts beside the picture as drawn, as it starts below it when the picture
            // stands above: a picture smaller than its square leaves the caption that room
            // ("Currency Denominations Setup" whole beside its small icon).
            const int left = std::min(drawn.getRight(), imageBox.getRight()) + 2;
            kelRect textBox(left, box.y, box.getRight() - left + 1, box.height);
            if (textBox.width > 0 && textBox.height > 0) drawText(text, textBox, kelAlignment::centre, 1, 1);
        } else {
            drawText(text, box, kelAlignment::centre, 1, 1);
        }
    }

    // Drawn after the fills, and for unfilled buttons as well; it covers the last column and row
    // that the fills leave out.
    drawRectWithColor(area, outlineGrey);
}

// --- Radio buttons and check boxes ---

namespace {

// Gives the square for a check or radio mark: as high as a text line or the area, whichever is
// less, and one pixel above the middle but never above the area. With a height of 30 and a line
// height of 19 it starts 4 rows down. The x is only a starting value that both callers replace.
kelRect markRect(kelDrawable& d, const kelRect& a) {
    const int s = std::min(d.getLineHeight(), a.height);
    int top = std::max(a.y + (a.height - s) / 2 - 1, a.y);
    int side = s;
    if (top + side - 1 > a.getBottom()) side = a.height;
    return kelRect(a.x, top, side, side);
}

} // namespace

int kelDrawable::drawRadioButton(const kelRect& a, const kelString& text, int checked, int enabled, int, int,
                                 int, int, int alignment) {
    ColourKeeper keep(*this);
    kelRect mark = markRect(*this, a);
    const int s = mark.width;
    const bool hasText = text.length() > 0;
    const bool rightToLeft = isRightToLeft();
    // Right-to-left text overrides the alignment and puts the mark at the right edge. Otherwise a
    // mark with a caption is always at the left; only a mark alone is placed by the alignment: 0
    // left, 4 centred, any other value right.
    if (rightToLeft)
        mark.x = a.getRight() - s;
    else if (hasText || alignment == 0)
        mark.x = a.x;
    else if (alignment == 4)
        mark.x = a.x + (a.width - s) / 2;
    else
        mark.x = a.getRight() - s;
    drawRadioMark(mark, checked, enabled);

    kelRect textBox;
    if (rightToLeft) {
        textBox = kelRect(a.x, a.y, mark.x - 3 - a.x, a.height);
    } else {
        // The mark's final x must be set before this. In an area 200 wide with a mark of 19, the
        // mark ends in column 18 and the caption starts in column 23.
        const int textX = mark.getRight() + 5;
        textBox = kelRect(textX, a.y, a.getRight() - textX - 1, a.height);
    }
    // The mark is already drawn at this point; 0 only says that there was no room for a caption.
    if (textBox.width <= 0) return 0;
    setTextColor(getThemeTextColor());
    return drawText(text, textBox, rightToLeft ? kelAlignment::right : kelAlignment::left, 1, 1);
}

void kelDrawable::drawCheckBox(const kelRect& a, const kelString& text, int checked, int enabled, int,
                               int focused, int, int alignment, int noFill) {
    ColourKeeper keep(*this);
    if (!noFill) fillThemeBackground(a);
    kelRect mark = markRect(*this, a);
    const int s = mark.width;
    const bool hasText = text.length() > 0;
    // Unlike the radio button, the side is chosen by the alignment alone and not by the reading
    // direction. Centring applies only without a caption; with one, alignment 4 falls back to the
    // left.
    if (alignment == 2)
        mark.x = a.getRight() - s;
    else if (alignment == 4 && !hasText)
        mark.x = a.x + (a.width - s) / 2;
    else
        mark.x = a.x;
    drawCheckMark(mark, checked, enabled);
    // The focus frame goes around the mark, one pixel outside it on each side, and not around the
    // caption.
    if (focused) drawFocusRect(kelRect(mark.x - 1, mark.y - 1, s + 2, s + 2));

    // Disabled wins over both other choices. On an unfilled box the caption is black and does not
    // follow the theme.
    if (!enabled)
        setTextColor(grey);
    else
        setTextColor(noFill ? black : getThemeTextColor());
    if (alignment == 2) {
        kelRect textBox(a.x, a.y, mark.x - 1 - a.x, a.height);
        if (textBox.width > 0) drawText(text, textBox, kelAlignment::right, 1, 1);
    } else {
        const int textX = mark.getRight() + 5;
        kelRect textBox(textX, a.y, a.getRight() - textX - 1, a.height);
        if (textBox.width > 0) drawText(text, textBox, kelAlignment::left, 1, 1);
    }
}

// --- Header cells and gradients ---

void kelDrawable::drawHeaderCell(const kelRect& a, const kelString& text, int alignment) {
    ColourKeeper keep(*this);
    fillRectWithColor(a, getHeaderCellBackgroundColor());
    setTextColor(getHeaderCellTextColor());
    drawText(text, a, alignment, 1, 1);
    // Lies in the bottom row, which the fill above leaves out.
    drawLineWithColor(a.x, a.getBottom(), a.getRight(), a.getBottom(), grey);
}

void kelDrawable::fillHeaderGradient(const kelRect& a, int style) {
    ColourKeeper keep(*this);
    const kelColor h = getHeaderColor();
    // Lightens by at most 50 and stops when the highest channel reaches 255: a header colour of
    // (230, 100, 40) gives d = 25 and a top of (255, 125, 65).
    const int d = std::min({50, 255 - h.red, 255 - h.green, 255 - h.blue});
    fillGradient(a, shifted(h, d), h, style);
}

void kelDrawable::fillCreamGradient(const kelRect& a, int style) {
    fillGradient(a, kelColor(255, 255, 237), kelColor(206, 203, 188), style);
}

void kelDrawable::fillRedGradient(const kelRect& a, int style) {
    fillGradient(a, kelColor(199, 31, 34), kelColor(235, 55, 91), style);
}

void kelDrawable::fillBlueGradient(const kelRect& a, int style) {
    fillGradient(a, kelColor(122, 153, 217), kelColor(22, 53, 117), style);
}

// --- Frames ---

void kelDrawable::drawGrayBorder(const kelRect& a, int) {
    drawRectWithColor(a, grey);
}

// Finds where the top edge of a frame is interrupted, returns it in gl and gr, and draws the
// caption there. It leaves the text colour black, so callers need a keeper and must set their own
// line colour after this call.
void kelDrawable::drawCaptionFrameGap(const kelRect& a, const kelString& caption, int alignment, int& gl,
                                      int& gr) {
    // Without a caption, or with one that does not fit, both ends meet in the middle. The caller's
    // two top lines then join without a hole, since the first one stops just before gl.
    gl = gr = a.x + a.width / 2;
    if (caption.length() == 0) return;
    const int tw = getTextWidth(caption);
    if (tw + 10 >= a.width) return;
    // Five pixels are kept free on each side of the text. In a frame 200 wide, a caption of 60
    // gives gl 65 and gr 134 from the left edge.
    gl = a.x + (a.width - tw - 10) / 2;
    gr = gl + tw + 9;
    const int lineHeight = getLineHeight();
    setTextColor(black);
    // The caption is centred on the frame's top edge, so its upper half lies above the area; the
    // caller must leave that space free.
    drawText(caption, kelRect(gl, a.y - lineHeight / 2, tw + 10, lineHeight), alignment, 1, 1);
}

void kelDrawable::draw3DButton(const kelRect& a, int raised, const kelString& caption, int alignment) {
    ColourKeeper keep(*this);
    const kelColor light(255, 255, 255), dark(172, 168, 153), innerLight(241, 239, 226),
        innerDark(113, 111, 100);
    // e1 and e2 colour the outer ring, e3 and e4 the inner one, the first of each pair at the top
    // and left. Light at the top left looks raised; swapping the pairs makes the frame look
    // pressed in.
    const kelColor& e1 = raised ? light : dark;
    const kelColor& e2 = raised ? dark : light;
    const kelColor& e3 = raised ? innerLight : innerDark;
    const kelColor& e4 = raised ? innerDark : innerLight;
    const int x = a.x, y = a.y, r = a.getRight(), b = a.getBottom();
    int gl = 0, gr = 0;
    drawCaptionFrameGap(a, caption, alignment, gl, gr);

    // The left edge is drawn upwards and leaves out the corner at (x, y), which the next line
    // supplies as its starting point.
    drawLineWithColor(x, b, x, y, e1);
    drawLineWithColor(x, y, gl, y, e1);
    drawLineWithColor(gr, y, r, y, e1);
    drawLineWithColor(r, y + 1, r, b, e2);
    drawLineWithColor(r, b, x + 1, b, e2);
    drawLineWithColor(x + 1, b - 1, x + 1, y + 1, e3);
    drawLineWithColor(x + 1, y + 1, gl, y + 1, e3);
    drawLineWithColor(gr, y + 1, r - 1, y + 1, e3);
    drawLineWithColor(r - 1, y + 2, r - 1, b - 1, e4);
    drawLineWithColor(r - 1, b - 1, x + 2, b - 1, e4);
}

void kelDrawable::drawSunkenBox(const kelRect& a, const kelColor& colour, const kelString& caption,
                                int alignment) {
    ColourKeeper keep(*this);
    const int x = a.x, y = a.y, r = a.getRight(), b = a.getBottom();
    int gl = 0, gr = 0;
    drawCaptionFrameGap(a, caption, alignment, gl, gr);
    // Must follow drawCaptionFrameGap, which sets the text colour to black when it draws a
    // caption.
    setTextColor(colour);
    drawLine(x + 3, y, gl, y);
    drawLine(gr, y, r - 3, y);
    // From here the lines form a chain: each starts at the end point that the one before left out,
    // so the cut corners close without gaps. The last ends at x + 3, where the first top line
    // began.
    drawLine(r - 3, y, r, y + 3);
    drawLine(r, y + 3, r, b - 3);
    drawLine(r, b - 3, r - 3, b);
    drawLine(r - 3, b, x + 3, b);
    drawLine(x + 3, b, x, b - 3);
    drawLine(x, b - 3, x, y + 3);
    drawLine(x, y + 3, x + 3, y);
}

// --- Check cells ---

void kelDrawable::drawCheckCell(const kelRect& a, int enabled, int checked, int, int alignment, int boxed) {
    ColourKeeper keep(*this);
    if (boxed) {
        const int side = std::min({15, a.width, a.height});
        if (side <= 0) return;
        // Centred unless the alignment is 0 or 2. A cell no wider than the box always starts at
        // its left edge; alignment 2 in a cell 40 wide puts a 15-pixel box in columns 25 to 39.
        int bx = a.x + (a.width - side) / 2;
        if (alignment == 0 || a.width <= side)
            bx = a.x;
        else if (alignment == 2)
            bx = a.getRight() - side + 1;
        const kelRect box(bx, a.y + (a.height - side) / 2, side, side);
        fillRectWithColor(box, enabled ? white : kelColor(212, 212, 212));
        draw3DButton(box, 0, kelString(), kelAlignment::left);
        if (checked) {
            setTextColor(black);
            // The checked state is a cross of two diagonals that start one pixel inside the box.
            drawLine(box.x + 1, box.y + 1, box.getRight() - 1, box.getBottom() - 1);
            drawLine(box.getRight() - 1, box.y + 1, box.x + 1, box.getBottom() - 1);
        }
        return;
    }
    // Without a box the mark is a tick drawn in the text colour the caller had set, in a centred
    // square of at most 14 pixels.
    kelRect q = a;
    q.makeSquare();
    q.width = q.height = std::min(q.width, 14);
    if (q.width <= 0) return;
    q.centerIn(a);
    const int qx = q.x, qy = q.y, s = q.width, qr = q.getRight(), qb = q.getBottom();
    // With s at 14 the stroke runs from (4, 6) to (0, 13) and on to (13, 3), counted from the
    // square's corner. The second pair repeats it shifted by about one pixel to thicken it.
    drawLine(qx + 4, qy + s / 2 - 1, qx, qb);
    drawLine(qx, qb, qr, qy + 3);
    drawLine(qx + 5, qy + s / 2 - 1, qx + 1, qb - 1);
    drawLine(qx + 1, qb - 1, qr, qy + 2);
}

// --- Arrow buttons ---

void kelDrawable::drawLeftArrowButton(const kelRect& a, int enabled) {
    ColourKeeper keep(*this);
    // The face is painted as enabled whatever the state is; with no caption on it, only the
    // arrow's colour shows that the button is disabled.
    drawButton(a, kelString(), 1, 0, 0, 0, kelString(), 0, black, black, 0);
    drawLeftArrow(a, enabled ? getMenuButtonTextColor() : grey, 1);
    drawGrayBorder(a);
}

void kelDrawable::drawRightArrowButton(const kelRect& a, int enabled) {
    ColourKeeper keep(*this);
    drawButton(a, kelString(), 1, 0, 0, 0, kelString(), 0, black, black, 0);
    drawRightArrow(a, enabled ? getMenuButtonTextColor() : grey, 1);
    drawGrayBorder(a);
}

// Common body of the six vertical arrow buttons, which differ only in the arrow painter passed in.
// The painter is called through a member pointer, where default arguments do not apply, so its
// last argument is given explicitly.
void kelDrawable::drawVerticalArrowButton(const kelRect& a, int enabled,
                                          void (kelDrawable::*arrow)(const kelRect&, const kelColor&, int)) {
    ColourKeeper keep(*this);
    drawButton(a, kelString(), enabled, 0, 0, 0, kelString(), 0, black, black, 0);
    (this->*arrow)(a, enabled ? getMenuButtonTextColor() : grey, 0);
    draw3DButton(a, 0, kelString(), kelAlignment::left);
    // Must come after the 3-D frame: it covers the frame's outer ring in grey, and only the inner
    // ring stays visible.
    drawGrayBorder(a);
}

void kelDrawable::drawUpArrowButton(const kelRect& a, int enabled) {
    drawVerticalArrowButton(a, enabled, &kelDrawable::drawUpArrow);
}
void kelDrawable::drawDownArrowButton(const kelRect& a, int enabled) {
    drawVerticalArrowButton(a, enabled, &kelDrawable::drawDownArrow);
}
void kelDrawable::drawUpArrowOverBarButton(const kelRect& a, int enabled) {
    drawVerticalArrowButton(a, enabled, &kelDrawable::drawUpArrowOverBar);
}
void kelDrawable::drawDownArrowUnderBarButton(const kelRect& a, int enabled) {
    drawVerticalArrowButton(a, enabled, &kelDrawable::drawDownArrowUnderBar);
}
void kelDrawable::drawArrowToTopButton(const kelRect& a, int enabled) {
    drawVerticalArrowButton(a, enabled, &kelDrawable::drawArrowToTop);
}
void kelDrawable::drawArrowToBottomButton(const kelRect& a, int enabled) {
    drawVerticalArrowButton(a, enabled, &kelDrawable::drawArrowToBottom);
}

// --- Fields ---

void kelDrawable::drawDropDownField(const kelRect& a, const kelString& text, kelRect& button, int enabled,
                                    int selected) {
    ColourKeeper keep(*this);
    fillRectWithColor(a, selected ? getHighlightColor() : getFieldBackgroundColor(enabled));
    const kelRect textBox(a.x, a.y, a.width - 18, enabled ? a.height - 1 : a.height);
    // Painted over the first fill, so a disabled field looks shaded in its text part even when it
    // is selected.
    if (!enabled) fillPanelShade(textBox);
    if (enabled)
        setTextColor(selected ? getHighlightTextColor() : getFieldTextColor(1));
    else
        setTextColor(getDisabledTextColor());
    // The two leading spaces are the indent from the left edge; they are part of the drawn text
    // only, not of the caller's value.
    drawText(kelString(u"  ") + text, textBox, kelAlignment::left, 1, 1);

    // The button takes the 18 columns that the text box gave up. For a field 120 wide, the text
    // has columns 0 to 101 and the button 102 to 119, at the full height.
    const int bx = textBox.getRight() + 1;
    button = kelRect(bx, a.y, a.getRight() - bx + 1, a.height);
    drawButton(button, kelString(), 1, 0, 0, 0, kelString(), 0, black, black, 0);
    kelColor arrow = outlineGrey;
    if (enabled) arrow = selected ? getHighlightColor() : getMenuButtonTextColor();
    drawDownArrow(button, arrow);
    drawGrayBorder(button);
}

void kelDrawable::drawSpinField(const kelRect& a, const kelString& text, kelRect& left, kelRect& right, int,
                                int highlighted) {
    ColourKeeper keep(*this);
    // The two rectangles are handed back to the caller, so they describe exactly where the arrow
    // buttons were painted.
    left = kelRect(a.x, a.y, 18, a.height);
    right = kelRect(a.getRight() - 17, a.y, 18, a.height);
    drawLeftArrowButton(left, 1);
    drawRightArrowButton(right, 1);
    const int vx = left.getRight() + 2;
    // One column stays free on each side of the value. In a field 120 wide the buttons take
    // columns 0 to 17 and 102 to 119, and the value is 82 wide, from 19 to 100.
    const kelRect value(vx, a.y, right.x - 2 - vx + 1, a.height);
    fillRectWithColor(value, highlighted ? getHighlightColor() : getFieldBackgroundColor(1));
    setTextColor(highlighted ? getHighlightTextColor() : getFieldTextColor(1));
    drawText(kelString(u" ") + text, value, kelAlignment::centre, 1, 1);
    drawGrayBorder(a);
}

void kelDrawable::drawIconGridItem(const kelRect& a, const kelString& caption, int, int selected,
                                   kelRect& inner) {
    ColourKeeper keep(*this);
    // Margin and seats scale with the shorter side up to a limit: a cell of 100 by 80 gives a
    // margin of 10 and seats 20 long, while large cells stop at 20 and 30.
    const int m = std::min(a.width, a.height);
    const int margin = std::min(m / 8, 20);
    const int seat = std::min(m / 4, 30);
    if (selected) fillHighlight(a);
    // An unselected item is drawn in the surface's current text colour, so the caller sets that
    // before the call. It is still unchanged here, because fillHighlight puts it back.
    const kelColor f = selected ? getHighlightTextColor() : getTextColor();
    inner = kelRect(a.x + margin, a.y + margin, a.width - 2 * margin, a.height - 2 * margin);
    drawRectWithColor(inner, f);
    const int seatY = inner.y + (inner.height - seat) / 2 + 1;
    const int seatX = inner.x + (inner.width - seat) / 2;
    // Four blocks in the margin, one centred on each side of the table and touching its frame.
    fillRectWithColor(kelRect(inner.x - margin + 1, seatY, margin, seat), f);
    fillRectWithColor(kelRect(inner.getRight(), seatY, margin, seat), f);
    fillRectWithColor(kelRect(seatX, inner.y - margin + 1, seat, margin), f);
    fillRectWithColor(kelRect(seatX, inner.getBottom(), seat, margin), f);
    setTextColor(f);
    drawText(caption, inner, kelAlignment::centre, 1, 1);
    // Handed back without the frame. In the 100 by 80 cell the frame spans columns 10 to 89 and
    // inner becomes 11 with a width of 79; a fill of it covers 11 to 88 and leaves the frame
    // whole.
    inner = kelRect(inner.x + 1, inner.y + 1, inner.width - 1, inner.height - 1);
}

// --- Icons ---

void kelDrawable::drawFolderIcon(const kelRect& a, int) {
    ColourKeeper keep(*this);
    // At most 16 by 11 pixels, centred; a smaller area gives a smaller icon.
    const int fw = std::min(a.width, 16), fh = std::min(a.height, 11);
    const int x0 = a.x + (a.width - fw) / 2, y0 = a.y + (a.height - fh) / 2;
    const kelColor yellow(255, 255, 77), olive(166, 166, 77);
    const kelRect back(x0, y0 + 1, fw - 5, fh - 1);
    fillRectWithColor(back, yellow);
    drawRectWithColor(back, black);
    drawLineWithColor(x0 + 1, y0, x0 + 5, y0, black);
    // Paints over four pixels of the back's top outline, so that the tab above opens into the
    // folder. It must therefore follow the outline.
    drawLineWithColor(x0 + 1, y0 + 1, x0 + 5, y0 + 1, yellow);
    // The front is drawn last because it overlaps the back, 2 columns to the right and 3 rows
    // lower.
    const kelRect front(x0 + 2, y0 + 4, fw - 3, fh - 3);
    fillRectWithColor(front, olive);
    drawRectWithColor(front, black);
}

void kelDrawable::drawFileIcon(const kelRect& a) {
    ColourKeeper keep(*this);
    const int pw = std::min(a.width, 11), ph = std::min(a.height, 15);
    const int x0 = a.x + (a.width - pw) / 2, y0 = a.y + (a.height - ph) / 2;
    const int pr = x0 + pw - 1, pb = y0 + ph - 1;
    setTextColor(kelColor(134, 134, 134));
    // The outline goes round in one chain, with 3 pixels cut from the top right corner; the last
    // three lines draw the folded corner itself.
    drawLine(pr, y0 + 3, pr, pb);
    drawLine(pr, pb, x0, pb);
    drawLine(x0, pb, x0, y0);
    drawLine(x0, y0, pr - 3, y0);
    drawLine(pr - 3, y0, pr - 3, y0 + 3);
    drawLine(pr - 3, y0 + 3, pr, y0 + 3);
    drawLine(pr, y0 + 3, pr - 3, y0);
    // Text lines on every second row, clear of fold and bottom edge. At the full height of 15, pb
    // is y0 + 14 and the rows are 5, 7, 9 and 11; a low icon has fewer or none.
    for (int yy = y0 + 5; yy < pb - 2; yy += 2)
        drawLine(x0 + 2, yy, pr - 2, yy);
}
