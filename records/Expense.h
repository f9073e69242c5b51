// Money paid out of the business to a payee (a paid-out): whom, how, when, for what and how much.
// Entered through the expense dialog, summed by the totals queries, deleted for good when the user
// deletes it.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class Expense {
public:
    kelString keluid;
    kelString NativeID;
    // The payee, a supplier, and its name.
    kelString PaidToID;
    kelString PaidToName;
    // The employee who paid it out; a save without one stamps the logged-in employee.
    kelString PaidByID;
    // The payment type of the method used ("Cash", "Check", ...).
    kelString PaymentType;
    // "YYYYMMDD".
    kelString PaymentDate;
    // A reference such as a check number.
    kelString PaymentNumber;
    kelString Description;
    kelString InvoiceNo;
    double PaymentAmount = 0;

    Expense();
    static kelString TableName() { return kelString(u"Expense"); }
    static const RecordTable<Expense>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t Save(kelString& error);
    static int32_t Remove(const kelString& key);
    int32_t FindByKeluid(const kelString& key);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
