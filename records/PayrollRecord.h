// One payment to an employee: the payment date, a reference number, the gross pay, up to nine named
// deductions and the net pay, stored as given. The record computes nothing: the net pay is what the
// payroll screen typed, not the gross pay less the deductions.
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class PayrollRecord {
public:
    kelString keluid;
    kelString NativeID;
    kelString EmployeeID;
    kelString PaymentDate;
    kelString ReferenceNumber;
    double GrossPay = 0.0;
    // A slot without a deduction has an empty name and the amount 0.
    kelString Deduction1Name;
    double Deduction1Amount = 0.0;
    kelString Deduction2Name;
    double Deduction2Amount = 0.0;
    kelString Deduction3Name;
    double Deduction3Amount = 0.0;
    kelString Deduction4Name;
    double Deduction4Amount = 0.0;
    kelString Deduction5Name;
    double Deduction5Amount = 0.0;
    kelString Deduction6Name;
    double Deduction6Amount = 0.0;
    kelString Deduction7Name;
    double Deduction7Amount = 0.0;
    kelString Deduction8Name;
    double Deduction8Amount = 0.0;
    kelString Deduction9Name;
    double Deduction9Amount = 0.0;
    double NetPay = 0.0;

    PayrollRecord();
    static kelString TableName() { return kelString(u"PayrollRecord"); }
    static const RecordTable<PayrollRecord>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    // Refuses only an empty employee key.
    int32_t Save(kelString& error);
    static int32_t Remove(const kelString& key);
    int32_t FindByKeluid(const kelString& key);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
