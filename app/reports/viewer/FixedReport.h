// The frame that every fixed report shares. A report states itself as one FixedReport: its page header
// and footer as lines of styled cells, its listing columns (heading and detail cell at once) and its
// query with the values bound; ShowFixedReport lays that out on one kelReportViewer and runs the
// preview. Reports printed straight to a printer use the same lines through ReportPrintout.
//
// The calling contract of a report function: it returns nothing, takes first the component over which
// its window or print dialog opens, then (for a dated report) the start and end day as "YYYYMMDD", both
// included; it never prompts (its caller asks the range and any key). A guarded report first asks
// ReportIsGuarded and shows nothing in the gas-station edition. Report texts are shown as given (they do
// not pass through the language dictionary); amounts the report computes are shown with two decimals,
// rounded half away from zero, without thousands separators or currency sign.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "app/reports/viewer/kelReportViewer.h"
#include "core/kelString.h"
#include "db/SqlStatement.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelPrintLine.h"

class kelComponent;

// The value kinds of report cells: the input kinds of the entry fields (formatFieldValue) that
// ReportCellText shows. A cell's alignment is a kelAlignment code.
struct ReportValue {
    static constexpr int32_t text = 1;
    static constexpr int32_t date = 7;
    static constexpr int32_t amount = 18;
};

// The cell styles: "ARIAL" in grey 92 bold (title 16, the others 12) on the component background;
// detail cells 9 in the component's colours; the lines of direct printouts 12 in black; the banner
// that carries a printout's title 16 bold in white on blue.
enum class ReportStyle { Title, Range, Heading, Total, Detail, Printed, Banner };

struct ReportCell {
    kelString text;
    int32_t weight = 1;
    int32_t alignment = kelAlignment::left;
    int32_t valueKind = ReportValue::text;
    ReportStyle style = ReportStyle::Total;
    // White behind the cell instead of the component background.
    bool onWhite = false;
    // Points in place of the style's size; 0 keeps the style's.
    int32_t fontSize = 0;
    bool bold = false;
};

// A line of cells; a separator is an empty line ruled through its middle.
struct ReportLine {
    std::vector<ReportCell> cells;
    int32_t ruledThrough = 0;
};

// A column of a listing: its heading over its detail cell, with one weight.
struct ReportColumn {
    const char16_t* heading = u"";
    // The query column that fills the detail cell.
    const char16_t* field = u"";
    int32_t weight = 1;
    int32_t alignment = kelAlignment::left;
    int32_t valueKind = ReportValue::text;
    // The heading's own alignment; -1 as the detail cell's.
    int32_t headingAlignment = -1;
};

struct FixedReport {
    kelString title;
    std::vector<ReportLine> header;
    std::vector<ReportLine> footer;
    std::vector<ReportColumn> columns;
    // Empty for a summary report (header lines only).
    SqlStatement query;
    std::vector<std::pair<kelString, kelString>> defaultValues;
    std::vector<std::pair<kelString, kelReportViewer::ComputedValue>> computedValues;
    // Above 0: the detail cells' size instead of the detail style's, and in the report grey.
    int32_t detailFontSize = 0;
    bool greyDetail = false;
};

// ---- The frame's rules.

// The reports with the edition guard show nothing in the gas-station edition.
bool ReportIsGuarded();
// "MM/DD/YYYY - MM/DD/YYYY".
kelString ReportRangeText(const kelString& startDate, const kelString& endDate);
// Two decimals, half away from zero; a minus sign for a negative amount (none for a rounded zero).
kelString ReportAmountText(double amount);
// A person's first name, a blank and the last name, without blanks around.
kelString JoinedName(const kelString& firstName, const kelString& lastName);
// A cell as the viewer and the line printer take it.
kelPrintItem StyledCell(const ReportCell& cell);

// ---- Lines.

ReportLine EmptyLine();
ReportLine SeparatorLine();
// One cell of weight 100.
ReportLine TitleLine(const kelString& title, int32_t alignment = kelAlignment::centre);
ReportLine RangeLine(const kelString& startDate, const kelString& endDate,
                     int32_t alignment = kelAlignment::right);
// A label and an amount in the total style: the label right-aligned, the amount as ReportAmountText.
ReportLine SummaryLine(const kelString& label, double amount, int32_t labelWeight = 50, int32_t amountWeight = 20);
// The same with the amount as plain text, left-aligned, of weight 50 beside a label of weight 50.
ReportLine SummaryTextLine(const kelString& label, double amount);
ReportCell TotalLabel(const kelString& text, int32_t weight, int32_t alignment = kelAlignment::left);
// A cell of a direct printout on white paper: the printed style on white, of the size given (the
// style's when 0).
ReportCell PrintedCell(const kelString& text, int32_t weight, int32_t alignment = kelAlignment::left,
                       int32_t fontSize = 0, bool bold = false);
// A printout's title in its banner: one cell of weight 100, centred, of the size given (the style's
// when 0).
ReportLine BannerLine(const kelString& title, int32_t fontSize = 0);
// An amount under a summed column: weight 1 (unless given), right-aligned, an amount.
ReportCell TotalAmount(double amount, int32_t weight = 1);

// ---- Reports.

// The title line and an empty line; a dated report adds the range line and another empty line.
FixedReport UndatedReport(const kelString& title, int32_t titleAlignment = kelAlignment::centre);
FixedReport DatedReport(const kelString& title, const kelString& startDate, const kelString& endDate,
                        int32_t rangeAlignment = kelAlignment::right,
                        int32_t titleAlignment = kelAlignment::centre);
// The listing's columns, and their headings with a separator under them at the end of the header
// (the headings of the size given, else of the heading style's).
void AddColumns(FixedReport& report, const std::vector<ReportColumn>& columns, int32_t headingSize = 0);
// "TOTAL:" and the cells after it, under a separator, as the page footer.
void AddTotalsFooter(FixedReport& report, const std::vector<ReportCell>& cells);

// Describes the report on a viewer and shows the preview over the parent; returns when it is closed.
void ShowFixedReport(kelComponent* parent, const FixedReport& report);
// The description alone, for the viewer's own tests and for reports that add to it.
void DescribeFixedReport(kelReportViewer& viewer, const FixedReport& report);
