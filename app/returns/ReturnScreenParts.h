// What the two return screens build alike: the receipt number of a new batch, their refunds grid (its
// columns and rows), reading numbers back from grid cells, the refund taken through the refund entry,
// and the balance caption that follows the sign of the balance.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class Refund;
class kelComponent;
class kelGrid;
class kelGridMemory;
class kelLabel;

// The receipt number (ReturnsBatchID) of a new return batch: the time stamp of now to the millisecond
// ("YYYYMMDDHHMMSSmmm"), and above every number handed out before in this run, so that two batches
// begun in the same millisecond, or after the clock stepped back, never share one.
kelString NewReturnsBatchId();

// "Date", "Refund Method", "Refund Amount", and the hidden "Note" and "itemid" (the refund's key).
void AddRefundColumns(kelGridMemory& grid);
// A row of the refund; 1 when the grid took it.
int32_t AddRefundRow(kelGrid& grid, const Refund& refund);

// A cell read as a number (0 when empty or not a number), or as whole units ("2.5" is 2).
double CellNumber(kelGrid& grid, int64_t row, const kelString& column);
int32_t CellUnits(kelGrid& grid, int64_t row, const kelString& column);
double ColumnSum(kelGrid& grid, const kelString& column);

// The refund entry for the customer, without the customer and date choosers, over the owner. 1 when a
// refund above 0 was confirmed; its date, method, note and amount are then in the refund.
int32_t EnterReturnRefund(kelComponent* owner, const kelString& customerKey, Refund& refund);

// The balance rounded to the cent as the screens show it (never "-0.00").
double ShownBalance(double balance);
// "Balance Due:" above 0, "Customer Credit:" below; at 0 the caption keeps what it said.
void ShowBalanceCaption(kelLabel& caption, double shownBalance);
