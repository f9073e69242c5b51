#include "records/LiveAdjustments.h"

#include "core/kelWalkInCustomer.h"
#include "records/Product.h"
#include "records/RecordClaim.h"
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
    if (customerKey.isEmpty() || customerKey.equalsIgnoreCase(walkInCustomerKey)) return 1;
    // A server counts only the rows whose value changed: adding 0.00 would read as a row that is gone.
    const kelString cents(amount, 2);
    if (cents.toDouble() == 0) return 1;
    // SQLite adds in binary floating point: rounded in the statement, whole cents stay whole cents.
    SqlStatement statement(u"UPDATE Customer SET Balance = ROUND(COALESCE(Balance, 0) + ");
    statement.appendNumber(cents).append(u", 2) WHERE keluid = ").appendText(customerKey);
    return ExecuteMoveStatement(statement, balanceGoneText, error);
}

int32_t AdjustCustomerBalance(const kelString& customerKey, double amount) {
    kelString error;
    return AdjustCustomerBalance(customerKey, amount, error);
}
