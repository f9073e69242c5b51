/*
 * Prints report lines straight through a kelLinePrinter. The constructor hands over the page
 * header and footer; the caller then calls open, print for each line, and close.
 */
#include "app/reports/viewer/ReportPrintout.h"

#include "app/reports/viewer/kelReportViewer.h"

namespace {

// Style first, then the value kind rules: shownItems puts each text into its final form and resets
// the kind to 1, so the printer receives plain text.
std::vector<kelPrintItem> shownCells(const ReportLine& line) {
    std::vector<kelPrintItem> items;
    for (const ReportCell& cell : line.cells)
        items.push_back(StyledCell(cell));
    return kelReportViewer::shownItems(items);
}

} // namespace

// Header and footer are handed over before open. Within them each line is added ahead of its
// texts, because a text joins the line added last.
ReportPrintout::ReportPrintout(const std::vector<ReportLine>& header, const std::vector<ReportLine>& footer) {
    for (const ReportLine& line : header) {
        printer.addHeaderLine(0, 0, line.ruledThrough);
        for (const kelPrintItem& c : shownCells(line))
            printer.addHeaderText(c.text, c.weight, c.alignment, c.valueKind, c.background, c.foreground,
                                  c.fontName, c.fontSize, c.bold, c.italic, c.boxed, c.underlined);
    }
    for (const ReportLine& line : footer) {
        printer.addFooterLine(0, 0, line.ruledThrough);
        for (const kelPrintItem& c : shownCells(line))
            printer.addFooterText(c.text, c.weight, c.alignment, c.valueKind, c.background, c.foreground,
                                  c.fontName, c.fontSize, c.bold, c.italic, c.boxed, c.underlined);
    }
}

int32_t ReportPrintout::open() {
    return printer.open();
}

void ReportPrintout::print(const ReportLine& line) {
    // Only a ruled line without cells goes this way; a ruled line with cells is printed below with
    // its texts. An EmptyLine has no rule and becomes a started line without text.
    if (line.cells.empty() && line.ruledThrough) {
        printer.printFlaggedBlankLine();
        return;
    }
    printer.startLine(0, 0, line.ruledThrough);
    for (const kelPrintItem& c : shownCells(line))
        printer.addText(c.text, c.weight, c.alignment, c.valueKind, c.background, c.foreground, c.fontName,
                        c.fontSize, c.bold, c.italic, c.boxed, c.underlined);
    printer.printLine();
}

int32_t ReportPrintout::close() {
    return printer.close();
}
