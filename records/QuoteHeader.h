// A priced offer to a customer that may later become an order: a quote with its lines and their
// options, loaded and saved as one document in one transaction. Quotes carry no taxes and move no stock
// and no money: a quote changes nothing but its own rows. Its NativeID is the quote number.
//
// Life of a quote: built in memory (Reset, AddLine) --Save--> stored; stored --FindByKeluid /
// FindByNativeID--> held again, edited --Save--> stored (every save replaces its lines and options,
// which get new keys), but only over the version held (records/RecordRevision.h): a quote another
// station saved meanwhile is not written over; IsConverted is set by the screens once it became an
// order.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "records/QuoteDetail.h"
#include "records/RecordTable.h"

class IDatabase;

class QuoteHeader {
public:
    kelString keluid;
    kelString NativeID;
    // In the order they were added or written.
    std::vector<QuoteDetail> lines;
    // "YYYYMMDD"; today after Reset.
    kelString QuoteDate;
    kelString CustomerID;
    kelString EmployeeID;
    bool IsConverted = false;
    kelString QuoteNote;
    double SurchargeAmount = 0;
    double SurchargePercent = 0;
    double QuoteTotal = 0;
    // The stored revision the quote was loaded or last saved at; 0 for a new quote.
    int32_t Revision = 0;

    QuoteHeader();
    static kelString TableName() { return kelString(u"QuoteHeader"); }
    static const RecordTable<QuoteHeader>& ColumnTable();

    int32_t Reset();
    int32_t ClearLines();
    // Appends a line without options or discount; gives its index.
    int32_t AddLine(const kelString& productKey, const kelString& sku, const kelString& categoryKey,
                    const kelString& name, double quantity, double unitPrice, const kelString& employeeKey);
    int32_t GetLineCount() const { return static_cast<int32_t>(lines.size()); }
    // Copies the line, options included; 0 and nothing copied for an index outside the lines.
    int32_t GetLine(int32_t index, QuoteDetail& out) const;
    // subtotal: the priced lines' amounts (quantity x (price + options), fractions counted); discount:
    // their discounts; total = subtotal - discount + surcharge. 0 without lines, and then only the
    // surcharge is written.
    int32_t ComputeTotals(double& subtotal, double& discount, double& surcharge, double& total) const;

    // The header, its lines and their options in one transaction: 1 when committed; 0 on a failed check
    // (its message: among them a line holding a fraction of a unit, as a quote becomes an order, which
    // counts whole units) or after any failure, rolled back, with keluid and NativeID as they were. A
    // stored quote whose row is gone is not written again: 0 with a message; nor one that another
    // station saved since it was loaded: 0 with changedElsewhereText.
    int32_t Save(kelString& error);
    int32_t SaveOptions(const kelString& quoteKey, kelString& error);
    // The header, then its lines in the order they were written, then their options. 1 when found;
    // else 0 and the document reset.
    int32_t FindByKeluid(const kelString& key);
    // 0 and the document as it was when no quote has the number.
    int32_t FindByNativeID(const kelString& quoteNumber);
    int32_t LoadOptions();
    // Builds QuoteHeader, QuoteDetail and QuoteDetailOption.
    static int32_t CreateTable(IDatabase& database);
    kelString GetKeluid() const { return keluid; }
    kelString GetNativeID() const { return NativeID; }
};
