#include "gui/grids/kelRowExport.h"

#include <vector>

#include "compat/win32/Shell.h"
#include "compat/win32/Window.h"
#include "core/kelExcel.h"
#include "core/kelFile.h"
#include "gui/controls/kelFileDialog.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelWindow.h"

namespace {

const char16_t* const saveErrorTitle = u"Make sure the specified folder exists and/or accessible";
const char16_t* const viewTitle = u"View output file";

void appendUtf16Le(std::vector<unsigned char>& bytes, const kelString& text) {
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t unit = text.charAt(i);
        bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
        bytes.push_back(static_cast<unsigned char>(unit >> 8));
    }
}

} // namespace

kelString kelRowExport::escapePipedField(const kelString& text) {
    kelString out;
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        switch (c) {
        case u'\\':
            out.append(u"\\\\");
            break;
        case u'|':
            out.append(u"\\p");
            break;
        case u'\r':
            out.append(u"\\r");
            break;
        case u'\n':
            out.append(u"\\n");
            break;
        default:
            out.append(c);
            break;
        }
    }
    return out;
}

kelString kelRowExport::unescapePipedField(const kelString& field) {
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

kelString kelRowExport::maskedText(const kelString& text) {
    return kelString().fill(u'*', text.length());
}

kelString kelRowExport::chooseFolder(kelComponent& owner) {
    kelFileDialog dialog;
    dialog.setFolderMode(1);
    dialog.setMultiSelect(0);
    dialog.doModal(&owner);
    std::vector<kelString> chosen;
    dialog.getSelection(chosen);
    if (!dialog.getResult() || chosen.empty() || chosen[0].isEmpty()) return kelString();
    kelString folder = chosen[0];
    if (!folder.endsWith(getPathSeparator(), true)) folder.append(getPathSeparator());
    return folder;
}

void kelRowExport::openExportedFile(kelComponent& owner, const kelString& path) {
    kelWindow* window = owner.getWindow();
    const HINSTANCE started = ShellExecuteW(window ? window->getHandle() : nullptr, u"open", path.getBuffer(),
                                            nullptr, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<intptr_t>(started) <= 32) {
        owner.showError(kelString(u"The exported file could not be opened: ") + path, kelString(viewTitle));
    }
}

void kelRowExport::exportToExcel(kelComponent& owner, Source& source) {
    if (source.rowCount() <= 0) {
        owner.showError(kelString(u"No data to export"), kelString(u"Nothing to export"));
        return;
    }
    const kelString folder = chooseFolder(owner);
    if (folder.isEmpty()) return;
    const int64_t count = source.rowCount();
    const int32_t columnCount = source.columnCount();
    int64_t exported = 0;
    int32_t fileNumber = 0;
    while (exported < count) {
        // One workbook at a time: made, filled, saved and let go before the next.
        kelExcel workbook;
        workbook.newWorkbook();
        const kelString sheet = workbook.getSheetName(0);
        for (int32_t c = 0; c < columnCount; ++c)
            workbook.setCellText(sheet, 0, c, source.columnTitle(c));
        for (int32_t sheetRow = 1; sheetRow <= rowsPerWorkbook && exported < count; ++sheetRow, ++exported) {
            for (int32_t c = 0; c < columnCount; ++c) {
                const kelString text = source.cellText(exported, c);
                if (text.isEmpty()) continue;
                if (source.isNumberColumn(c)) {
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
            owner.showError(kelString(u"Error saving output file: ") + name, kelString(saveErrorTitle));
            return;
        }
        if (owner.askQuestion(
                kelString(u"Would you like the program to automatically open the exported file"),
                kelString(viewTitle), 5) == 1) {
            openExportedFile(owner, name);
        }
    }
    if (fileNumber > 0) {
        // A success: the information box, not the error box.
        owner.showInformation(kelString(fileNumber) + u" file(s) exported to folder: " + folder,
                              kelString(u"Export completed"));
    }
}

void kelRowExport::exportToPipedText(kelComponent& owner, Source& source) {
    if (source.rowCount() <= 0 || source.columnCount() <= 0) {
        owner.showError(kelString(u"No data to export"), kelString(u"Nothing to export"));
        return;
    }
    const kelString folder = chooseFolder(owner);
    if (folder.isEmpty()) return;
    const kelString path = folder + u"TableData_Piped.txt";
    kelFile file;
    if (!file.create(path, 0)) {
        owner.showError(kelString(u"Error creating the output file"), kelString());
        return;
    }
    const int32_t columnCount = source.columnCount();
    bool written = true;
    std::vector<unsigned char> line;
    auto writeLine = [&](auto field) {
        line.clear();
        for (int32_t c = 0; c < columnCount; ++c) {
            if (c > 0) appendUtf16Le(line, kelString(u"|"));
            appendUtf16Le(line, escapePipedField(field(c)));
        }
        appendUtf16Le(line, kelString(u"\r\n"));
        written = written && file.write(line.data(), static_cast<uint32_t>(line.size()));
    };
    writeLine([&](int32_t c) { return source.columnTitle(c); });
    const int64_t count = source.rowCount();
    for (int64_t row = 0; row < count && written; ++row) {
        writeLine([&](int32_t c) { return source.cellText(row, c); });
    }
    file.close();
    // A file that could not be written whole is no export to offer.
    if (!written) {
        owner.showError(kelString(u"Error saving output file: ") + path, kelString(saveErrorTitle));
        return;
    }
    if (owner.askQuestion(kelString(u"File(s) saved as : ") + path + u"\nWould you like to open it now?",
                          kelString(viewTitle), 5) == 1) {
        openExportedFile(owner, path);
    }
}
