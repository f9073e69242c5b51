#include "app/staff/cash/CashCountBlock.h"

#include "core/kelColor.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/platform/kelAlignment.h"
#include "gui/platform/kelApplication.h"
#include "records/CashierShift.h"
#include "records/CurrencyDenominations.h"

namespace {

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

void CashCountBlock::RecalculateRows() {
    for (int32_t row = 0; row < rowCount; ++row)
        amounts[row].setText(kelString(CashierShift::RowMoney(Denomination(row), counts[row].getText()), 2));
}

double CashCountBlock::CountedMoney(Side side) {
    CashierShift counted;
    TakeCounts(counted, side);
    return counted.CountedMoney(side);
}

double CashCountBlock::OtherAmount() {
    return otherField.getText().toDouble();
}

void CashCountBlock::ShowCounts(const CashierShift& shift, Side side) {
    for (int32_t row = 0; row < rowCount; ++row) {
        // A count is read by the face it was counted with, whatever the denominations' setup says now.
        kelString face = shift.*CashierShift::FaceMember(side, row);
        if (!face.trim().isEmpty()) denominations[row].setText(face + denominationPad);
        counts[row].setText(shift.*CashierShift::CountMember(side, row));
    }
    otherField.setText(kelString(side == Side::in ? shift.InAdditionalAmount : shift.OutAmountOther, 2));
}

void CashCountBlock::TakeCounts(CashierShift& shift, Side side) {
    for (int32_t row = 0; row < rowCount; ++row) {
        shift.*CashierShift::FaceMember(side, row) = Denomination(row);
        shift.*CashierShift::CountMember(side, row) = counts[row].getText();
    }
    (side == Side::in ? shift.InAdditionalAmount : shift.OutAmountOther) = OtherAmount();
}

void CashCountBlock::ClearCounts() {
    for (kelMaskedField& field : counts)
        field.setText(kelString());
    otherField.setText(kelString());
}
