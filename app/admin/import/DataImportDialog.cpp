/*
 * Lays out the wizard, checks the user's choices and streams the rows of a file into the preview
 * grid. Choosing a file gives a column count and sample values, which the mapping grid shows
 * beside the typed numbers. Preview turns those numbers into the sourceColumn of the target
 * columns; rowRead picks the fields of a row by it, and CommitData the cells to save. Both long
 * jobs run inside a button's handler, between BeginWork and EndWork. WorkGoesOn dispatches waiting
 * input in the middle of them, which is why Cancel and the close box look at working before they
 * act.
 */
#include "app/admin/import/DataImportDialog.h"

#include "app/admin/import/ImportRecordFill.h"
#include "app/reports/import/kelDataImport.h"
#include "compat/win32/Display.h"
#include "core/kelFile.h"
#include "gui/controls/kelStandardDialog.h"
#include "gui/grids/kelGridColumn.h"
#include "gui/platform/ActionEvent.h"
#include "gui/platform/ChangeEvent.h"
#include "gui/platform/kelAlignment.h"

namespace {

// Both grids hold text throughout, the source column numbers too, so that a blank number can be
// told from a typed 0.
constexpr int32_t textColumn = kelGridColumn::typeText;
// The rows read between two looks at the user's input, as many as the commit saves in one batch.
constexpr int64_t rowsPerStep = ImportCommit::batchRows;
// The preview grid is painted at most this often while its rows come in: a person can follow it, and
// a paint costs as much as reading many rows.
constexpr std::chrono::milliseconds previewPaintInterval{250};

kelString Count(int64_t count) { return kelString(static_cast<long long>(count)); }

void SetUpButton(kelButton& button, const char16_t* text, const char16_t* image, kelActionHandler* handler) {
    button.setText(text);
    button.setImage(kelStandardDialog::imagePath(image), 0);
    button.setActionHandler(handler);
}

// Whether every value of the row is blank.
bool IsBlankRow(const std::vector<kelString>& row) {
    // Each value is a copy, because trim changes the string in place and the row itself must stay
    // as it was read. A row without values counts as blank.
    for (kelString value : row)
        if (!value.trim().isEmpty()) return false;
    return true;
}

} // namespace

DataImportDialog::DataImportDialog() = default;

void DataImportDialog::windowOpening(const WindowEvent&) {
    setSize(1000, 650);
    setTitle(u"Data Import");
    setCentered(1);

    SetUpButton(previewButton, u"Preview", u"go.gif", this);
    SetUpButton(fileCancelButton, u"Cancel", u"cancel.gif", this);
    SetUpButton(commitCancelButton, u"Cancel", u"cancel.gif", this);
    SetUpButton(textFileButton, u"Select Text File", u"select.gif", this);
    SetUpButton(excelFileButton, u"Select Excel File (.XLS ONLY)", u"select.gif", this);
    SetUpButton(importButton, u"Import Now", u"save.gif", this);
    delimiterCaption.setText(u"Text File Delimiter");
    delimiterLabel.setText(u"|");
    delimiterLabel.setAlignment(kelAlignment::centre);
    delimiterLabel.setForeground(kelColor(255, 0, 0));
    typeCaption.setText(u"Data to Import:");
    progressLine.setForeground(kelColor(0, 0, 255));

    typeList.removeAllItems();
    // TypeChosen compares with this very text to tell that no type is chosen, so the two must
    // change together.
    typeList.addItem(u"Select...", u"Select...", 0);
    for (const ImportTypeSpec& type : ImportTypes()) typeList.addItem(type.value, type.value, 0);
    typeList.selectIndex(0);
    // Only now, so that the first selection fires nothing.
    typeList.setSelectionHandler(this);

    for (int32_t w : {150, 50, kelTablePanel::stretch, 150, 150}) filePanel.addColumn(w, -1);
    for (int32_t h : {30, 30, 10, kelTablePanel::stretch, 10, 30}) filePanel.addRow(h, -1);
    filePanel.add(&typeCaption, 0, 0, 2, 1);
    filePanel.add(&typeList, 2, 0, 1, 1);
    filePanel.add(&textFileButton, 3, 0, 2, 1);
    filePanel.add(&excelFileButton, 3, 1, 2, 1);
    filePanel.add(&mappingGrid, 0, 3, 5, 1);
    filePanel.add(&delimiterCaption, 0, 5, 1, 1);
    filePanel.add(&delimiterLabel, 1, 5, 1, 1);
    filePanel.add(&previewButton, 3, 5, 1, 1);
    filePanel.add(&fileCancelButton, 4, 5, 1, 1);

    for (int32_t w : {kelTablePanel::stretch, 200, 200}) commitPanel.addColumn(w, -1);
    for (int32_t h : {kelTablePanel::stretch, 10, 30}) commitPanel.addRow(h, -1);
    commitPanel.add(&previewGrid, 0, 0, 3, 1);
    commitPanel.add(&progressLine, 0, 2, 1, 1);
    commitPanel.add(&importButton, 1, 2, 1, 1);
    commitPanel.add(&commitCancelButton, 2, 2, 1, 1);

    kelTablePanel* pane = getContentPane();
    pane->setMargins(20, 20, 20, 20);
    pane->addColumn(kelTablePanel::stretch, -1);
    pane->addRow(kelTablePanel::stretch, -1);
    wizard.addCard(u"SelectFilePanel", &filePanel);
    wizard.addCard(u"CommitDataPanel", &commitPanel);
    pane->add(&wizard, 0, 0, 1, 1);

    mappingGrid.setTitle(u"Column Mappings");
    mappingGrid.addColumn(u"TargetColumnName", u"Target Column", 200, kelAlignment::centre, 0, textColumn, kelString());
    // The column the user types in. MapColumns and dataChanged read it by this name, and
    // SetImportType fills the one before it.
    mappingGrid.addColumn(u"SourceColumnNo", u"Source Column#", 100, kelAlignment::centre, 1, textColumn, kelString());
    mappingGrid.addColumn(u"SourceColumnValue", u"Column Value", 200, kelAlignment::centre, 0, textColumn,
                          kelString());
    mappingGrid.createTable();
    mappingGrid.setDataChangeHandler(this);
}

void DataImportDialog::actionPerformed(const ActionEvent& event) {
    const int64_t source = event.getSourceId();
    if (source == previewButton.getId()) {
        PreviewData();
    } else if (source == fileCancelButton.getId()) {
        dismiss();
    } else if (source == importButton.getId()) {
        // CommitData gives 1 only when no row is left over; otherwise the dialog stays open with
        // the rows still to be imported.
        if (CommitData() != 0) dismiss();
    } else if (source == commitCancelButton.getId()) {
        // The button has two meanings: during the work it only asks for a stop, and the loop ends
        // at its next look at the flag; otherwise it goes back to the first card.
        if (working)
            stopAsked = 1;
        else
            wizard.showCard(u"SelectFilePanel", 1);
    } else if (source == textFileButton.getId()) {
        SelectTextFile();
    } else if (source == excelFileButton.getId()) {
        SelectExcelFile();
    }
}

void DataImportDialog::closeRequested() {
    // The request can arrive from inside WorkGoesOn, while ReadRows or CommitData is still running
    // on this dialog. Closing is therefore put off: the flag ends the work, and the user can close
    // the dialog afterwards.
    if (working) {
        stopAsked = 1;
        return;
    }
    kelDialog::closeRequested();
}

void DataImportDialog::selectionChanged(const SelectionEvent&) { SetImportType(typeList.getSelectedValue()); }

// The label's text is trimmed first, so " | " gives the pipe, while a lone space becomes empty and
// is refused. Callers take the 0 as a sign to give up, since the message has been shown.
char16_t DataImportDialog::Delimiter() {
    kelString text = delimiterLabel.getText();
    text.trim();
    if (text.length() != 1) {
        showError(u"The file delimiter must be exactly 1 character", u"");
        return 0;
    }
    return text.charAt(0);
}

int32_t DataImportDialog::TypeChosen() {
    const kelString type = typeList.getSelectedValue();
    if (type.isEmpty() || type.equalsIgnoreCase(u"Select...")) {
        showError(u"Please select the import type first!", u"");
        return 0;
    }
    return 1;
}

void DataImportDialog::SelectTextFile() {
    const char16_t delimiter = Delimiter();
    if (delimiter == 0 || !TypeChosen()) return;
    std::vector<kelString> chosen;
    if (!kelFile::browseForFile(this, chosen, 1, u"csv") || chosen.empty()) return;
    // Cleared only after a file was picked, so that cancelling the file box keeps the earlier
    // file. From here until the header is read, Preview refuses to run.
    fileLoaded = 0;
    filePath = chosen.front();
    kelDataImport reader;
    const int fields = reader.readTextHeader(filePath, delimiter, sampleValues);
    // A first line that the delimiter does not split gives a single field, which is taken as the
    // wrong delimiter.
    if (fields < 2) {
        showError(u"Selected file is not formatted properly, please make sure the delimiter used between the "
                  u"fields is the pipe character |",
                  u"");
        return;
    }
    fileKind = 0;
    sourceColumnCount = fields;
    fileLoaded = 1;
}

void DataImportDialog::SelectExcelFile() {
    if (!TypeChosen()) return;
    showInformation(u"Warning: The EXCEL sheet containing the data to be imported MUST be named \"Sheet1\", click OK "
                    u"to select the .XLS file to be imported.",
                    u"Warning");
    std::vector<kelString> chosen;
    if (!kelFile::browseForFile(this, chosen, 1, u"xls") || chosen.empty()) return;
    fileLoaded = 0;
    filePath = chosen.front();
    // The ending is tested before the reader opens the file: "list.xlsx" does not end in ".xls"
    // and is refused here.
    if (!filePath.endsWith(u".xls", false)) {
        showError(u"This program can only import the old XLS format", u"");
        return;
    }
    kelDataImport reader;
    const int columns = reader.readExcelHeader(filePath, sheetName, sampleValues);
    // Unlike a text file, a sheet with one column is accepted, as there is no delimiter to prove.
    if (columns == 0) {
        // A workbook that the reader refused says why; one without the sheet has no columns.
        kelString message(u"Selected file does not contain any columns/data");
        if (!reader.getLastError().isEmpty()) message = message + u"\r\n" + reader.getLastError();
        showError(message, u"");
        return;
    }
    fileKind = 1;
    sourceColumnCount = columns;
    fileLoaded = 1;
}

void DataImportDialog::dataChanged(const ChangeEvent& event) {
    // Changes in other grids are ignored; this handler serves the mapping grid alone.
    if (event.getSourceId() != mappingGrid.getId()) return;
    if (sampleValues.empty()) {
        showError(u"You have not selected the file to be imported yet, please do so before setting the column numbers",
                  u"No file selected");
        return;
    }
    const int64_t row = event.rowValue;
    kelString number;
    mappingGrid.getCellValue(row, u"SourceColumnNo", number);
    const int32_t n = number.toLong();
    const int32_t count = static_cast<int32_t>(sampleValues.size());
    kelString shown;
    // Source columns count from 1 and the samples from 0. With five samples, 3 shows
    // sampleValues[2] and 7 shows the hint "1-5" in the value cell; a blank number matches neither
    // branch and clears the cell.
    if (n >= 1 && n <= count)
        shown = sampleValues[static_cast<size_t>(n - 1)];
    else if (!number.isEmpty())
        shown = kelString(u"Column# must be in the range 1-") + kelString(count);
    mappingGrid.setCellValue(row, u"SourceColumnValue", shown);
}

// Carries the typed numbers over to targetColumns and gives the preview grid one column for each
// mapped target, in the mapping grid's order. Checks on the numbers themselves are left to
// CheckMapping.
int32_t DataImportDialog::MapColumns() {
    // An earlier preview's columns and the numbers of the last mapping must go first, or they
    // would mix with the new ones.
    previewGrid.reset();
    for (ImportTargetColumn& column : targetColumns) column.sourceColumn = -1;
    int32_t mapped = 0;
    for (int64_t row = 0; row < mappingGrid.storeRowCount(); ++row) {
        kelString number, caption;
        if (!mappingGrid.getCellValue(row, u"SourceColumnNo", number) || number.isEmpty()) continue;
        mappingGrid.getCellValue(row, u"TargetColumnName", caption);
        // The mapping grid holds only the caption, so the target column is found again by it; the
        // first match is taken.
        for (ImportTargetColumn& column : targetColumns) {
            if (!column.Caption().equalsIgnoreCase(caption)) continue;
            ++mapped;
            column.sourceColumn = number.toLong();
            previewGrid.addColumn(column.previewColumn, column.Caption(), 100, kelAlignment::left, 1, textColumn,
                                  kelString());
            break;
        }
    }
    if (mapped == 0) {
        showError(u"You must map each target column to the matching column position in the source file. Hint: "
                  u"Leave the Source Column# blank for target columns that have no corresponding column in the source "
                  u"file.",
                  u"No Source Column numbers have been specified");
        return 0;
    }
    return 1;
}

int32_t DataImportDialog::CheckMapping() {
    for (const ImportTargetColumn& column : targetColumns) {
        // Unmapped columns hold -1 and would otherwise count as sharing one source column. A typed
        // 0 is treated the same way.
        if (column.sourceColumn <= 0) continue;
        int32_t uses = 0;
        // The column counts itself, so 1 is the normal result. Two targets that both name source
        // column 4 give 2 and are refused.
        for (const ImportTargetColumn& other : targetColumns) uses += other.sourceColumn == column.sourceColumn ? 1 : 0;
        if (uses > 1) {
            showError(kelString(u"You have mapped more than one column to the same target column: ") +
                          kelString(column.sourceColumn),
                      u"");
            return 0;
        }
    }
    // Every required column left unmapped is named in one box, one line each, so that one try finds
    // them all.
    const bool products = importType.equalsIgnoreCase(u"PRODUCTS");
    kelString missing;
    for (const ImportTargetColumn& column : targetColumns) {
        if (!column.required || column.sourceColumn >= 1) continue;
        // The line break goes before each name except the first, so the message does not end in an
        // empty line.
        if (!missing.isEmpty()) missing += u"\r\n";
        missing = missing + u"Column [" + column.Caption() + (products ? u"] was not been mapped" : u"] was not mapped");
    }
    if (missing.isEmpty()) return 1;
    showError(missing, u"Required Column Not Mapped");
    return 0;
}

// The steps build on each other: MapColumns adds the preview columns, createTable builds the grid
// from them, and the rows come only after the checks. A failed check or a No leaves the user on
// the file card.
void DataImportDialog::PreviewData() {
    if (!fileLoaded) {
        showError(u"Please select the file you wish to import", u"No file selected");
        return;
    }
    if (targetColumns.empty()) {
        showError(u"Please select the data to import", u"Data to Import Selection missing");
        return;
    }
    if (!MapColumns()) return;
    previewGrid.createTable();
    if (!CheckMapping()) return;
    if (importType.equalsIgnoreCase(u"PRODUCTS") &&
        askQuestion(u"Are you sure you want to import the selected file?", u"Confirm Import", askYesNo) != answeredYes)
        return;
    // The card changes before the reading starts, so that the progress line and the Cancel button
    // that stops the work are in view.
    wizard.showCard(u"CommitDataPanel", 1);
    ReadRows();
}

void DataImportDialog::ReadRows() {
    kelDataImport reader;
    char16_t delimiter = 0;
    // The label is read again for a text file only; a workbook needs no delimiter and leaves it 0.
    if (fileKind == 0 && (delimiter = Delimiter()) == 0) return;
    rowsRead = 0;
    previewPaintedAt = std::chrono::steady_clock::now();
    // Painted when the rows are in (and now and then while they come), not once per row.
    previewGrid.setPaintEnabled(0);
    BeginWork(u"Reading the file ...");
    // The reader gets this dialog as its listener and hands the rows to rowRead while the call
    // runs.
    const int read = fileKind == 0 ? reader.importTextRows(filePath, delimiter, this)
                                   : reader.importExcelRows(filePath, sheetName, this);
    // stopAsked still tells how the reading ended, because only BeginWork clears it.
    EndWork(stopAsked ? kelString(u"Reading stopped after ") + Count(rowsRead) + u" rows"
                      : Count(rowsRead) + u" rows read");
    previewGrid.setPaintEnabled(1);
    // The rows read so far stay in the preview; the user learns that the file was not read whole.
    if (read == 0)
        showError(kelString(u"The file could not be read to its end: ") + reader.getLastError(), u"");
}

int DataImportDialog::rowRead(std::vector<kelString> row) {
    // Returning 1 lets the reading go on; a blank row is neither shown nor counted.
    if (IsBlankRow(row)) return 1;
    const int64_t added = previewGrid.storeAddRow();
    if (added < 0) return 1;
    for (const ImportTargetColumn& column : targetColumns) {
        const int32_t n = column.sourceColumn;
        // A row may be shorter than the mapping expects: with three fields and a column mapped to
        // 5, that preview cell is left unset instead of reading past the end.
        if (n >= 1 && n <= static_cast<int32_t>(row.size()))
            previewGrid.setCellValue(added, column.previewColumn, row[static_cast<size_t>(n - 1)]);
    }
    previewGrid.storeCommitRow();
    // The user's input is looked at only when the count reaches a multiple of rowsPerStep; the
    // rows between go straight on.
    if (++rowsRead % rowsPerStep != 0) return 1;
    return WorkGoesOn(kelString(u"Reading the file: ") + Count(rowsRead) + u" rows", true);
}

void DataImportDialog::BeginWork(const kelString& progress) {
    // Set before the first messages are dispatched, since Cancel and the close box choose their
    // meaning by it. An old stop is cleared too, or the new work would end at its first step.
    working = 1;
    stopAsked = 0;
    // With input handled in the middle of the work, a second press could start another import
    // inside the running one, and an edit could change rows being saved.
    importButton.setEnabled(0);
    previewGrid.setEnabled(0);
    progressLine.setText(progress);
}

int32_t DataImportDialog::WorkGoesOn(const kelString& progress, bool paintPreview) {
    progressLine.setText(progress);
    const auto now = std::chrono::steady_clock::now();
    // The import passes false and skips this. While reading, painting is switched on just long
    // enough to show the rows so far, then off again for the next batch.
    if (paintPreview && now - previewPaintedAt >= previewPaintInterval) {
        previewPaintedAt = now;
        previewGrid.setPaintEnabled(1);
        previewGrid.setPaintEnabled(0);
    }
    // What the user did meanwhile: a press of Cancel or the close box asks for the stop.
    compat::DispatchPendingMessages();
    // Read after the dispatch, so that a press handled a moment ago already stops the work here.
    return stopAsked ? 0 : 1;
}

void DataImportDialog::EndWork(const kelString& outcome) {
    working = 0;
    progressLine.setText(outcome);
    // CommitData may switch the button off again after this call, when saved rows could not leave
    // the preview; the next reading then opens it here.
    importButton.setEnabled(1);
    previewGrid.setEnabled(1);
}
