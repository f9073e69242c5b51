// The data import dialog's content: choosing an import type and the commit of the preview rows.
#include "app/admin/import/DataImportDialog.h"

#include "app/admin/import/ImportRecordFill.h"

namespace {

// At most this many skipped rows are named in the summary; the rest stay in the preview anyway.
constexpr size_t namedSkips = 20;

kelString Rows(int64_t count) {
    return kelString(static_cast<long long>(count)) + (count == 1 ? u" row" : u" rows");
}

} // namespace

void DataImportDialog::AddTargetColumn(const ImportColumnSpec& spec) {
    ImportTargetColumn column(spec);
    // A second column of one field (the customer's "NOTE" after "CUSTOMER NOTE") previews apart.
    for (const ImportTargetColumn& earlier : targetColumns)
        if (earlier.previewColumn.equalsIgnoreCase(column.previewColumn)) column.previewColumn += u"2";
    targetColumns.push_back(column);
}

void DataImportDialog::SetImportType(const kelString& type) {
    const ImportTypeSpec* chosen = FindImportType(type);
    if (chosen == nullptr) return;
    mappingGrid.setTitle(chosen->title);
    ClearTargetColumns();
    for (const ImportColumnSpec& spec : chosen->columns) AddTargetColumn(spec);
    mappingGrid.setPaintEnabled(0);
    mappingGrid.removeAllRows();
    for (const ImportTargetColumn& column : targetColumns) {
        const int64_t row = mappingGrid.storeAddRow();
        if (row < 0) continue;
        mappingGrid.setCellValue(row, u"TargetColumnName", column.Caption());
        mappingGrid.storeCommitRow();
    }
    mappingGrid.setSelectedRow(0);
    mappingGrid.setPaintEnabled(1);
    importType = chosen->value;
}

int32_t DataImportDialog::CommitData() {
    if (targetColumns.empty()) return 0;
    if (previewGrid.storeRowCount() <= 0) {
        showError(u"No data to be saved", u"");
        return 0;
    }
    if (askQuestion(u"Are you sure you want to import this data?", u"Confirm Import", askYesNo) != answeredYes)
        return 0;
    if (FindImportType(importType) == nullptr) return 0;

    const int64_t rows = previewGrid.storeRowCount();
    auto progress = [rows](const char16_t* head, int64_t done) {
        return kelString(head) + kelString(static_cast<long long>(done)) + u" of " +
               kelString(static_cast<long long>(rows)) + u" rows";
    };
    std::vector<kelString> reasons;
    BeginWork(progress(u"Importing: ", 0));
    const int64_t tried = ImportCommit(importType).SaveRows(
        rows,
        [this](int64_t row) {
            std::vector<ImportedCell> cells;
            for (const ImportTargetColumn& column : targetColumns) {
                if (column.sourceColumn < 1 || column.sourceColumn > sourceColumnCount) continue;
                ImportedCell cell{&column, kelString()};
                previewGrid.getCellValue(row, column.previewColumn, cell.text);
                cells.push_back(cell);
            }
            return cells;
        },
        reasons, [&](int64_t done) { return WorkGoesOn(progress(u"Importing: ", done), false); });
    EndWork(tried < rows ? progress(u"Import stopped after ", tried) : kelString());
    std::vector<int64_t> keptRows;
    std::vector<kelString> skipped;
    for (int64_t row = 0; row < rows; ++row) {
        const kelString& reason = reasons[static_cast<size_t>(row)];
        if (reason.isEmpty()) continue;
        keptRows.push_back(row);
        if (row < tried)
            skipped.push_back(kelString(u"Row ") + kelString(static_cast<long long>(row + 1)) + u": " + reason);
    }
    const int64_t saved = rows - static_cast<int64_t>(keptRows.size());
    // What was saved leaves the preview, so that importing again brings in only the rows put right and
    // those a stop left; in one pass, whatever share was saved, so that the preview under the summary
    // already holds them and the dialog answers as soon as the summary is closed.
    // Should they stay (the removal refused), a second Import Now would save them twice: the summary
    // says so, and Import Now stays closed until the next preview.
    const bool previewKept = keptRows.empty() || previewGrid.keepRows(keptRows);
    if (!previewKept) importButton.setEnabled(0);
    ShowSummary(saved, skipped, rows - tried, previewKept);
    return keptRows.empty() ? 1 : 0;
}

void DataImportDialog::ShowSummary(int64_t saved, const std::vector<kelString>& skipped, int64_t notTried,
                                   bool previewKept) {
    kelString message = Rows(saved) + (saved == 1 ? u" was imported" : u" were imported");
    if (skipped.empty() && notTried == 0) {
        showInformation(message + u".", u"Import Finished");
        return;
    }
    if (skipped.empty()) {
        message += u".";
    } else {
        message = message + u", " + Rows(static_cast<int64_t>(skipped.size())) +
                  (skipped.size() == 1 ? u" was skipped:" : u" were skipped:");
        for (size_t i = 0; i < skipped.size() && i < namedSkips; ++i) message = message + u"\r\n" + skipped[i];
        if (skipped.size() > namedSkips)
            message = message + u"\r\n... and " + Rows(static_cast<int64_t>(skipped.size() - namedSkips)) + u" more.";
    }
    if (notTried > 0)
        message = message + u"\r\nThe import was stopped before the last " + Rows(notTried) +
                  (previewKept ? u", which stay in the preview to be imported." : u".");
    if (!previewKept)
        message = message + u"\r\nThe " + Rows(saved) + u" imported could not be taken out of the preview, which "
                  u"still shows them: do not import this preview again, or they are imported twice. Import Now stays "
                  u"off until the file is previewed again, with the imported rows taken out of it.";
    else if (!skipped.empty())
        message += u"\r\nThe skipped rows stay in the preview to be corrected and imported again.";
    showWarning(message, notTried > 0 ? u"Import Stopped" : u"Import Finished");
}
