#include "app/admin/import/ImportRecordFill.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "core/kelDateTime.h"
#include "db/DatabaseHooks.h"
#include "db/IDatabase.h"
#include "records/Category.h"
#include "records/Customer.h"
#include "records/Employee.h"
#include "records/Product.h"
#include "records/ProductPart.h"
#include "records/RecordOperations.h"
#include "records/RecordTransaction.h"
#include "records/Supplier.h"

namespace {

kelString Gendered(const kelString& text) {
    const char16_t first = text.upperCharAt(0);
    if (first == u'M') return kelString(u"M");
    if (first == u'F') return kelString(u"F");
    return kelString();
}

kelString Trimmed(kelString text, const char16_t* blank) {
    text.trim();
    return text.isEmpty() ? kelString(blank) : text;
}

// The cell as its text column holds it.
kelString TextValue(const ImportedCell& cell) {
    switch (cell.column->fill) {
    case ImportFill::Date: return parseDateInput(cell.text);
    case ImportFill::Gender: return Gendered(cell.text);
    // A blank category gives the default "1" when the category is looked up.
    case ImportFill::Category: return kelString(cell.text).trim();
    case ImportFill::Department: return Trimmed(cell.text, u"--");
    default: return cell.text;
    }
}

// Fills the record column of the cell; 0 with the reason when the record has no such column.
template <class Record>
int32_t FillColumn(Record& record, const ImportedCell& cell, std::vector<kelString>& filled, kelString& error) {
    const kelString& name = cell.column->recordColumn;
    for (const auto& column : Record::ColumnTable().columns) {
        if (!name.equalsIgnoreCase(column.name)) continue;
        bool again = false;
        for (const kelString& earlier : filled) again = again || earlier.equalsIgnoreCase(name);
        filled.push_back(name);
        std::visit(
            [&](auto member) {
                using Member = decltype(member);
                if constexpr (std::is_same_v<Member, kelString Record::*>) {
                    kelString value = TextValue(cell);
                    kelString& target = record.*member;
                    if (!again || target.isEmpty())
                        target = value;
                    else if (!value.isEmpty())
                        target = target + u"\r\n" + value;
                } else if constexpr (std::is_same_v<Member, double Record::*>) {
                    record.*member = cell.text.toDouble();
                } else if constexpr (std::is_same_v<Member, int32_t Record::*>) {
                    record.*member = cell.text.toLong();
                } else if constexpr (std::is_same_v<Member, bool Record::*>) {
                    record.*member = cell.text.equalsIgnoreCase(u"Y") || cell.text.equalsIgnoreCase(u"TRUE");
                }
            },
            column.member);
        return 1;
    }
    error = kelString(u"The record has no column ") + name;
    return 0;
}

template <class Record>
int32_t FillRecord(Record& record, const std::vector<ImportedCell>& cells, kelString& error) {
    std::vector<kelString> filled;
    for (const ImportedCell& cell : cells) {
        if (cell.column->fill == ImportFill::ProductLookup) continue;
        if (!FillColumn(record, cell, filled, error)) return 0;
    }
    return 1;
}

template <class Record> int32_t SaveNew(const std::vector<ImportedCell>& cells, kelString& error) {
    Record record;
    if (!FillRecord(record, cells, error)) return 0;
    return record.Save(error);
}

// A part belongs to the product that the products' import stored under the imported id of its cell.
int32_t SaveProductPart(const std::vector<ImportedCell>& cells, kelString& error) {
    ProductPart part;
    part.ProductID = kelString();
    kelString importedId;
    for (const ImportedCell& cell : cells)
        if (cell.column->fill == ImportFill::ProductLookup) importedId = cell.text;
    if (!FillRecord(part, cells, error)) return 0;
    if (importedId.isEmpty()) {
        error = u"The PRODUCT ID is blank";
        return 0;
    }
    Product product;
    if (!product.FindByImportedProductID(importedId)) {
        error = kelString(u"No imported product has the PRODUCT ID ") + importedId;
        return 0;
    }
    part.ProductID = product.GetKeluid();
    return part.Save(error);
}

// Each row of a batch is written between these: a refused row goes back to its savepoint alone.
const char16_t* const rowSavepoint = u"SAVEPOINT importrow";
const char16_t* const rowRelease = u"RELEASE SAVEPOINT importrow";
const char16_t* const rowRollback = u"ROLLBACK TO SAVEPOINT importrow";

int32_t RowStatement(const char16_t* statement, kelString& error) {
    return ExecuteRecordStatement(SqlStatement(statement), error);
}

} // namespace

ImportCommit::ImportCommit(const kelString& type) : type(type) {}

int32_t ImportCommit::FindCategory(kelString text, kelString& key, kelString& error) {
    text.trim();
    const bool blank = text.isEmpty();
    if (blank) text = u"1";
    kelString folded = text;
    folded.toUpper();
    const std::u16string remembered(folded.view());
    auto known = categories.find(remembered);
    if (known == categories.end()) {
        Category category;
        kelString found;
        if (category.FindByKeluid(text) && category.CategoryType.equalsIgnoreCase(u"STOCK"))
            found = category.keluid;
        else if (category.FindByNameAndCategoryType(text, u"STOCK"))
            found = category.keluid;
        known = categories.emplace(remembered, found).first;
    }
    if (!known->second.isEmpty()) {
        key = known->second;
        return 1;
    }
    error = blank ? kelString(u"The CATEGORY is blank and no category has the key or the name 1")
                  : kelString(u"No category has the key or the name ") + text;
    return 0;
}

int32_t ImportCommit::SaveRow(const std::vector<ImportedCell>& cells, kelString& error) {
    error = kelString();
    if (type.equalsIgnoreCase(u"CUSTOMERS")) return SaveNew<Customer>(cells, error);
    if (type.equalsIgnoreCase(u"EMPLOYEES")) return SaveNew<Employee>(cells, error);
    if (type.equalsIgnoreCase(u"SUPPLIERS")) return SaveNew<Supplier>(cells, error);
    if (type.equalsIgnoreCase(u"PRODUCTPARTS")) return SaveProductPart(cells, error);
    if (!type.equalsIgnoreCase(u"PRODUCTS")) {
        error = kelString(u"There is no import of ") + type;
        return 0;
    }
    Product product;
    product.CategoryID = u"1";
    if (!FillRecord(product, cells, error)) return 0;
    // The row names its category by key or by name; it is stored by key, and never under one that
    // names no category.
    kelString category;
    if (!FindCategory(product.CategoryID, category, error)) return 0;
    product.CategoryID = category;
    // A new product's stock on hand is its initial inventory, as the inventory rebuild counts it.
    product.CurrentInventory = product.InitialInventory;
    return product.Save(error);
}

void ImportCommit::SaveRows(int64_t rows, const std::function<std::vector<ImportedCell>(int64_t)>& cellsOf,
                            std::vector<kelString>& reasons) {
    reasons.assign(static_cast<size_t>(rows > 0 ? rows : 0), kelString());
    IDatabase* database = GetDatabase();
    // Why the batch under way keeps nothing; empty while it is sound.
    kelString lost;
    // One row in its savepoint; false when the batch can no longer be committed.
    auto saveInBatch = [&](int64_t row, std::vector<int64_t>& saved) {
        kelString& reason = reasons[static_cast<size_t>(row)];
        if (!RowStatement(rowSavepoint, lost)) {
            reason = lost;
            return false;
        }
        if (SaveRow(cellsOf(row), reason)) {
            if (!RowStatement(rowRelease, lost)) {
                reason = lost;
                return false;
            }
            saved.push_back(row);
        } else {
            if (reason.isEmpty()) reason = u"The record was refused";
            // Where the savepoint is gone the database ended the transaction itself (a full disk, a
            // deadlock), and with it what the batch had saved.
            kelString released;
            if (!RowStatement(rowRollback, lost) || !RowStatement(rowRelease, released)) {
                if (lost.isEmpty()) lost = reason;
                return false;
            }
        }
        if (database != nullptr && !database->InTransaction()) {
            lost = reason.isEmpty() ? database->GetLastError() : reason;
            if (lost.isEmpty()) lost = u"The database ended the import's transaction";
            return false;
        }
        return true;
    };
    // The batch's rows one after another, without savepoints (with the text index of products each
    // costs a flush of its own): true when every row was saved and the batch committed, false after a
    // refused row, with nothing of the try left.
    auto saveWhole = [&](int64_t first, int64_t end) {
        RecordTransaction transaction;
        if (!transaction.IsBegun()) return false;
        for (int64_t row = first; row < end; ++row) {
            kelString reason;
            if (!SaveRow(cellsOf(row), reason) || (database != nullptr && !database->InTransaction())) return false;
        }
        return transaction.Commit() != 0;
    };
    int64_t row = 0;
    while (row < rows) {
        const int64_t end = std::min(rows, row + batchRows);
        if (saveWhole(row, end)) {
            row = end;
            continue;
        }
        // Something was refused: the batch again, each row in its savepoint, so that the refused rows
        // are told apart and take back only their own writes.
        lost = kelString();
        RecordTransaction transaction;
        if (!transaction.IsBegun(lost)) {
            for (; row < end; ++row) reasons[static_cast<size_t>(row)] = lost;
            continue;
        }
        // The rows saved in this batch: they stand or fall with its commit.
        std::vector<int64_t> saved;
        while (row < end) {
            const bool sound = saveInBatch(row, saved);
            ++row;
            if (!sound) break;
        }
        if (lost.isEmpty() && transaction.Commit(lost)) continue;
        if (lost.isEmpty()) lost = u"The database could not keep the rows";
        for (const int64_t kept : saved) reasons[static_cast<size_t>(kept)] = lost;
    }
}
