// A fixed report printed straight to a printer, without a preview: the report's page header and page
// footer (both repeated on every page by the line printer) and its lines in the frame's cell styles, each cell shown by the
// same value kind rules as on the report viewer.
// States: closed -> open (open: the print dialog; 0 when cancelled, and then nothing prints) -> lines
// -> closed (close, or the destructor).
#pragma once

#include <cstdint>
#include <vector>

#include "app/reports/viewer/FixedReport.h"
#include "gui/platform/kelLinePrinter.h"

class ReportPrintout {
public:
    explicit ReportPrintout(const std::vector<ReportLine>& header, const std::vector<ReportLine>& footer = {});

    // 1 when a printer was chosen.
    int32_t open();
    // A separator prints as a rule through an empty line; lines reach nothing while closed.
    void print(const ReportLine& line);
    // 1, or 0 when the job could not be delivered (the user has been told why).
    int32_t close();

private:
    kelLinePrinter printer;
};
