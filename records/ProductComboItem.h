// One part of a combo product: the contained product and how many of it the combo holds. The combo
// screen keeps a combo's parts as a whole list: it reads them together and writes them back together.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"
#include "records/RecordTable.h"

class IDatabase;

class ProductComboItem {
public:
    kelString keluid;
    kelString NativeID;
    // The combo's key.
    kelString ProductID;
    // The part's product key.
    kelString SubProductID;
    double Quantity = 0;

    ProductComboItem();
    static kelString TableName() { return kelString(u"ProductComboItem"); }
    static const RecordTable<ProductComboItem>& ColumnTable();
    static int32_t CreateTable(IDatabase& database);

    int32_t Reset();
    int32_t Load(int32_t recordsetId);

    // The combo's active parts in the order they were written. 1 when they could be read (also none).
    static int32_t LoadForProduct(const kelString& productKey, std::vector<ProductComboItem>& out);
    // The combo's parts become the list given (each takes the combo's key), in one transaction: every
    // row of the combo is deleted and the list written again, or nothing changes. A part without a
    // product key is refused ("Item ID is not set"), as is an empty combo key ("Product ID is not
    // set"). 1 when written; the list's members then hold their new keys.
    static int32_t ReplaceForProduct(const kelString& productKey, std::vector<ProductComboItem>& items,
                                     kelString& error);
};
