// The ticket on screen: painting, and the mouse, keys and wheel that select, scroll and change lines.
//
// Layout, top to bottom: a head band of two rows (order status and number, customer), the header
// lines, the column heading, the line rows, the strip of the scroll buttons, the totals rows and the
// footer lines. The line rows take what the rest leaves; every row is as high as the font's text
// plus 3. Columns from the right: amount, delete, plus, quantity, minus, seat (CHK), RETURNED.
#include <algorithm>

#include "app/sale/ticket/kelRestaurantSalesReceipt.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"
#include "records/OrderDetail.h"

namespace {

const kelColor grey(128, 128, 128);
const kelColor quantityOutline(92, 92, 92);
const kelColor white(255, 255, 255);
const kelColor black(0, 0, 0);

kelString money(double value) {
    return kelString(value, 2);
}

// "TIP AMOUNT (15%):" for a percentage, "TIP AMOUNT:" for an amount.
kelString extraLabel(const char16_t* name, double value, int32_t isPercent) {
    kelString label(name);
    if (isPercent) return label + u" (" + kelString(static_cast<long long>(value)) + u"%):";
    return label + u":";
}

} // namespace

void kelRestaurantSalesReceipt::paint(kelDrawable* g, const kelRect& area) {
    if (g == nullptr) return;
    if (!isShowing()) {
        g->fillThemeBackground(area);
        return;
    }
    g->setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 0, 0, 0);
    const int32_t h = g->getLineHeight();
    visibleRows = 0;
    g->fillComponentBackground(area);

    // The head band.
    const kelRect head(area.x, area.y, area.width, 2 * h);
    g->fillRectWithColor(head, kelDrawable::getHeaderCellBackgroundColor());
    g->setTextColor(kelDrawable::getHeaderCellTextColor());
    const kelString numberLabel(u" ORDER NUMBER: ");
    const int32_t valueWidth = std::max(g->getTextWidth(customer[1]) + 10, g->getTextWidth(orderNumber) + 10);
    const int32_t labelWidth = std::max(g->getTextWidth(numberLabel), head.width - valueWidth);
    const kelRect labelCell(head.x, head.y, labelWidth, h);
    const kelRect valueCell(head.x + labelWidth, head.y, head.width - labelWidth, h);
    if (!orderStatus.isEmpty())
        g->drawText(kelString(u" ORDER STATUS:  ") + orderStatus, labelCell, kelAlignment::left, 1, 1);
    g->drawText(numberLabel, labelCell, kelAlignment::right, 1, 1);
    g->drawText(orderNumber + u" ", valueCell, kelAlignment::left, 1, 1);
    g->drawText(kelString(u" CUSTOMER: "), kelRect(labelCell.x, head.y + h, labelWidth, h), kelAlignment::right, 1,
                1);
    g->drawText(customer[1] + u" ", kelRect(valueCell.x, head.y + h, valueCell.width, h), kelAlignment::left, 1, 1);
    g->drawLineWithColor(area.x, head.y + 2 * h - 1, area.x + area.width, head.y + 2 * h - 1, grey);

    // The body and its columns.
    const int32_t bodyTop = head.y + 2 * h;
    const kelRect body(area.x, bodyTop, area.width, area.getBottom() - 2 - bodyTop);
    const kelColor foreground = kelDrawable::getComponentForegroundColor();
    g->setTextColor(foreground);
    const int32_t b = std::min(body.width / 6, 20);
    const int32_t q = g->getTextWidth(kelString(u"8888"));
    const int32_t r = showReturnedColumn ? g->getTextWidth(kelString(u" RETURNED ")) : 2;
    const kelRect amountCell(body.getRight() - 49, 0, 50, h);
    auto leftOf = [&](const kelRect& cell, int32_t width) { return kelRect(cell.x + 1 - width, 0, width, h); };
    const kelRect deleteCell = leftOf(amountCell, b);
    const kelRect plusCell = leftOf(deleteCell, b);
    const kelRect quantityCell = leftOf(plusCell, q);
    const kelRect minusCell = leftOf(quantityCell, b);
    const kelRect seatCell = leftOf(minusCell, b);
    const kelRect returnedCell = leftOf(seatCell, r + 1);

    // Header lines.
    int32_t y = body.y;
    for (ReceiptTextLine& line : headerLines) {
        if (y + h - 1 > body.getBottom()) break;
        line.bounds = kelRect(body.x, y, body.width, h);
        g->drawText(line.text, line.bounds, line.alignment, 1, 1);
        y += h;
    }
    if (!headerLines.empty()) {
        g->drawLineWithColor(body.x, y + h / 2, body.x + body.width, y + h / 2, grey);
        y += h;
    }

    // The column heading.
    const kelRect bar(body.x, y, body.width - 1, h + 3);
    g->fillHeaderGradient(bar);
    g->setTextColor(kelDrawable::getHeaderTextColor());
    g->drawText(kelString(u" PRODUCT"), bar, kelAlignment::left, 1, 1);
    g->drawText(kelString(u"PRICE"), kelRect(bar.x, bar.y, returnedCell.x - bar.x, bar.height), kelAlignment::right,
                1, 1);
    if (showReturnedColumn)
        g->drawText(kelString(u"RETURNED"), kelRect(returnedCell.x, bar.y, returnedCell.width, bar.height),
                    kelAlignment::centre, 1, 1);
    if (showSeatColumn)
        g->drawText(kelString(u"CHK"), kelRect(bar.x, bar.y, seatCell.getRight() + 1 - bar.x, bar.height),
                    kelAlignment::right, 1, 1);
    g->drawText(kelString(u"QTY"), kelRect(minusCell.x, bar.y, plusCell.getRight() + 1 - minusCell.x, bar.height),
                kelAlignment::centre, 1, 1);
    g->drawLineWithColor(bar.x, bar.getBottom(), bar.x + bar.width, bar.getBottom(), grey);
    const int32_t linesTop = bar.y + bar.height + 4;
    g->setTextColor(foreground);

    // From the bottom up: footer lines, then the totals.
    int32_t e = body.y + body.height;
    for (auto it = footerLines.rbegin(); it != footerLines.rend(); ++it) {
        if (e - h < linesTop) break;
        e -= h;
        it->bounds = kelRect(body.x, e, body.width, h);
        g->drawText(it->text, it->bounds, it->alignment, 1, 1);
    }
    struct TotalRow {
        kelString label;
        double value;
    };
    std::vector<TotalRow> totals;
    if (lastChangeAmount.toDouble() >= 0.01) totals.push_back({kelString(u"LAST CHANGE AMOUNT:"), lastChangeAmount.toDouble()});
    totals.push_back({kelString(u"TOTAL:"), amounts.total});
    if (tipValue > 0) totals.push_back({extraLabel(u"TIP AMOUNT", tipValue, tipIsPercent), tipAmount});
    if (surchargeValue > 0)
        totals.push_back({extraLabel(u"SURCHARGE", surchargeValue, surchargeIsPercent), surchargeAmount});
    // The VAT inside the prices has a row of its own, so that the rows add up to the total.
    if (amounts.includedVat >= 0.005) totals.push_back({kelString(u"VAT INCLUDED:"), amounts.includedVat});
    totals.push_back({kelString(u"TAX:"), amounts.taxes - amounts.includedVat});
    totals.push_back({kelString(u"DISCOUNT:"), amounts.discount});
    totals.push_back({kelString(u"SUBTOTAL:"), amounts.subtotal});
    const int32_t labelCellWidth = body.width - g->getTextWidth(kelString(u"0000000000000.00"));
    bool allTotals = true;
    for (const TotalRow& row : totals) {
        if (e - h < linesTop) {
            allTotals = false;
            break;
        }
        e -= h;
        g->drawText(row.label, kelRect(body.x, e, labelCellWidth, h), kelAlignment::right, 1, 1);
        g->drawText(money(row.value), kelRect(body.x + labelCellWidth, e, body.width - labelCellWidth - 5, h),
                    kelAlignment::right, 1, 1);
    }
    if (allTotals && e - h >= linesTop) g->drawLineWithColor(body.x, e - h / 2, body.x + body.width, e - h / 2, grey);

    // The scroll strip and the visible rows.
    const int32_t s = std::min((e - linesTop) / 2, 20);
    visibleRows = std::max(1, (e - s - linesTop) / std::max(1, h));
    lastVisible = std::min(firstVisible + visibleRows - 1, getLineCount() - 1);
    for (int32_t i = firstVisible; i <= lastVisible; ++i) {
        const kelRect row(body.x, linesTop + (i - firstVisible) * h, body.width, h);
        ReceiptLine& line = lines[static_cast<size_t>(i)];
        auto at = [&](const kelRect& cell) { return kelRect(cell.x, row.y, cell.width, h); };
        line.rowRect = row;
        line.returnedCell = at(returnedCell);
        line.seatButton = at(seatCell);
        line.minusButton = at(minusCell);
        line.quantityCell = at(quantityCell);
        line.plusButton = at(plusCell);
        line.deleteButton = at(deleteCell);
        paintLine(g, line, body, amountCell.x, i == selected);
    }

    // The scroll buttons.
    scrollUpButton = scrollDownButton = kelRect();
    if (firstVisible > 0 || lastVisible < getLineCount() - 1) {
        const int32_t bw = std::min(body.width / 2, 24);
        scrollDownButton = kelRect(body.x + body.width - bw, e - s, bw, s);
        scrollUpButton = kelRect(scrollDownButton.x - bw, e - s, bw, s);
        g->drawUpArrowButton(scrollUpButton, firstVisible > 0 ? 1 : 0);
        g->drawDownArrowButton(scrollDownButton, lastVisible < getLineCount() - 1 ? 1 : 0);
    }
    g->drawGrayBorder(kelRect(area.x, area.y, area.width - 1, area.height - 1));
}

void kelRestaurantSalesReceipt::paintLine(kelDrawable* g, ReceiptLine& line, const kelRect& body,
                                          int32_t amountLeft, bool isSelected) {
    const kelRect& row = line.rowRect;
    if (isSelected) {
        g->fillHighlight(row);
        g->setTextColor(kelDrawable::getHighlightTextColor());
    } else {
        g->fillComponentBackground(row);
        g->setTextColor(kelDrawable::getComponentForegroundColor());
    }
    const int32_t enabledFlag = isEnabled();
    const kelColor none;
    auto button = [&](const kelRect& cell, const kelString& text) {
        g->drawButton(cell, text, 1, 0, 0, 0, kelString(), 0, none, none, 0);
    };
    if (line.isOption) {
        const kelRect cell(body.x + 30, row.y, line.returnedCell.x - body.x - 30, row.height);
        g->drawText(kelString(u"> ") + line.description, cell, kelAlignment::left, 1, 1);
        g->drawText(money(line.unitPrice), cell, kelAlignment::right, 1, 1);
        if (enabledFlag && showDeleteButtons) button(line.deleteButton, kelString(u"X"));
        return;
    }
    kelString text = kelString(u" ") + line.description;
    if (!line.serialNumber.isEmpty()) text += kelString(u" (SN: ") + line.serialNumber + u")";
    const kelRect cell(body.x, row.y, line.returnedCell.x - body.x, row.height);
    g->drawText(text, cell, kelAlignment::left, 1, 1);
    g->drawText(money(line.unitPrice), cell, kelAlignment::right, 1, 1);
    if (showReturnedColumn)
        g->drawText(kelString(static_cast<long long>(line.returnedQuantity)), line.returnedCell, kelAlignment::centre,
                    1, 1);
    if (showSeatColumn) button(line.seatButton, line.seat);
    if (enabledFlag) button(line.minusButton, kelString(u"-"));
    g->fillRectWithColor(line.quantityCell, white);
    const kelColor textColour = g->getTextColor();
    g->setTextColor(black);
    g->drawText(kelString(static_cast<long long>(line.quantity)), line.quantityCell, kelAlignment::centre, 1, 1);
    g->setTextColor(textColour);
    g->drawRectWithColor(line.quantityCell, quantityOutline);
    if (enabledFlag) {
        button(line.plusButton, kelString(u"+"));
        if (showDeleteButtons) button(line.deleteButton, kelString(u"X"));
    }
    // The line with its options, less its discount: what the document makes of it before taxes.
    g->drawText(money(line.lineBase - line.lineDiscount), kelRect(amountLeft, row.y, 45, row.height),
                kelAlignment::right, 1, 1);
}

// ---- Mouse, keys and wheel

void kelRestaurantSalesReceipt::mousePressed(const MouseEvent& event) {
    setFocus(this);
    if (scrollUpButton.contains(event.x, event.y)) {
        moveUp(1);
        return;
    }
    if (scrollDownButton.contains(event.x, event.y)) {
        moveDown(1);
        return;
    }
    int32_t hit = -1;
    for (int32_t i = firstVisible; i <= lastVisible && i < getLineCount(); ++i) {
        if (lines[static_cast<size_t>(i)].rowRect.contains(event.x, event.y)) {
            hit = i;
            break;
        }
    }
    if (hit < 0) {
        repaint();
        return;
    }
    selected = hit;
    repaint();
    if (isEnabled()) {
        ReceiptLine& line = lines[static_cast<size_t>(hit)];
        if (line.seatButton.contains(event.x, event.y)) {
            // Seats go round 1 to 9; options have no seat button.
            if (showSeatColumn && !line.isOption) {
                const int32_t seat = line.seat.toLong();
                line.seat = seat < 9 ? kelString(static_cast<long long>(seat + 1)) : kelString(u"1");
            }
        } else if (line.minusButton.contains(event.x, event.y)) {
            decreaseQuantity();
            notifyChange();
        } else if (line.plusButton.contains(event.x, event.y)) {
            if (!increaseQuantity() && !line.serialNumber.isEmpty())
                showWarning(OrderDetail::OneUnitText(line.description, line.serialNumber), u"Serial Number");
            notifyChange();
        } else if (line.deleteButton.contains(event.x, event.y) && showDeleteButtons) {
            const kelString question =
                kelString(u"Are you sure you want to delete the item \"") + line.description + u"\"?";
            if (askQuestion(question, kelString(u"Confirm Deletion"), askYesNo) == answeredYes) {
                removeLine(hit);
                notifyChange();
            }
        }
    }
    repaint();
}

void kelRestaurantSalesReceipt::moveUp(int32_t count) {
    if (selected <= 0) return;
    selected = std::max(0, selected - count);
    if (selected < firstVisible) firstVisible = selected;
    repaint();
}

void kelRestaurantSalesReceipt::moveDown(int32_t count) {
    const int32_t last = getLineCount() - 1;
    if (selected >= last) return;
    selected = std::min(last, std::max(selected, -1) + count);
    if (selected > lastVisible) {
        lastVisible = selected;
        firstVisible = std::max(0, selected - std::max(1, visibleRows) + 1);
    }
    repaint();
}

void kelRestaurantSalesReceipt::upKeyPressed(const KeyEvent&) {
    moveUp(1);
}

void kelRestaurantSalesReceipt::pageUpKeyPressed(const KeyEvent&) {
    moveUp(std::max(1, visibleRows));
}

void kelRestaurantSalesReceipt::homeKeyPressed(const KeyEvent&) {
    if (selected <= 0) return;
    selected = 0;
    firstVisible = 0;
    repaint();
}

void kelRestaurantSalesReceipt::downKeyPressed(const KeyEvent&) {
    moveDown(1);
}

void kelRestaurantSalesReceipt::pageDownKeyPressed(const KeyEvent&) {
    const int32_t last = getLineCount() - 1;
    if (selected >= last) return;
    selected = std::min(last, selected + std::max(1, visibleRows));
    lastVisible = selected;
    firstVisible = std::max(0, selected - std::max(1, visibleRows) + 1);
    repaint();
}

void kelRestaurantSalesReceipt::endKeyPressed(const KeyEvent&) {
    const int32_t last = getLineCount() - 1;
    if (selected >= last) return;
    selected = last;
    lastVisible = selected;
    firstVisible = std::max(0, getLineCount() - std::max(1, visibleRows));
    repaint();
}

void kelRestaurantSalesReceipt::mouseWheelMoved(const MouseEvent& event) {
    wheelRemainder += event.wheelDelta;
    const int32_t notches = wheelRemainder / 120;
    wheelRemainder -= notches * 120;
    // Turned toward the user (negative) moves down the ticket.
    if (notches < 0) moveDown(-notches);
    else if (notches > 0) moveUp(notches);
}
