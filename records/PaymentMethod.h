// The business's own name for one of the six payment types (the tender kinds the sale screen and the
// payment dialog know), one row of table PaymentMethod. At most one active method exists per type, so
// a type always resolves to one name and one button image (Code + ".gif"). Methods are retired by
// Deactivate, never deleted; a retired method's type is free for a new one.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class PaymentMethod {
public:
    kelString keluid;
    kelString NativeID;
    // Name without spaces, in lower case; set by Save.
    kelString Code;
    kelString Name;
    kelString PaymentType;

    PaymentMethod();
    static kelString TableName() { return kelString(u"PaymentMethod"); }
    static const RecordTable<PaymentMethod>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t FindByKeluid(const kelString& key);
    // The active method of the type (the type compared ignoring case); 1 when found.
    int32_t FindActiveByPaymentType(const kelString& paymentType);
    // Refuses an empty name or type and a second active method of a type, sets Code, then inserts or
    // updates.
    int32_t Save(kelString& error);
    static int32_t Deactivate(const kelString& key);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }

    // "Cash", "CreditCard", "Check", "GiftCard", "Transfer", "Other", in this order.
    static int32_t GetPaymentTypes(std::vector<kelString>& types);
    // The active methods, latest changed first; 1 also when none can be read.
    static int32_t LoadActiveList(std::vector<PaymentMethod>& methods);
    // The first active method of the type in that list; the out record is untouched when there is none.
    static int32_t FindActiveOfType(const kelString& paymentType, PaymentMethod& method);
    static int32_t FindCash(PaymentMethod& method);
    static int32_t FindGiftCard(PaymentMethod& method);
    // The name of the active method of the type; empty when there is none.
    static kelString GetActiveMethodName(const kelString& paymentType);
};
