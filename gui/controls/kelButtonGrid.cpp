/*
 * Shows keyed items as a page of buttons in rows and columns, with a title band above and a strip
 * of paging buttons below when the items do not fit. Painting does the bookkeeping for the rest:
 * it stores the bounds of each drawn item and the rects of the paging buttons, and counts
 * lastVisible up from firstVisible. The mouse methods test against those places, and paging moves
 * firstVisible with lastVisible as its guard. A click on an item ends in fireItem, which builds
 * the action event from its key and caption.
 */
#include "gui/controls/kelButtonGrid.h"

#include <algorithm>

#include "core/kelFile.h"
#include "gui/controls/kelKeyedItems.h"
#include "gui/controls/kelLabelTextMenu.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelTheme.h"

kelButtonGrid::kelButtonGrid() {
    componentClassName = className();
    fontSize = kelApplication::getDefaultFontSize();
}

// ---- Configuration

void kelButtonGrid::setTitle(const kelString& text) {
    title = text;
    repaint();
}

void kelButtonGrid::setFont(int32_t size, int32_t isBold) {
    fontSize = size;
    bold = isBold;
    repaint();
}

// Shows only on an item that has an image path but whose image cannot be drawn; paint then writes
// the picture size in its place.
void kelButtonGrid::setShowImageSizeHint(int32_t flag) {
    showImageSizeHint = flag;
    repaint();
}

// Applies to the captions of the items; the title is drawn with the marks switched off.
void kelButtonGrid::setMnemonicCaptions(int32_t flag) {
    mnemonicCaptions = flag;
    repaint();
}

void kelButtonGrid::setCaptionAlignment(int32_t code) {
    captionAlignment = code;
    repaint();
}

// Style 0 puts the picture left of the caption, 2 puts it right, 3 puts it below, and any other
// value puts it above.
void kelButtonGrid::setButtonStyle(int32_t style) {
    buttonStyle = style;
    repaint();
}

void kelButtonGrid::setColumns(int32_t n) {
    // The column count is a divisor in paint and the step of rowUp and rowDown, so zero and
    // negative counts are ignored.
    if (n <= 0) return;
    columns = n;
    repaint();
}

void kelButtonGrid::setRows(int32_t n) {
    if (n <= 0) return;
    rows = n;
    repaint();
}

void kelButtonGrid::setMaxButtonWidth(int32_t pixels) {
    if (pixels <= 0) return;
    maxButtonWidth = pixels;
    repaint();
}

void kelButtonGrid::setMaxButtonHeight(int32_t pixels) {
    if (pixels <= 0) return;
    maxButtonHeight = pixels;
    repaint();
}

// A gap below 3 pixels is raised to 3, so setting 0 does not make the buttons touch.
void kelButtonGrid::setHorizontalGap(int32_t pixels) {
    horizontalGap = std::max(3, pixels);
    repaint();
}

void kelButtonGrid::setVerticalGap(int32_t pixels) {
    verticalGap = std::max(3, pixels);
    repaint();
}

// Each margin is handled on its own: a negative value keeps the present one, and anything above
// 100 becomes 100. For example (-1, 250) leaves the horizontal margin and sets the vertical one to
// 100.
void kelButtonGrid::setMargins(int32_t horizontal, int32_t vertical) {
    if (horizontal >= 0) horizontalMargin = std::min(horizontal, 100);
    if (vertical >= 0) verticalMargin = std::min(vertical, 100);
    repaint();
}

// ---- Items

int32_t kelButtonGrid::findItem(const kelString& key) const {
    return kelKeyedItems::find(items, key);
}

// Appends at the end without looking for an item with the same key. The bounds get their place in
// the next paint that shows the item.
void kelButtonGrid::addItem(const kelString& caption, const kelString& key, const kelString& imagePath,
                            const kelColor& background, const kelColor& text) {
    kelButtonGridItem item;
    item.captionLines.push_back(caption);
    item.key = key;
    // A path whose file does not exist at this moment is dropped, not kept for later: the item
    // then counts as one without a picture, and getItem answers an empty path.
    if (!imagePath.isEmpty() && kelFile::exists(imagePath) != 0) item.imagePath = imagePath;
    // Text too close to its background could not be read, so such a pair is replaced as a whole by
    // the standard button colours. Passing the same colour twice is thus a way to ask for the
    // standard look.
    if (background.isSimilar(text)) {
        item.backgroundColor = kelDrawable::getMenuButtonColor();
        item.textColor = kelDrawable::getMenuButtonTextColor();
    } else {
        item.backgroundColor = background;
        item.textColor = text;
    }
    items.push_back(item);
    repaint();
}

// Replaces the caption, image and colours of an existing item; its position and properties stay.
// An unknown key changes nothing and adds no item.
void kelButtonGrid::setItem(const kelString& key, const kelString& caption, const kelString& imagePath,
                            const kelColor& background, const kelColor& text) {
    const int32_t index = findItem(key);
    if (index < 0) return;
    kelButtonGridItem& item = items[static_cast<size_t>(index)];
    item.captionLines.assign(1, caption);
    // Unlike in addItem, the empty path has to be assigned here, or the item would keep its
    // previous picture.
    item.imagePath = !imagePath.isEmpty() && kelFile::exists(imagePath) != 0 ? imagePath : kelString();
    // The same test for unreadable pairs as in addItem, but the replacement is the component
    // colours, not those of a menu button.
    if (background.isSimilar(text)) {
        item.backgroundColor = kelDrawable::getComponentBackgroundColor();
        item.textColor = kelDrawable::getComponentForegroundColor();
    } else {
        item.backgroundColor = background;
        item.textColor = text;
    }
    repaint();
}

// Answers 0 for an unknown key and then leaves all four outputs untouched. The colours are those
// stored now, which can differ from the ones passed in: addItem and setItem replace similar pairs,
// and a theme repaint overwrites them.
int32_t kelButtonGrid::getItem(const kelString& key, kelString& caption, kelString& imagePath,
                               kelColor& background, kelColor& text) const {
    const int32_t index = findItem(key);
    if (index < 0) return 0;
    const kelButtonGridItem& item = items[static_cast<size_t>(index)];
    kelString joined;
    // The caption lines are joined with a newline between them, none at the end.
    for (size_t i = 0; i < item.captionLines.size(); ++i) {
        if (i > 0) joined += u'\n';
        joined += item.captionLines[i];
    }
    caption = joined;
    imagePath = item.imagePath;
    background = item.backgroundColor;
    text = item.textColor;
    return 1;
}

// Needed after a removal, when firstVisible can lie behind the last item and the page would be
// blank. With pages of 4 and firstVisible at 8, going from 9 items to 8 moves firstVisible back to
// 4.
void kelButtonGrid::keepFirstVisibleInItems() {
    const int32_t count = getItemCount();
    if (firstVisible < count) return;
    // The last full page, as paging to the end shows it; 0 for an empty grid.
    firstVisible = std::max(0, count - getPageSize());
}

void kelButtonGrid::removeItem(const kelString& key) {
    const int32_t index = findItem(key);
    if (index < 0) return;
    items.erase(items.begin() + index);
    // The items behind the removed one move down by one, so a remembered press could now mean a
    // different button.
    pressedIndex = -1;
    keepFirstVisibleInItems();
    repaint();
}

void kelButtonGrid::removeAllItems() {
    items.clear();
    pressedIndex = -1;
    firstVisible = 0;
    repaint();
}

// Names are compared without regard to case: setting "Color" and then "color" leaves one property,
// under the name first given. No repaint follows, as paint does not read the properties.
void kelButtonGrid::setItemProperty(const kelString& key, const kelString& name, const kelString& value) {
    const int32_t index = findItem(key);
    if (index < 0) return;
    std::vector<kelProperty>& properties = items[static_cast<size_t>(index)].properties;
    for (kelProperty& p : properties) {
        if (p.name.equalsIgnoreCase(name)) {
            p.value = value;
            return;
        }
    }
    kelProperty added;
    added.name = name;
    added.value = value;
    properties.push_back(added);
}

// An unknown key and an unknown name both answer an empty string, the same as a property that was
// set to an empty value.
kelString kelButtonGrid::getItemProperty(const kelString& key, const kelString& name) const {
    const int32_t index = findItem(key);
    if (index < 0) return kelString();
    for (const kelProperty& p : items[static_cast<size_t>(index)].properties) {
        if (p.name.equalsIgnoreCase(name)) return p.value;
    }
    return kelString();
}

kelRect kelButtonGrid::getItemBounds(int32_t index) const {
    return kelKeyedItems::boundsAt(items, index);
}

// The event is built in full before the handler runs, and the item is not touched afterwards; keep
// it so, because a handler may change or remove the items.
void kelButtonGrid::fireItem(int32_t index) {
    if (index < 0 || index >= getItemCount()) return;
    const kelButtonGridItem& item = items[static_cast<size_t>(index)];
    fireActionEvent(kelKeyedItems::commandEvent(
        item.key, item.captionLines.empty() ? kelString() : item.captionLines.front(), getId()));
}

// ---- Paging

void kelButtonGrid::rowUp() {
    if (firstVisible <= 0) return;
    // Stops at the first item: with 3 columns and firstVisible at 2, the result is 0, not -1.
    firstVisible = std::max(0, firstVisible - columns);
    repaint();
}

void kelButtonGrid::rowDown() {
    // lastVisible comes from the latest paint or paging step. Once it has reached the last item
    // there is nothing further to show.
    if (lastVisible >= getItemCount() - 1) return;
    firstVisible += columns;
    repaint();
}

void kelButtonGrid::pageUp() {
    if (firstVisible <= 0) return;
    setPaintEnabled(0);
    firstVisible = std::max(0, firstVisible - getPageSize());
    setPaintEnabled(1);
}

// Moves by a full page, then pulls back if that runs past the end. With 10 items, pages of 4 and
// firstVisible at 4, the step gives 8 to 11, which is corrected to 6 to 9.
void kelButtonGrid::pageDown() {
    const int32_t count = getItemCount();
    if (lastVisible >= count - 1) return;
    const int32_t pageSize = getPageSize();
    setPaintEnabled(0);
    firstVisible += pageSize;
    // Set here and not left to paint, because the test below needs the new end of the page while
    // painting is off.
    lastVisible = firstVisible + pageSize - 1;
    if (lastVisible > count - 1) {
        // The last page is always a full page that ends with the last button.
        lastVisible = count - 1;
        firstVisible = std::max(0, count - pageSize);
    }
    setPaintEnabled(1);
}

void kelButtonGrid::firstPage() {
    if (firstVisible <= 0) return;
    setPaintEnabled(0);
    firstVisible = 0;
    setPaintEnabled(1);
}

// Uses the same end position as pageDown: the page ends with the last item, and a grid that holds
// less than a page starts at 0.
void kelButtonGrid::lastPage() {
    const int32_t count = getItemCount();
    if (lastVisible >= count - 1) return;
    setPaintEnabled(0);
    lastVisible = count - 1;
    firstVisible = std::max(0, count - getPageSize());
    setPaintEnabled(1);
}

void kelButtonGrid::pageUpKeyPressed(const KeyEvent& event) {
    pageUp();
}

void kelButtonGrid::pageDownKeyPressed(const KeyEvent& event) {
    pageDown();
}

void kelButtonGrid::homeKeyPressed(const KeyEvent& event) {
    firstPage();
}

void kelButtonGrid::endKeyPressed(const KeyEvent& event) {
    lastPage();
}

// Scrolls one row for each 120 units of wheel movement, upwards for positive values. Smaller
// movements add up in wheelRemainder: three events of 50 give nothing, nothing, then 150 as a
// remainder of 100 plus 50, so one row and 30 left over.
void kelButtonGrid::mouseWheelMoved(const MouseEvent& event) {
    const int32_t sum = wheelRemainder + event.wheelDelta;
    const int32_t steps = sum / 120;
    // Division and remainder both round towards zero, so the rest keeps its sign: -200 gives one
    // row down and leaves -80.
    wheelRemainder = sum % 120;
    const int32_t count = getItemCount();
    setPaintEnabled(0);
    // Painting is off, so the shown range is followed here rather than by the paint.
    for (int32_t i = 0; i < -steps && lastVisible < count - 1; ++i) {
        firstVisible += columns;
        lastVisible = std::min(count - 1, firstVisible + getPageSize() - 1);
    }
    // At most one of the two loops runs, as steps has one sign. Each stops early at its end of the
    // list, and lastVisible is limited to the last item.
    for (int32_t i = 0; i < steps && firstVisible > 0; ++i) {
        firstVisible = std::max(0, firstVisible - columns);
        lastVisible = std::min(count - 1, firstVisible + getPageSize() - 1);
    }
    setPaintEnabled(1);
}

// ---- Mouse

void kelButtonGrid::mousePressed(const MouseEvent& event) {
    if (isFocusable() != 0) setFocus(this);
    if (items.empty()) return;
    const int32_t px = event.x;
    const int32_t py = event.y;
    if (rowUpRect.contains(px, py)) return rowUp();
    if (rowDownRect.contains(px, py)) return rowDown();
    if (pageUpRect.contains(px, py)) return pageUp();
    if (pageDownRect.contains(px, py)) return pageDown();
    if (firstPageRect.contains(px, py)) return firstPage();
    if (lastPageRect.contains(px, py)) return lastPage();

    int32_t hit = -1;
    // Only the shown range is searched. Items outside it still carry the bounds of the last time
    // they were drawn, and those would overlap the present buttons.
    for (int32_t i = std::max(0, firstVisible); i <= lastVisible && i < getItemCount(); ++i) {
        if (items[static_cast<size_t>(i)].bounds.contains(px, py)) {
            hit = i;
            break;
        }
    }
    if (hit < 0) return;
    pressedIndex = hit;
    if (actionOnPress != 0) {
        // The button keeps its pressed look until another one is pressed.
        repaint();
        fireItem(hit);
        repaint();
        return;
    }
    // The release at the same point fires the item and clears pressedIndex, so the real release
    // that follows finds nothing to do.
    if (clickOnPress != 0) mouseReleased(event);
    if (event.clickCount < 2) {
        repaint();
    } else {
        repaint();
        // The second press of a double click is forgotten again, so its release does not fire the
        // item a second time.
        pressedIndex = -1;
        repaint();
    }
}

void kelButtonGrid::mouseReleased(const MouseEvent& event) {
    // With actionOnPress the item has already fired in mousePressed, so the release must not fire
    // it again.
    if (items.empty() || actionOnPress != 0) return;
    const int32_t index = pressedIndex;
    // The page can be scrolled between press and release. An index outside the shown range has
    // bounds from an earlier paint and must not be tested against the pointer.
    if (index < 0 || index >= getItemCount() || index < firstVisible || index > lastVisible) return;
    // Cleared before fireItem, so the handler may change the items without leaving a press that
    // points at the wrong one.
    pressedIndex = -1;
    repaint();
    // Fires only if the pointer is still over the button that was pressed; dragging off it cancels
    // the click.
    if (items[static_cast<size_t>(index)].bounds.contains(event.x, event.y)) fireItem(index);
}

// Offers the label text menu for the item under the pointer, at the screen position of the click.
// The search ends at the first hit, even when that item has no caption.
void kelButtonGrid::rightMousePressed(const MouseEvent& event) {
    for (int32_t i = std::max(0, firstVisible); i <= lastVisible && i < getItemCount(); ++i) {
        const kelButtonGridItem& item = items[static_cast<size_t>(i)];
        if (!item.bounds.contains(event.x, event.y)) continue;
        if (!item.captionLines.empty() && showLabelTextMenu(this, kelPoint(event.screenX, event.screenY),
                                                            item.captionLines.front(), 1) != 0)
            repaint();
        return;
    }
}

// Passes the second click on as a press with a click count of 2, which mousePressed uses to drop
// the pressed state.
void kelButtonGrid::mouseDoubleClicked(const MouseEvent& event) {
    MouseEvent second = event;
    second.clickCount = 2;
    mousePressed(second);
}

// ---- Painting

void kelButtonGrid::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    g->fillThemeBackground(area);
    if (!isShowing() || width == 0 || height == 0) return;
    g->setFont(kelApplication::getDefaultFontName(), fontSize, bold, 0, 0);
    const int32_t lineHeight = g->getLineHeight();

    const kelRect titleBand(area.x, area.y, area.width, title.isEmpty() ? 1 : lineHeight);
    const int32_t count = getItemCount();
    const int32_t pageSize = getPageSize();
    // The strip shrinks to a single line when all items fit on one page, and the buttons get the
    // height.
    const int32_t stripHeight = pageSize < count ? pageStripHeight : 1;
    // The + 1 makes the strip end on the bottom row of the area: with a bottom of 199 and a height
    // of 20 it starts at 180.
    const kelRect strip(area.x, area.getBottom() + 1 - stripHeight, area.width, stripHeight);
    if (count > pageSize) g->fillRectWithColor(strip, kelDrawable::getComponentBackgroundColor());

    int32_t x0 = area.x + horizontalMargin;
    int32_t y0 = titleBand.getBottom() + verticalMargin;
    const int32_t usableWidth = area.getRight() + 1 - x0 - horizontalMargin;
    const int32_t usableHeight = strip.y - y0 - verticalMargin + 1;
    // The gaps are taken off before dividing: 320 pixels, 3 columns and a gap of 10 give (320 -
    // 20) / 3 = 100 for each button.
    int32_t bw = columns == 1 ? usableWidth : (usableWidth - (columns - 1) * horizontalGap) / columns;
    int32_t bh = rows == 1 ? usableHeight : (usableHeight - (rows - 1) * verticalGap) / rows;
    if (maxButtonWidth >= 1) bw = std::min(bw, maxButtonWidth);
    if (maxButtonHeight >= 1) bh = std::min(bh, maxButtonHeight);
    // What a maximum size or the rounding of the division leaves over is split evenly, which
    // centres the block of buttons. If the 100 above is limited to 80, 320 - (20 + 240) = 60 are
    // spare and the block moves right by 30.
    const int32_t spareWidth = usableWidth - ((columns - 1) * horizontalGap + columns * bw);
    if (spareWidth > 0) x0 += spareWidth / 2;
    const int32_t spareHeight = usableHeight - ((rows - 1) * verticalGap + rows * bh);
    if (spareHeight > 0) y0 += spareHeight / 2;

    int32_t img = std::min({maxPictureSize, bw - 4, bh - 4});
    // With picture and caption stacked, both have to fit in the height. A button 60 high with a 16
    // pixel line and a picture of 48 needs 78, so the picture shrinks to 60 - 16 - 14 = 30.
    if (buttonStyle != 0 && buttonStyle != 2 && img + lineHeight + 14 > bh) img = bh - lineHeight - 14;
    if (img < 0) img = 0;

    int32_t mouseX = 0;
    int32_t mouseY = 0;
    getMousePosition(mouseX, mouseY);
    // Starts one before the first item and goes up by one for each button drawn, so an empty grid
    // ends with -1 when firstVisible is 0.
    lastVisible = firstVisible - 1;
    const kelColor cellColour = kelDrawable::getComponentBackgroundColor();

    int32_t index = firstVisible;
    for (int32_t r = 0; r < rows; ++r) {
        const int32_t cy = y0 + r * (bh + verticalGap);
        for (int32_t c = 0; c < columns; ++c, ++index) {
            const kelRect cell(x0 + c * (bw + horizontalGap), cy, bw, bh);
            // A slot without a button draws nothing: an empty face would look like a button that
            // does nothing.
            if (index < 0 || index >= count) continue;
            g->drawButton(cell, kelString(), 1, 0, 0, 0, kelString(), 0, cellColour, cellColour, 0);
            kelButtonGridItem& item = items[static_cast<size_t>(index)];
            // The theme colours are stored in the item, not just used for this paint, so they
            // replace the colours given to addItem or setItem.
            if (isThemeRepaint()) {
                item.backgroundColor = kelDrawable::getMenuButtonColor();
                item.textColor = kelDrawable::getThemeTextColor();
            }
            kelColor background = item.backgroundColor;
            kelColor foreground = item.textColor;
            // The highlight under the pointer changes only the local copies, so the item keeps its
            // own colours. A pressed button is not highlighted.
            if (index != pressedIndex && cell.contains(mouseX, mouseY)) {
                background = kelDrawable::getHighlightColor();
                foreground = kelDrawable::getHighlightTextColor();
            }
            g->drawButton(cell, kelString(), 1, index == pressedIndex ? 1 : 0, 0, 0, kelString(), 0,
                          background, foreground, 0);
            // This is the place the mouse methods test, so it must be the same rect the button was
            // drawn in.
            item.bounds = cell;

            kelRect picture(0, 0, img, img);
            kelRect caption(0, 0, 0, lineHeight);
            if (buttonStyle == 0 || buttonStyle == 2) {
                picture.y = cell.y + (cell.height - img) / 2;
                caption.y = cell.y + (cell.height - lineHeight) / 2;
                if (buttonStyle == 0) {
                    picture.x = cell.x + 2;
                    caption.x = picture.getRight() + 5;
                    caption.width = cell.getRight() - 5 - caption.x;
                } else {
                    picture.x = cell.getRight() - 2 - img;
                    caption.x = cell.x + 5;
                    caption.width = picture.x - caption.x - 10;
                }
            } else {
                // Picture and caption form one block, centred in the cell and never higher than
                // it. Upper and lower then name whichever of the two comes first, so the spreading
                // below works for both orders.
                const int32_t blockHeight = std::min(img + lineHeight + 7, cell.height);
                const kelRect block(cell.x, cell.y + (cell.height - blockHeight) / 2, cell.width,
                                    blockHeight);
                picture.x = block.x + (block.width - img) / 2;
                caption.x = block.x;
                caption.width = block.width;
                kelRect* upper = &picture;
                kelRect* lower = &caption;
                if (buttonStyle == 3) {
                    caption.y = block.y + 2;
                    picture.y = block.getBottom() - 2 - img;
                    upper = &caption;
                    lower = &picture;
                } else {
                    picture.y = block.y + 2;
                    caption.y = block.getBottom() - 2 - lineHeight;
                }
                // Spread the two apart into the free space of the cell.
                const int32_t d =
                    std::min(upper->y - cell.y, cell.getBottom() - (lower->y + lower->height - 1)) - 10;
                // The shift grows with the free space up to 10 pixels each. With 25 free above and
                // 27 below, d is 25 - 10 = 15 and each moves by 7; with 40 and 45, d is 30 and
                // each moves by 10. At d of 0 or less nothing moves.
                if (d > 20) {
                    upper->y -= 10;
                    lower->y += 10;
                } else if (d > 0) {
                    upper->y -= d / 2;
                    lower->y += d / 2;
                }
            }

            // A caption that the room beside the picture would cut, but the whole face holds, is
            // shown whole, without the picture: the words say what the button does.
            const bool besidePicture = buttonStyle == 0 || buttonStyle == 2;
            const int32_t captionWidth =
                besidePicture && !item.captionLines.empty() ? g->getTextWidth(item.captionLines.front()) : 0;
            // In a cell 120 wide with 70 beside the picture, a text of 100 is over 70 but within
            // 110, so the picture gives way. A text of 115 would not fit either way, so the
            // picture stays. The 10 matches the 5 pixels left free on each side of a caption
            // without a picture.
            const bool captionCut = captionWidth > caption.width && captionWidth <= cell.width - 10;
            bool pictured = false;
            if (!item.imagePath.isEmpty() && !captionCut) {
                kelRect drawn;
                pictured = g->drawImage(item.imagePath, picture, 0, drawn, kelAlignment::centre) != 0;
                if (!pictured && showImageSizeHint != 0) {
                    g->setTextColor(kelColor(168, 168, 168));
                    kelString hint(u"Image Size\n");
                    hint += kelString(img);
                    hint += u"x";
                    hint += kelString(img);
                    g->drawWrappedText(hint, picture, kelAlignment::centre);
                    pictured = true; // the hint holds the picture's place
                }
            }
            // Without a picture the caption keeps no room for one: it is centred on the whole button.
            if (!pictured) caption = kelRect(cell.x + 5, cell.y + (cell.height - lineHeight) / 2, cell.width - 10, lineHeight);
            if (!item.captionLines.empty()) {
                g->setTextColor(foreground);
                g->setMnemonicMarks(mnemonicCaptions);
                g->drawText(item.captionLines.front(), caption, kelAlignment::centre, 1, 1);
                // The setting lives in the drawable, so it is switched off again before the title
                // and later texts are drawn.
                g->setMnemonicMarks(0);
            }
            ++lastVisible;
            g->drawGrayBorder(cell);
        }
    }

    if (!title.isEmpty()) {
        g->fillRectWithColor(titleBand, kelDrawable::getHeaderCellBackgroundColor());
        g->setTextColor(kelDrawable::getHeaderCellTextColor());
        g->drawText(title, titleBand, kelAlignment::centre, 1, 1);
        g->drawLineWithColor(titleBand.x, titleBand.getBottom(), titleBand.getRight(), titleBand.getBottom(),
                             kelColor(128, 128, 128));
    }

    // All six are reset first, because only the buttons drawn below get a rect. Otherwise a click
    // could still hit a paging button from an earlier paint that is no longer shown.
    rowUpRect = kelRect();
    rowDownRect = kelRect();
    pageUpRect = kelRect();
    pageDownRect = kelRect();
    firstPageRect = kelRect();
    lastPageRect = kelRect();
    const kelColor arrowColour(60, 127, 177);
    // The three buttons that lead back stand at the left end of the strip, and appear only when
    // there are items before the page.
    if (firstVisible > 0) {
        g->setTextColor(arrowColour);
        rowUpRect = kelRect(strip.x + 1, strip.y, pageButtonWidth, strip.height);
        pageUpRect = kelRect(rowUpRect.getRight() + 1, strip.y, pageButtonWidth, strip.height);
        firstPageRect = kelRect(pageUpRect.getRight() + 1, strip.y, pageButtonWidth, strip.height);
        g->drawUpArrowButton(rowUpRect, 1);
        g->drawUpArrowOverBarButton(pageUpRect, 1);
        g->drawArrowToTopButton(firstPageRect, 1);
    }
    if (lastVisible < count - 1) {
        g->setTextColor(arrowColour);
        // Placed from the right edge inwards, so row down is outermost: with a right edge of 400
        // they start at 369, 338 and 307. The step of 31 is written out, so it has to be kept in
        // line with pageButtonWidth.
        rowDownRect = kelRect(strip.getRight() - 31, strip.y, pageButtonWidth, strip.height);
        pageDownRect = kelRect(rowDownRect.x - 31, strip.y, pageButtonWidth, strip.height);
        lastPageRect = kelRect(pageDownRect.x - 31, strip.y, pageButtonWidth, strip.height);
        g->drawDownArrowButton(rowDownRect, 1);
        g->drawDownArrowUnderBarButton(pageDownRect, 1);
        g->drawArrowToBottomButton(lastPageRect, 1);
    }
    g->drawLineWithColor(strip.x, strip.y, strip.getRight(), strip.y, kelColor(92, 92, 92));
    g->drawGrayBorder(area);
}
