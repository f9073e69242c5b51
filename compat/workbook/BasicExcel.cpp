/*
 * Keeps a workbook as an ordered list of sheets and carries it between memory and a file. Load
 * takes the file's bytes, picks the stream named "Workbook" out of them, has it decoded into plain
 * sheets and only then builds the worksheets. SaveAs goes the other way: it checks, builds the
 * complete file in memory and lets ReplaceFile swap it in. Sheets that are added or renamed pass
 * nameAllowed first, and setName keeps the two forms of a name in step. Load and SaveAs clear
 * lastError at their start.
 */
#include "compat/workbook/BasicExcel.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "compat/workbook/Biff8Reader.h"
#include "compat/workbook/Biff8Writer.h"
#include "compat/workbook/CompoundFile.h"
#include "compat/workbook/CompoundFileReader.h"
#include "compat/Utf8.h"

namespace YExcel {
namespace {

constexpr size_t kMaxNameLength = 31;

// Leaves letters outside A-Z alone, so names that differ only in Ä and ä count as different.
char16_t FoldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool EqualsIgnoreCaseAscii(const std::u16string& a, const std::u16string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    return true;
}

bool IsAscii(std::string_view text) {
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

// Files beyond this are refused before they are read: the kit holds every cell in memory.
constexpr uint64_t kMaxFileBytes = 128ull << 20;
constexpr size_t kMaxTextLength = 32767;  // the most characters a cell of the format holds

bool ReadWholeFile(const char* path, std::string& bytes, std::string& error) {
    // Not blocking, so that a FIFO or a device given as a workbook is refused instead of waited for.
    int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = std::string("The workbook file cannot be opened: ") + std::strerror(errno);
        return false;
    }
    // Asked of the open descriptor and not of the path, so the type and size checked are those of
    // the very file read below.
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!ok) error = "The workbook is not a regular file.";
    else if (static_cast<uint64_t>(info.st_size) > kMaxFileBytes) {
        ok = false;
        error = "The workbook file is larger than the 128 MB that can be read.";
    }
    if (ok) {
        bytes.resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        // A file that shrank since fstat gives fewer bytes; the zeros that resize put behind them
        // must not pass as content.
        bytes.resize(done);
    }
    ::close(fd);
    return ok;
}

bool WriteAll(int fd, const std::string& bytes) {
    // One write may take only part of the bytes, so the loop goes on from where it stopped; a
    // signal before anything was written just repeats the call.
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes a file beside the target and renames it over the target, so that a failed save leaves the
// old workbook as it was. A workbook that replaces another keeps that one's permissions.
bool ReplaceFile(const char* path, const std::string& bytes, std::string& error) {
    const std::string target = path;
    const size_t slash = target.rfind('/');
    // The temporary file goes into the target's own folder, because rename cannot cross file
    // systems: "/a/b.xls" gives the folder "/a/" and a name like "/a/.b.xls.1234.0.tmp".
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    struct stat old {};
    const bool replacing = ::stat(path, &old) == 0 && S_ISREG(old.st_mode);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + "." + base + "." + std::to_string(::getpid()) + "." + std::to_string(attempt) + ".tmp";
        // O_EXCL refuses a name that exists, so no other file is overwritten; only that refusal
        // leads to the next number, and other failures end the loop at once.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = std::string("The workbook cannot be written: ") + std::strerror(errno);
        return false;
    }
    // fchmod sets the old mode exactly, which the mode given to open would not, since the umask
    // cuts it. fsync comes before the rename, so that the target's name does not come to stand for
    // data that has not reached the disk.
    bool ok = (!replacing || ::fchmod(fd, old.st_mode & 07777) == 0) && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept now, because close and unlink below may change errno before the message is made.
    int saved = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (ok && ::rename(temporary.c_str(), path) != 0) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        error = std::string("The workbook cannot be written: ") + std::strerror(saved);
    }
    return ok;
}

// The first text that is too long for a cell, described for the user; empty when all fit.
std::string TooLongText(const std::vector<std::unique_ptr<BasicExcelWorksheet>>& sheets) {
    for (const auto& sheet : sheets) {
        for (const auto& [key, cell] : sheet->Cells()) {
            size_t length = 0;
            // Both kinds of text are measured in UTF-16 units: an "é" that takes two bytes in
            // UTF-8 counts as one.
            if (cell.Type() == BasicExcelCell::WSTRING) length = cell.GetWStringView().size();
            else if (cell.Type() == BasicExcelCell::STRING) length = compat::Utf8ToUtf16(cell.GetString()).size();
            if (length <= kMaxTextLength) continue;
            // Key 515 is 2 * 256 + 3 and is told as row 3, column 4.
            return "The text in row " + std::to_string(key / BasicExcelWorksheet::maxCols + 1) + ", column " +
                   std::to_string(key % BasicExcelWorksheet::maxCols + 1) + " of sheet \"" + compat::Utf16ToUtf8(sheet->GetName()) +
                   "\" has " + std::to_string(length) + " characters; a workbook cell holds at most 32767.";
        }
    }
    return {};
}

} // namespace

void BasicExcel::New(int count) {
    Close();
    for (int i = 1; i <= count; ++i) {
        std::string name = "Sheet" + std::to_string(i);
        insertSheet(compat::Utf8ToUtf16(name), true, -1);
    }
}

void BasicExcel::Close() { sheets.clear(); }

bool BasicExcel::Load(const char* utf8Path) {
    Close();
    lastError.clear();
    std::string file, stream;
    std::vector<compat::workbook::ReadSheet> read;
    if (!utf8Path || !ReadWholeFile(utf8Path, file, lastError) ||
        !compat::workbook::ReadCompoundStream(file, u"Workbook", stream, lastError) ||
        !compat::workbook::ReadWorkbookStream(stream, read, lastError))
        return false;
    for (auto& r : read) {
        auto sheet = std::make_unique<BasicExcelWorksheet>();
        // Made before the call below, which moves r.name away.
        const std::string utf8Name = compat::Utf16ToUtf8(r.name);
        setName(*sheet, std::move(r.name), IsAscii(utf8Name));
        sheet->declaredRows = r.declaredRows;
        sheet->declaredCols = r.declaredCols;
        sheet->cells = BasicExcelCells::FromUnordered(std::move(r.cells));
        sheets.push_back(std::move(sheet));
    }
    return true;
}

bool BasicExcel::SaveAs(const char* utf8Path) const {
    lastError.clear();
    if (!utf8Path || !*utf8Path) {
        lastError = "The workbook has no file name.";
        return false;
    }
    if (sheets.empty()) {
        lastError = "The workbook has no sheet.";
        return false;
    }
    lastError = TooLongText(sheets);
    if (!lastError.empty()) return false;
    std::string stream = compat::workbook::BuildWorkbookStream(sheets);
    return ReplaceFile(utf8Path, compat::workbook::BuildCompoundFile(u"Workbook", stream), lastError);
}

BasicExcelWorksheet* BasicExcel::GetWorksheet(size_t index) {
    return index < sheets.size() ? sheets[index].get() : nullptr;
}

// Exact match, case included, and only among sheets named in the 8-bit form: "sheet1" does not
// find "Sheet1", though nameAllowed refuses to add it beside that one.
BasicExcelWorksheet* BasicExcel::GetWorksheet(const char* utf8Name) {
    if (!utf8Name) return nullptr;
    for (auto& sheet : sheets)
        if (sheet->eightBitName && sheet->utf8Name == utf8Name) return sheet.get();
    return nullptr;
}

BasicExcelWorksheet* BasicExcel::GetWorksheet(const char16_t* name) {
    if (!name) return nullptr;
    for (auto& sheet : sheets)
        if (!sheet->eightBitName && sheet->name == name) return sheet.get();
    return nullptr;
}

BasicExcelWorksheet* BasicExcel::AddWorksheet(const char* utf8Name, int index) {
    if (!utf8Name) return nullptr;
    return insertSheet(compat::Utf8ToUtf16(utf8Name), true, index);
}

BasicExcelWorksheet* BasicExcel::AddWorksheet(const char16_t* name, int index) {
    if (!name) return nullptr;
    return insertSheet(name, false, index);
}

bool BasicExcel::RenameWorksheet(size_t index, const char* utf8Name) {
    if (index >= sheets.size() || !utf8Name) return false;
    std::u16string name = compat::Utf8ToUtf16(utf8Name);
    // The sheet itself is excepted, so a rename may change just the case of its name or its form.
    if (!nameAllowed(name, sheets[index].get())) return false;
    setName(*sheets[index], name, true);
    return true;
}

bool BasicExcel::RenameWorksheet(size_t index, const char16_t* name) {
    if (index >= sheets.size() || !name || !nameAllowed(name, sheets[index].get())) return false;
    setName(*sheets[index], name, false);
    return true;
}

bool BasicExcel::nameAllowed(const std::u16string& name, const BasicExcelWorksheet* except) const {
    // The empty test must come first, since front and back need a character.
    if (name.empty() || name.size() > kMaxNameLength || name.front() == u'\'' || name.back() == u'\'') return false;
    if (name.find_first_of(u":\\/?*[]") != std::u16string::npos) return false;
    for (char16_t c : name)
        if (c < 0x20) return false;
    for (const auto& sheet : sheets)
        if (sheet.get() != except && EqualsIgnoreCaseAscii(sheet->name, name)) return false;
    return true;
}

// The pointer handed back stays good while other sheets are added, because the list owns its
// sheets through unique_ptr and moves only those; New, Load and Close destroy the sheet.
BasicExcelWorksheet* BasicExcel::insertSheet(std::u16string name, bool eightBit, int index) {
    if (!nameAllowed(name, nullptr)) return nullptr;
    auto sheet = std::make_unique<BasicExcelWorksheet>();
    setName(*sheet, std::move(name), eightBit);
    BasicExcelWorksheet* added = sheet.get();
    // With three sheets, index 1 puts the new one second; -1, 3 and 9 all put it last.
    size_t at = index < 0 || static_cast<size_t>(index) > sheets.size() ? sheets.size() : static_cast<size_t>(index);
    sheets.insert(sheets.begin() + static_cast<std::ptrdiff_t>(at), std::move(sheet));
    return added;
}

void BasicExcel::setName(BasicExcelWorksheet& sheet, std::u16string name, bool eightBit) {
    // Both forms are filled whichever was given; eightBit only says which lookup finds the sheet.
    // The UTF-8 copy comes first because the next line moves name away.
    sheet.utf8Name = compat::Utf16ToUtf8(name);
    sheet.name = std::move(name);
    sheet.eightBitName = eightBit;
}

} // namespace YExcel
