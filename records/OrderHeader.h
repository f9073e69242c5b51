// An order (a sale, a restaurant check, a pickup or delivery ticket) as one document: the header with
// its lines, each line with its options; its totals; and its save, which stores the whole order with its
// payments and refunds and the stock and balance bookkeeping of the sale in one transaction. Its
// NativeID is the order number.
//
// Life of an order:
//   new (Reset: no keluid, "New") --Save--> stored
//   stored --FindByKeluid / FindByNativeID--> held again --edited, Save--> stored (the same rows)
//   stored "New" --SetOrderStatus "Settled"--> settled    any --Void--> "Voided" (kept in the tables,
//   its sale taken back from stock and balance; its payments stay)
//
// What a save keeps, so that the books stay right however often an order is saved:
//   1. The customer's balance carries the order's total (OrderTotal, from ComputeTotals: lines with
//      their options, taxes and discounts, gratuity, surcharge) once: a save takes back the stored
//      total from the customer stored on the order, then charges the new one.
//   2. Stock carries each line's whole shipped units once: a save puts the stored lines' units back,
//      then takes the document's out (serial-numbered and rental products move their units instead;
//      a unit whose line left the order goes back into stock, its rental cleared).
//   3. A stored line keeps its key, and the quantities that other work records on it (returned,
//      fulfilled; shipped with order fulfilment on) and its VAT per unit stay as stored, so that a
//      document built before a return or a shipment cannot undo them.
//   4. Payments and refunds are written again; an unchanged one keeps its date and who took it.
//   5. All of it is one transaction: after any failure nothing of the attempt is stored.
//   6. A stored order is saved only over the version the document was loaded (or last saved) as
//      (records/RecordRevision.h): when another station stored it, settled it, took back one of its
//      payments or stored, changed or removed one of its refunds meanwhile, the save stores nothing
//      and answers changedElsewhereText. Returns, shipments and the kitchen's counts need no such
//      guard: the save keeps what they recorded (3).
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "records/OrderDetail.h"
#include "records/PaymentInfo.h"
#include "records/RecordTable.h"
#include "records/Refund.h"

class IDatabase;

class OrderHeader {
public:
    kelString keluid;
    kelString NativeID;
    // In the order they were added or written.
    std::vector<OrderDetail> lines;
    // "YYYYMMDD"; today after Reset.
    kelString OrderDate;
    // "DineIn", "Pickup" or "Delivery".
    kelString OrderType;
    // A customer's keluid, or the walk-in key "99999999".
    kelString CustomerID;
    kelString EmployeeID;
    kelString ShipToName;
    kelString ShipToAddressLine1;
    kelString ShipToAddressLine2;
    kelString ShipToTelephone;
    kelString ShippingMethod;
    // "New", "Settled" or "Voided".
    kelString OrderStatus;
    kelString OrderNote;
    double GratuityAmount = 0;
    double GratuityPercent = 0;
    kelString GratuityPaidToEmployeeNo;
    double SurchargeAmount = 0;
    double SurchargePercent = 0;
    // The total as last computed, and what the customer's balance carries for the order.
    double OrderTotal = 0;
    double PaymentsTotal = 0;
    // In memory only: the sum of the refunds handed to the last save.
    double RefundsTotal = 0;
    // The stored revision the document was loaded or last saved at (rule 6); 0 for a new order.
    int32_t Revision = 0;
    // In memory only: the lines and total the order was loaded with. An order stored by an earlier
    // release keeps that total while its lines stay as loaded (rule 7 of core/kelLineAmounts): its
    // reprint and an unchanged save give the figures it was stored with.
    kelStoredTotal storedTotal;

    OrderHeader();
    static kelString TableName() { return kelString(u"OrderHeader"); }
    static const RecordTable<OrderHeader>& ColumnTable();

    int32_t Reset();

    // ---- The lines.
    int32_t ClearLines();
    // Appends a line (nothing shipped, returned or fulfilled, no options) with its tax amounts
    // computed; gives its index. The VAT per unit of a VAT-included line may be given last.
    int32_t AddLine(const kelString& productKey, const kelString& sku, const kelString& serialNumber,
                    const kelString& categoryKey, const kelString& name, double quantity, double unitPrice,
                    const kelString& employeeKey, double tax1Rate, double tax2Rate, double tax3Rate,
                    double discountRate, const kelString& seatOrCheckNo, int32_t taxExempt,
                    int32_t vatIncluded, const kelString& rentalStartDateTime, double vatAmountPerUnit = 0);
    // Names the stored line that a line rebuilt from the screen stands for, so that the save keeps it.
    int32_t SetLineKey(int32_t index, const kelString& lineKey);
    // Appends an option to the line and adds its price to the line's options price per unit.
    int32_t AddLineOption(int32_t index, const kelString& description, double price);
    int32_t GetLineCount() const { return static_cast<int32_t>(lines.size()); }
    int32_t GetLine(int32_t index, OrderDetail& out) const;
    int32_t SetShippedQuantity(int32_t index, int32_t quantity, kelString& error);
    int32_t SetPrintedToKitchenQuantity(int32_t index, int32_t quantity,
                                        const kelString& unused = kelString());
    int32_t MarkAllPrintedToKitchen();

    // ---- The totals. The document is not changed.
    // By the rounding rule of core/kelLineAmounts, each to the cent: subtotal: the priced lines'
    // amounts; taxes: their taxes, the VAT inside VAT-included prices included; total = subtotal + the
    // taxes added on top - discount + gratuity + surcharge (an order loaded as an earlier release
    // stored it: its stored total, rule 7). 0 without lines, and then only gratuity and surcharge are
    // written.
    int32_t ComputeTotals(double& subtotal, double& taxes, double& discount, double& gratuity,
                          double& surcharge, double& total) const;
    // Sets each line's tax amounts and discount amount to its share of the order's figures, which add
    // up to ComputeTotals's (a line not priced holds 0); what a save stores.
    void ShareLineAmounts();
    int32_t ComputeLineAmounts(int32_t index, double& tax1, double& tax2, double& tax3,
                               double& discount) const;
    // 1 when every line's quantity is a whole number of units, as every screen and printout of an
    // order (the ticket, the receipt, the returns) counts them; 0 with a text that names the first line
    // that holds a fraction. The save refuses such an order; a screen does not show one.
    int32_t CheckWholeQuantities(kelString& error) const;

    // ---- Storing and loading.
    // The whole order in one transaction (see the top of this file). 1 when committed; the document
    // then holds its keluid and NativeID. 0 on a failed check (its message; CheckWholeQuantities among
    // them) or after any failure, rolled back, with keluid and NativeID as they were and the reason in
    // the error text.
    int32_t Save(const std::vector<PaymentInfo>& payments, const std::vector<Refund>& refunds,
                 int32_t savePayments, int32_t saveRefunds, kelString& error);
    // The same save as one step of the transaction the caller holds open: it neither commits nor
    // rolls back, the caller's transaction decides for both (without one open it is Save).
    int32_t SaveInOpenTransaction(const std::vector<PaymentInfo>& payments, const std::vector<Refund>& refunds,
                                  int32_t savePayments, int32_t saveRefunds, kelString& error);
    // Rewrites the options of the lines; runs inside the save's transaction.
    int32_t SaveOptions(const kelString& orderKey, kelString& error);

    // Units of a stored line that leave now.
    struct LineShipment {
        kelString lineKey;
        int32_t quantity = 0;
    };
    // Ships units of the stored order's lines in one transaction, on the order as stored once it is
    // claimed (not as a screen loaded it): each line's shipped quantity rises by its units, an
    // OrderFullfilment row records each shipment, and the order's save takes the units out of stock.
    // 0 and nothing stored when a line is gone or would ship more than it ordered (another station
    // shipped some of it meanwhile), with the reason; on success shipped holds the order as stored.
    static int32_t Ship(const kelString& orderKey, const std::vector<LineShipment>& shipments, OrderHeader& shipped,
                        kelString& error);
    // The header, then its lines in the order they were written, then their options. 1 when found;
    // else 0 and the document reset.
    int32_t FindByKeluid(const kelString& key);
    // 0 and the document as it was when no order has the number.
    int32_t FindByNativeID(const kelString& orderNumber);
    int32_t LoadOptions();
    // Keeps the lines and the total the document holds as the ones it was loaded with (storedTotal), as
    // the finds do; for a document filled from stored rows by other means.
    void KeepStoredTotal();
    // Builds OrderHeader, OrderDetail and OrderDetailOption.
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }

    // ---- Stored orders, without loading them.
    // The sums of the order's active payments and refunds; 0 when none can be read. Result 1.
    static int32_t GetPaymentsTotal(const kelString& orderKey, double& total);
    static int32_t GetRefundsTotal(const kelString& orderKey, double& total);
    // What the active returns against the order's lines credited its customer, each to the cent
    // (ReturnCredit); 0 when none can be read. Result 1 when the query ran.
    static int32_t GetReturnsTotal(const kelString& orderKey, double& total);
    // Writes the status in a transaction of its own; 1 when committed (also for a key no order has).
    // A voided order keeps its status, and gives 0 (with the error text, the reason).
    static int32_t SetOrderStatus(const kelString& orderKey, const kelString& status);
    static int32_t SetOrderStatus(const kelString& orderKey, const kelString& status, kelString& error);
    // The held stored order's status written in a transaction of its own, only over the version the
    // document holds (rule 6), as a screen settles the order it shows. 1 when committed, and the
    // document then holds the status and the new revision; 0 with the reason and nothing written when
    // the order is gone, voided, or changed elsewhere meanwhile (changedElsewhereText).
    int32_t StoreStatus(const kelString& status, kelString& error);
    // The held document follows a write of its own screen to the stored order's rows outside its save
    // (a stored card payment taken back at once), which moved the stored revision by one.
    void FollowOwnChange() { ++Revision; }
    // Voids a stored order in one transaction, taking back what its saves booked: its total from the
    // customer's balance, its lines' shipped units into stock (as a save takes them back), and its
    // serial-numbered units into stock; its payments stay. 1 when committed. An order voided before
    // (at another station a moment ago, say) is left as it is and gives 0 with a text that says so;
    // so does a key no order has.
    static int32_t Void(const kelString& orderKey);
    static int32_t Void(const kelString& orderKey, kelString& error);
    // Stores the sum of the order's active payments as its PaymentsTotal; 0 when there is no such order.
    static int32_t UpdatePaymentsTotal(const kelString& orderKey);

private:
    // The lines as the line-amount rule prices them.
    std::vector<kelLine> pricedLines() const;
    int32_t SaveDocument(const std::vector<PaymentInfo>& payments, const std::vector<Refund>& refunds,
                         int32_t savePayments, int32_t saveRefunds, bool joinOpen, kelString& error);
};
