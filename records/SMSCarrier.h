// A mobile operator whose e-mail-to-SMS gateway turns an e-mail into a text message: mail sent to the
// prefix, the phone number, "@" and the domain reaches the phone. Customers name their carrier by its
// key; carriers are deleted outright, and their names need not be unique.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class SMSCarrier {
public:
    kelString keluid;
    kelString NativeID;
    kelString CarrierName;
    // Put in front of the phone number; may be empty.
    kelString Prefix;
    // Without "@".
    kelString EmailDomain;

    SMSCarrier();
    static kelString TableName() { return kelString(u"SMSCarrier"); }
    static const RecordTable<SMSCarrier>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    // Trims the name and the domain in place and requires both; the prefix is stored as it is.
    int32_t Save(kelString& error);
    static int32_t Remove(const kelString& key);
    int32_t FindByKeluid(const kelString& key);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
