/*
 * Keeps paid-out records through the shared record functions. Save checks the payment type, then
 * the amount, fills in a missing payer and writes the row; Remove works from a key alone, without
 * a loaded record.
 */
#include "records/Expense.h"

#include "records/RecordOperations.h"

const RecordTable<Expense>& Expense::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<Expense> table{{
                                                {u"PaidToID", &Expense::PaidToID, Varchar, 40},
                                                {u"PaidToName", &Expense::PaidToName, Varchar, 40},
                                                {u"InvoiceNo", &Expense::InvoiceNo, Varchar, 40},
                                                {u"PaidByID", &Expense::PaidByID, Varchar, 40},
                                                {u"PaymentType", &Expense::PaymentType, Varchar, 40},
                                                {u"PaymentDate", &Expense::PaymentDate, Varchar, 10},
                                                {u"PaymentNumber", &Expense::PaymentNumber, Varchar, 25},
                                                {u"Description", &Expense::Description, Varchar, 50},
                                                {u"PaymentAmount", &Expense::PaymentAmount, Decimal, 0},
                                            },
                                            {u"PaidToID", u"PaidToName", u"InvoiceNo", u"PaymentDate"}};
    return table;
}

Expense::Expense() {
    Reset();
}

int32_t Expense::Reset() {
    return ResetRecord(*this);
}

int32_t Expense::Load(int32_t recordsetId) {
    return LoadRecord(*this, recordsetId);
}

int32_t Expense::Save(kelString& error) {
    // Only the payment type and the amount are checked here. Payee, invoice number and payment
    // date go on to SaveRecord as they are.
    if (PaymentType.isEmpty()) {
        error = u"Payment type is not set";
        return 0;
    }
    // Written as a negated comparison so that a NaN amount is refused along with zero and negative
    // ones: 0.01 passes, 0 does not, and NaN > 0 is false.
    if (!(PaymentAmount > 0)) {
        error = u"Payment amount is not set";
        return 0;
    }
    // Stamped after the checks, so a refused save leaves the field empty. A payer already set is
    // kept, so another employee saving the expense later does not replace it.
    if (PaidByID.isEmpty()) PaidByID = CurrentEmployeeKey();
    return SaveRecord(*this, error);
}

int32_t Expense::Remove(const kelString& key) {
    return RemoveRecord<Expense>(key);
}

int32_t Expense::FindByKeluid(const kelString& key) {
    return FindRecordByKeluid(*this, key);
}

int32_t Expense::CreateTable(IDatabase& database) {
    return CreateRecordTable<Expense>(database);
}
