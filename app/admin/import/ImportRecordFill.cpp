#include "app/admin/import/ImportRecordFill.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "core/kelDateTime.h"
#include "db/DatabaseHooks.h"
#include "db/IDatabase.h"
#include "db/ReadOnlyCursor.h"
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

template <class Record> int32_t SaveNew(const std::vector<ImportedCell>& cells, kelString& error, int32_t& saveReached) {
    Record record;
    if (!FillRecord(record, cells, error)) return 0;
    saveReached = 1;
    return record.Save(error);
}

// A part belongs to the product that the products' import stored under the imported id of its cell.
int32_t SaveProductPart(const std::vector<ImportedCell>& cells, kelString& error, int32_t& saveReached) {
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
    saveReached = 1;
    return part.Save(error);
}

// The work with the record class of the import type (Product for "PRODUCTS" and any other, which
// SaveRow refuses before anything is written), as a std::type_identity of it.
template <class Work> auto ForRecordClass(const kelString& type, Work work) {
    if (type.equalsIgnoreCase(u"CUSTOMERS")) return work(std::type_identity<Customer>{});
    if (type.equalsIgnoreCase(u"EMPLOYEES")) return work(std::type_identity<Employee>{});
    if (type.equalsIgnoreCase(u"SUPPLIERS")) return work(std::type_identity<Supplier>{});
    if (type.equalsIgnoreCase(u"PRODUCTPARTS")) return work(std::type_identity<ProductPart>{});
    return work(std::type_identity<Product>{});
}

// The text columns of the record that the cells fill as they were typed (each once, stored as it
// stands), for finding the record's row by them.
template <class Record>
void TypedTextTerms(const std::vector<ImportedCell>& cells, SqlStatement& query, int32_t& terms) {
    for (const ImportedCell& cell : cells) {
        if (cell.column->fill != ImportFill::Text || cell.text.isEmpty()) continue;
        int32_t uses = 0;
        for (const ImportedCell& other : cells) uses += other.column->recordColumn.equalsIgnoreCase(cell.column->recordColumn);
        if (uses != 1) continue;
        for (const auto& column : Record::ColumnTable().columns) {
            if (!cell.column->recordColumn.equalsIgnoreCase(column.name)) continue;
            if (column.form == ColumnForm::Plain && std::holds_alternative<kelString Record::*>(column.member)) {
                query.append(u" AND ").append(column.name).append(u" = ").appendText(cell.text);
                ++terms;
            }
            break;
        }
    }
}

template <class Record> int32_t RowStoredAfter(const std::vector<ImportedCell>& cells, const kelString& nativeId) {
    SqlStatement query(kelString(u"SELECT COUNT(*) FROM ") + Record::TableName() + u" WHERE NativeID > ");
    query.appendNumber(nativeId);
    int32_t terms = 0;
    TypedTextTerms<Record>(cells, query, terms);
    ReadOnlyCursor cursor;
    if (terms == 0 || !OpenRecordCursor(cursor, query) || !cursor.FetchNext()) return 0;
    return cursor.GetValueAt(0).toLong() > 0 ? 1 : 0;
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

kelString ImportCommit::HighestNativeId() {
    const kelString table = ForRecordClass(type, [](auto record) { return decltype(record)::type::TableName(); });
    ReadOnlyCursor cursor;
    if (!OpenRecordCursor(cursor, SqlStatement(kelString(u"SELECT MAX(NativeID) FROM ") + table)) || !cursor.FetchNext())
        return kelString(u"0");
    const kelString highest = cursor.GetValueAt(0);
    return highest.isEmpty() ? kelString(u"0") : highest;
}

int32_t ImportCommit::StoredAfter(const std::vector<ImportedCell>& cells, const kelString& nativeId) {
    return ForRecordClass(
        type, [&](auto record) { return RowStoredAfter<typename decltype(record)::type>(cells, nativeId); });
}

int32_t ImportCommit::SaveRow(const std::vector<ImportedCell>& cells, kelString& error) {
    error = kelString();
    saveReached = 0;
    if (type.equalsIgnoreCase(u"CUSTOMERS")) return SaveNew<Customer>(cells, error, saveReached);
    if (type.equalsIgnoreCase(u"EMPLOYEES")) return SaveNew<Employee>(cells, error, saveReached);
    if (type.equalsIgnoreCase(u"SUPPLIERS")) return SaveNew<Supplier>(cells, error, saveReached);
    if (type.equalsIgnoreCase(u"PRODUCTPARTS")) return SaveProductPart(cells, error, saveReached);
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
    saveReached = 1;
    return product.Save(error);
}

int64_t ImportCommit::SaveRows(int64_t rows, const CellsOf& cellsOf, std::vector<kelString>& reasons,
                               const BatchDone& batchDone) {
    reasons.assign(static_cast<size_t>(rows > 0 ? rows : 0), kelString());
    int64_t row = 0;
    while (row < rows) {
        row = SaveBatch(row, std::min(rows, row + batchRows), cellsOf, reasons);
        if (batchDone && !batchDone(row) && row < rows) {
            for (int64_t left = row; left < rows; ++left) reasons[static_cast<size_t>(left)] = notTriedReason;
            return row;
        }
    }
    return rows;
}

int64_t ImportCommit::SaveBatch(int64_t first, int64_t end, const CellsOf& cellsOf, std::vector<kelString>& reasons) {
    IDatabase* database = GetDatabase();
    auto reasonOf = [&](int64_t row) -> kelString& { return reasons[static_cast<size_t>(row)]; };
    const char16_t* const endedByTheDatabase = u"The database ended the import's transaction";
    // Every row of the batch refused for one reason.
    auto refuseAll = [&](const kelString& why) {
        for (int64_t row = first; row < end; ++row) reasonOf(row) = why;
        return end;
    };
    // Whether the engine still holds the batch's transaction: no statement of the batch runs without it.
    auto held = [&] { return database == nullptr || database->InTransaction(); };
    const kelString before = HighestNativeId();
    // The database ended the batch during the row: what the batch saved is gone with it, and so is the
    // row unless its record reached the table outside the batch.
    auto ended = [&](int64_t row, const std::vector<int64_t>& saved, kelString why) {
        if (why.isEmpty() && database != nullptr) why = database->GetLastError();
        if (why.isEmpty()) why = endedByTheDatabase;
        for (const int64_t kept : saved) reasonOf(kept) = why;
        reasonOf(row) = StoredAfter(cellsOf(row), before) ? kelString() : why;
        return row + 1;
    };

    // The rows one after another, without savepoints (with the text index of products each costs a
    // flush of its own), until the save of one is refused; a row refused before its save (a category
    // that the shop does not have) has written nothing to take back.
    {
        RecordTransaction transaction;
        kelString error;
        if (!transaction.IsBegun(error)) return refuseAll(error);
        std::vector<int64_t> saved;
        int64_t row = first;
        for (; row < end; ++row) {
            kelString reason;
            const int32_t stored = SaveRow(cellsOf(row), reason);
            if (!held()) return ended(row, saved, reason);
            if (stored)
                saved.push_back(row);
            else if (!saveReached)
                reasonOf(row) = reason;
            else
                break;
        }
        if (row == end) return transaction.Commit(error) ? end : refuseAll(error);
    }

    // Something was refused: the batch again, each row in its savepoint, so that the refused rows are
    // told apart and take back only their own writes.
    RecordTransaction transaction;
    kelString lost;
    if (!transaction.IsBegun(lost)) return refuseAll(lost);
    // The rows saved in this batch: they stand or fall with its commit.
    std::vector<int64_t> saved;
    for (int64_t row = first; row < end; ++row) {
        kelString& reason = reasonOf(row);
        reason = kelString();
        // Outside a transaction a savepoint would begin one of its own, which its release commits.
        if (!held()) {
            lost = database->GetLastError();
            if (lost.isEmpty()) lost = endedByTheDatabase;
            break;
        }
        if (!RowStatement(rowSavepoint, lost)) {
            reason = lost;
            break;
        }
        const int32_t stored = SaveRow(cellsOf(row), reason);
        if (!held()) return ended(row, saved, reason);
        if (stored) {
            if (!RowStatement(rowRelease, lost)) {
                reason = lost;
                break;
            }
            saved.push_back(row);
            continue;
        }
        if (reason.isEmpty()) reason = u"The record was refused";
        // Where the savepoint is gone the database ended the transaction itself, and with it what the
        // batch had saved.
        kelString released;
        if (!RowStatement(rowRollback, lost) || !RowStatement(rowRelease, released)) {
            if (lost.isEmpty()) lost = released;
            return ended(row, saved, lost.isEmpty() ? reason : lost);
        }
    }
    if (lost.isEmpty() && transaction.Commit(lost)) return end;
    if (lost.isEmpty()) lost = u"The database could not keep the rows";
    for (const int64_t kept : saved) reasonOf(kept) = lost;
    // A savepoint or its release refused: the rows after it were not tried in this batch.
    for (int64_t row = first; row < end; ++row)
        if (reasonOf(row).isEmpty()) reasonOf(row) = lost;
    return end;
}
