#include "records/LiveAdjustments.h"

#include "core/kelWalkInCustomer.h"
#include "records/Product.h"
#include "records/RecordOperations.h"

int32_t AdjustProductInventory(const kelString& productKey, const kelString& serialNumber, int32_t quantity,
                               kelString& error) {
    if (productKey.isEmpty() || quantity == 0) return 1;
    return Product::UpdateStock(productKey, serialNumber, quantity, error);
}

int32_t AdjustProductInventory(const kelString& productKey, const kelString& serialNumber, int32_t quantity) {
    kelString error;
    return AdjustProductInventory(productKey, serialNumber, quantity, error);
}

int32_t AdjustCustomerBalance(const kelString& customerKey, double amount, kelString& error) {
    if (customerKey.isEmpty() || customerKey.equalsIgnoreCase(walkInCustomerKey) || amount == 0) return 1;
    // SQLite adds in binary floating point: rounded in the statement, whole cents stay whole cents.
    SqlStatement statement(u"UPDATE Customer SET Balance = ROUND(COALESCE(Balance, 0) + ");
    statement.appendNumber(kelString(amount, 2)).append(u", 2) WHERE keluid = ").appendText(customerKey);
    return ExecuteRecordStatement(statement, error);
}

int32_t AdjustCustomerBalance(const kelString& customerKey, double amount) {
    kelString error;
    return AdjustCustomerBalance(customerKey, amount, error);
}
