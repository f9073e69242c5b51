// The commit of the preview rows: each row a new record of the import type, filled column by column as
// the type's table says and saved through the record's own Save, which applies its checks and
// defaults. A record column is found by name in the record's column table, so the fill never names a
// member twice.
//
// The rows are saved in transactions of batchRows rows, so that a few hundred rows share one commit
// (one write to the disk) instead of each row its own. A batch is first saved row after row; when the
// record's Save refuses a row of it, that try is rolled back and the batch saved again with each row
// inside a savepoint of its own (a savepoint costs the text index of products a flush, so only a batch
// that needs them pays for them); a row refused before its record's Save (a category or a product
// that the shop does not have) has written nothing and needs none. So:
//   - a row that is refused takes back what its save wrote, is reported with its reason, and the
//     batch goes on with the next row;
//   - a kill or a power loss keeps the batches committed before it, whole rows only, and nothing of
//     the batch under way;
//   - a batch the database cannot begin or commit keeps none of its rows, and every row of it that
//     had been saved is reported with the database's reason; the next batch begins afresh;
//   - a batch that the database ended by itself during a row (a full disk, a deadlock: the engine's
//     transaction and the row's savepoint are gone) is not written on outside it: no statement of the
//     batch runs once the engine holds no transaction (a savepoint there would open one of its own,
//     which a later release commits). The rows it had saved are reported with the database's reason,
//     the row under way too, unless its record is in the table all the same (written again outside
//     the batch by a layer below, it was committed alone; it is then reported saved, as it is); the
//     next batch begins with the row after it.
// Between batches the caller learns how far the commit has got and may stop it there: the batches
// done stay, the rows after them are not tried.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "app/admin/import/ImportTargetColumn.h"
#include "core/kelString.h"

// One mapped target column of the row and the text of its preview cell.
struct ImportedCell {
    const ImportTargetColumn* column = nullptr;
    kelString text;
};

class ImportCommit {
public:
    static constexpr int64_t batchRows = 250;
    // The reason of a row that was not tried because the caller stopped the commit.
    static constexpr const char16_t* notTriedReason = u"The import was stopped before this row";

    using CellsOf = std::function<std::vector<ImportedCell>(int64_t row)>;
    // Called after each batch with the number of rows done so far (every row before it saved or
    // refused); 0 stops the commit there.
    using BatchDone = std::function<int32_t(int64_t rowsDone)>;

    // The commit of rows of the type ("CUSTOMERS" ... "PRODUCTPARTS", letter case ignored).
    explicit ImportCommit(const kelString& type);

    // Saves the row as a new record; 1 when it was saved, else 0 with the reason (the save's own
    // error text, the category that names none, why a product part names no product). Two cells of
    // one text column (a customer's two notes) reach it joined by a line break. Writes inside
    // whatever transaction is open.
    int32_t SaveRow(const std::vector<ImportedCell>& cells, kelString& error);

    // Rows 0 to rows - 1, the cells of each as cellsOf gives them, in batches as above. reasons gets
    // one text per row: empty for a row that was saved, else why it was not (notTriedReason for the
    // rows after a stop). The number of rows tried: rows, or where batchDone stopped the commit.
    int64_t SaveRows(int64_t rows, const CellsOf& cellsOf, std::vector<kelString>& reasons,
                     const BatchDone& batchDone = {});

private:
    // Rows first to end - 1 as one batch; the row after the last one it settled (end, unless the
    // database ended the batch during a row).
    int64_t SaveBatch(int64_t first, int64_t end, const CellsOf& cellsOf, std::vector<kelString>& reasons);
    // The highest NativeID of the type's table as a number text ("0" for an empty table): what the
    // batch about to begin writes comes after it.
    kelString HighestNativeId();
    // Whether the table holds a row after that NativeID with the text columns that the cells give
    // as typed (those that a row of the file fills as it stands): the row's record, written outside
    // its batch.
    int32_t StoredAfter(const std::vector<ImportedCell>& cells, const kelString& nativeId);
    // The key of the stock category that the CATEGORY text names: its key, or else its name ignoring
    // letter case (a blank text names the default category "1"); 0 with the reason when it names none.
    int32_t FindCategory(kelString text, kelString& key, kelString& error);

    kelString type;
    // Whether the last SaveRow came as far as the record's Save, which may have written before it was
    // refused; a row refused before it wrote nothing.
    int32_t saveReached = 0;
    // What each CATEGORY text named in this commit (text in upper case -> key; empty: none), so that
    // a file of many products looks each category up once.
    std::map<std::u16string, kelString> categories;
};
