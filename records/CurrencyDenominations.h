// The one row of the twelve coin and note values that the cash counts of a cashier shift offer, as
// decimal text. Until the denominations dialog saves the row, readers see the defaults.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class CurrencyDenominations {
public:
    kelString keluid;
    kelString NativeID;
    kelString Denomination1;
    kelString Denomination2;
    kelString Denomination3;
    kelString Denomination4;
    kelString Denomination5;
    kelString Denomination6;
    kelString Denomination7;
    kelString Denomination8;
    kelString Denomination9;
    kelString Denomination10;
    kelString Denomination11;
    kelString Denomination12;

    CurrencyDenominations();
    static kelString TableName() { return kelString(u"CurrencyDenominations"); }
    static const RecordTable<CurrencyDenominations>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t Save(kelString& error);
    // 0 on a new database, with the default values in the object.
    int32_t LoadActive();
    static int32_t CreateTable(IDatabase& database);
    // A stored face as the screens show money: "20.0" is "20.00"; a text that is no number, or an
    // empty one, as it is.
    static kelString FaceText(const kelString& stored);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
