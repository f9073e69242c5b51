/*
 * Holds a quote as one document: it is built or loaded in memory, totalled, and written back
 * whole. Save checks the document, then in one transaction writes the header, replaces the lines
 * and lastly the options, since each step needs the key that the step before it produced. The held
 * key, number and revision change only after the commit. Finding and option loading go through the
 * shared document templates.
 */
#include "records/QuoteHeader.h"

#include "core/kelDateTime.h"
#include "core/kelLineAmounts.h"
#include "records/LinePricing.h"
#include "records/RecordDocument.h"
#include "records/RecordOperations.h"
#include "records/RecordRevision.h"
#include "records/RecordTransaction.h"

const RecordTable<QuoteHeader>& QuoteHeader::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<QuoteHeader> table{
        {
            // Its default is today, which Reset fills in.
            {u"QuoteDate", &QuoteHeader::QuoteDate, Varchar, 10},
            {u"CustomerID", &QuoteHeader::CustomerID, Varchar, 40},
            {u"EmployeeID", &QuoteHeader::EmployeeID, Varchar, 40},
            {u"IsConverted", &QuoteHeader::IsConverted, Varchar, 1, u"N"},
            {u"QuoteNote", &QuoteHeader::QuoteNote, Varchar, 255},
            {u"SurchargeAmount", &QuoteHeader::SurchargeAmount, Decimal, 0},
            {u"SurchargePercent", &QuoteHeader::SurchargePercent, Decimal, 0},
            {u"QuoteTotal", &QuoteHeader::QuoteTotal, Decimal, 0},
            RevisionColumn(&QuoteHeader::Revision),
        },
        {}};
    return table;
}

QuoteHeader::QuoteHeader() { Reset(); }

// The record reset comes first because the column table has no default for the date; today's date
// is then set over whatever that reset left.
int32_t QuoteHeader::Reset() {
    ResetRecord(*this);
    QuoteDate = textDateToday();
    lines.clear();
    return 1;
}

int32_t QuoteHeader::ClearLines() {
    lines.clear();
    return 1;
}

int32_t QuoteHeader::AddLine(const kelString& productKey, const kelString& sku, const kelString& categoryKey,
                             const kelString& name, double quantity, double unitPrice,
                             const kelString& employeeKey) {
    QuoteDetail line;
    line.ProductID = productKey;
    line.Sku = sku;
    line.CategoryID = categoryKey;
    line.Name = name;
    line.QuoteQuantity = quantity;
    line.UnitPrice = unitPrice;
    line.EmployeeID = employeeKey;
    lines.push_back(line);
    // The new line is the last one, so its index is the count less one: the third line added gets
    // 2.
    return GetLineCount() - 1;
}

int32_t QuoteHeader::GetLine(int32_t index, QuoteDetail& out) const {
    if (index < 0 || index >= GetLineCount()) return 0;
    out = lines[static_cast<size_t>(index)];
    return 1;
}

int32_t QuoteHeader::ComputeTotals(double& subtotal, double& discount, double& surcharge,
                                   double& total) const {
    // Set before the check for lines, so the caller gets the surcharge even for a quote without
    // any.
    surcharge = SurchargeAmount;
    if (lines.empty()) return 0;
    kelOrderAmounts quote;
    for (const QuoteDetail& line : lines) {
        kelLine priced;
        priced.quantity = line.QuoteQuantity;
        priced.unitPrice = line.UnitPrice;
        priced.optionsPerUnit = line.OptionsPricePerUnit;
        priced.taxExempt = 1;
        // The same threshold as QuoteDetail::ComputeDiscountAmount, so a rate of 0.005 or a
        // negative one counts as no discount in both places.
        priced.discountRate = line.DiscountRate >= 0.01 ? line.DiscountRate : 0;
        quote.addLine(ComputeLineAmounts(priced));
    }
    quote.finish(0, SurchargeAmount);
    subtotal = quote.subtotal;
    discount = quote.discount;
    total = quote.total;
    return 1;
}

int32_t QuoteHeader::Save(kelString& error) {
    // Eight characters is the length of YYYYMMDD; an empty date or one with separators, such as
    // 2024-05-01, is refused here.
    if (QuoteDate.length() != 8) {
        error = u"Invalid Quote Date";
        return 0;
    }
    if (CustomerID.isEmpty()) {
        error = u"CustomerID not set";
        return 0;
    }
    // A quote becomes an order, which counts whole units.
    for (const QuoteDetail& line : lines) {
        if (!IsWholeQuantity(line.QuoteQuantity)) {
            error = FractionRefusal(line.Name, line.QuoteQuantity, u"a quote");
            return 0;
        }
    }
    // Cleared so that a text found after the header update can only come from this save; the check
    // for a quote that is gone relies on it.
    error = kelString();
    // From here on, each early return leaves the transaction uncommitted, which rolls back the
    // steps already done.
    RecordTransaction transaction;
    if (!transaction.IsBegun(error)) return 0;
    double subtotal = 0, discount = 0, surcharge = 0, total = 0;
    if (ComputeTotals(subtotal, discount, surcharge, total)) QuoteTotal = total;

    // The key and number are kept in locals until the commit, so a failed save of a new quote
    // doesn't leave it holding the key of a row that was rolled back.
    kelString quoteKey = keluid, quoteNumber;
    // Collected after QuoteTotal is set, so that the stored header carries the new total.
    const ColumnValueList header = RecordValues(*this);
    // Lines written under a header that is gone would belong to no quote.
    const char16_t* gone = u"This quote is no longer in the database and cannot be saved";
    if (keluid.isEmpty()) {
        // An empty keluid means the quote was never stored; the insert supplies the key that the
        // lines and options below refer to.
        if (!InsertRecordRow(TableName(), header, quoteKey, quoteNumber, error)) return 0;
    } else if (!ClaimLoadedRevision(TableName(), keluid, Revision, gone, error) ||
               !UpdateRecordRow(TableName(), keluid, header, quoteNumber, error)) {
        // A failure without a text means that no row was there to update, while a database error
        // or a refused revision keeps its own message.
        if (error.isEmpty()) error = gone;
        return 0;
    }

    // Lines are deleted and inserted again, not matched one by one, so removed lines need no
    // tracking. The insert order is the order in which a later load gives them back.
    SqlStatement stored(u"DELETE FROM QuoteDetail WHERE QuoteID = ");
    stored.appendText(quoteKey);
    if (!ExecuteRecordStatement(stored, error)) return 0;
    for (QuoteDetail& line : lines) {
        line.QuoteID = quoteKey;
        line.CustomerID = CustomerID;
        // The fallback to the current employee is written into the held line, so it remains there
        // after the save.
        if (line.EmployeeID.isEmpty()) line.EmployeeID = CurrentEmployeeKey();
        if (!InsertRecord(line, error)) return 0;
    }
    // Must follow the line inserts: every save gives the lines new keys, and each option stores
    // the key of its line.
    if (!SaveOptions(quoteKey, error)) return 0;
    if (!transaction.Commit(error)) return 0;
    // Keeps the held revision level with the stored row, so this same object can be saved again
    // without being refused as outdated. A new quote has no earlier stored revision to advance
    // from.
    if (!keluid.isEmpty()) ++Revision;
    keluid = quoteKey;
    NativeID = quoteNumber;
    return 1;
}

// Replaces the options of the whole quote at once, selecting the old ones by the quote's key
// because their lines' former keys are already gone. It opens no transaction of its own; Save
// calls it inside its own.
int32_t QuoteHeader::SaveOptions(const kelString& quoteKey, kelString& error) {
    if (quoteKey.isEmpty()) {
        error = u"saveQuoteDetailOptions: Order ID not set";
        return 0;
    }
    SqlStatement stored(u"DELETE FROM QuoteDetailOption WHERE OrderID = ");
    stored.appendText(quoteKey);
    if (!ExecuteRecordStatement(stored, error)) return 0;
    return InsertLineOptions(*this, quoteKey, error);
}

int32_t QuoteHeader::FindByKeluid(const kelString& key) {
    // The lines come back in the order the save wrote them, which is the order they were held in.
    return FindDocumentByKeluid(*this, key, u"QuoteID");
}

int32_t QuoteHeader::FindByNativeID(const kelString& quoteNumber) {
    return FindDocumentByNativeID(*this, quoteNumber);
}

int32_t QuoteHeader::LoadOptions() {
    return AttachLineOptions(*this);
}

int32_t QuoteHeader::CreateTable(IDatabase& database) {
    CreateRecordTable<QuoteHeader>(database);
    QuoteDetail::CreateTable(database);
    return QuoteDetailOption::CreateTable(database);
}
