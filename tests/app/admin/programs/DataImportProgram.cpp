// A small program for the data import's end-to-end test on a real display: in the retail edition, with
// the administrator logged in, it opens DataImportDialog over a frame of its own with the file panel as
// the administrator leaves it before "Preview": the type "CUSTOMERS" chosen, the text file that
// CORVANTA_IMPORT_FILE names chosen (the open-file dialog answers with it) and the five required
// columns mapped to source columns 1 to 5. While it runs it writes where the dialog's buttons and its
// progress line are on the screen into a layout file, with the progress line's text, the card shown
// and the rows of the preview with the first names of its first and last row (these also while a box
// of the dialog is open); at the end it prints the customers stored and the rows left in the preview
// ("stored=250 preview=1750"). Once the import has saved the rows that CORVANTA_IMPORT_HOLD_AT names
// (by default its first batch) it waits for Cancel.
//
//   DataImportProgram <data folder> <layout file>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/admin/import/DataImportDialog.h"
#include "app/admin/import/ImportRecordFill.h"
#include "app/sale/programs/LayoutReportingProgram.h"
#include "compat/CompatHooks.h"
#include "core/App_Software.h"
#include "db/DatabaseHooks.h"
#include "db/ReadOnlyCursor.h"
#include "records/RecordOperations.h"

namespace {

// The dialog with its file panel filled in as soon as it is open.
class PreparedImportDialog : public DataImportDialog {
public:
    void windowOpened(const WindowEvent& event) override {
        DataImportDialog::windowOpened(event);
        typeList.selectValue(u"CUSTOMERS");
        SelectTextFile();
        const char16_t* mapped[] = {u"FIRST NAME", u"LAST NAME", u"MIDDLE NAME", u"ADDRESS LINE 1", u"ADDRESS LINE 2"};
        for (int64_t row = 0; row < mappingGrid.storeRowCount(); ++row) {
            kelString caption;
            mappingGrid.getCellValue(row, u"TargetColumnName", caption);
            for (int32_t i = 0; i < 5; ++i)
                if (caption.equalsIgnoreCase(mapped[i])) mappingGrid.setCellValue(row, u"SourceColumnNo", kelString(i + 1));
        }
    }

    // Once the import has saved the rows to hold at, the program waits, taking input, until the test
    // presses Cancel (at most a minute): an optimised build saves the whole file before the test could
    // press it.
    int32_t WorkGoesOn(const kelString& progress, bool paintPreview) override {
        int32_t goesOn = DataImportDialog::WorkGoesOn(progress, paintPreview);
        const kelString head(u"Importing: ");
        if (heldOnce || !progress.startsWith(head, false) ||
            progress.right(progress.length() - head.length()).toLong() < holdAt)
            return goesOn;
        heldOnce = true;
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (goesOn && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            goesOn = DataImportDialog::WorkGoesOn(progress, paintPreview);
        }
        return goesOn;
    }

private:
    bool heldOnce = false;
    const int32_t holdAt = [] {
        const char* rows = std::getenv("CORVANTA_IMPORT_HOLD_AT");
        return rows != nullptr && std::atoi(rows) > 0 ? std::atoi(rows) : int32_t(ImportCommit::batchRows);
    }();
};

class ProgramFrame : public corvanta::test::LayoutReportingFrame {
public:
    using LayoutReportingFrame::LayoutReportingFrame;

protected:
    void runScreen() override {
        PreparedImportDialog dialog;
        importer = &dialog;
        const char* file = std::getenv("CORVANTA_IMPORT_FILE");
        const kelString path = kelString::fromUtf8(file != nullptr ? file : "");
        compatHooks().openFileDialog = [path](OPENFILENAMEW* request) -> BOOL {
            const std::u16string text(path.view());
            if (text.empty() || text.size() + 1 > request->nMaxFile) return FALSE;
            std::copy(text.begin(), text.end(), request->lpstrFile);
            request->lpstrFile[text.size()] = 0;
            return TRUE;
        };
        dialog.doModal(this);
        importer = nullptr;
        ReadOnlyCursor cursor;
        kelString stored(u"?");
        if (OpenRecordCursor(cursor, SqlStatement(u"SELECT COUNT(*) FROM Customer")) && cursor.FetchNext())
            stored = cursor.GetValueAt(0);
        std::printf("stored=%s preview=%lld\n", stored.toUtf8().c_str(),
                    static_cast<long long>(dialog.previewGrid.storeRowCount()));
    }

    void describe(std::string& out, HWND activeWindow, kelWindow* active) override {
        char16_t title[200] = {};
        GetWindowTextW(activeWindow, reinterpret_cast<LPWSTR>(title), 200);
        out += "active " + kelString(title).toUtf8() + "\n";
        if (importer == nullptr) return;
        DataImportDialog& d = *importer;
        // What the dialog holds, under a box too.
        out += "progress " + d.progressLine.getText().toUtf8() + "\n";
        out += "card " + d.wizard.getCurrentCardName().toUtf8() + "\n";
        const int64_t previewRows = d.previewGrid.storeRowCount();
        out += "previewRows " + std::to_string(previewRows) + "\n";
        kelString first, last;
        d.previewGrid.getCellValue(0, u"FirstName", first);
        d.previewGrid.getCellValue(previewRows - 1, u"FirstName", last);
        out += "previewFirst " + first.toUtf8() + "\npreviewLast " + last.toUtf8() + "\n";
        if (active != importer) return;
        line(out, "preview", d, d.previewButton);
        line(out, "import", d, d.importButton);
        line(out, "commitCancel", d, d.commitCancelButton);
        line(out, "fileCancel", d, d.fileCancelButton);
        line(out, "progressLine", d, d.progressLine);
        line(out, "previewGrid", d, d.previewGrid);
    }

private:
    DataImportDialog* importer = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    GetSoftware()->SetApplicationName(u"Corvanta");
    GetSoftware()->SetEdition(u"VelRetail");
    return corvanta::test::RunLayoutReportingProgram(
        argc, argv, "DataImportProgram", "VelRetail.ini", [] { return true; },
        [](std::string layout) { return std::make_unique<ProgramFrame>(std::move(layout)); },
        kelRect{0, 0, 1280, 1000}, "import.db");
}
