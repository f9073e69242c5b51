/*
 * Maps a quote line to its columns and prices its discount. Loading, table creation and the column
 * list all work from the shared record templates, while the discount goes through the same line
 * pricing that orders use.
 */
#include "records/QuoteDetail.h"

#include "core/kelLineAmounts.h"
#include "records/RecordOperations.h"

const RecordTable<QuoteDetail>& QuoteDetail::ColumnTable() {
    using enum ColumnType;
    static const RecordTable<QuoteDetail> table{
        {
            {u"CustomerID", &QuoteDetail::CustomerID, Varchar, 40},
            {u"EmployeeID", &QuoteDetail::EmployeeID, Varchar, 40},
            {u"QuoteID", &QuoteDetail::QuoteID, Varchar, 40},
            {u"ProductID", &QuoteDetail::ProductID, Varchar, 40},
            {u"Sku", &QuoteDetail::Sku, Varchar, 40},
            {u"CategoryID", &QuoteDetail::CategoryID, Varchar, 40},
            {u"Name", &QuoteDetail::Name, Varchar, 60},
            {u"QuoteQuantity", &QuoteDetail::QuoteQuantity, Decimal, 0},
            {u"UnitPrice", &QuoteDetail::UnitPrice, Decimal, 0},
            {u"OptionsPricePerUnit", &QuoteDetail::OptionsPricePerUnit, Decimal, 0},
            {u"DiscountRate", &QuoteDetail::DiscountRate, Decimal, 0},
        },
        {u"QuoteID", u"Sku"}};
    return table;
}

int32_t QuoteDetail::Load(int32_t recordsetId) {
    LoadRecordColumns(*this, recordsetId);
    // A rate out of range is dropped, not clamped: 150 and -5 both become 0, so a bad row gives no
    // discount instead of a full one.
    if (DiscountRate < 0 || DiscountRate > 100) DiscountRate = 0;
    return 1;
}

int32_t QuoteDetail::CreateTable(IDatabase& database) { return CreateRecordTable<QuoteDetail>(database); }

double QuoteDetail::ComputeDiscountAmount(double discountRate) const {
    // Written as a negated comparison so that a NaN rate also gives 0.
    if (!(discountRate >= 0.01)) return 0;
    // A quote line is priced as an untaxed order line.
    kelLine line;
    line.quantity = QuoteQuantity;
    line.unitPrice = UnitPrice;
    line.optionsPerUnit = OptionsPricePerUnit;
    line.taxExempt = 1;
    // For example, 2 units at 10.00 with options of 1.50 make 23.00, so a rate of 10 gives 2.30.
    line.discountRate = discountRate;
    return ComputeLineAmounts(line).discount;
}
