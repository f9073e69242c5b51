// Money received on a business day of one income type (a CurrencyType row). The daily income
// screen rewrites a day's rows itself; the record only reads them.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class DailyIncome {
public:
    kelString keluid;
    kelString NativeID;
    kelString CurrencyTypeID;
    kelString EntryDate;
    double Amount = 0.0;

    DailyIncome();
    static kelString TableName() { return kelString(u"DailyIncome"); }
    static const RecordTable<DailyIncome>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    // 1 when a row (deactivated ones too) names the income type, and also when the rows cannot be
    // counted, so that a type is never deleted under rows that name it.
    static int32_t NamesCurrencyType(const kelString& currencyTypeKey);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
