// The multi-options table's face and behaviour: header band and lines, the editing buttons, the
// mouse (ticks, price boxes, listener calls), price typing, and scrolling by keys, wheel and bar.
#include <algorithm>

#include "gui/grids/kelMultiOptionsTable.h"
#include "gui/platform/kelDrawable.h"

namespace {

const kelColor grey(128, 128, 128);
const kelColor white(255, 255, 255);
const kelColor headingTextColor(40, 72, 124);
const kelColor editGroupColor(0, 158, 0);
const kelColor addSelectionColor(0, 0, 158);
const kelColor deleteColor(255, 0, 0);
const kelRect hiddenButton(0, 0, 1, 1);
constexpr int32_t selectionIndent = 30;

// A button face in its own colours.
void drawColouredButton(kelDrawable* g, const kelRect& place, const kelString& text, const kelColor& face,
                        const kelColor& textColour) {
    const kelColor before = g->getTextColor();
    g->fillRectWithColor(place, face);
    g->setTextColor(textColour);
    g->drawButton(place, text, 1, 0, 0, 0, kelString(), 0, face, textColour, 1);
    g->drawGrayBorder(place, 0);
    g->setTextColor(before);
}

} // namespace

void kelMultiOptionsTable::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    g->fillThemeBackground(area);
    if (!isShowing()) return;
    const kelString fontName = kelDrawable::getDefaultFontName();
    const int32_t fontSize = kelDrawable::getDefaultFontSize();
    g->setFont(fontName, fontSize, 1, 0, 0);
    g->fillComponentBackground(area);
    g->setTextColor(kelDrawable::getComponentForegroundColor());

    const int32_t lineHeight = g->getLineHeight();
    const kelRect band(area.x + 1, area.y + 1, area.width - 2, lineHeight < 25 ? 25 : lineHeight + 10);
    g->drawHeaderCell(band, title, 4);

    const int32_t bodyY = band.getBottom() + 10;
    const kelRect body(band.x + 5, bodyY, band.width - 10, area.getBottom() - 9 - bodyY);
    const int32_t rowHeight = lineHeight + 5;
    visibleRows = std::max(body.height / rowHeight, 0);

    const int32_t count = getLineCount();
    if (count == 0) {
        g->drawRectWithColor(area, grey);
        return;
    }
    if (firstVisible < 0 || firstVisible >= count) firstVisible = 0;
    lastVisible = std::min(firstVisible + visibleRows - 1, count - 1);

    int32_t y = body.y;
    for (int32_t k = 0; k < visibleRows && firstVisible + k < count; ++k, y += rowHeight) {
        const int32_t index = firstVisible + k;
        kelMultiOptionsTableLine& line = lines[static_cast<size_t>(index)];
        g->setTextColor(kelDrawable::getComponentForegroundColor());
        kelRect row(body.x + 5, y, body.width - 10, rowHeight);
        line.priceBox = kelRect(row.getRight() - 55, y, 50, rowHeight);
        line.addSelectionButton = line.deleteButton = line.editButton = hiddenButton;

        if (line.isHeading != 0) {
            line.bounds = row;
            g->setFont(fontName, fontSize, 1, 0, 0);
            if (line.groupName.equalsIgnoreCase(currentGroup)) {
                g->fillRectWithColor(row, kelDrawable::getHighlightColor());
                g->setTextColor(kelDrawable::getHighlightTextColor());
            } else {
                g->setTextColor(headingTextColor);
            }
            g->drawText(line.groupName, row, 0, 1, 1);
            if (editMode != 0 && countSelections(line.groupName) > 0) {
                const kelString addText(u"Add Selection");
                line.editButton =
                    kelRect(row.getRight() - row.width / 2, y, std::min(row.width / 2, 100), rowHeight);
                const int32_t addX = line.editButton.getRight() + 5;
                line.addSelectionButton = kelRect(
                    addX, y, std::min(row.getRight() + 1 - addX, g->getTextWidth(addText) + 50), rowHeight);
                drawColouredButton(g, line.editButton, kelString(u"Edit Group"), editGroupColor, white);
                drawColouredButton(g, line.addSelectionButton, addText, addSelectionColor, white);
            }
            continue;
        }

        g->setFont(fontName, fontSize, 0, 0, 0);
        row.x += selectionIndent;
        row.width -= selectionIndent;
        line.bounds = row;
        const int32_t enabledLook = editMode == 0 ? 1 : 0;
        if (line.multiSelect == 1) {
            const kelRect box(row.x, y, 20, rowHeight);
            g->drawCheckCell(box, enabledLook, line.checked, 0, 4, 1);
            const int32_t captionX = box.getRight() + 3;
            g->drawText(line.caption, kelRect(captionX, y, row.getRight() - captionX + 1, rowHeight), 0, 1,
                        1);
        } else {
            g->drawRadioButton(row, line.caption, line.checked, enabledLook, 0, 0, 0, 0, 0);
        }

        kelString price = line.price;
        if (editMode != 0 && index == priceEditLine && hasFocus()) price += u"|";
        if (showPrices != 0 || editMode != 0) g->drawText(price, line.priceBox, editMode != 0 ? 4 : 2, 1, 1);
        if (editMode == 0) continue;
        g->draw3DButton(line.priceBox, 0, kelString(), 0);
        const kelRect& p = line.priceBox;
        if (showDeleteButtons != 0) line.deleteButton = kelRect(p.x - 80, y, 70, rowHeight);
        if (showEditButtons != 0)
            line.editButton =
                kelRect((showDeleteButtons != 0 ? line.deleteButton.x - 75 : p.x - 80), y, 70, rowHeight);
        if (showDeleteButtons != 0)
            drawColouredButton(g, line.deleteButton, kelString(u"Delete"), deleteColor, white);
        if (showEditButtons != 0)
            drawColouredButton(g, line.editButton, kelString(u"Edit"), kelDrawable::getMenuButtonColor(),
                               kelDrawable::getMenuButtonTextColor());
    }
    g->drawGrayBorder(area, 0);
}

void kelMultiOptionsTable::mousePressed(const MouseEvent& event) {
    const int32_t count = getLineCount();
    if (isEnabled() == 0 || !isShowing() || count == 0) return;
    setFocus(this);
    if (firstVisible < 0 || firstVisible >= count) firstVisible = 0;
    if (lastVisible < firstVisible || lastVisible >= count) lastVisible = count - 1;
    for (int32_t i = firstVisible; i <= lastVisible; ++i) {
        if (!lines[static_cast<size_t>(i)].bounds.contains(event.x, event.y)) continue;
        if (lines[static_cast<size_t>(i)].isHeading != 0)
            headingPressed(i, event);
        else
            selectionPressed(i, event);
        return;
    }
}

// The listener may change the table while it is called, so only copies cross the calls.
void kelMultiOptionsTable::headingPressed(int32_t index, const MouseEvent& event) {
    const kelMultiOptionsTableLine heading = lines[static_cast<size_t>(index)];
    kelString group = heading.groupName;
    if (editMode != 0 && listener != nullptr) {
        if (heading.editButton.contains(event.x, event.y)) {
            kelString name = heading.groupName;
            int32_t multiSelect = heading.multiSelect;
            if (listener->editGroupRequested(name, multiSelect) != 0) {
                for (kelMultiOptionsTableLine& line : lines) {
                    if (!line.groupName.equalsIgnoreCase(group)) continue;
                    line.groupName = name;
                    line.multiSelect = multiSelect;
                }
                for (kelMultiOptionsTableGroup& entry : groups) {
                    if (!entry.name.equalsIgnoreCase(group)) continue;
                    entry.name = name;
                    entry.multiSelect = multiSelect;
                }
                group = name;
            }
        } else if (heading.addSelectionButton.contains(event.x, event.y)) {
            listener->addSelectionRequested(heading.groupName, heading.multiSelect);
        }
    }
    currentGroup = group;
    repaint();
}

void kelMultiOptionsTable::selectionPressed(int32_t index, const MouseEvent& event) {
    currentGroup = kelString();
    kelMultiOptionsTableLine& line = lines[static_cast<size_t>(index)];
    if (editMode == 0) {
        if (line.multiSelect == 1) {
            line.checked = line.checked != 0 ? 0 : 1;
        } else {
            for (kelMultiOptionsTableLine& other : lines) {
                if (other.isHeading == 0 && other.groupName.equalsIgnoreCase(line.groupName))
                    other.checked = 0;
            }
            line.checked = 1;
        }
        repaint();
        return;
    }
    if (line.priceBox.contains(event.x, event.y)) {
        priceEditLine = index;
        repaint();
        return;
    }
    if (listener == nullptr) return;
    const kelMultiOptionsTableLine pressed = line;
    if (pressed.deleteButton.contains(event.x, event.y)) {
        if (listener->deleteRequested(pressed.groupName, pressed.key, pressed.reference) == 0) return;
        for (size_t i = 0; i < lines.size(); ++i) {
            const kelMultiOptionsTableLine& l = lines[i];
            if (l.isHeading == 0 && l.groupName.equalsIgnoreCase(pressed.groupName) &&
                l.key.compareTo(pressed.key) == 0 && l.reference.compareTo(pressed.reference) == 0) {
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
                // The price being typed would now belong to another line.
                priceEditLine = -1;
                break;
            }
        }
        repaint();
    } else if (pressed.editButton.contains(event.x, event.y)) {
        if (listener->editSelectionRequested(pressed.groupName, pressed.key, pressed.reference) != 0)
            repaint();
    }
}

void kelMultiOptionsTable::mouseDoubleClicked(const MouseEvent& event) {
    mousePressed(event);
}

kelString* kelMultiOptionsTable::priceBeingEdited() {
    if (editMode == 0 || priceEditLine < 0 || priceEditLine >= getLineCount()) return nullptr;
    kelMultiOptionsTableLine& line = lines[static_cast<size_t>(priceEditLine)];
    return line.isHeading != 0 ? nullptr : &line.price;
}

void kelMultiOptionsTable::keyTyped(const KeyEvent& event) {
    kelString* price = priceBeingEdited();
    if (price == nullptr) return;
    const char16_t c = event.character;
    const int32_t point = price->indexOf(u".", 0, true);
    bool accepted = false;
    if (kelString::isDigit(c))
        accepted = point < 0 || point > price->length() - 3;
    else if (c == u'.')
        accepted = point < 0;
    if (!accepted) return;
    price->append(c);
    repaint();
}

void kelMultiOptionsTable::backspaceKeyPressed(const KeyEvent&) {
    kelString* price = priceBeingEdited();
    if (price == nullptr || price->isEmpty()) return;
    *price = price->left(price->length() - 1);
    repaint();
}

void kelMultiOptionsTable::deleteKeyPressed(const KeyEvent&) {
    kelString* price = priceBeingEdited();
    if (price == nullptr || price->isEmpty()) return;
    *price = kelString();
    repaint();
}

bool kelMultiOptionsTable::canScroll() const {
    return isEnabled() != 0 && isShowing() && !lines.empty();
}

void kelMultiOptionsTable::upKeyPressed(const KeyEvent&) {
    if (!canScroll() || firstVisible < 1) return;
    --firstVisible;
    repaint();
}

void kelMultiOptionsTable::downKeyPressed(const KeyEvent&) {
    if (!canScroll() || lastVisible >= getLineCount() - 1) return;
    ++firstVisible;
    repaint();
}

void kelMultiOptionsTable::mouseWheelMoved(const MouseEvent& event) {
    if (event.wheelDelta > 0)
        upKeyPressed(KeyEvent());
    else if (event.wheelDelta < 0)
        downKeyPressed(KeyEvent());
}

void kelMultiOptionsTable::pageUpKeyPressed(const KeyEvent&) {
    if (!canScroll() || firstVisible < 1) return;
    firstVisible = std::max(firstVisible - (lastVisible - firstVisible + 1), 0);
    repaint();
}

void kelMultiOptionsTable::pageDownKeyPressed(const KeyEvent&) {
    const int32_t count = getLineCount();
    if (!canScroll() || lastVisible >= count - 1) return;
    const int32_t n = lastVisible - firstVisible + 1;
    lastVisible = std::min(lastVisible + n, count - 1);
    firstVisible = std::max(lastVisible - n + 1, 0);
    repaint();
}

void kelMultiOptionsTable::setScrollPosition(int64_t position) {
    const int32_t count = getLineCount();
    if (position < 0 || position >= count) return;
    firstVisible = static_cast<int32_t>(position);
    lastVisible = firstVisible + visibleRows - 1;
    if (lastVisible > count - 1) {
        lastVisible = count - 1;
        firstVisible = std::max(count - visibleRows, 0);
    }
    repaint();
}
