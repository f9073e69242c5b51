#include "compat/workbook/BasicExcel.h"

#include <freexl.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "compat/workbook/Biff8Writer.h"
#include "compat/workbook/CompoundFile.h"
#include "compat/Utf8.h"

namespace YExcel {
namespace {

constexpr size_t kMaxNameLength = 31;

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

struct FreeXlHandle {
    const void* handle = nullptr;
    ~FreeXlHandle() {
        if (handle) freexl_close(handle);
    }
};

// Day number of "YYYY-MM-DD" in the calendar by which FreeXL turns day numbers into dates: every year
// divisible by 4 is a leap year (so 1900 has its 29 February, as in Excel's own count).
bool DayOfDate(const char* text, long& day) {
    int y = 0, m = 0, d = 0;
    if (std::sscanf(text, "%d-%d-%d", &y, &m, &d) != 3 || y < 1 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    static const int daysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    day = 365L * y + (y - 1) / 4 + daysBefore[m - 1] + (m > 2 && y % 4 == 0 ? 1 : 0) + d;
    return true;
}

bool SecondsOfTime(const char* text, double& seconds) {
    int h = 0, m = 0;
    double s = 0;
    if (std::sscanf(text, "%d:%d:%lf", &h, &m, &s) != 3) return false;
    seconds = h * 3600.0 + m * 60.0 + s;
    return true;
}

// FreeXL answers the date and time cells as text; the file held them as day numbers, which this kit
// gives back as numbers like any other.
bool SerialOfDateTime(const FreeXL_CellValue& value, unsigned int dateMode, double& serial) {
    const char* text = value.value.text_value;
    if (!text) return false;
    // Day 1 is 1 January 1900, or 2 January 1904 in the 1904 system.
    long epoch = 0;
    DayOfDate(dateMode == FREEXL_BIFF_DATEMODE_1904 ? "1904-01-01" : "1899-12-31", epoch);
    long days = 0;
    double seconds = 0;
    switch (value.type) {
    case FREEXL_CELL_DATE:
        if (!DayOfDate(text, days)) return false;
        serial = static_cast<double>(days - epoch);
        return true;
    case FREEXL_CELL_DATETIME: {
        const char* space = std::strchr(text, ' ');
        if (!DayOfDate(text, days) || !space || !SecondsOfTime(space + 1, seconds)) return false;
        serial = static_cast<double>(days - epoch) + seconds / 86400.0;
        return true;
    }
    case FREEXL_CELL_TIME:
        if (!SecondsOfTime(text, seconds)) return false;
        serial = seconds / 86400.0;
        return true;
    default:
        return false;
    }
}

void StoreValue(BasicExcelCell& cell, const FreeXL_CellValue& value, unsigned int dateMode) {
    switch (value.type) {
    case FREEXL_CELL_INT:
        cell.SetInteger(value.value.int_value);
        break;
    case FREEXL_CELL_DOUBLE:
        cell.SetDouble(value.value.double_value);
        break;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        cell.SetWString(compat::Utf8ToUtf16(value.value.text_value ? value.value.text_value : "").c_str());
        break;
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: {
        double serial = 0;
        if (!SerialOfDateTime(value, dateMode, serial)) break;
        if (serial == std::floor(serial) && std::fabs(serial) < 2147483647.0) cell.SetInteger(static_cast<int>(serial));
        else cell.SetDouble(serial);
        break;
    }
    default:
        break;
    }
}

bool WriteWholeFile(const char* path, const std::string& bytes) {
    int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    bool ok = done == bytes.size();
    if (::close(fd) != 0) ok = false;
    if (!ok) ::unlink(path);
    return ok;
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
    if (!utf8Path) return false;
    FreeXlHandle file;
    if (freexl_open(utf8Path, &file.handle) != FREEXL_OK) return false;
    unsigned int password = 0, dateMode = 0, count = 0;
    if (freexl_get_info(file.handle, FREEXL_BIFF_PASSWORD, &password) != FREEXL_OK ||
        password == FREEXL_BIFF_OBFUSCATED)
        return false;
    if (freexl_get_info(file.handle, FREEXL_BIFF_DATEMODE, &dateMode) != FREEXL_OK) dateMode = FREEXL_BIFF_DATEMODE_1900;
    if (freexl_get_info(file.handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) return false;

    for (unsigned short index = 0; index < count; ++index) {
        const char* name = nullptr;
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_get_worksheet_name(file.handle, index, &name) != FREEXL_OK ||
            freexl_select_active_worksheet(file.handle, index) != FREEXL_OK ||
            freexl_worksheet_dimensions(file.handle, &rows, &cols) != FREEXL_OK) {
            Close();
            return false;
        }
        std::string utf8Name = name ? name : "";
        auto sheet = std::make_unique<BasicExcelWorksheet>();
        setName(*sheet, compat::Utf8ToUtf16(utf8Name), IsAscii(utf8Name));
        sheet->declaredRows = std::min<size_t>(rows, BasicExcelWorksheet::maxRows);
        sheet->declaredCols = std::min<size_t>(cols, BasicExcelWorksheet::maxCols);
        for (unsigned int r = 0; r < sheet->declaredRows; ++r) {
            for (unsigned short c = 0; c < sheet->declaredCols; ++c) {
                FreeXL_CellValue value{};
                if (freexl_get_cell_value(file.handle, r, c, &value) != FREEXL_OK || value.type == FREEXL_CELL_NULL)
                    continue;
                BasicExcelCell cell;
                StoreValue(cell, value, dateMode);
                if (cell.Type() != BasicExcelCell::UNDEFINED)
                    sheet->cells.emplace(static_cast<uint32_t>(r * BasicExcelWorksheet::maxCols + c), cell);
            }
        }
        sheets.push_back(std::move(sheet));
    }
    return true;
}

bool BasicExcel::SaveAs(const char* utf8Path) const {
    if (!utf8Path || !*utf8Path || sheets.empty()) return false;
    std::string stream = compat::workbook::BuildWorkbookStream(sheets);
    return WriteWholeFile(utf8Path, compat::workbook::BuildCompoundFile(u"Workbook", stream));
}

BasicExcelWorksheet* BasicExcel::GetWorksheet(size_t index) {
    return index < sheets.size() ? sheets[index].get() : nullptr;
}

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
    if (name.empty() || name.size() > kMaxNameLength || name.front() == u'\'' || name.back() == u'\'') return false;
    if (name.find_first_of(u":\\/?*[]") != std::u16string::npos) return false;
    for (char16_t c : name)
        if (c < 0x20) return false;
    for (const auto& sheet : sheets)
        if (sheet.get() != except && EqualsIgnoreCaseAscii(sheet->name, name)) return false;
    return true;
}

BasicExcelWorksheet* BasicExcel::insertSheet(std::u16string name, bool eightBit, int index) {
    if (!nameAllowed(name, nullptr)) return nullptr;
    auto sheet = std::make_unique<BasicExcelWorksheet>();
    setName(*sheet, std::move(name), eightBit);
    BasicExcelWorksheet* added = sheet.get();
    size_t at = index < 0 || static_cast<size_t>(index) > sheets.size() ? sheets.size() : static_cast<size_t>(index);
    sheets.insert(sheets.begin() + static_cast<std::ptrdiff_t>(at), std::move(sheet));
    return added;
}

void BasicExcel::setName(BasicExcelWorksheet& sheet, std::u16string name, bool eightBit) {
    sheet.utf8Name = compat::Utf16ToUtf8(name);
    sheet.name = std::move(name);
    sheet.eightBitName = eightBit;
}

} // namespace YExcel
