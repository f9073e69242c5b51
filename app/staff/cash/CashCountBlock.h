// One block of a cash count as both shift screens show it: a heading ("STARTING CASH", "ENDING MONEY"),
// the column headings "Denomination", "Count" and "Amount", twelve rows of a denomination (the active
// currency denominations, each shown with six trailing blanks), its count and the count times the
// denomination, and "Other Denominations Total:" with its field. The block holds the controls; its
// screen places them and hears their changes.
#pragma once

#include <cstdint>

#include "gui/controls/kelLabel.h"
#include "gui/controls/kelMaskedField.h"
#include "records/CashierShift.h"

class kelDataChangeHandler;
class kelTablePanel;

class CashCountBlock {
public:
    static constexpr int32_t rowCount = CashierShift::countRows;
    // Which face of a cashier shift the block reads and writes.
    using Side = CashierShift::Side;

    explicit CashCountBlock(const kelString& heading);

    // Heading at the row over three columns from the column, column headings below, the twelve rows
    // below them and "Other Denominations Total:" (label over two columns, field in the third) last.
    void Place(kelTablePanel& pane, int32_t column, int32_t headingRow);
    // The face values of the active currency denominations (their defaults when none is stored).
    void ShowActiveDenominations();
    void SetHandler(kelDataChangeHandler* handler);
    void SetCountsEnabled(int32_t flag);
    // 1 when the component is one of the block's count fields or its other-denominations field.
    int32_t IsEntryField(int64_t componentId) const;

    // The row's face value as shown, without the trailing blanks.
    kelString Denomination(int32_t row) const;
    // Each row's amount label shows count x face value (CashierShift::RowMoney).
    void RecalculateRows();
    double OtherAmount();
    // The money the block counts as the shift's side would (CashierShift::CountedMoney): its rows and
    // the other amount.
    double CountedMoney(Side side);
    // The shift's counts of the side into the fields, each row showing the face it was counted with
    // (a row stored without one keeps the face shown), its additional amount (in) or other amount
    // (out) into the other field, with two decimals.
    void ShowCounts(const CashierShift& shift, Side side);
    // The face values shown and the counts as typed into the shift's side, with the other amount.
    void TakeCounts(CashierShift& shift, Side side);
    void ClearCounts();

    kelLabel heading;
    kelLabel denominationHeading;
    kelLabel countHeading;
    kelLabel amountHeading;
    kelLabel denominations[rowCount];
    kelMaskedField counts[rowCount];
    kelLabel amounts[rowCount];
    kelLabel otherLabel;
    kelMaskedField otherField;
};
