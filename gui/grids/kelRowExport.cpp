#include "gui/grids/kelRowExport.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compat/win32/Files.h"
#include "compat/win32/Shell.h"
#include "compat/win32/Window.h"
#include "core/kelAtomicFile.h"
#include "core/kelExcel.h"
#include "core/kelFile.h"
#include "core/kelWorkQueue.h"
#include "gui/controls/kelFileDialog.h"
#include "gui/platform/kelComponent.h"
#include "gui/platform/kelWindow.h"

namespace {

const char16_t* const saveErrorTitle = u"Make sure the specified folder exists and/or accessible";
const char16_t* const viewTitle = u"View output file";

// The letter after the backslash that stands for the unit in a field; 0 for a unit written as it is.
char16_t escapeLetter(char16_t unit) {
    switch (unit) {
    case u'\\': return u'\\';
    case u'|': return u'p';
    case u'\r': return u'r';
    case u'\n': return u'n';
    default: return 0;
    }
}

void appendUnit(std::string& bytes, char16_t unit) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
}

// The field as escapePipedField writes it, in UTF-16LE, onto the bytes.
void appendEscaped(std::string& bytes, std::u16string_view text) {
    const size_t start = bytes.size();
    // Room for every unit escaped; cut to what was written.
    bytes.resize(start + 4 * text.size());
    char* out = bytes.data() + start;
    auto put = [&out](char16_t unit) {
        *out++ = static_cast<char>(unit & 0xFF);
        *out++ = static_cast<char>(unit >> 8);
    };
    for (const char16_t unit : text) {
        if (const char16_t letter = escapeLetter(unit)) {
            put(u'\\');
            put(letter);
        } else {
            put(unit);
        }
    }
    bytes.resize(static_cast<size_t>(out - bytes.data()));
}

// The file is handed to the disk in pieces of about this size.
constexpr size_t writePiece = 256 * 1024;

// Batches small enough to keep the filling close behind the reading; enough of them waiting that the
// reading goes on while the filler hands a workbook over.
constexpr size_t rowsPerBatch = 256;
constexpr size_t batchesWaiting = 8;

// Rows of an export in one piece of memory: every cell's text one after another, and where each ends.
struct RowBatch {
    std::u16string texts;
    std::vector<size_t> ends;  // one per cell, row after row
    size_t rows = 0;

    void add(const std::vector<kelString>& row, size_t columns) {
        if (rows == 0) {
            // Room for a batch of short texts, so that it seldom grows.
            ends.reserve(rowsPerBatch * columns);
            texts.reserve(rowsPerBatch * columns * 16);
        }
        for (size_t c = 0; c < columns; ++c) {
            if (c < row.size()) texts.append(row[c].view());
            ends.push_back(texts.size());
        }
        ++rows;
    }
    std::u16string_view cell(size_t index) const {
        const size_t begin = index == 0 ? 0 : ends[index - 1];
        return std::u16string_view(texts).substr(begin, ends[index] - begin);
    }
};

// A filled workbook and the name it is to be saved under.
struct FilledWorkbook {
    std::unique_ptr<kelExcel> workbook;
    kelString name;
};

// The saves of one export, one after another on a thread of their own; the first that fails ends them.
class WorkbookSaves {
public:
    // False once a save has failed.
    bool save(FilledWorkbook filled) { return queue.put(std::move(filled)); }
    // Waits for the saves: the names saved, in order, and the one that failed (empty when none).
    std::vector<kelString> finish(kelString& failedName) {
        queue.finish();
        failedName = failed;
        return saved;
    }

private:
    bool saveOne(FilledWorkbook& filled) {
        const bool ok = filled.workbook->saveAs(filled.name);
        filled.workbook.reset();
        if (ok) saved.push_back(std::move(filled.name));
        else failed = std::move(filled.name);
        return ok;
    }

    std::vector<kelString> saved;
    kelString failed;
    // Last, so that its thread has ended before the names go.
    kelWorkQueue<FilledWorkbook> queue{[this](FilledWorkbook& filled) { return saveOne(filled); }, 2};
};

// The workbooks of one export, filled from its batches of rows, each handed to the saves once it
// holds its rows: "output_1.xls", "output_2.xls" ... in the folder. Each sheet gets room for the rows
// that are left, so that its cells are not moved as it fills.
class WorkbookFiller {
public:
    WorkbookFiller(const kelString& folder, const std::vector<kelString>& titles, const std::vector<int32_t>& numbers,
                   int64_t rowCount, WorkbookSaves& saves)
        : folder(folder), titles(titles), numbers(numbers), rowsLeft(rowCount), saves(saves) {}

    // False once a workbook could not be saved.
    bool take(const RowBatch& batch) {
        const size_t columns = titles.size();
        for (size_t row = 0; row < batch.rows; ++row) {
            if (!workbook) start();
            ++sheetRow;
            for (size_t c = 0; c < columns; ++c) {
                const std::u16string_view text = batch.cell(row * columns + c);
                if (text.empty()) continue;
                const int column = static_cast<int>(c);
                if (numbers[c]) sheet->cellNumber(sheetRow, column, kelString(text).toDouble());
                else sheet->cellText(sheetRow, column, text);
            }
            if (sheetRow == kelRowExport::rowsPerWorkbook && !handOver()) return false;
        }
        return true;
    }
    // Hands over the workbook begun last.
    bool finish() { return !workbook || handOver(); }

private:
    void start() {
        workbook = std::make_unique<kelExcel>();
        workbook->newWorkbook();
        sheet = workbook->writeSheet(workbook->getSheetName(0));
        const int64_t rows = std::max<int64_t>(0, std::min<int64_t>(rowsLeft, kelRowExport::rowsPerWorkbook));
        rowsLeft -= rows;
        sheet->reserveCells((rows + 1) * static_cast<int64_t>(titles.size()));
        for (size_t c = 0; c < titles.size(); ++c) sheet->cellText(0, static_cast<int>(c), titles[c].view());
        sheetRow = 0;
    }
    bool handOver() {
        kelString name;
        name.format(u"%soutput_%d.xls", folder, ++named);
        sheet.reset();
        return saves.save({std::move(workbook), std::move(name)});
    }

    const kelString folder;
    const std::vector<kelString>& titles;
    const std::vector<int32_t>& numbers;
    int64_t rowsLeft;
    WorkbookSaves& saves;
    std::unique_ptr<kelExcel> workbook;
    std::optional<kelExcel::SheetWriter> sheet;
    int32_t sheetRow = 0;
    int32_t named = 0;
};

} // namespace

int32_t kelRowExport::Source::readRows(const std::function<int32_t(const std::vector<kelString>&)>& take) {
    const int32_t columns = columnCount();
    std::vector<kelString> texts(static_cast<size_t>(columns));
    const int64_t count = rowCount();
    for (int64_t row = 0; row < count; ++row) {
        for (int32_t c = 0; c < columns; ++c) texts[static_cast<size_t>(c)] = cellText(row, c);
        if (!take(texts)) break;
    }
    return 1;
}

kelString kelRowExport::escapePipedField(const kelString& text) {
    kelString out;
    for (const char16_t unit : text.view()) {
        if (const char16_t letter = escapeLetter(unit)) {
            out.append(u'\\');
            out.append(letter);
        } else {
            out.append(unit);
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
    kelString failed;
    const std::vector<kelString> written = writeWorkbooks(source, folder, failed);
    if (!failed.isEmpty()) {
        owner.showError(kelString(u"Error saving output file: ") + failed, kelString(saveErrorTitle));
        return;
    }
    if (written.empty()) return;
    // One question for the whole export, however many workbooks it took; Yes opens the first, where
    // the rows begin.
    if (owner.askQuestion(kelString(u"Would you like the program to automatically open the exported file"),
                          kelString(viewTitle), 5) == 1) {
        openExportedFile(owner, written.front());
    }
    // A success: the information box, not the error box.
    owner.showInformation(kelString(static_cast<int32_t>(written.size())) + u" file(s) exported to folder: " + folder,
                          kelString(u"Export completed"));
}

std::vector<kelString> kelRowExport::writeWorkbooks(Source& source, const kelString& folder, kelString& failed) {
    const int32_t columnCount = source.columnCount();
    std::vector<kelString> titles;
    std::vector<int32_t> numbers;
    for (int32_t c = 0; c < columnCount; ++c) {
        titles.push_back(source.columnTitle(c));
        numbers.push_back(source.isNumberColumn(c));
    }
    // The rows are read here and handed on in batches to a thread that fills the workbooks, which
    // hands each full one on to a thread that saves it: the reading, the filling and the writing go
    // on side by side. A failed save stops the filling and the reading.
    WorkbookSaves saves;
    WorkbookFiller filler(folder, titles, numbers, source.rowCount(), saves);
    kelWorkQueue<RowBatch> toFiller([&](RowBatch& batch) { return filler.take(batch); }, batchesWaiting);
    RowBatch batch;
    source.readRows([&](const std::vector<kelString>& texts) {
        batch.add(texts, static_cast<size_t>(columnCount));
        if (batch.rows < rowsPerBatch) return 1;
        return toFiller.put(std::exchange(batch, RowBatch())) ? 1 : 0;
    });
    if (batch.rows > 0) toFiller.put(std::move(batch));
    if (toFiller.finish()) filler.finish();
    return saves.finish(failed);
}

int32_t kelRowExport::writePipedText(Source& source, const kelString& path, int32_t& created, kelString& error) {
    created = 0;
    error = kelString();
    // A folder or a device under the name is nothing a file can replace.
    const std::string target = compat::PathToUtf8(path.getBuffer());
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        error = u"Another kind of entry has the file's name";
        return 0;
    }
    kelAtomicFile file(path);
    if (!file.isOpen()) {
        error = kelString::fromUtf8(std::strerror(errno));
        return 0;
    }
    created = 1;
    const int32_t columnCount = source.columnCount();
    std::string bytes;
    bytes.reserve(writePiece + 4096);
    bool written = true;
    auto endLine = [&] {
        appendUnit(bytes, u'\r');
        appendUnit(bytes, u'\n');
        if (bytes.size() < writePiece) return;
        written = written && file.write(bytes.data(), bytes.size());
        bytes.clear();
    };
    for (int32_t c = 0; c < columnCount; ++c) {
        if (c > 0) appendUnit(bytes, u'|');
        appendEscaped(bytes, source.columnTitle(c).view());
    }
    endLine();
    source.readRows([&](const std::vector<kelString>& texts) {
        for (size_t c = 0; c < texts.size(); ++c) {
            if (c > 0) appendUnit(bytes, u'|');
            appendEscaped(bytes, texts[c].view());
        }
        endLine();
        return written ? 1 : 0;
    });
    if (written && !bytes.empty()) written = file.write(bytes.data(), bytes.size());
    if (written && file.commit()) return 1;
    error = kelString::fromUtf8(std::strerror(errno));
    return 0;
}

void kelRowExport::exportToPipedText(kelComponent& owner, Source& source) {
    if (source.rowCount() <= 0 || source.columnCount() <= 0) {
        owner.showError(kelString(u"No data to export"), kelString(u"Nothing to export"));
        return;
    }
    const kelString folder = chooseFolder(owner);
    if (folder.isEmpty()) return;
    const kelString path = folder + u"TableData_Piped.txt";
    int32_t created = 0;
    kelString reason;
    if (!writePipedText(source, path, created, reason)) {
        // What was there before stays; the user learns that this export is not there.
        if (!created)
            owner.showError(kelString(u"Error creating the output file: ") + path + u"\n" + reason, kelString());
        else
            owner.showError(kelString(u"Error saving output file: ") + path + u"\n" + reason,
                            kelString(saveErrorTitle));
        return;
    }
    if (owner.askQuestion(kelString(u"File(s) saved as : ") + path + u"\nWould you like to open it now?",
                          kelString(viewTitle), 5) == 1) {
        openExportedFile(owner, path);
    }
}
