/*
 * Turns a delimited text file or a workbook sheet into rows of strings. Text passes through
 * TextLines, which goes over the file twice: open runs the bytes through Utf8Check to settle the
 * encoding, then next hands out decoded lines for splitLine to cut into fields. Sheets are read
 * through kelExcel, and sheetCellText gives each cell its text. The header and row reads each open
 * their source afresh and clear lastError first, so they share no reading position and need no
 * order between them.
 */
#include "app/reports/import/kelDataImport.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <string_view>

#include "core/kelExcel.h"

namespace {

// Whether a byte stream is UTF-8 throughout: no stray continuation bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF, no sequence cut off at the end.
class Utf8Check {
public:
    // Between calls the state is the number of continuation bytes still due and the code point
    // built so far. Once a byte is wrong, the verdict stays false whatever follows.
    void feed(unsigned char byte) {
        if (!valid) return;
        if (pending == 0) {
            if (byte < 0x80) return;
            // The lead byte's high bits give the length of the sequence, its low bits the top of
            // the code point. The third argument is the smallest code point that needs this
            // length: C0 80 decodes to 0, which is below 0x80, and is refused as overlong.
            if ((byte & 0xE0) == 0xC0) start(1, byte & 0x1F, 0x80);
            else if ((byte & 0xF0) == 0xE0) start(2, byte & 0x0F, 0x800);
            else if ((byte & 0xF8) == 0xF0) start(3, byte & 0x07, 0x10000);
            else valid = false;
            return;
        }
        if ((byte & 0xC0) != 0x80) {
            valid = false;
            return;
        }
        code = (code << 6) | (byte & 0x3F);
        // The range can be judged only when the last byte is in: E2 82 AC builds 0x2, then 0x82,
        // then 0x20AC, which is at least 0x800 and passes.
        if (--pending == 0 && (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
            valid = false;
    }
    bool isUtf8() const { return valid && pending == 0; }

private:
    void start(int continuation, uint32_t bits, uint32_t minimum) {
        pending = continuation;
        code = bits;
        smallest = minimum;
    }
    bool valid = true;
    int pending = 0;
    uint32_t code = 0;
    uint32_t smallest = 0;
};

// Windows-1252's characters for the bytes 0x80 to 0x9F; the five bytes it leaves free keep their codes.
constexpr char16_t windows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

kelString fromWindows1252(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Outside 0x80 to 0x9F a byte equals its code point: 0xE9 stays 0x00E9, while 0x80 is
        // looked up and becomes 0x20AC.
        text.push_back(byte >= 0x80 && byte < 0xA0 ? windows1252[byte - 0x80] : static_cast<char16_t>(byte));
    }
    return kelString(std::u16string_view(text));
}

// The lines of one text file in its encoding, each without its line end.
class TextLines {
public:
    // False, with the reason, when the file cannot be opened or read.
    bool open(const kelString& path, kelString& error) {
        // Binary mode leaves line ends untranslated, so the encoding check and next both see the
        // file's own bytes.
        in.open(path.toUtf8(), std::ios::binary);
        if (!in.is_open()) {
            error = kelString(u"The file could not be opened: ") + path;
            return false;
        }
        Utf8Check check;
        char chunk[65536];
        // The last read usually comes up short and fails, yet its bytes are in the chunk; testing
        // gcount as well keeps them in the check.
        while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
            for (std::streamsize i = 0; i < in.gcount(); ++i) check.feed(static_cast<unsigned char>(chunk[i]));
            if (in.eof()) break;
        }
        if (in.bad()) {
            error = kelString(u"The file could not be read: ") + path;
            return false;
        }
        utf8 = check.isUtf8();
        // The short read left the fail state set, and seekg does not move a failed stream, so
        // clear has to come first.
        in.clear();
        in.seekg(0);
        return true;
    }

    // 1 with the next line, 0 at the end of the file, -1 (with the reason) when a line is too long or
    // the file cannot be read on.
    int next(kelString& line, bool& atFileEnd, kelString& error) {
        std::string bytes;
        std::streambuf* buffer = in.rdbuf();
        bool ended = false;
        for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
            if (c == '\n') {
                ended = true;
                break;
            }
            // Tested before the byte is added, so a line of exactly maxLineBytes bytes passes and
            // one more byte stops it. A carriage return counts towards the limit, as it is cut off
            // only afterwards.
            if (static_cast<int64_t>(bytes.size()) >= kelDataImport::maxLineBytes) {
                error = kelString(u"Line ") + kelString(static_cast<long long>(lineNumber + 1)) +
                        u" of the file is longer than " + kelString(static_cast<long long>(kelDataImport::maxLineBytes)) +
                        u" bytes.";
                return -1;
            }
            bytes.push_back(static_cast<char>(c));
        }
        // Nothing stands after the last line end: "a\n" gives one line and then 0, whereas "a\n\n"
        // gives a second, empty line first.
        if (!ended && bytes.empty()) return 0;
        ++lineNumber;
        if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
        // The byte-order mark can stand only at the start of the file; it is removed before
        // decoding so that it does not become part of the first field.
        if (lineNumber == 1 && utf8 && bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
        if (const size_t zero = bytes.find('\0'); zero != std::string::npos) bytes.erase(zero);
        line = utf8 ? kelString::fromUtf8(std::string_view(bytes)) : fromWindows1252(bytes);
        // A line end that ends the file is still a line end: the field before it keeps its spaces.
        atFileEnd = !ended;
        return 1;
    }

private:
    std::ifstream in;
    bool utf8 = false;
    int64_t lineNumber = 0;
};

// Tries the cell as a number first, so numeric cells get the form of numberText; the others give
// their own text.
kelString sheetCellText(const kelExcel::SheetReader& sheet, int row, int column) {
    double number = 0;
    kelString text =
        sheet.cellNumber(row, column, number) ? kelDataImport::numberText(number) : sheet.cellText(row, column);
    text.trim();
    return text;
}

} // namespace

std::vector<kelString> kelDataImport::splitLine(const kelString& line, char16_t delimiter, bool atFileEnd) {
    std::vector<kelString> fields;
    std::u16string current;
    for (char16_t c : line.view()) {
        if (c == delimiter) {
            fields.emplace_back(std::u16string_view(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    kelString last{std::u16string_view(current)};
    // With a comma as delimiter, "a , b " gives "a " first, untouched; the last field becomes "b "
    // when a line end followed and "b" when the file ended there.
    if (atFileEnd)
        last.trim();
    else
        last.trimLeft();
    fields.push_back(last);
    return fields;
}

kelString kelDataImport::numberText(double value) {
    if (!std::isfinite(value)) return kelString();
    // The bound keeps the cast within long long, whose limit is about 9.22e18; beyond it the cast
    // would be undefined. 7.0 leaves here as "7", while 12.5 goes on to to_chars.
    if (value == std::floor(value) && std::fabs(value) < 9.0e18) return kelString(static_cast<long long>(value));
    // The largest double has 309 digits before the point and the smallest has its first digit at
    // the 324th place after it, so 400 characters hold either one in fixed notation.
    char digits[400];
    // Fixed notation throughout: the amounts' parser reads no exponent.
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    return kelString::fromUtf8(std::string_view(digits, static_cast<size_t>(written.ptr - digits)));
}

int kelDataImport::readTextHeader(const kelString& path, char16_t delimiter, std::vector<kelString>& out) {
    out.clear();
    lastError = kelString();
    if (path.isEmpty()) {
        lastError = u"No file was given.";
        return 0;
    }
    TextLines lines;
    // Even for a single line, open checks the whole file, so the header is decoded in the same
    // encoding as the rows read later.
    if (!lines.open(path, lastError)) return 0;
    kelString line;
    bool atFileEnd = false;
    const int read = lines.next(line, atFileEnd, lastError);
    // Only the empty file needs its message here; for -1, next has already filled lastError.
    if (read == 0) lastError = u"The file is empty.";
    if (read != 1) return 0;
    out = splitLine(line, delimiter, atFileEnd);
    return static_cast<int>(out.size());
}

int kelDataImport::importTextRows(const kelString& path, char16_t delimiter, kelDataImportListener* listener) {
    lastError = kelString();
    if (path.isEmpty() || listener == nullptr) {
        lastError = u"No file or no receiver of its rows was given.";
        return 0;
    }
    TextLines lines;
    if (!lines.open(path, lastError)) return 0;
    kelString line;
    bool atFileEnd = false;
    for (int read; (read = lines.next(line, atFileEnd, lastError)) != 0;) {
        // Rows before the failing line have already reached the listener, so a 0 from this method
        // does not mean that no row was delivered.
        if (read < 0) return 0;
        if (listener->rowRead(splitLine(line, delimiter, atFileEnd)) == 0) break;
    }
    return 1;
}

int kelDataImport::readExcelHeader(const kelString& path, const kelString& sheetName, std::vector<kelString>& out) {
    out.clear();
    lastError = kelString();
    if (path.isEmpty()) {
        lastError = u"No file was given.";
        return 0;
    }
    kelExcel workbook;
    if (!workbook.load(path)) {
        lastError = workbook.getLastError();
        return 0;
    }
    // What the sheet stores, not what it declares: a few rows may declare the whole sheet.
    const kelExcel::SheetReader sheet = workbook.readSheet(sheetName);
    const int columns = sheet.storedColumnCount();
    const int rows = sheet.storedRowCount();
    for (int column = 0; column < columns; ++column)
        out.push_back(rows == 0 ? kelString() : sheetCellText(sheet, 0, column));
    if (columns == 0) lastError = kelString(u"The workbook has no sheet \"") + sheetName + u"\" with columns.";
    return columns;
}

int kelDataImport::importExcelRows(const kelString& path, const kelString& sheetName, kelDataImportListener* listener) {
    lastError = kelString();
    if (path.isEmpty() || listener == nullptr) {
        lastError = u"No file or no receiver of its rows was given.";
        return 0;
    }
    kelExcel workbook;
    if (!workbook.load(path)) {
        lastError = workbook.getLastError();
        return 0;
    }
    const kelExcel::SheetReader sheet = workbook.readSheet(sheetName);
    const int columns = sheet.storedColumnCount();
    const int rows = sheet.storedRowCount();
    for (int row = 0; row < rows; ++row) {
        // Built anew for each row, because the vector is moved into the listener's call below.
        std::vector<kelString> cells;
        cells.reserve(static_cast<size_t>(columns));
        // Each row gets the sheet's full stored width, so a blank cell arrives as an empty text
        // and a field's index stays its column.
        for (int column = 0; column < columns; ++column) cells.push_back(sheetCellText(sheet, row, column));
        if (listener->rowRead(std::move(cells)) == 0) break;
    }
    return 1;
}
