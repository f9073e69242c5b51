// The hours each employee worked over a range of days from the time clock, printed straight to a
// printer in every edition: one line per employee, "<hours> Hours and <minutes> Minutes". A stretch is
// clipped to the range (from 00:00 of the first day, to 23:59 of the last); a stretch without a
// punch-out is not counted, and the page header says so. Nothing to count opens no print dialog.
#pragma once

#include "core/kelString.h"

class kelComponent;

void ShowLaborReport(kelComponent* parent, const kelString& startDate, const kelString& endDate);
