#include "gui/controls/kelTablePanel.h"

#include <algorithm>

#include "gui/controls/kelLabel.h"
#include "gui/controls/kelLabelTextMenu.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "gui/platform/kelTheme.h"
#include "gui/platform/kelWindow.h"

kelColor kelTablePanel::cardColor(241, 241, 241);
const kelColor kelTablePanel::cardOutlineColor(98, 98, 98);

namespace {

// Single-line controls stand 30 pixels high at the top of a taller cell.
constexpr int32_t singleLineHeight = 30;

bool isSingleLineControl(const kelString& name) {
    static const char16_t* const names[] = {u"kelCheckBox", u"kelComboBox", u"kelLookupField",
                                            u"kelTextField", u"kelSpinner"};
    for (const char16_t* n : names) {
        if (name.equalsIgnoreCase(n)) return true;
    }
    return false;
}

} // namespace

kelTablePanel* kelWindow::getContentPane() {
    return dynamic_cast<kelTablePanel*>(contentPane);
}

kelTablePanel::kelTablePanel() {
    componentClassName = className();
    background = getThemeBackgroundColor();
    foreground = kelDrawable::getThemeTextColor();
    focusable = 0;
    border = 0;
}

void kelTablePanel::addColumn(int32_t width, int32_t maximum) {
    columns.emplace_back(width < 0 ? stretch : width, maximum);
}

void kelTablePanel::addRow(int32_t height, int32_t maximum) {
    rows.emplace_back(height < 0 ? stretch : height, maximum);
}

void kelTablePanel::add(kelComponent* component, int32_t column, int32_t row, int32_t columnSpan,
                        int32_t rowSpan, int32_t) {
    if (component == nullptr || hasChild(component)) return;
    kelTablePlacement cell;
    cell.column = cell.requestedColumn = column;
    cell.row = cell.requestedRow = row;
    cell.columnSpan = cell.requestedColumnSpan = columnSpan;
    cell.rowSpan = cell.requestedRowSpan = rowSpan;
    component->setPlacement(cell);
    component->setBounds(0, 0, 0, 0);
    kelContainer::add(component);
    component->setParent(this);
    component->setParentId(getId());
}

void kelTablePanel::setMargins(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    leftMargin = left;
    topMargin = top;
    rightMargin = right;
    bottomMargin = bottom;
}

void kelTablePanel::setBorderTitle(const kelString& title) {
    setBorder(1);
    borderTitle = title;
    repaint();
}

void kelTablePanel::useParentBackground() {
    framedCard = 1;
    cardColor = getThemeBackgroundColor();
    background = cardColor;
}

void kelTablePanel::setShown(int32_t flag) {
    setShownFlag(flag);
    if (flag != 0) panelShown();
    for (kelComponent* child : children)
        applyShownFlag(child, flag);
}

int32_t kelTablePanel::close() {
    return parent != nullptr ? parent->close() : 0;
}

void kelTablePanel::layoutAxis(std::vector<kelTablePanelColumn>& cells, int32_t available, int32_t start,
                               int32_t gap) {
    int32_t sum = 0;
    int32_t stretching = 0;
    int32_t bounded = 0;
    for (auto& c : cells) {
        if (c.stretches()) {
            c.size = 0;
            ++stretching;
            if (c.maximum > 0) ++bounded;
        } else {
            c.size = c.requestedSize;
            sum += c.requestedSize;
        }
    }

    if (sum > available && sum >= 1) {
        // Fixed cells give up the same share of their size until the sum fits; a small excess
        // rounds to 0 percent and the grid runs past the edge. A cell gives up nothing below its
        // minimum (its labels' captions), so the others give up more.
        const int32_t percentage = static_cast<int32_t>(static_cast<int64_t>(sum - available) * 100 / sum);
        bool changed = true;
        while (changed && sum > available) {
            changed = false;
            for (auto& c : cells) {
                if (c.stretches()) continue;
                int32_t cut = static_cast<int32_t>(static_cast<int64_t>(c.requestedSize) * percentage / 100);
                cut = std::min({cut, sum - available, c.size - std::max(0, c.minimum)});
                if (cut <= 0) continue;
                c.size -= cut;
                sum -= cut;
                changed = true;
                if (sum <= available) break;
            }
        }
    } else if (sum < available && stretching > 0) {
        std::vector<bool> sharing(cells.size(), false);
        for (size_t i = 0; i < cells.size(); ++i)
            sharing[i] = cells[i].stretches();
        int32_t remaining = stretching;
        int32_t share = (available - sum) / remaining;
        if (share > 0) {
            // Bounds apply only while some stretching cell is unbounded to take the rest.
            if (bounded >= 1 && bounded < stretching) {
                for (size_t i = 0; i < cells.size(); ++i) {
                    auto& c = cells[i];
                    if (!sharing[i] || c.maximum <= 0) continue;
                    c.size = c.maximum < share ? c.maximum : share;
                    sum += c.size;
                    sharing[i] = false;
                    --remaining;
                }
                share = remaining > 0 ? (available - sum) / remaining : 0;
            }
            for (size_t i = 0; i < cells.size() && sum < available; ++i) {
                auto& c = cells[i];
                if (!sharing[i] || c.maximum > 0) continue;
                c.size = share;
                sum += share;
            }
        }
        while (sum < available) {
            for (auto& c : cells) {
                if (!c.stretches()) continue;
                ++c.size;
                ++sum;
                if (sum >= available) break;
            }
        }
    }

    int32_t position = start;
    for (auto& c : cells) {
        c.position = position;
        position += c.size + gap;
    }
}

void kelTablePanel::measureLabelColumns(kelDrawable* g) {
    for (auto& c : columns)
        c.minimum = 0;
    if (g == nullptr) return;
    const int32_t columnCount = static_cast<int32_t>(columns.size());
    for (kelComponent* child : children) {
        auto* label = dynamic_cast<kelLabel*>(child);
        if (label == nullptr || !label->isShowing()) continue;
        const kelTablePlacement& cell = label->getPlacement();
        if (cell.columnSpan > 1 || cell.column < 0 || cell.column >= columnCount) continue;
        kelTablePanelColumn& column = columns[static_cast<size_t>(cell.column)];
        if (column.stretches()) continue;
        // Two pixels for the text's own edge; never more than the column asked for.
        column.minimum = std::min(column.requestedSize, std::max(column.minimum, label->getTextWidth(g) + 2));
    }
}

void kelTablePanel::layoutCells(int32_t areaX, int32_t areaY, int32_t areaWidth, int32_t areaHeight) {
    for (kelComponent* child : children) {
        if (child != nullptr) child->setBounds(areaX, areaY, 0, 0);
    }
    if (!isShowing() || columns.empty() || rows.empty()) return;

    if (columns.size() == 1 && rows.size() == 1 && columns[0].stretches() && rows[0].stretches()) {
        kelTablePanelColumn& column = columns[0];
        kelTablePanelRow& row = rows[0];
        column.position = leftMargin + areaX;
        column.size = areaWidth - rightMargin - leftMargin;
        row.position = topMargin + areaY;
        row.size = areaHeight - bottomMargin - topMargin;
        if (children.size() == 1) {
            // One child fills the one cell whatever its placement says.
            if (children[0] != nullptr)
                children[0]->setBounds(column.position, row.position, column.size, row.size);
            return;
        }
    } else {
        const int32_t columnCount = static_cast<int32_t>(columns.size());
        const int32_t rowCount = static_cast<int32_t>(rows.size());
        layoutAxis(columns, areaWidth - (columnCount - 1) * horizontalGap - rightMargin - leftMargin,
                   leftMargin + areaX, horizontalGap);
        layoutAxis(rows, areaHeight - (rowCount - 1) * verticalGap - bottomMargin - topMargin,
                   topMargin + areaY, verticalGap);
    }

    const int32_t columnCount = static_cast<int32_t>(columns.size());
    const int32_t rowCount = static_cast<int32_t>(rows.size());
    for (kelComponent* child : children) {
        if (child == nullptr) continue;
        if (!child->isShowing()) {
            child->setBounds(0, 0, 0, 0);
            continue;
        }
        kelTablePlacement cell = child->getPlacement();
        cell.column = std::clamp(cell.column, 0, columnCount - 1);
        cell.row = std::clamp(cell.row, 0, rowCount - 1);
        if (cell.columnSpan < 1) cell.columnSpan = 1;
        if (cell.rowSpan < 1) cell.rowSpan = 1;
        while (cell.column + cell.columnSpan > columnCount)
            --cell.columnSpan;
        while (cell.row + cell.rowSpan > rowCount)
            --cell.rowSpan;
        child->setPlacement(cell);

        const kelTablePanelColumn& first = columns[cell.column];
        const kelTablePanelColumn& last = columns[cell.column + cell.columnSpan - 1];
        const kelTablePanelRow& top = rows[cell.row];
        const kelTablePanelRow& bottom = rows[cell.row + cell.rowSpan - 1];
        int32_t cx = first.position;
        const int32_t cw = last.position + last.size - cx;
        int32_t cy = top.position;
        int32_t ch = bottom.position + bottom.size - cy;
        if (ch >= singleLineHeight + 1 && isSingleLineControl(child->getClassName())) ch = singleLineHeight;
        if (cx < 0) cx = 0;
        if (cy < 0) cy = 0;
        child->setBounds(cx, cy, cw, ch);
    }
}

void kelTablePanel::paint(kelDrawable* g, const kelRect& area) {
    if (!isShowing()) return;
    if (isThemeRepaint()) {
        cardColor = getThemeBackgroundColor();
        background = getThemeBackgroundColor();
        foreground = kelDrawable::getThemeTextColor();
    }

    if (transparent != 0) {
        g->fillThemeBackground(area);
    } else if (framedCard != 0) {
        g->fillRectWithColor(area, parent != nullptr ? parent->getBackgroundColor() : background);
    } else {
        g->fillRectWithColor(area, background);
    }

    kelRect layoutArea(area.x + 1, area.y + 1, area.width - 2, area.height - 2);
    int32_t titleHeight = 0;
    if (framedCard != 0) {
        kelRect card = area;
        if (card.width > 660) {
            card.x += (card.width - 660) / 2;
            card.width = 660;
        }
        if (card.height > 630) {
            card.y += (card.height - 630) / 2;
            card.height = 630;
        }
        card = kelRect(card.x + 20, card.y + 20, card.width - 40, card.height - 40);
        const int32_t cx = card.x;
        const int32_t cy = card.y;
        const int32_t r = card.getRight();
        const int32_t b = card.getBottom();
        const kelColor savedBackground = g->getBackgroundColor();
        const kelColor savedText = g->getTextColor();
        g->setBackgroundColor(cardColor);
        g->setTextColor(cardOutlineColor);
        const kelPoint behind1[] = {kelPoint(cx - 20, cy + 10), kelPoint(r - 10, cy - 20),
                                    kelPoint(r + 20, b - 10), kelPoint(cx + 10, b + 20)};
        const kelPoint behind2[] = {kelPoint(cx + 10, cy - 20), kelPoint(r + 20, cy + 10),
                                    kelPoint(r - 10, b + 20), kelPoint(cx - 20, b - 10)};
        g->fillPolygon(behind1, 4);
        g->fillPolygon(behind2, 4);
        g->setBackgroundColor(savedBackground);
        g->setTextColor(savedText);
        g->fillRectWithColor(card, cardColor);
        g->drawRectWithColor(card, cardOutlineColor);
        layoutArea = kelRect(card.x + 5, card.y + 5, card.width - 10, card.height - 10);
    } else if (border != 0) {
        titleHeight = borderTitle.length() > 0 ? g->getLineHeight(kelString(u"A")) : 0;
        layoutArea =
            kelRect(area.x + 10, area.y + titleHeight + 5, area.width - 20, area.height - titleHeight - 10);
    }

    measureLabelColumns(g);
    layoutCells(layoutArea.x, layoutArea.y, layoutArea.width, layoutArea.height);

    // The framed-card look draws its card in place of the frame and title.
    if (border != 0 && framedCard == 0) {
        if (borderTitle.length() > 0) {
            g->drawRect(area);
            titleRect = kelRect(area.x, area.y, area.width, titleHeight);
            g->fillRectWithColor(titleRect, kelDrawable::getHeaderCellBackgroundColor());
            const kelColor savedText = g->getTextColor();
            g->setTextColor(kelDrawable::getHeaderCellTextColor());
            g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 1, 0, 0);
            kelString shownTitle(u" ");
            shownTitle.append(borderTitle).append(u" ");
            g->drawText(shownTitle, titleRect, kelAlignment::centre, 1, 1);
            g->setTextColor(savedText);
            g->drawRectWithColor(titleRect, kelColor(92, 92, 92));
        } else {
            g->drawRectWithColor(area, kelColor(92, 92, 92));
        }
    }

    paintChildren(g);
}

void kelTablePanel::paintChildren(kelDrawable* g) {
    for (kelComponent* child : children) {
        if (child == nullptr || !child->isShowing()) continue;
        // A child that covers its whole cell with its own colour first needs no ground under it.
        if (child->coversBounds() == 0) g->fillRectWithColor(child->getBounds(), background);
        child->paintNow(g);
    }
}

void kelTablePanel::rightMousePressed(const MouseEvent& event) {
    if (borderTitle.length() == 0 || !titleRect.contains(event.x, event.y)) return;
    // The frame title's label menu; non-zero when the title's stored text changed.
    if (showLabelTextMenu(this, kelPoint(event.screenX, event.screenY), borderTitle, 1) != 0) repaint();
}
