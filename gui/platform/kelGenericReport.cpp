#include "gui/platform/kelGenericReport.h"

#include <algorithm>

#include "db/Translation.h"
#include "gui/platform/PrinterSettings.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelDrawable.h"

namespace {

const kelColor black(0, 0, 0);

// A margin cut toward zero; one that cannot be a percentage of a page counts as none.
int32_t wholePercent(double margin) {
    if (!(margin > -1000.0 && margin < 1000.0)) return 0;
    return static_cast<int32_t>(margin);
}

} // namespace

kelGenericReport::kelGenericReport() {
    componentClassName = className();
}

kelGenericReport::~kelGenericReport() {
    clear();
}

void kelGenericReport::paint(kelDrawable* g, const kelRect& area) {
    if (g) g->fillThemeBackground(area);
}

void kelGenericReport::mousePressed(const MouseEvent& event) {
    setFocus(this);
}

void kelGenericReport::mouseDoubleClicked(const MouseEvent& event) {
    setFocus(this);
}

void kelGenericReport::setTitles(const kelString& name, const kelString& reportTitle, const kelString& sub) {
    reportName = name;
    title = translate(reportTitle);
    subtitle = sub;
}

void kelGenericReport::setHeaderLine(int32_t line, const kelString& text) {
    if (line >= 1 && line <= 4) headerLines[line - 1] = text;
}

void kelGenericReport::addColumn(const kelString& caption, int32_t weight, int32_t alignment) {
    kelGenericReportItem column;
    column.caption = caption;
    column.weight = weight;
    column.alignment = alignment;
    columns.push_back(column);
}

void kelGenericReport::setValue(const kelString& caption, const kelString& text) {
    for (size_t i = 0; i < columns.size(); ++i) {
        if (!columns[i].caption.equalsIgnoreCase(caption)) continue;
        for (int appended = 0; rowValues.size() < columns.size() && appended < 1000; ++appended)
            rowValues.push_back(kelString(u" "));
        if (i < rowValues.size()) rowValues[i] = text;
        return;
    }
}

int kelGenericReport::openDocument() {
    if (documentOpen) return 1;
    if (printoutCancelled) return 0;
    // No stored printer: the user picks one in the print dialog each time.
    if (!printer.open(kelString()) || !printer.startDocument()) {
        printoutCancelled = 1;
        return 0;
    }
    documentOpen = 1;
    pageNumber = 1;
    return 1;
}

int kelGenericReport::startPage() {
    if (!openDocument()) return 0;
    if (pageStarted) return 1;
    if (!printer.startPage()) return 0;

    PrinterSettings settings;
    lookupPrinterSettings(PrinterSettings::reportRole, settings);
    printer.getPageRect(pageRect, wholePercent(settings.leftMargin), wholePercent(settings.topMargin),
                        wholePercent(settings.rightMargin), wholePercent(settings.bottomMargin));
    printer.setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 0, 0, 0);
    const int32_t l = printer.getLineHeight() + 4;
    lineHeight = l;

    const kelRect& p = pageRect;
    nameBand = kelRect(p.x, p.y + l, p.width, l);
    int32_t nextTop = nameBand.getBottom() + 1;
    for (kelRect& band : headerBands) {
        band = kelRect(p.x, nextTop, p.width / 2, l);
        nextTop = band.getBottom() + 1;
    }
    titleBand = kelRect(p.x, headerBands[3].getBottom() + l, p.width, 2 * l);
    captionBand = kelRect(p.x, titleBand.getBottom(), p.width, l);
    pageNumberBand = kelRect(p.x, p.getBottom() - 2 * l, p.width, l);
    subtitleBand = kelRect(p.x, pageNumberBand.y - 2 * l, p.width, l);
    bottomRuleBand = kelRect(p.x, subtitleBand.y - 2 * l, p.width, l);

    currentY = captionBand.getBottom() + l;
    columnsPlaced = 0;
    pageStarted = 1;
    return 1;
}

void kelGenericReport::print() {
    if (!startPage()) return;
    if (!columnsPlaced) {
        int64_t total = 0;
        for (const auto& column : columns)
            total += column.weight;
        int32_t x = pageRect.x;
        for (auto& column : columns) {
            // Weights adding up to nothing give every column no width rather than a division by zero.
            const int32_t w =
                total > 0 ? static_cast<int32_t>(int64_t(column.weight) * pageRect.width / total) : 0;
            column.x = x;
            column.right = x + w - 1;
            x += w;
        }
        columnsPlaced = 1;
    }
    // The row would come within 20 pixels of the bottom rule: next page.
    if (currentY + lineHeight - 1 > bottomRuleBand.y - 20) {
        if (pageStarted) {
            drawPageFrame();
            printer.endPage();
        }
        pageStarted = 0;
        pageNumber += 1;
        if (!startPage()) return;
    }
    printer.setTextColor(black);
    for (size_t i = 0; i < columns.size() && i < rowValues.size(); ++i) {
        const auto& column = columns[i];
        printer.drawText(rowValues[i], kelRect(column.x, currentY, column.right - column.x + 1, lineHeight),
                         column.alignment, 1, 1);
    }
    // Consecutive rows share one pixel row, the last of the cell above.
    currentY += lineHeight - 1;
}

void kelGenericReport::drawPageFrame() {
    if (!documentOpen || !pageStarted) return;
    printer.setTextColor(black);
    printer.drawText(reportName, nameBand, 4, 1, 1);
    for (int i = 0; i < 4; ++i)
        printer.drawText(headerLines[i], headerBands[i], 4, 1, 1);
    printer.drawText(title, titleBand, 4, 1, 1);
    for (const auto& column : columns)
        printer.drawText(column.caption,
                         kelRect(column.x, captionBand.y, column.right - column.x + 1, captionBand.height),
                         column.alignment, 1, 1);
    printer.drawText(kelString(pageNumber), pageNumberBand, 4, 1, 1);
    printer.drawText(subtitle, subtitleBand, 4, 1, 1);
    for (const kelRect* band : {&titleBand, &captionBand, &bottomRuleBand}) {
        printer.drawLine(band->x, band->y, band->getRight(), band->y);
        printer.drawLine(band->x, band->getBottom(), band->getRight(), band->getBottom());
    }
}

int kelGenericReport::endDocument() {
    int delivered = 1;
    printoutCancelled = 0;
    if (documentOpen) {
        if (pageStarted) {
            drawPageFrame();
            printer.endPage();
        }
        pageStarted = 0;
        delivered = printer.endDocument();
        if (!delivered) printer.abortDocument();
        documentOpen = 0;
        columnsPlaced = 0;
    }
    return delivered;
}

void kelGenericReport::clear() {
    endDocument();
    columns.clear();
    rowValues.clear();
}
