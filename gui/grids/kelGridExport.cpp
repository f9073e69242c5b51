// The grid's exports of every row and every column, visible or not, into a folder the user chooses:
// Excel 97-2003 workbooks of at most 5000 rows each, or one pipe-delimited UTF-16LE text file. Cells
// go out as the store gives them (a lookup its key, a date its eight digits), except hidden texts,
// which go out masked as the grid shows them. Neither export changes the grid.
#include "compat/win32/Shell.h"
#include "compat/win32/Window.h"
#include "core/kelExcel.h"
#include "core/kelFile.h"
#include "gui/controls/kelFileDialog.h"
#include "gui/grids/kelGrid.h"
#include "gui/platform/kelWindow.h"

namespace {

const char16_t* const saveErrorTitle = u"Make sure the specified folder exists and/or accessible";

void appendUtf16Le(std::vector<unsigned char>& bytes, const kelString& text) {
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t unit = text.charAt(i);
        bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
        bytes.push_back(static_cast<unsigned char>(unit >> 8));
    }
}

} // namespace

kelString kelGrid::escapePipedField(const kelString& text) {
    kelString out;
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        switch (c) {
        case u'\\': out.append(u"\\\\"); break;
        case u'|': out.append(u"\\p"); break;
        case u'\r': out.append(u"\\r"); break;
        case u'\n': out.append(u"\\n"); break;
        default: out.append(c); break;
        }
    }
    return out;
}

kelString kelGrid::unescapePipedField(const kelString& field) {
    kelString out;
    for (int32_t i = 0; i < field.length(); ++i) {
        const char16_t c = field.charAt(i);
        const char16_t next = i + 1 < field.length() ? field.charAt(i + 1) : u'\0';
        if (c != u'\\' || (next != u'\\' && next != u'p' && next != u'r' && next != u'n')) {
            out.append(c);
            continue;
        }
        out.append(next == u'p' ? u'|' : next == u'r' ? u'\r' : next == u'n' ? u'\n' : u'\\');
        ++i;
    }
    return out;
}

kelString kelGrid::chooseExportFolder() {
    kelFileDialog dialog;
    dialog.setFolderMode(1);
    dialog.setMultiSelect(0);
    dialog.doModal(this);
    std::vector<kelString> chosen;
    dialog.getSelection(chosen);
    if (!dialog.getResult() || chosen.empty() || chosen[0].isEmpty()) return kelString();
    kelString folder = chosen[0];
    if (!folder.endsWith(getPathSeparator(), true)) folder.append(getPathSeparator());
    return folder;
}

kelString kelGrid::exportCell(int64_t row, const kelGridColumn& column) {
    kelString value;
    if (!getCellValue(row, column.name, value)) return kelString();
    // A hidden text leaves the program as the grid shows it.
    if (column.type == kelGridColumn::typeHidden) return kelString().fill(u'*', value.length());
    return value;
}

void kelGrid::openExportedFile(const kelString& path) {
    kelWindow* window = getWindow();
    const HINSTANCE started = ShellExecuteW(window ? window->getHandle() : nullptr, u"open", path.getBuffer(),
                                            nullptr, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<intptr_t>(started) <= 32) {
        showError(kelString(u"The exported file could not be opened: ") + path, kelString(u"View output file"));
    }
}

void kelGrid::exportToExcel() {
    if (storeRowCount() <= 0) {
        showError(kelString(u"No data to export"), kelString(u"Nothing to export"));
        return;
    }
    const kelString folder = chooseExportFolder();
    if (folder.isEmpty()) return;
    const int64_t count = storeRowCount();
    int64_t exported = 0;
    int32_t fileNumber = 0;
    while (exported < count) {
        kelExcel workbook;
        workbook.newWorkbook();
        const kelString sheet = workbook.getSheetName(0);
        for (int32_t c = 0; c < getColumnCount(); ++c) workbook.setCellText(sheet, 0, c, columns[c].title);
        for (int32_t sheetRow = 1; sheetRow <= rowsPerWorkbook && exported < count; ++sheetRow, ++exported) {
            for (int32_t c = 0; c < getColumnCount(); ++c) {
                const kelString text = exportCell(exported, columns[c]);
                if (text.isEmpty()) continue;
                if (columns[c].type == kelGridColumn::typeDecimal) {
                    workbook.setCellNumber(sheet, sheetRow, c, text.toDouble());
                } else {
                    workbook.setCellText(sheet, sheetRow, c, text);
                }
            }
        }
        ++fileNumber;
        kelString name;
        name.format(u"%soutput_%d.xls", folder, fileNumber);
        if (!workbook.saveAs(name)) {
            showError(kelString(u"Error saving output file: ") + name, kelString(saveErrorTitle));
            return;
        }
        if (askQuestion(kelString(u"Would you like the program to automatically open the exported file"),
                        kelString(u"View output file"), 5) == 1) {
            openExportedFile(name);
        }
    }
    if (fileNumber > 0) {
        showError(kelString(fileNumber) + u" file(s) exported to folder: " + folder, kelString(u"Export completed"));
    }
}

void kelGrid::exportToPipedText() {
    if (storeRowCount() <= 0 || columns.empty()) {
        showError(kelString(u"No data to export"), kelString(u"Nothing to export"));
        return;
    }
    const kelString folder = chooseExportFolder();
    if (folder.isEmpty()) return;
    const kelString path = folder + u"TableData_Piped.txt";
    kelFile file;
    if (!file.create(path, 0)) {
        showError(kelString(u"Error creating the output file"), kelString());
        return;
    }
    bool written = true;
    std::vector<unsigned char> line;
    auto writeLine = [&](auto field) {
        line.clear();
        for (int32_t c = 0; c < getColumnCount(); ++c) {
            if (c > 0) appendUtf16Le(line, kelString(u"|"));
            appendUtf16Le(line, escapePipedField(field(columns[c])));
        }
        appendUtf16Le(line, kelString(u"\r\n"));
        written = written && file.write(line.data(), static_cast<uint32_t>(line.size()));
    };
    writeLine([](const kelGridColumn& column) { return column.title; });
    const int64_t count = storeRowCount();
    for (int64_t row = 0; row < count && written; ++row) {
        writeLine([&](const kelGridColumn& column) { return exportCell(row, column); });
    }
    file.close();
    // A file that could not be written whole is no export to offer.
    if (!written) {
        showError(kelString(u"Error saving output file: ") + path, kelString(saveErrorTitle));
        return;
    }
    if (askQuestion(kelString(u"File(s) saved as : ") + path + u"\nWould you like to open it now?",
                    kelString(u"View output file"), 5) == 1) {
        openExportedFile(path);
    }
}
