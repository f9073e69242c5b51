// One shipment of a quantity of one product of an order: one row of table OrderFullfilment (the
// table is spelled so). Saving a shipment takes the quantity out of stock; saving a stored one again
// first puts its stored quantity back into the stored product's stock. Its rows are read by the reports
// and history queries, not by a load of its own. The row and its stock move are one transaction (the
// caller's, when one is open: an order's shipments are stored with the order).
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class OrderFullfilment {
public:
    kelString keluid;
    kelString NativeID;
    kelString CustomerID;
    // The employee who recorded the shipment; the save writes the logged-in employee's key.
    kelString EmployeeID;
    kelString OrderID;
    kelString ProductID;
    kelString SerialNumber;
    double Quantity = 0;

    OrderFullfilment();
    static kelString TableName() { return kelString(u"OrderFullfilment"); }
    static const RecordTable<OrderFullfilment>& ColumnTable();

    int32_t Reset();
    // Requires a product; writes the row and moves stock by its whole units. 0 with the database's
    // error when the row or the stock move is refused; 0 with removedElsewhereText when a stored row is
    // gone or retired.
    int32_t Save(kelString& error) { return Save(error, 1); }
    // The same; with movesStock 0 the row alone is written, for a shipment whose stock leaves through
    // its order's save (the shipped quantity of the order line), so that it leaves once.
    int32_t Save(kelString& error, int32_t movesStock);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
