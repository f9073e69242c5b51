// One unit of a serial-numbered product: its serial number, whether it is on hand and on consignment,
// and its last rental. A serial number belongs to one product only.
//
// A unit's life, as the callers drive it:
//   created (on hand) --sale saved--> sold (IsInStock N) --return--> on hand (SetInStock)
//   on hand --rented out--> out on rent (RentalStartDateTime > RentalLastReturnDateTime, IsInStock N)
//           --rental returned--> on hand (RentalLastReturnDateTime set, one ProductRentalHistory row)
//   on hand --consigned--> IsConsignment Y (a Consignment row names the owner)
//   any --Remove--> gone (its rental history stays)
#pragma once

#include <cstdint>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class ProductPart {
public:
    kelString keluid;
    kelString NativeID;
    kelString ProductID;
    kelString SerialNumber;
    bool IsInStock = true;
    bool IsConsignment = false;
    kelString RentalStartDateTime;
    kelString RentalLastReturnDateTime;
    kelString RentedByCustomerID;

    ProductPart();
    static kelString TableName() { return kelString(u"ProductPart"); }
    static const RecordTable<ProductPart>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t Save(kelString& error);
    static int32_t Remove(const kelString& key);
    int32_t FindByKeluid(const kelString& key);
    int32_t FindBySerialNumber(const kelString& serialNumber);
    int32_t FindByProductIDAndSerialNumber(const kelString& productKey, const kelString& serialNumber);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }

    // Marks the unit of the product with that serial number (active or not) in or out of stock. An empty
    // key or serial number changes nothing and gives 1; else 1 when the statement ran.
    static int32_t SetInStock(const kelString& productKey, const kelString& serialNumber, bool inStock);

    // Gives the stored unit a new serial number, in one transaction with every row that names it by the
    // old one: its product's sale lines, returns and shipments, its consignment, and its rental
    // history (tied to the unit by the number alone, which no other product's unit may have). The
    // save's own checks apply. 1 when renamed; else 0 with the error text and nothing changed.
    int32_t Rename(const kelString& newSerialNumber, kelString& error);
    // 1 when a sale line, a return or a shipment of the product (deactivated ones too) names the serial
    // number, or when they cannot be read; such a unit is part of the sales history.
    static int32_t IsNamedBySales(const kelString& productKey, const kelString& serialNumber);
    // Deletes the stored unit for good together with its consignment row, in one transaction. 1 when
    // both are gone; else 0 with the database's error and nothing changed.
    int32_t RemoveWithConsignment(kelString& error) const;
};
