// The merchant's account at the card gateway: which gateway (its code), the login id and transaction
// key, and whether it is a test account. One account in practice: the setup edits the first active
// row, and every login hands it to the gateway facade. The two credentials are held here in plain text
// and stored only enciphered.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class PaymentGateway {
public:
    kelString keluid;
    kelString NativeID;
    // "Authorize.Net" from the setup; written by the insert only, so an account keeps its gateway.
    kelString Code;
    // The merchant's login id and transaction key.
    kelString AccessTokenId;
    kelString AccessPassword;
    bool IsDefault = false;
    // Every request goes to the gateway's test endpoint.
    bool IsTestAccount = false;

    // The longest credential whose enciphered form fits its 255-character column.
    static constexpr int32_t credentialMaxLength = 58;

    PaymentGateway();
    static kelString TableName() { return kelString(u"PaymentGateway"); }
    static const RecordTable<PaymentGateway>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    // Requires a code; an update writes the credentials and flags and leaves the stored code.
    int32_t Save(kelString& error);
    // The first active row in the database layer's order (latest update first), whatever IsDefault
    // says. 1 when one was loaded; else 0 and the record empty.
    int32_t LoadActive();
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
