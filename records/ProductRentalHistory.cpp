/*
 * Describes the columns of a finished rental once and leaves resetting, saving and table creation
 * to the shared record helpers. Construction goes through Reset, and Save refuses an incomplete
 * rental before calling SaveRecord.
 */
#include "records/ProductRentalHistory.h"

#include "records/RecordOperations.h"

const RecordTable<ProductRentalHistory>& ProductRentalHistory::ColumnTable() {
    using enum ColumnType;
    // Built on the first call; later calls return a reference to this same object.
    static const RecordTable<ProductRentalHistory> table{
        {
            {u"SerialNumber", &ProductRentalHistory::SerialNumber, Varchar, 40},
            {u"RentedByCustomerID", &ProductRentalHistory::RentedByCustomerID, Varchar, 40},
            {u"RentalDateTime", &ProductRentalHistory::RentalDateTime, Varchar, 20},
            {u"RentalReturnDateTime", &ProductRentalHistory::RentalReturnDateTime, Varchar, 20},
            {u"RentalLateFeeAmount", &ProductRentalHistory::RentalLateFeeAmount, Decimal, 0},
        },
        {u"SerialNumber", u"RentedByCustomerID", u"RentalDateTime", u"RentalReturnDateTime"}};
    return table;
}

ProductRentalHistory::ProductRentalHistory() { Reset(); }

int32_t ProductRentalHistory::Reset() { return ResetRecord(*this); }

// The checks stop at the first empty field, so one message comes back at a time. The customer and
// the late fee are not checked here.
int32_t ProductRentalHistory::Save(kelString& error) {
    if (SerialNumber.isEmpty()) {
        error = u"Serial Number is not set";
        return 0;
    }
    if (RentalDateTime.isEmpty()) {
        error = u"Rental DateTime is not set";
        return 0;
    }
    if (RentalReturnDateTime.isEmpty()) {
        error = u"Rental Return DateTime is not set";
        return 0;
    }
    return SaveRecord(*this, error);
}

int32_t ProductRentalHistory::CreateTable(IDatabase& database) {
    return CreateRecordTable<ProductRentalHistory>(database);
}
