// The multigrid's printout on the report printer: the caption, then every line of every grid
// column one under the other (titles and headers framed), without buttons, paging bar, shading or
// selection. Pages carry no repeated caption, titles or page numbers.
#include <vector>

#include "gui/grids/kelMultiGrid.h"
#include "gui/platform/PrinterSettings.h"
#include "gui/platform/kelApplication.h"
#include "gui/platform/kelPrinter.h"

namespace {

const kelColor black(0, 0, 0);
const kelColor white(255, 255, 255);
const kelColor frameColor(72, 72, 72);
const kelColor headerColor(231, 231, 231);

// A setting cut toward zero; one too large to be a size or a percentage counts as 0.
int32_t whole(double value) {
    if (!(value > -1000.0 && value < 1000.0)) return 0;
    return static_cast<int32_t>(value);
}

kelString spaced(const kelString& text, int32_t alignment) {
    if (alignment == 2) return text + kelString(u" ");
    if (alignment == 0) return kelString(u" ") + text;
    return text;
}

// The table's columns across the line by their relative widths, as on screen.
std::vector<kelRect> layoutColumns(const kelMultiGridTable& table, const kelRect& line) {
    std::vector<kelRect> places;
    int64_t total = 0;
    for (const kelMultiGridTableColumn& column : table.columns)
        total += column.relativeWidth;
    if (total < 1) total = 1;
    int32_t x = line.x;
    for (size_t j = 0; j < table.columns.size(); ++j) {
        const int32_t w =
            j + 1 == table.columns.size()
                ? line.getRight() - x
                : static_cast<int32_t>(int64_t(table.columns[j].relativeWidth) * line.width / total);
        places.emplace_back(x, line.y, w, line.height);
        x = places.back().getRight() + 1;
    }
    return places;
}

void drawTexts(kelPrinter& printer, const kelMultiGridTable& table, const std::vector<kelString>& texts,
               const kelRect& line) {
    const std::vector<kelRect> places = layoutColumns(table, line);
    for (size_t j = 0; j < places.size() && j < texts.size(); ++j) {
        if (texts[j].isEmpty()) continue;
        const int32_t alignment = table.columns[j].alignment;
        printer.drawText(spaced(texts[j], alignment), places[j], alignment, 1, 1);
    }
}

} // namespace

void kelMultiGrid::print() {
    if (columns.empty()) return;
    PrinterSettings settings;
    getApplication().getReportPrinterSettings(settings);
    kelPrinter printer;
    if (!printer.open(settings.printerName)) return;
    kelRect page;
    printer.getPageRect(page, whole(settings.leftMargin), whole(settings.topMargin),
                        whole(settings.rightMargin), whole(settings.bottomMargin));
    if (!printer.startDocument()) return;
    if (!printer.startPage()) {
        printer.abortDocument();
        return;
    }

    printer.setFont(settings.fontName, whole(settings.fontSize), 0, 0, 0);
    const int32_t lineHeight = printer.getLineHeight() + 2;
    const int32_t quarter = lineHeight * 25 / 100;
    const int32_t topY = page.y + 1;
    const int32_t limit = page.getBottom() - 1;
    int32_t y = topY;
    printer.setTextColor(black);

    if (!caption.isEmpty()) {
        const kelRect band(page.x + 10, y, page.width - 20, lineHeight);
        printer.drawText(caption, band, 4, 1, 1);
        y = band.getBottom() + lineHeight;
    }

    for (const kelMultiGridColumn& column : columns) {
        for (const kelMultiGridLine& line : column.lines) {
            if (y + lineHeight > limit) {
                printer.endPage();
                if (!printer.startPage()) {
                    printer.abortDocument();
                    return;
                }
                y = topY;
            }
            if (line.isSpacer != 0) {
                y += lineHeight;
                continue;
            }
            kelRect place(page.x + 10, y, page.width - 20, lineHeight);
            const kelMultiGridTable* table = nullptr;
            for (const kelMultiGridTable& t : column.tables) {
                if (t.id == line.tableId) table = &t;
            }
            if (table != nullptr) {
                printer.setTextColor(black);
                if (line.isTitle != 0) {
                    place.height += quarter;
                    printer.fillRectWithColor(place, white);
                    printer.drawText(kelString(u" ") + table->title, place, 0, 1, 1);
                    printer.drawRectWithColor(place, frameColor);
                } else if (line.isHeader != 0) {
                    place.height += quarter;
                    printer.fillRectWithColor(place, headerColor);
                    std::vector<kelString> names;
                    for (const kelMultiGridTableColumn& tc : table->columns)
                        names.push_back(tc.name);
                    drawTexts(printer, *table, names, place);
                    printer.drawRectWithColor(place, frameColor);
                    // The next line starts a quarter line below the frame.
                    place.height += quarter;
                } else {
                    drawTexts(printer, *table, line.cells, place);
                }
            }
            y = place.getBottom();
        }
        y += lineHeight;
    }
    printer.endDocument();
}
