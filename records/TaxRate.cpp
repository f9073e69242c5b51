#include "records/TaxRate.h"

#include <cmath>

#include "core/kelDateTime.h"
#include "records/RecordOperations.h"

namespace {

// Rates closer than this are the same rate: the stored form has two decimals.
constexpr double sameRate = 0.01;

bool sameRates(const TaxRate& stored, const TaxRate& typed) {
    return std::fabs(stored.Tax1Rate.toDouble() - typed.Tax1Rate.toDouble()) < sameRate &&
           std::fabs(stored.Tax2Rate.toDouble() - typed.Tax2Rate.toDouble()) < sameRate &&
           std::fabs(stored.Tax3Rate.toDouble() - typed.Tax3Rate.toDouble()) < sameRate;
}

kelString trimmed(kelString value) {
    return value.trim();
}

} // namespace

const RecordTable<TaxRate>& TaxRate::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<TaxRate> table{
        {
            {u"TaxEffectiveDate", &TaxRate::TaxEffectiveDate, Varchar, 10},
            {u"TaxEndDate", &TaxRate::TaxEndDate, Varchar, 10},
            {u"Tax1Rate", &TaxRate::Tax1Rate, Decimal},
            {u"Tax2Rate", &TaxRate::Tax2Rate, Decimal},
            {u"Tax3Rate", &TaxRate::Tax3Rate, Decimal},
        },
        {}};
    return table;
}

TaxRate::TaxRate() {
    Reset();
}

int32_t TaxRate::Reset() {
    return ResetRecord(*this);
}

int32_t TaxRate::Load(int32_t recordsetId) {
    return LoadRecord(*this, recordsetId);
}

int32_t TaxRate::Save(kelString& error) {
    // 1. Whether there is anything to write.
    if (!keluid.isEmpty()) {
        TaxRate stored;
        if (!FindRecordByKeluid(stored, keluid)) {
            error = u"The tax rates to change are no longer stored; open the tax rates again";
            return 0;
        }
        if (!trimmed(stored.TaxEndDate).isEmpty()) {
            error = u"These tax rates were replaced meanwhile; open the tax rates again";
            return 0;
        }
        if (sameRates(stored, *this)) return 1;
    }

    // 2. The new version, effective today, without an end date.
    TaxEffectiveDate = textDateToday();
    if (!InsertRecord(*this, error, {u"TaxEffectiveDate", u"Tax1Rate", u"Tax2Rate", u"Tax3Rate"})) return 0;

    // 3. The version in force until now (the latest updated one still open) ends the day before. When
    // that fails the new row stays, and LoadCurrent takes it by its later effective date.
    RecordRecordset recordset;
    if (!recordset.Open(TableName())) {
        error = DatabaseErrorText();
        return 0;
    }
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        kelString endDate, rowKey;
        recordset.GetValue(kelString(u"TaxEndDate"), endDate);
        recordset.GetValue(kelString(u"keluid"), rowKey);
        if (!endDate.trim().isEmpty() || rowKey.equalsIgnoreCase(keluid)) continue;
        kelString dayBefore = TaxEffectiveDate;
        previousTextDate(dayBefore);
        kelString unusedKey, unusedNumber;
        if (!recordset.SetValue(kelString(u"TaxEndDate"), dayBefore) ||
            !recordset.Update(unusedKey, unusedNumber)) {
            error = DatabaseErrorText();
            return 0;
        }
        return 1;
    }
    return 1;
}

int32_t TaxRate::LoadCurrent() {
    Reset();
    RecordRecordset recordset;
    if (!recordset.Open(TableName())) return 0;
    kelString best;
    int32_t loaded = 0;
    for (int32_t more = recordset.MoveFirst(); more; more = recordset.MoveNext()) {
        kelString endDate, effective;
        recordset.GetValue(kelString(u"TaxEndDate"), endDate);
        if (!endDate.trim().isEmpty()) continue;
        recordset.GetValue(kelString(u"TaxEffectiveDate"), effective);
        // Strictly later only: of equal dates the first in the walk, the latest updated, stays.
        if (effective.compareToIgnoreCase(best) <= 0) continue;
        best = effective;
        Load(recordset.Id());
        loaded = 1;
    }
    return loaded;
}

int32_t TaxRate::CreateTable(IDatabase& database) {
    return CreateRecordTable<TaxRate>(database);
}
