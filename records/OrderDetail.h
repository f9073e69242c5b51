// One line of an order: a quantity of one product (for a serial-numbered or rental product, one unit)
// at a price, with its tax settings, discount, options and the quantities shipped, returned, fulfilled
// and sent to the kitchen. One row of table OrderDetail; the order (OrderHeader) holds its lines by
// value and stores them with itself. A stored line keeps its key from save to save, so that returns
// (Returns::InvoiceItemID) and the screens that hold it keep pointing at it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelLineAmounts.h"
#include "core/kelString.h"
#include "records/OrderDetailOption.h"
#include "records/RecordTable.h"

class IDatabase;
class Product;

class OrderDetail {
public:
    kelString keluid;
    kelString NativeID;
    kelString CustomerID;
    // The employee credited with the line (commission).
    kelString EmployeeID;
    kelString OrderID;
    kelString ProductID;
    kelString Sku;
    kelString SerialNumber;
    kelString CategoryID;
    kelString Name;
    double OrderQuantity = 0;
    // Handed over; the stock follows it.
    double ShippedQuantity = 0;
    double ReturnedQuantity = 0;
    double FullfilledQuantity = 0;
    double OrderQuantityPrintedToKitchen = 0;
    double UnitPrice = 0;
    double OptionsPricePerUnit = 0;
    // The VAT inside the price of one unit, on a VAT-included line.
    double VATAmountPerUnit = 0;
    double Tax1Rate = 0;
    double Tax2Rate = 0;
    double Tax3Rate = 0;
    double Tax1Amount = 0;
    double Tax2Amount = 0;
    double Tax3Amount = 0;
    // Percent, 0 to 100.
    double DiscountRate = 0;
    // The line's share of the order's discount, to the cent (core/kelLineAmounts, rule 4), as its tax
    // amounts are its shares of the order's taxes. Lines stored before the column existed hold none
    // (NULL): their discount is what their rate gives (DiscountTerm).
    double DiscountAmount = 0;
    double ProductCost = 0;
    double CommissionAmount = 0;
    kelString SeatOrCheckNo;
    bool IsTaxExempt = false;
    bool VATIncluded = false;
    kelString RentalStartDateTime;
    // In the order they were added.
    std::vector<OrderDetailOption> options;

    OrderDetail() = default;
    static kelString TableName() { return kelString(u"OrderDetail"); }
    // A line not yet fully prepared: its fulfilled count (empty read as 0) below the ordered one. Said
    // without calls, so that SQLite sees an index kept for this condition answer it.
    static constexpr const char16_t* waitingCondition =
        u"(OrderDetail.FullfilledQuantity < OrderDetail.OrderQuantity OR ((OrderDetail.FullfilledQuantity IS NULL OR "
        u"OrderDetail.FullfilledQuantity = '') AND OrderDetail.OrderQuantity > 0))";
    // The same lines on a server, whose number columns hold numbers or NULL only.
    static constexpr const char16_t* serverWaitingCondition =
        u"(FullfilledQuantity < OrderQuantity OR (FullfilledQuantity IS NULL AND OrderQuantity > 0))";
    // The discount of a stored line in a query, over the table named by alias ("d." or "OrderDetail."):
    // its stored share, or on a line stored without one what its rate gives on its base.
    static kelString DiscountTerm(const kelString& alias);
    // The term that picks the waiting lines in a query, in the words of the engine's index of them.
    static kelString WaitingTerm();
    // What follows the table's name in that query's FROM (IDatabase::PartialIndexHint).
    static kelString WaitingIndexHint();
    static const RecordTable<OrderDetail>& ColumnTable();

    // Reads the current row over what the line holds (a column the row lacks leaves its member, a
    // missing flag reads as false); a discount rate outside 0 to 100 reads as 0. Options are not read.
    int32_t Load(int32_t recordsetId);
    // The active line with the key, read over what the line holds; 1 when found.
    int32_t FindByKeluid(const kelString& key);
    // The order's CreateTable builds this table.
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }

    // The line of a product at the current tax rates, its tax amounts computed.
    void SetFromProduct(const Product& product, double quantity, double optionsPricePerUnit,
                        double discountRate);
    // The line's taxes and discount at the given discount rate, on its real quantity; the line is not
    // changed. Result 1.
    int32_t ComputeAmounts(double discountRate, double& tax1, double& tax2, double& tax3,
                           double& discount) const;
    // The line as the line-amount functions price it, at its own discount rate, and what it is worth.
    kelLine AsLine() const;
    kelLineAmounts Amounts() const;

    // A line of a serial-numbered item (one with a SerialNumber) is one unit, the disc or ring
    // itself: never more, and no other line of the order holds the same serial of the same product
    // (another serial is another line). The sale screen refuses to raise such a line and the order's
    // save refuses to store two of one serial, each with OneUnitText.
    static kelString OneUnitText(const kelString& name, const kelString& serialNumber);
    // OneUnitText for the first serial the lines hold more than once; empty when none does.
    static kelString SerialUnitsRefusal(const std::vector<OrderDetail>& lines);

    // Credits every stored line of the order to the employee, all or none, in one transaction that
    // also moves the order's revision (records/RecordRevision.h). 0 with removedElsewhereText when the
    // order has no stored line; 0 with the database's error after a refused write (nothing changed).
    static int32_t SetEmployeeForOrder(const kelString& orderKey, const kelString& employeeKey,
                                       kelString& error);
    // Credits one stored line to the employee, moving its order's revision with it; 0 with
    // removedElsewhereText when there is no such line.
    static int32_t SetEmployee(const kelString& lineKey, const kelString& employeeKey, kelString& error);
    // The kitchen's press on a line: one more unit prepared, by one statement that counts it only while
    // the line has one left (of two monitors pressing its last one, one counts it), then the line's
    // ordered and fulfilled counts as stored after it (whole numbers, an empty count 0). 1 when both
    // ran and the line is active; 0 and nothing changed otherwise.
    static int32_t CountFulfilled(const kelString& lineKey, int32_t& ordered, int32_t& fulfilled);
};
