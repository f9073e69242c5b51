// One returned product line: a quantity of one product (for a serial-numbered product, one unit) that
// came back, with the price, options, VAT, tax rates, discount and exemption of its sale; one against
// an order line is credited its share of what the line charged (ReturnCredit). The rows of one return
// share a ReturnsBatchID, which their refund carries too. Saving a return puts the quantity back into stock
// and takes its credit off the customer's balance; saving a stored return again first undoes what its stored values did, on the product and the
// customer they were booked to. The row and its bookkeeping are one transaction (the caller's, when
// one is open: a batch of returns is then all or nothing).
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelLineAmounts.h"
#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;
class OrderDetail;
class ReadOnlyCursor;
class SqlStatement;
struct ReturnCredit;

class Returns {
public:
    kelString keluid;
    kelString NativeID;
    kelString CustomerID;
    // The employee who took the return back; the save writes the logged-in employee's key.
    kelString EmployeeID;
    kelString ProductID;
    kelString SerialNumber;
    // The order line (OrderDetail) the goods came back against; empty for a return without receipt.
    kelString InvoiceItemID;
    kelString ReturnsBatchID;
    double Quantity = 0;
    double UnitPrice = 0;
    double OptionsPricePerUnit = 0;
    double VATAmountPerUnit = 0;
    double Tax1Rate = 0;
    double Tax2Rate = 0;
    double Tax3Rate = 0;
    double DiscountRate = 0;
    bool IsTaxExempt = false;
    // The returned line's price held its VAT: the credit does not add it on top.
    bool VATIncluded = false;

    Returns();
    static kelString TableName() { return kelString(u"Returns"); }
    static const RecordTable<Returns>& ColumnTable();

    int32_t Reset();
    int32_t Load(int32_t recordsetId);
    int32_t FindByKeluid(const kelString& key);
    // Requires a product; writes the row and books its effects (balance, then stock; a serial unit is
    // marked in stock). 0 with the database's error when the row or a bookkeeping statement is refused
    // (nothing of the save stays, and the record keeps its old key); 0 with removedElsewhereText when
    // a stored row is gone or retired.
    int32_t Save(kelString& error);
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }

    // What the returned quantity is worth as a document of its own line (rule 5 of core/kelLineAmounts):
    // a return without a receipt is credited so, and one whose order line is gone.
    kelLineAmounts Amounts() const;

    // A return as a row of a query over every column of Returns holds it, its keluid and NativeID too.
    static Returns FromRow(ReadOnlyCursor& row);

    // The returns a query of every column gives (at most limit of them when it is not negative), each
    // with its credit, in the query's order. 1 when every read ran. Every sum of returns counts these.
    static int32_t CreditRows(const SqlStatement& rows, std::vector<ReturnCredit>& credits, int32_t limit = -1);
    // The returns' credits summed: what their customers were credited, and their money before taxes
    // (each one's base less its discount, a VAT inside its price kept). 1 when the reads ran; both 0
    // without rows.
    static int32_t SumRows(const SqlStatement& rows, double& credited, double& beforeTaxes);

    // The return of a quantity of a stored order line, priced as the line was sold: the line's
    // customer, product, serial number, prices, rates and flags, the line's key as InvoiceItemID, and
    // the logged-in employee. Not saved.
    static Returns FromOrderLine(const OrderDetail& line, const kelString& batchKey, double quantity);

    // Returns a whole quantity (1 or more) of a stored order line in one transaction: the return row
    // with its bookkeeping, and the line's returned quantity raised. 1 when committed; 0 and nothing
    // stored when the line's returned quantity would then exceed what it ordered (another station
    // returned some of it meanwhile).
    static int32_t ReturnOrderLine(const kelString& lineKey, const kelString& batchKey, int32_t quantity,
                                   kelString& error);

    // Deletes a stored return and takes back what it did, in one transaction: its credit goes back on
    // the customer's balance, its units leave the stock again (a serial-numbered unit is marked out of
    // stock), and its order line's returned quantity comes down by its quantity (never below 0). Its
    // order line and the batches whose credit it moves (its own, and those of the line's other returns,
    // whose running shares shift) are claimed first. 1 when committed; 0 and nothing changed when the
    // refunds of one of those batches would then exceed what its returns still credit (the text names
    // both amounts), with the database's error, or, for a key that no active return has (any more:
    // another station removed it), with removedElsewhereText.
    static int32_t Remove(const kelString& key, kelString& error);
};

// What a return credited its customer, figure by figure, to the cent. One against an order line
// credits its units' running share of what the line charged (rule 6 of core/kelLineAmounts), after the
// units of the line's active returns taken before it (by NativeID); all of a line's units back credit
// exactly what it charged. One without a receipt, or whose line is gone, is priced as a document of
// its own (Returns::Amounts). The save books the credit of a new return as the last of its line's, and
// a removal takes back the same for the one it removes, so that a customer's balance always carries
// what the active returns credit together.
struct ReturnCredit {
    Returns row;
    kelLineAmounts worth;
};
