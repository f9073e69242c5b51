// "Data Import": brings customers, employees, suppliers, products or serial-numbered product parts in
// from a pipe-delimited text file or the sheet "Sheet1" of an Excel 97-2003 workbook. A wizard of two
// cards: on "SelectFilePanel" the user chooses the kind of data, then the file, then types into the
// mapping grid, for each target column, the number of the source column that holds it; "Preview"
// checks the mapping and reads the whole file into the preview grid of "CommitDataPanel", whose cells
// can still be edited; "Import Now" saves every preview row as a new record and says what happened.
//
// Life:
//   file panel, nothing chosen --type chosen--> mapping grid of the type (empty numbers)
//     --file chosen, first line of >= 2 fields (or a sheet with columns)--> file loaded
//     --Preview, mapping sound--> commit panel, one preview row per non-blank source row
//   commit panel --Cancel--> file panel, everything kept
//     --Import Now, confirmed--> every row saved or skipped; all saved: a summary and the dialog
//       closes; any skipped: the saved rows leave the preview in one pass (so that a second Import
//       Now cannot save them twice), a summary names each skipped row and its reason, and the dialog
//       stays open with the skipped ones; should the saved rows not leave it, the summary says they
//       are still shown and not to import again, and Import Now stays off until the next preview
//   file panel --Cancel--> closed
// Reading the rows and saving them are long work: the preview grid is painted when its rows are in
// (and a few times a second meanwhile), the progress line under the preview counts the rows, and
// between batches of rows (ImportCommit::batchRows) the dialog takes the user's input. Meanwhile
// Import Now and the preview grid take none; Cancel, Escape and the close box stop the work at the
// end of the batch under way, which is kept: a stopped preview holds the rows read so far, a stopped
// import has saved whole batches (they leave the preview) and the rows after them stay to be
// imported again.
// A new file choice empties the loaded flag until its first line has been read; choosing
// "Select..." keeps the type chosen before. Every message is an error box over the dialog unless
// said otherwise.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "app/admin/import/ImportTargetColumn.h"
#include "app/reports/import/kelDataImportListener.h"
#include "gui/controls/kelButton.h"
#include "gui/controls/kelComboBox.h"
#include "gui/controls/kelLabel.h"
#include "gui/controls/kelTablePanel.h"
#include "gui/grids/kelGridCache.h"
#include "gui/platform/kelCardPanel.h"
#include "gui/platform/kelDataChangeHandler.h"
#include "gui/platform/kelDialog.h"
#include "gui/platform/kelSelectionHandler.h"

class DataImportDialog : public kelDialog,
                         public kelSelectionHandler,
                         public kelDataImportListener,
                         public kelDataChangeHandler {
public:
    DataImportDialog();
    ~DataImportDialog() override = default;

    // ---- DataImportDialog.cpp: the layout, the files, the mapping and the preview.
    void windowOpening(const WindowEvent& event) override;
    void actionPerformed(const ActionEvent& event) override;
    void selectionChanged(const SelectionEvent& event) override;
    void dataChanged(const ChangeEvent& event) override;
    // 0 once the user has stopped the reading.
    int rowRead(std::vector<kelString> row) override;
    // While rows are read or saved, a request to stop them; else the close box's own behaviour.
    void closeRequested() override;
    void SelectTextFile();
    void SelectExcelFile();
    void PreviewData();

    // ---- DataImportCommit.cpp: the import types and the commit.
    void SetImportType(const kelString& type);
    void ClearTargetColumns() { targetColumns.clear(); }
    void AddTargetColumn(const ImportColumnSpec& spec);
    // 1 when every preview row was saved (the dialog then closes); 0 when nothing was done or rows
    // were skipped.
    int32_t CommitData();

    const std::vector<ImportTargetColumn>& GetTargetColumns() const { return targetColumns; }
    const kelString& GetImportType() const { return importType; }
    int32_t IsFileLoaded() const { return fileLoaded; }

    static constexpr const char16_t* sheetName = u"Sheet1";

    kelCardPanel wizard;
    kelLabel delimiterCaption;
    kelLabel delimiterLabel;
    kelTablePanel filePanel;
    kelLabel typeCaption;
    kelComboBox typeList;
    kelGridCache mappingGrid;
    kelButton textFileButton;
    kelButton excelFileButton;
    kelButton previewButton;
    kelButton fileCancelButton;
    kelTablePanel commitPanel;
    kelGridCache previewGrid;
    kelButton importButton;
    kelButton commitCancelButton;
    // How far the reading or the import has got, and how it ended when it was stopped.
    kelLabel progressLine;

private:
    // The delimiter label's one character; 0 after the message when it holds another number.
    char16_t Delimiter();
    // The type chosen in the list; 0 after the message when none is.
    int32_t TypeChosen();
    // The preview grid's columns for the mapped target columns; 0 after the message when none is.
    int32_t MapColumns();
    // The mapping's checks after the columns: a source column mapped twice, then every required one
    // left unmapped, all named in one box.
    int32_t CheckMapping();
    void ReadRows();
    // The summary of a commit, shown over the dialog; notTried rows were left by a stop; previewKept
    // false when the saved rows could not leave the preview.
    void ShowSummary(int64_t saved, const std::vector<kelString>& skipped, int64_t notTried, bool previewKept);

    // ---- The long work (DataImportDialog.cpp).
    // The work begins: its progress shown, Import Now and the preview grid closed to input.
    void BeginWork(const kelString& progress);

protected:
    // Between two batches: the progress shown (with the preview's rows so far, a few times a second,
    // when paintPreview), the input that came meanwhile handled; 0 when the user asked for the stop.
    virtual int32_t WorkGoesOn(const kelString& progress, bool paintPreview);

private:
    // The work is over: the progress line says how it ended, and the dialog takes input again.
    void EndWork(const kelString& outcome);

    // 1 while rows are read or saved; stopAsked once the user asked for the stop.
    int32_t working = 0;
    int32_t stopAsked = 0;
    // The preview rows read so far, and when the preview grid was painted last while reading.
    int64_t rowsRead = 0;
    std::chrono::steady_clock::time_point previewPaintedAt;

    int32_t fileLoaded = 0;
    // 0 text file, 1 workbook.
    int32_t fileKind = 0;
    int32_t sourceColumnCount = 0;
    std::vector<kelString> sampleValues;
    kelString importType;
    kelString filePath;
    std::vector<ImportTargetColumn> targetColumns;
};
