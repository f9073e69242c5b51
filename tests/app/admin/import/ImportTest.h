// The fixture of the data import's tests: the sale tests' shop (the headless window layer with a main
// frame, the whole schema on a real SQLite file, the administrator logged in) with the files the tests
// write into a folder of their own, and the platform's open-file dialog answered from a queue of paths
// (each title it was asked with is kept; an empty queue cancels). The dialog runs modally over the frame
// while the steps act on it as a user would; its message boxes are recorded and answered from the
// script or with their default button.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/admin/import/DataImportDialog.h"
#include "app/sale/SaleDatabaseTest.h"
#include "compat/CompatHooks.h"
#include "gui/grids/kelGrid.h"
#include "records/Category.h"

namespace importtest {

using saletest::clickCell;
using saletest::column;
using saletest::u8;
namespace hl = compat::headless;

class ImportTest : public saletest::SaleDatabaseTest {
protected:
    void prepare() override {
        SaleDatabaseTest::prepare();
        files = home.root() / "files";
        std::filesystem::create_directories(files);
        compatHooks().openFileDialog = [this](OPENFILENAMEW* request) -> BOOL {
            fileDialogTitles.push_back(kelString(request->lpstrTitle).toUtf8());
            if (chosenFiles.empty()) return FALSE;
            const kelString chosen = kelString::fromUtf8(chosenFiles.front().string());
            const std::u16string path(chosen.view());
            chosenFiles.pop_front();
            if (path.size() + 1 > request->nMaxFile) return FALSE;
            std::copy(path.begin(), path.end(), request->lpstrFile);
            request->lpstrFile[path.size()] = 0;
            return TRUE;
        };
    }

    // A file of the test's own with these bytes.
    std::filesystem::path write(const std::string& name, const std::string& bytes) {
        const auto path = files / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // The next open-file dialog chooses the file.
    void choose(const std::filesystem::path& path) { chosenFiles.push_back(path); }

    // Runs the dialog with the steps given so far, then closes it if it is still open.
    void run(DataImportDialog& dialog) {
        then([&dialog] {
            if (IsWindow(dialog.getHandle())) dialog.close();
        });
        dialog.doModal(frame.get());
        steps.clear();
    }

    // Chooses the type in the list, as the list's selection does.
    static void chooseType(DataImportDialog& dialog, const char16_t* type) { dialog.typeList.selectValue(type); }
    // Chooses the text file through "Select Text File".
    void selectTextFile(DataImportDialog& dialog, const std::filesystem::path& path) {
        choose(path);
        click(dialog.textFileButton);
    }
    // The mapping as typed into the "Source Column#" cells: caption -> source column text.
    static void map(DataImportDialog& dialog, const std::vector<std::pair<const char16_t*, const char16_t*>>& mapping) {
        for (const auto& [caption, number] : mapping) {
            const int64_t row = mappingRow(dialog, caption);
            ASSERT_GE(row, 0) << u8(caption);
            dialog.mappingGrid.setCellValue(row, u"SourceColumnNo", number);
        }
    }
    static int64_t mappingRow(DataImportDialog& dialog, const char16_t* caption) {
        for (int64_t row = 0; row < dialog.mappingGrid.storeRowCount(); ++row) {
            kelString text;
            dialog.mappingGrid.getCellValue(row, u"TargetColumnName", text);
            if (text.equalsIgnoreCase(caption)) return row;
        }
        return -1;
    }
    static kelString addCategory(const char16_t* name, const char16_t* type = u"STOCK") {
        Category category;
        category.Name = name;
        category.CategoryType = type;
        kelString error;
        EXPECT_EQ(category.Save(error), 1) << u8(error);
        return category.keluid;
    }
    // Each row of the query as its values joined by "|".
    static std::vector<std::string> rows(const char16_t* sql) {
        std::vector<std::string> out;
        ReadOnlyCursor cursor;
        if (!OpenRecordCursor(cursor, SqlStatement(sql))) return out;
        while (cursor.FetchNext()) {
            std::string row;
            for (int32_t i = 0; i < cursor.GetColumnCount(); ++i) row += (i ? "|" : "") + u8(cursor.GetValueAt(i));
            out.push_back(row);
        }
        return out;
    }

    std::filesystem::path files;
    std::deque<std::filesystem::path> chosenFiles;
    std::vector<std::string> fileDialogTitles;
};

} // namespace importtest
