#include "records/PayrollRecord.h"

#include "records/RecordOperations.h"

const RecordTable<PayrollRecord>& PayrollRecord::ColumnTable() {
    using enum ColumnType;
    using P = PayrollRecord;
    static const RecordTable<PayrollRecord> table{
        {
            {u"EmployeeID", &P::EmployeeID, Varchar, 40},
            {u"PaymentDate", &P::PaymentDate, Varchar, 10},
            {u"ReferenceNumber", &P::ReferenceNumber, Varchar, 30},
            {u"GrossPay", &P::GrossPay, Decimal},
            {u"NetPay", &P::NetPay, Decimal},
            {u"Deduction1Name", &P::Deduction1Name, Varchar, 30},
            {u"Deduction1Amount", &P::Deduction1Amount, Decimal},
            {u"Deduction2Name", &P::Deduction2Name, Varchar, 30},
            {u"Deduction2Amount", &P::Deduction2Amount, Decimal},
            {u"Deduction3Name", &P::Deduction3Name, Varchar, 30},
            {u"Deduction3Amount", &P::Deduction3Amount, Decimal},
            {u"Deduction4Name", &P::Deduction4Name, Varchar, 30},
            {u"Deduction4Amount", &P::Deduction4Amount, Decimal},
            {u"Deduction5Name", &P::Deduction5Name, Varchar, 30},
            {u"Deduction5Amount", &P::Deduction5Amount, Decimal},
            {u"Deduction6Name", &P::Deduction6Name, Varchar, 30},
            {u"Deduction6Amount", &P::Deduction6Amount, Decimal},
            {u"Deduction7Name", &P::Deduction7Name, Varchar, 30},
            {u"Deduction7Amount", &P::Deduction7Amount, Decimal},
            {u"Deduction8Name", &P::Deduction8Name, Varchar, 30},
            {u"Deduction8Amount", &P::Deduction8Amount, Decimal},
            {u"Deduction9Name", &P::Deduction9Name, Varchar, 30},
            {u"Deduction9Amount", &P::Deduction9Amount, Decimal},
        },
        {u"PaymentDate", u"EmployeeID", u"ReferenceNumber"}};
    return table;
}

PayrollRecord::PayrollRecord() { Reset(); }

int32_t PayrollRecord::Reset() { return ResetRecord(*this); }

int32_t PayrollRecord::Load(int32_t recordsetId) { return LoadRecord(*this, recordsetId); }

int32_t PayrollRecord::Save(kelString& error) {
    if (EmployeeID.isEmpty()) {
        error = u"EmployeeID is not set";
        return 0;
    }
    return SaveRecord(*this, error);
}

int32_t PayrollRecord::Remove(const kelString& key) { return RemoveRecord<PayrollRecord>(key); }

int32_t PayrollRecord::FindByKeluid(const kelString& key) { return FindRecordByKeluid(*this, key); }

int32_t PayrollRecord::CreateTable(IDatabase& database) { return CreateRecordTable<PayrollRecord>(database); }
