// "Daily Summary Report": the owner picks a day on the calendar strip and sees its takings (sales,
// payments received, returns, paid-outs, income), the reconciliation of what should be in hand
// against the income entered (Should Have, Have, Short/Over), and in the gas-station and cell-phone
// editions their own figures in the right-hand column. Every line of takings has a "Detail" button
// that lists the rows behind its figure (DailySummaryViews). Nothing is written.
//
// The reports menu constructs it on its stack, runs doModal over its window and destroys it.
//
// Life: constructed (controls built, today's summary computed) -> doModal: laid out -> a day picked
// on the strip: the summary of that day (the day already shown runs no query) -> "Detail": the list of
// that line for the shown day, modally -> "Print": the lines as shown on the chosen printer ->
// Close or Escape: result 0 | okPressed: result 1; the dialog closes.
#pragma once

#include <cstdint>

#include "app/reports/summary/DailySummaryFigures.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelHorizontalCalendar.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/controls/kelTextField.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelSelectionHandler.h"
#include "gui/platform/kelSeparator.h"

class App_DailyReport : public kelDialog, public kelSelectionHandler {
public:
    static constexpr int32_t detailButtonCount = 12;

    App_DailyReport();
    ~App_DailyReport() override = default;

    void windowOpening(const WindowEvent& event) override;
    void okPressed() override;
    void cancelPressed() override;
    void actionPerformed(const ActionEvent& event) override;
    void selectionChanged(const SelectionEvent& event) override;

    // Builds the controls and computes the summary of the calendar's day; 1.
    int32_t InitControls();
    // Fills the fields with the figures of the day (YYYYMMDD); nothing when it is the day shown.
    void ComputeSummary(const kelString& date);
    // Opens the list behind the line for the shown day; nothing for a line without one.
    void ShowDetail(DailySummaryLine line);
    // The lines of the shown day as they stand on the screen, on the printer chosen in the print dialog.
    void PrintSummary();

    int32_t GetResult() const { return result; }
    const kelString& GetShownDate() const { return shownDate; }
    // Whether the line is part of the running edition's summary.
    static bool IsShownLine(DailySummaryLine line);

    kelHorizontalCalendar& GetCalendar() { return calendar; }
    kelLabel& GetCaption(DailySummaryLine line) { return captions[index(line)]; }
    kelTextField& GetValueField(DailySummaryLine line) { return valueFields[index(line)]; }
    // Null for the three lines of the reconciliation.
    kelButton* GetDetailButton(DailySummaryLine line);
    kelButton& GetPrintButton() { return printButton; }
    kelButton& GetCloseButton() { return closeButton; }
    kelTablePanel& GetLeftPanel() { return leftPanel; }
    kelTablePanel& GetRightPanel() { return rightPanel; }

private:
    static int32_t index(DailySummaryLine line) { return static_cast<int32_t>(line); }

    kelString shownDate;
    kelHorizontalCalendar calendar;
    kelTablePanel leftPanel;
    kelTablePanel rightPanel;
    kelLabel captions[dailySummaryLineCount];
    kelTextField valueFields[dailySummaryLineCount];
    kelButton detailButtons[detailButtonCount];
    kelButton printButton;
    kelButton closeButton;
    kelSeparator shouldHaveRule;
    kelSeparator shortOverRule;
    int32_t result = 0;
};
