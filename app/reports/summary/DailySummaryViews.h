// The lists behind the daily summary's lines: for each line of takings, the rows of the shown day
// that make up its figure, in the query viewer. Each list counts the rows its figure counts (the
// same day column, retired rows left out), with the day bound to the query.
#pragma once

#include <cstdint>
#include <vector>

#include "app/reports/summary/DailySummaryFigures.h"
#include "db/SqlStatement.h"

class kelComponent;

struct DailySummaryView {
    struct Column {
        const char16_t* name = u"";
        const char16_t* title = u"";
        int32_t relativeWidth = 1;
        // The kelGrid column kind; a lookup column (2) shows the Name of the row of lookupTable.
        int32_t kind = 1;
        const char16_t* lookupTable = u"";
    };
    // The title before the day, "Sales - ".
    kelString titleHead;
    SqlStatement query;
    std::vector<Column> columns;

    // The title with the day shown month/day/year.
    kelString TitleFor(const kelString& day) const;
};

// 1 and the view of the line over the day (YYYYMMDD); 0 for the lines without one (the three of the
// reconciliation).
int32_t DailySummaryViewOf(DailySummaryLine line, const kelString& day, DailySummaryView& view);

// Runs the view's list modally over the parent; nothing is read back.
void ShowDailySummaryView(kelComponent* parent, const DailySummaryView& view, const kelString& day);
