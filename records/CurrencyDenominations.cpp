/*
 * Keeps the set of cash denominations as a single record, with its default faces given in the
 * column table. Callers use LoadActive to get the current set and Save to store it, both through
 * the shared record templates; FaceText then turns a stored face into display text without
 * touching the record.
 */
#include "records/CurrencyDenominations.h"

#include "records/RecordOperations.h"

#include "core/kelUtilities.h"

const RecordTable<CurrencyDenominations>& CurrencyDenominations::ColumnTable() {
    using enum ColumnType;
    using C = CurrencyDenominations;
    // The faces are text columns, so a value keeps the form in which it was entered: the tenth
    // default stays "20.0" in the record, and only FaceText evens it out.
    static const RecordTable<CurrencyDenominations> table{
        {
            {u"Denomination1", &C::Denomination1, Varchar, 10, u"0.01"},
            {u"Denomination2", &C::Denomination2, Varchar, 10, u"0.05"},
            {u"Denomination3", &C::Denomination3, Varchar, 10, u"0.10"},
            {u"Denomination4", &C::Denomination4, Varchar, 10, u"0.25"},
            {u"Denomination5", &C::Denomination5, Varchar, 10, u"0.50"},
            {u"Denomination6", &C::Denomination6, Varchar, 10, u"1.00"},
            {u"Denomination7", &C::Denomination7, Varchar, 10, u"2.00"},
            {u"Denomination8", &C::Denomination8, Varchar, 10, u"5.00"},
            {u"Denomination9", &C::Denomination9, Varchar, 10, u"10.00"},
            {u"Denomination10", &C::Denomination10, Varchar, 10, u"20.0"},
            {u"Denomination11", &C::Denomination11, Varchar, 10, u"50.00"},
            {u"Denomination12", &C::Denomination12, Varchar, 10, u"100.00"},
        },
        {}};
    return table;
}

CurrencyDenominations::CurrencyDenominations() {
    Reset();
}

int32_t CurrencyDenominations::Reset() {
    return ResetRecord(*this);
}

int32_t CurrencyDenominations::Load(int32_t recordsetId) {
    return LoadRecord(*this, recordsetId);
}

int32_t CurrencyDenominations::Save(kelString& error) {
    return SaveRecord(*this, error);
}

int32_t CurrencyDenominations::LoadActive() {
    return LoadActiveRecord(*this);
}

int32_t CurrencyDenominations::CreateTable(IDatabase& database) {
    return CreateRecordTable<CurrencyDenominations>(database);
}

kelString CurrencyDenominations::FaceText(const kelString& stored) {
    kelString face = stored;
    face.trim();
    // The trimmed copy serves the test and the conversion: " 5 " becomes "5.00". Text that fails
    // the test is returned from the argument itself, spaces included; without the test, words
    // would be formatted as an amount.
    return IsDecimalNumberText(face) ? kelString(face.toDouble(), 2) : stored;
}
