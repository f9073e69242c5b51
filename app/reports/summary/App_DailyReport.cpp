/*
 * Shows one day's figures, with lineSpecs as the single table that control setup, layout, filling,
 * Detail clicks and printing all walk. A day picked on the calendar passes through
 * selectionChanged to ComputeSummary, which runs the queries and writes the fields; PrintSummary
 * copies those field texts instead of querying again. shownDate ties the steps together: it holds
 * back a repeated query and names the day for the detail lists and the printout.
 */
#include "app/reports/summary/App_DailyReport.h"

#include "app/reports/TablePrintout.h"
#include "app/reports/summary/DailySummaryViews.h"
#include "core/App_Software.h"
#include "core/kelDateTime.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/platform/kelAlignment.h"

namespace {

using L = DailySummaryLine;

enum class Shown { always, gasStation, cellPhone };

// One line of the summary: its caption, where it stands (column 0 the left panel, 1 the right one) and
// its "Detail" button (-1 for none).
struct LineSpec {
    L line;
    const char16_t* caption;
    int32_t panel;
    int32_t row;
    Shown shown;
    // An index into detailButtons, so each value must be unique and below detailButtonCount; a
    // click is traced back to its line through it.
    int32_t detail;
};

// Entry i must describe the line whose enum value is i, because specOf indexes the table by that
// value. Price Adjustments and Airtime Payments may both stand in row 0 of the right panel, since
// IsShownLine never shows the two editions' lines together.
constexpr LineSpec lineSpecs[dailySummaryLineCount] = {
    {L::Sales, u"Sales: ", 0, 0, Shown::always, 0},
    {L::PaymentsReceived, u"Payments Received: ", 0, 1, Shown::always, 1},
    {L::Returns, u"Returns: ", 0, 2, Shown::always, 2},
    {L::Expenses, u"Expenses: ", 0, 3, Shown::always, 3},
    {L::Income, u"Income: ", 0, 4, Shown::always, 4},
    {L::ShouldHave, u"Should Have: ", 0, 6, Shown::always, -1},
    {L::Have, u"Have: ", 0, 7, Shown::always, -1},
    {L::ShortOver, u"Short/Over: ", 0, 9, Shown::always, -1},
    {L::PriceAdjustments, u"Price Adjustments: ", 1, 0, Shown::gasStation, 5},
    {L::FuelSales, u"Fuel Sales: ", 1, 1, Shown::gasStation, 6},
    {L::FuelPurchases, u"Fuel Purchases: ", 1, 2, Shown::gasStation, 7},
    {L::StoreSales, u"Store Sales: ", 1, 3, Shown::gasStation, 8},
    {L::StorePurchases, u"Store Purchases: ", 1, 4, Shown::gasStation, 9},
    {L::AirtimePayments, u"Airtime Payments: ", 1, 0, Shown::cellPhone, 10},
    {L::RepairsPayments, u"Repairs Payments: ", 1, 1, Shown::cellPhone, 11},
};

const LineSpec& specOf(L line) { return lineSpecs[static_cast<int32_t>(line)]; }

// The rows of the left panel: five lines, a rule, two lines, a rule, the difference.
constexpr int32_t leftRows = 10;
// Rows 5 and 8 are the gaps that lineSpecs leaves in the left panel; a line moved into one of them
// would share its cell with the rule.
constexpr int32_t shouldHaveRuleRow = 5;
constexpr int32_t shortOverRuleRow = 8;

} // namespace

App_DailyReport::App_DailyReport() { InitControls(); }

bool App_DailyReport::IsShownLine(DailySummaryLine line) {
    switch (specOf(line).shown) {
    case Shown::gasStation: return GetSoftware()->IsGasStation();
    // Software that answers yes to both questions counts as a gas station.
    // QueryDailySummaryFigures asks in the same order, so the lines shown are the ones it has
    // queried.
    case Shown::cellPhone: return !GetSoftware()->IsGasStation() && GetSoftware()->IsCellular();
    default: return true;
    }
}

kelButton* App_DailyReport::GetDetailButton(DailySummaryLine line) {
    // The pointer leads into the dialog's own array: the caller must not delete it, and it is
    // valid only as long as the dialog.
    const int32_t detail = specOf(line).detail;
    return detail >= 0 ? &detailButtons[detail] : nullptr;
}

int32_t App_DailyReport::InitControls() {
    setSize(1000, 600);
    setTitle(u"Daily Summary Report");
    setCentered(1);
    closeButton.setText(u"Close");
    closeButton.setImage(kelStandardDialog::imagePath(u"close.gif"), 0);
    printButton.setText(u"Print");
    printButton.setImage(kelStandardDialog::imagePath(u"print.gif"), 0);
    closeButton.setActionHandler(this);
    printButton.setActionHandler(this);
    for (kelButton& detail : detailButtons) {
        detail.setText(u"Detail");
        detail.setActionHandler(this);
    }
    for (const LineSpec& spec : lineSpecs) {
        captions[index(spec.line)].setText(spec.caption);
        kelTextField& field = valueFields[index(spec.line)];
        field.setEnabled(0);
        field.setAlignment(kelAlignment::right);
    }
    calendar.setSelectionHandler(this);
    // Runs once the captions and fields are set up. shownDate is still empty at this point, so the
    // calendar's date differs from it and the first summary is computed.
    ComputeSummary(calendar.getSelectedDate());
    return 1;
}

void App_DailyReport::windowOpening(const WindowEvent&) {
    for (kelTablePanel* panel : {&leftPanel, &rightPanel}) {
        panel->addColumn(kelTablePanel::stretch, -1);
        panel->addColumn(120, -1);
        panel->addColumn(80, -1);
    }
    for (int32_t row = 0; row < leftRows; ++row)
        leftPanel.addRow(25, -1);
    // Comes to 5 for a gas station, 2 for the cellular edition and 0 otherwise. The count can
    // serve as the number of rows because each edition's lines fill the right panel from row 0
    // without a gap.
    int32_t rightRows = 0;
    for (const LineSpec& spec : lineSpecs) {
        // Lines of another edition keep their label, field and button as members but are placed in
        // no panel.
        if (!IsShownLine(spec.line)) continue;
        kelTablePanel& panel = spec.panel == 0 ? leftPanel : rightPanel;
        if (spec.panel == 1) ++rightRows;
        panel.add(&captions[index(spec.line)], 0, spec.row, 1, 1);
        panel.add(&valueFields[index(spec.line)], 1, spec.row, 1, 1);
        if (spec.detail >= 0) panel.add(&detailButtons[spec.detail], 2, spec.row, 1, 1);
    }
    for (int32_t row = 0; row < rightRows; ++row)
        rightPanel.addRow(25, -1);
    leftPanel.add(&shouldHaveRule, 1, shouldHaveRuleRow, 1, 1);
    leftPanel.add(&shortOverRule, 1, shortOverRuleRow, 1, 1);

    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    // Columns 0 to 2 lie under the left panel and 4 to 6 under the right one, with 70 between
    // them; Print and Close take the last two.
    for (int32_t width : {kelTablePanel::stretch, 100, 100, 70, kelTablePanel::stretch, 100, 100})
        pane->addColumn(width, -1);
    for (int32_t height : {120, 20, kelTablePanel::stretch, 10, 30})
        pane->addRow(height, -1);
    pane->add(&calendar, 0, 0, 7, 1);
    pane->add(&leftPanel, 0, 2, 3, 1);
    pane->add(&rightPanel, 4, 2, 3, 1);
    pane->add(&printButton, 5, 4, 1, 1);
    pane->add(&closeButton, 6, 4, 1, 1);
    result = 0;
}

void App_DailyReport::okPressed() {
    result = 1;
    close();
}

void App_DailyReport::cancelPressed() {
    result = 0;
    close();
}

void App_DailyReport::selectionChanged(const SelectionEvent& event) {
    if (event.getSourceId() == calendar.getId()) ComputeSummary(calendar.getSelectedDate());
}

void App_DailyReport::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == closeButton.getId()) {
        cancelPressed();
        return;
    }
    if (source == printButton.getId()) {
        PrintSummary();
        return;
    }
    // The table leads from the button back to its line: a click on detailButtons[6] matches the
    // Fuel Sales entry and opens that list.
    for (const LineSpec& spec : lineSpecs) {
        if (spec.detail >= 0 && source == detailButtons[spec.detail].getId()) {
            ShowDetail(spec.line);
            return;
        }
    }
}

void App_DailyReport::ComputeSummary(const kelString& date) {
    // Picking the shown day again does not refresh it either: figures entered meanwhile appear
    // after another day has been picked in between.
    if (date.equalsIgnoreCase(shownDate)) return;
    shownDate = date;
    const DailySummaryFigures figures = QueryDailySummaryFigures(date);
    for (const LineSpec& spec : lineSpecs) {
        kelTextField& field = valueFields[index(spec.line)];
        // The figures of lines outside the edition are 0; an empty text keeps them from reading as
        // a real amount.
        field.setText(IsShownLine(spec.line) ? DailySummaryFigureText(figures[spec.line]) : kelString());
    }
}

void App_DailyReport::ShowDetail(DailySummaryLine line) {
    DailySummaryView view;
    // A false answer means the line has no list, so view is not used and no window opens.
    if (!DailySummaryViewOf(line, shownDate, view)) return;
    ShowDailySummaryView(this, view, shownDate);
}

void App_DailyReport::PrintSummary() {
    TablePrintout printout;
    printout.title = getTitle();
    // Taken from shownDate, the day the field texts below were computed for, so the heading and
    // the amounts belong together.
    printout.headerLine = formatTextDate(shownDate);
    printout.columns = {{u"Description", 3, kelAlignment::left}, {u"Amount", 1, kelAlignment::right}};
    for (const LineSpec& spec : lineSpecs) {
        if (!IsShownLine(spec.line)) continue;
        // The two texts follow the order of the columns above; the amount carries the trailing
        // blank that DailySummaryFigureText gave it.
        printout.rows.push_back({captions[index(spec.line)].getText(), valueFields[index(spec.line)].getText()});
    }
    PrintTable(printout);
}
