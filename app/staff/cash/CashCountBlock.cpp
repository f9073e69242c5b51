#include "app/staff/cash/CashCountBlock.h"

#include "core/kelColor.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "records/CashierShift.h"
#include "records/CurrencyDenominations.h"

namespace {

using S = CashierShift;
using Column = kelString S::*;

// The twelve face values and counts of each side of a shift, in row order.
const Column inFaces[CashCountBlock::rowCount] = {&S::InDenomination1, &S::InDenomination2, &S::InDenomination3, &S::InDenomination4, &S::InDenomination5, &S::InDenomination6, &S::InDenomination7, &S::InDenomination8, &S::InDenomination9, &S::InDenomination10, &S::InDenomination11, &S::InDenomination12};
const Column inCounts[CashCountBlock::rowCount] = {&S::InDenomination1Count, &S::InDenomination2Count, &S::InDenomination3Count, &S::InDenomination4Count, &S::InDenomination5Count, &S::InDenomination6Count, &S::InDenomination7Count, &S::InDenomination8Count, &S::InDenomination9Count, &S::InDenomination10Count, &S::InDenomination11Count, &S::InDenomination12Count};
const Column outFaces[CashCountBlock::rowCount] = {&S::OutDenomination1, &S::OutDenomination2, &S::OutDenomination3, &S::OutDenomination4, &S::OutDenomination5, &S::OutDenomination6, &S::OutDenomination7, &S::OutDenomination8, &S::OutDenomination9, &S::OutDenomination10, &S::OutDenomination11, &S::OutDenomination12};
const Column outCounts[CashCountBlock::rowCount] = {&S::OutDenomination1Count, &S::OutDenomination2Count, &S::OutDenomination3Count, &S::OutDenomination4Count, &S::OutDenomination5Count, &S::OutDenomination6Count, &S::OutDenomination7Count, &S::OutDenomination8Count, &S::OutDenomination9Count, &S::OutDenomination10Count, &S::OutDenomination11Count, &S::OutDenomination12Count};

const kelString denominationPad(u"      ");

void headingLook(kelLabel& label, const kelString& text, int32_t alignment) {
    label.setText(text);
    label.setAlignment(alignment);
    label.setUnderline(1);
    label.setFont(kelApplication::getDefaultFontName(), kelApplication::getDefaultFontSize(), 1, 0);
}

} // namespace

CashCountBlock::CashCountBlock(const kelString& headingText) {
    headingLook(heading, headingText, kelAlignment::centre);
    headingLook(denominationHeading, u"Denomination", kelAlignment::centre);
    headingLook(countHeading, u"Count", kelAlignment::centre);
    headingLook(amountHeading, u"Amount", kelAlignment::right);
    for (int32_t row = 0; row < rowCount; ++row) {
        counts[row].setDecimalPlaces(0);
        amounts[row].setAlignment(kelAlignment::right);
    }
    otherLabel.setText(u"Other Denominations Total:");
    // Coins and notes beyond the twelve come to amounts with cents.
    otherField.setDecimalPlaces(2);
}

void CashCountBlock::Place(kelTablePanel& pane, int32_t column, int32_t headingRow) {
    pane.add(&heading, column, headingRow, 3, 1);
    pane.add(&denominationHeading, column, headingRow + 1, 1, 1);
    pane.add(&countHeading, column + 1, headingRow + 1, 1, 1);
    pane.add(&amountHeading, column + 2, headingRow + 1, 1, 1);
    for (int32_t row = 0; row < rowCount; ++row) {
        pane.add(&denominations[row], column, headingRow + 2 + row, 1, 1);
        pane.add(&counts[row], column + 1, headingRow + 2 + row, 1, 1);
        pane.add(&amounts[row], column + 2, headingRow + 2 + row, 1, 1);
    }
    pane.add(&otherLabel, column, headingRow + 2 + rowCount, 2, 1);
    pane.add(&otherField, column + 2, headingRow + 2 + rowCount, 1, 1);
}

void CashCountBlock::ShowActiveDenominations() {
    CurrencyDenominations active;
    active.LoadActive();
    const kelString faces[rowCount] = {active.Denomination1,  active.Denomination2,  active.Denomination3,
                                       active.Denomination4,  active.Denomination5,  active.Denomination6,
                                       active.Denomination7,  active.Denomination8,  active.Denomination9,
                                       active.Denomination10, active.Denomination11, active.Denomination12};
    for (int32_t row = 0; row < rowCount; ++row)
        denominations[row].setText(faces[row] + denominationPad);
}

void CashCountBlock::SetHandler(kelDataChangeHandler* handler) {
    for (kelMaskedField& field : counts)
        field.setDataChangeHandler(handler);
    otherField.setDataChangeHandler(handler);
}

void CashCountBlock::SetCountsEnabled(int32_t flag) {
    for (kelMaskedField& field : counts)
        field.setEnabled(flag);
    otherField.setEnabled(flag);
}

int32_t CashCountBlock::IsEntryField(int64_t componentId) const {
    for (const kelMaskedField& field : counts)
        if (field.getId() == componentId) return 1;
    return otherField.getId() == componentId ? 1 : 0;
}

kelString CashCountBlock::Denomination(int32_t row) const {
    kelString face = denominations[row].getText();
    return face.trim();
}

double CashCountBlock::RecalculateRows() {
    double total = 0;
    for (int32_t row = 0; row < rowCount; ++row) {
        kelString count = counts[row].getText();
        const double amount = count.trim().toDouble() * Denomination(row).toDouble();
        amounts[row].setText(kelString(amount, 2));
        total += amount;
    }
    return total;
}

double CashCountBlock::OtherAmount() {
    return otherField.getText().toDouble();
}

void CashCountBlock::ShowCounts(const CashierShift& shift, Side side) {
    const Column* column = side == Side::in ? inCounts : outCounts;
    for (int32_t row = 0; row < rowCount; ++row)
        counts[row].setText(shift.*column[row]);
    otherField.setText(kelString(side == Side::in ? shift.InAdditionalAmount : shift.OutAmountOther, 2));
}

void CashCountBlock::TakeCounts(CashierShift& shift, Side side) {
    const Column* faces = side == Side::in ? inFaces : outFaces;
    const Column* column = side == Side::in ? inCounts : outCounts;
    for (int32_t row = 0; row < rowCount; ++row) {
        shift.*faces[row] = Denomination(row);
        shift.*column[row] = counts[row].getText();
    }
    (side == Side::in ? shift.InAdditionalAmount : shift.OutAmountOther) = OtherAmount();
}

void CashCountBlock::ClearCounts() {
    for (kelMaskedField& field : counts)
        field.setText(kelString());
    otherField.setText(kelString());
}
