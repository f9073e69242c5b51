/*
 * Builds reports out of styled cells and lays them out on a viewer. The small builders make cells
 * and lines, UndatedReport and DatedReport start a report with its title lines, and AddColumns and
 * AddTotalsFooter append to it. DescribeFixedReport then hands everything to a kelReportViewer,
 * with StyledCell settling font and colours on the way. Header lines appear in the order in which
 * they were added, so a report that wants extra lines above its headings adds them before calling
 * AddColumns.
 */
#include "app/reports/viewer/FixedReport.h"

#include "core/App_Software.h"
#include "core/kelDateTime.h"
#include "gui/platform/kelDrawable.h"

namespace {

const kelColor reportGrey(92, 92, 92);
const kelColor black(0, 0, 0);
const kelColor white(255, 255, 255);
const kelColor bannerBlue(53, 102, 151);

// Leaves onWhite, fontSize and bold at their defaults; a caller that needs them sets them on the
// result.
ReportCell cell(const kelString& text, int32_t weight, int32_t alignment, int32_t valueKind, ReportStyle style) {
    ReportCell c;
    c.text = text;
    c.weight = weight;
    c.alignment = alignment;
    c.valueKind = valueKind;
    c.style = style;
    return c;
}

// The viewer attaches a text to the line added last, so each line is opened before its cells. The
// texts go over unformatted together with their value kind, and the viewer applies the kind when
// it shows or prints them.
void addLines(kelReportViewer& viewer, const std::vector<ReportLine>& lines, bool footer) {
    for (const ReportLine& line : lines) {
        if (footer)
            viewer.addFooterLine(0, 0, line.ruledThrough);
        else
            viewer.addHeaderLine(0, 0, line.ruledThrough);
        for (const ReportCell& c : line.cells) {
            const kelPrintItem i = StyledCell(c);
            if (footer)
                viewer.addFooterText(i.text, i.weight, i.alignment, i.valueKind, i.background, i.foreground,
                                     i.fontName, i.fontSize, i.bold, i.italic, i.boxed, i.underlined);
            else
                viewer.addHeaderText(i.text, i.weight, i.alignment, i.valueKind, i.background, i.foreground,
                                     i.fontName, i.fontSize, i.bold, i.italic, i.boxed, i.underlined);
        }
    }
}

} // namespace

bool ReportIsGuarded() {
    // ShowFixedReport does not ask this, so a guarded report has to test it itself before it shows
    // anything.
    return GetSoftware()->IsGasStation();
}

kelString ReportRangeText(const kelString& startDate, const kelString& endDate) {
    return formatTextDate(startDate) + u" - " + formatTextDate(endDate);
}

kelString ReportAmountText(double amount) {
    return kelString(amount, 2);
}

kelString JoinedName(const kelString& firstName, const kelString& lastName) {
    // The trim also removes the joining blank when one of the names is empty, so an empty first
    // name leaves just the last name.
    kelString name = firstName + u" " + lastName;
    return name.trim();
}

kelPrintItem StyledCell(const ReportCell& c) {
    kelPrintItem item;
    item.text = c.text;
    item.weight = c.weight;
    item.alignment = c.alignment;
    item.valueKind = c.valueKind;
    item.fontName = kelString(u"ARIAL");
    // Chosen before the switch, because the Banner style replaces it with its blue even when
    // onWhite is set. The component's colours are asked for on each call and not kept.
    item.background = c.onWhite ? white : kelDrawable::getComponentBackgroundColor();
    // There is no default case: a new style needs its own branch here, or its cells keep the size
    // and foreground of a fresh kelPrintItem.
    switch (c.style) {
    case ReportStyle::Title:
        item.fontSize = 16;
        item.bold = 1;
        item.foreground = reportGrey;
        break;
    case ReportStyle::Range:
    case ReportStyle::Heading:
    case ReportStyle::Total:
        item.fontSize = 12;
        item.bold = 1;
        item.foreground = reportGrey;
        break;
    case ReportStyle::Detail:
        item.fontSize = 9;
        item.foreground = kelDrawable::getComponentForegroundColor();
        break;
    case ReportStyle::Printed:
        item.fontSize = 12;
        item.foreground = black;
        break;
    case ReportStyle::Banner:
        item.fontSize = 16;
        item.bold = 1;
        item.foreground = white;
        item.background = bannerBlue;
        break;
    }
    // The cell's own settings come after the style so that they win: a Printed cell with fontSize
    // 14 gets 14 instead of 12, and with 0 it stays at 12. bold can only add weight; false does
    // not take it away from a Title or a Total.
    if (c.fontSize > 0) item.fontSize = c.fontSize;
    if (c.bold) item.bold = 1;
    return item;
}

ReportLine EmptyLine() {
    return ReportLine();
}

ReportLine SeparatorLine() {
    ReportLine line;
    // No cells together with ruledThrough is the form by which ReportPrintout::print recognises a
    // separator.
    line.ruledThrough = 1;
    return line;
}

ReportLine TitleLine(const kelString& title, int32_t alignment) {
    return ReportLine{{cell(title, 100, alignment, ReportValue::text, ReportStyle::Title)}};
}

ReportLine RangeLine(const kelString& startDate, const kelString& endDate, int32_t alignment) {
    return ReportLine{
        {cell(ReportRangeText(startDate, endDate), 100, alignment, ReportValue::text, ReportStyle::Range)}};
}

ReportLine SummaryLine(const kelString& label, double amount, int32_t labelWeight, int32_t amountWeight) {
    // The amount is already text with two decimals, so the money rule in ReportCellText passes it
    // on unchanged: 12.5 becomes "12.50" here and stays so.
    return ReportLine{{cell(label, labelWeight, kelAlignment::right, ReportValue::text, ReportStyle::Total),
                       cell(ReportAmountText(amount), amountWeight, kelAlignment::right, ReportValue::amount,
                            ReportStyle::Total)}};
}

ReportLine SummaryTextLine(const kelString& label, double amount) {
    // Reuses SummaryLine and changes its second cell, so it depends on the amount staying at index
    // 1.
    ReportLine line = SummaryLine(label, amount, 50, 50);
    line.cells[1].alignment = kelAlignment::left;
    line.cells[1].valueKind = ReportValue::text;
    return line;
}

ReportCell TotalLabel(const kelString& text, int32_t weight, int32_t alignment) {
    return cell(text, weight, alignment, ReportValue::text, ReportStyle::Total);
}

ReportCell PrintedCell(const kelString& text, int32_t weight, int32_t alignment, int32_t fontSize, bool bold) {
    // The kind 1 is ReportValue::text, so an amount has to be formatted before it is passed in.
    ReportCell c = cell(text, weight, alignment, 1, ReportStyle::Printed);
    c.onWhite = true;
    c.fontSize = fontSize;
    c.bold = bold;
    return c;
}

ReportLine BannerLine(const kelString& title, int32_t fontSize) {
    ReportLine line{{cell(title, 100, 4, 1, ReportStyle::Banner)}};
    // 0 leaves the banner at its 16 points, since StyledCell heeds only sizes above 0.
    line.cells[0].fontSize = fontSize;
    return line;
}

ReportCell TotalAmount(double amount, int32_t weight) {
    return cell(ReportAmountText(amount), weight, kelAlignment::right, ReportValue::amount,
                ReportStyle::Total);
}

FixedReport UndatedReport(const kelString& title, int32_t titleAlignment) {
    FixedReport report;
    report.title = title;
    report.header = {TitleLine(title, titleAlignment), EmptyLine()};
    return report;
}

FixedReport DatedReport(const kelString& title, const kelString& startDate, const kelString& endDate,
                        int32_t rangeAlignment, int32_t titleAlignment) {
    // The finished header is title, empty line, range, empty line; AddColumns then adds the
    // headings and their rule as lines five and six.
    FixedReport report = UndatedReport(title, titleAlignment);
    report.header.push_back(RangeLine(startDate, endDate, rangeAlignment));
    report.header.push_back(EmptyLine());
    return report;
}

void AddColumns(FixedReport& report, const std::vector<ReportColumn>& columns, int32_t headingSize) {
    // The columns are replaced but the heading lines are appended, so a second call would leave
    // the first headings in the header. Call it once per report.
    report.columns = columns;
    ReportLine headings;
    for (const ReportColumn& column : columns) {
        const int32_t alignment = column.headingAlignment >= 0 ? column.headingAlignment : column.alignment;
        headings.cells.push_back(
            cell(column.heading, column.weight, alignment, ReportValue::text, ReportStyle::Heading));
        headings.cells.back().fontSize = headingSize;
    }
    report.header.push_back(headings);
    report.header.push_back(SeparatorLine());
}

void AddTotalsFooter(FixedReport& report, const std::vector<ReportCell>& cells) {
    // The rule goes in first so that it lies above the totals. For a total to stand under its
    // column, the cells' weights have to follow the columns' weights.
    report.footer.push_back(SeparatorLine());
    report.footer.push_back(ReportLine{cells});
}

void DescribeFixedReport(kelReportViewer& viewer, const FixedReport& report) {
    // This only adds to the viewer: lines and columns it already holds stay in front of the
    // report's.
    viewer.setTitle(report.title);
    addLines(viewer, report.header, false);
    addLines(viewer, report.footer, true);
    viewer.setDetailLineStyle(0, 0, 0);
    for (const ReportColumn& column : report.columns) {
        // A detail cell has no text of its own: column.field names the result column or computed
        // value that fills it row by row. It has the same weight as its heading in AddColumns,
        // which keeps the two in line.
        ReportCell detail = cell(kelString(), column.weight, column.alignment, column.valueKind, ReportStyle::Detail);
        detail.fontSize = report.detailFontSize;
        kelPrintItem i = StyledCell(detail);
        // Set after StyledCell, because that gives detail cells the component's foreground.
        if (report.greyDetail) i.foreground = reportGrey;
        viewer.addDetailColumn(column.field, i.weight, i.alignment, i.valueKind, i.background, i.foreground,
                               i.fontName, i.fontSize, i.bold, i.italic, i.boxed, i.underlined);
    }
    for (const auto& [field, text] : report.defaultValues)
        viewer.setDefaultValue(field, text);
    for (const auto& [field, compute] : report.computedValues)
        viewer.setComputedValue(field, compute);
    // An empty statement is allowed: the viewer then reads no rows and shows the header and footer
    // alone.
    viewer.setQuery(report.query);
}

void ShowFixedReport(kelComponent* parent, const FixedReport& report) {
    // A fresh viewer for each call, since a viewer opens its preview only once.
    kelReportViewer viewer;
    DescribeFixedReport(viewer, report);
    viewer.showPreview(parent);
}
