/*
 * Turns the bytes of a BIFF8 workbook stream into sheets of cells. WorkbookReader first runs
 * readGlobals, which collects the sheet list, the shared texts and the number formats, and then
 * readSheet for each worksheet, whose cell records refer to those tables by index; the order
 * cannot be swapped. RecordStream cuts a range of the stream into records, and ContinuedData joins
 * texts that run over several of them. The first damage found fills the error text and ends the
 * whole read without sheets.
 */
#include "compat/workbook/Biff8Reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace compat::workbook {
namespace {

// Record types.
constexpr uint16_t kBof = 0x0809;
constexpr uint16_t kEof = 0x000A;
constexpr uint16_t kFilePass = 0x002F;
constexpr uint16_t kFormat = 0x041E;
constexpr uint16_t kXf = 0x00E0;
constexpr uint16_t kBoundSheet = 0x0085;
constexpr uint16_t kSst = 0x00FC;
constexpr uint16_t kContinue = 0x003C;
constexpr uint16_t kDimensions = 0x0200;
constexpr uint16_t kNumber = 0x0203;
constexpr uint16_t kRk = 0x027E;
constexpr uint16_t kMulRk = 0x00BD;
constexpr uint16_t kLabelSst = 0x00FD;
constexpr uint16_t kLabel = 0x0204;
constexpr uint16_t kRString = 0x00D6;
constexpr uint16_t kBoolErr = 0x0205;
constexpr uint16_t kFormula = 0x0006;
constexpr uint16_t kString = 0x0207;

constexpr uint16_t kBiff8 = 0x0600;
constexpr uint16_t kGlobalsKind = 0x0005;
constexpr uint16_t kWorksheetKind = 0x0010;
constexpr size_t kMaxRows = 65536;
constexpr size_t kMaxCols = 256;

// Low byte first: the bytes 09 08 give 0x0809. The casts keep a byte of 0x80 or more from turning
// negative. Nothing is checked here, so the caller must know that at + 1 lies inside d.
uint16_t Get16(std::string_view d, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(d[at]) | static_cast<unsigned char>(d[at + 1]) << 8);
}
uint32_t Get32(std::string_view d, size_t at) { return Get16(d, at) | static_cast<uint32_t>(Get16(d, at + 2)) << 16; }
double GetDouble(std::string_view d, size_t at) {
    uint64_t bits = Get32(d, at) | static_cast<uint64_t>(Get32(d, at + 4)) << 32;
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// The data is a view into the stream and no copy, so it holds only as long as the stream's bytes
// do.
struct Record {
    uint16_t type = 0;
    std::string_view data;
};

// The records between two stream positions; `broken` once a record runs past the end.
class RecordStream {
public:
    // The stream is cut at its end only, so positions still count from the start of the whole
    // stream, as the sheet list gives them.
    RecordStream(std::string_view stream, size_t begin, size_t end) : stream(stream.substr(0, end)), pos(begin) {}

    bool next(Record& r) {
        if (pos >= stream.size()) return false;
        if (stream.size() - pos < 4) return breakOff();
        const uint16_t length = Get16(stream, pos + 2);
        // With 10 bytes left, 6 follow the header, so a length of 6 passes and 7 breaks off.
        if (length > stream.size() - pos - 4) return breakOff();
        r.type = Get16(stream, pos);
        r.data = stream.substr(pos + 4, length);
        pos += 4 + length;
        return true;
    }
    // Looks without moving on, so that a caller gathering CONTINUE records leaves the first other
    // record for its own loop.
    bool nextIs(uint16_t type) const { return pos < stream.size() && stream.size() - pos >= 4 && Get16(stream, pos) == type; }

    bool broken = false;

private:
    // Moving to the end makes later calls of next answer false as well; only broken tells this
    // from a stream that ended properly.
    bool breakOff() {
        broken = true;
        pos = stream.size();
        return false;
    }
    std::string_view stream;
    size_t pos;
};

// A text or table that runs on from its record into CONTINUE records. Where a record ends inside a
// text's characters, the next one starts with a flag byte saying how wide the characters are from there.
class ContinuedData {
public:
    void add(std::string_view part) { parts.push_back(part); }

    // Numbers pass from one part to the next without a flag byte between them; only chars expects
    // one.
    bool u8(uint8_t& v) {
        if (!settle()) return false;
        v = static_cast<uint8_t>(parts[piece][pos++]);
        return true;
    }
    bool u16(uint16_t& v) {
        uint8_t lo = 0, hi = 0;
        if (!u8(lo) || !u8(hi)) return false;
        v = static_cast<uint16_t>(lo | hi << 8);
        return true;
    }
    bool u32(uint32_t& v) {
        uint16_t lo = 0, hi = 0;
        if (!u16(lo) || !u16(hi)) return false;
        v = lo | static_cast<uint32_t>(hi) << 16;
        return true;
    }
    // The count comes from the file and may be huge, but each round uses up the rest of a part, so
    // the work is bounded by the data.
    bool skip(uint64_t n) {
        while (n > 0) {
            if (!settle()) return false;
            const size_t take = static_cast<size_t>(std::min<uint64_t>(n, parts[piece].size() - pos));
            pos += take;
            n -= take;
        }
        return true;
    }
    // Reads count characters, not bytes, and widens 8-bit ones to UTF-16. The width can change at
    // each new part, so one text may begin with one byte per character and go on with two.
    bool chars(size_t count, bool wide, std::u16string& out) {
        out.clear();
        while (out.size() < count) {
            if (piece >= parts.size()) return false;
            if (pos >= parts[piece].size()) {
                // The flag byte is used up here, hence position 1. A part holding nothing else
                // brings the loop here again for the next part.
                if (++piece >= parts.size() || parts[piece].empty()) return false;
                wide = (parts[piece][0] & 1) != 0;
                pos = 1;
                continue;
            }
            const std::string_view part = parts[piece];
            const size_t width = wide ? 2 : 1;
            const size_t take = std::min((part.size() - pos) / width, count - out.size());
            // With 5 bytes left and wide characters, two are taken and one byte remains; without
            // this test the loop would never end.
            if (take == 0) return false;  // half a character before the record ends
            for (size_t k = 0; k < take; ++k)
                out += wide ? static_cast<char16_t>(Get16(part, pos + 2 * k))
                            : static_cast<char16_t>(static_cast<unsigned char>(part[pos + k]));
            pos += take * width;
        }
        return true;
    }
    // May step over used-up parts but takes no byte, so asking does not change what is read next.
    bool atEnd() { return !settle(); }

private:
    // Moves past parts that are used up; false when nothing is left.
    bool settle() {
        while (piece < parts.size() && pos >= parts[piece].size()) {
            ++piece;
            pos = 0;
        }
        return piece < parts.size();
    }
    std::vector<std::string_view> parts;
    size_t piece = 0;
    size_t pos = 0;
};

// A unicode string of one record: 16-bit length, flags, characters (rich runs and phonetic data after
// them are not needed).
bool RecordString(std::string_view data, size_t at, std::u16string& out) {
    ContinuedData d;
    // Clamped because substr throws when the start lies past the end; the empty part then fails at
    // the count.
    d.add(data.substr(std::min(at, data.size())));
    uint16_t count = 0;
    uint8_t flags = 0;
    return d.u16(count) && d.u8(flags) && (flags & 8 ? d.skip(2) : true) && (flags & 4 ? d.skip(4) : true) &&
           d.chars(count, (flags & 1) != 0, out);
}

// Whether a number format shows dates or times: any of d, m, y, h, s outside quoted text, escaped
// characters and bracketed colours or conditions ([h], [mm] and [ss] count: elapsed time).
bool IsDateFormat(std::u16string_view format) {
    // Examples: "[h]:mm" and "yyyy" are dates; "[Red]0" is not, since its bracket is skipped
    // whole, and neither is a format whose only such letters stand in quotes.
    for (size_t i = 0; i < format.size(); ++i) {
        const char16_t c = format[i];
        if (c == u'"') {
            const size_t close = format.find(u'"', i + 1);
            if (close == std::u16string_view::npos) return false;
            i = close;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // The character after these three is literal, a width or a filler, so its letter says
            // nothing about dates.
            ++i;
        } else if (c == u'[') {
            const size_t close = format.find(u']', i + 1);
            if (close == std::u16string_view::npos) return false;
            std::u16string_view inside = format.substr(i + 1, close - i - 1);
            if (!inside.empty() && inside.find_first_not_of(u"hHmMsS") == std::u16string_view::npos) return true;
            i = close;
        } else if (std::u16string_view(u"dDmMyYhHsS").find(c) != std::u16string_view::npos) {
            return true;
        }
    }
    return false;
}

// Asked by isDate only for a format number that the file itself does not define.
bool IsBuiltInDateFormat(uint16_t index) {
    return (index >= 14 && index <= 22) || (index >= 27 && index <= 36) || (index >= 45 && index <= 47) ||
           (index >= 50 && index <= 58);
}

// Entries that are no worksheets are kept too: their positions mark where the sheet before them
// ends.
struct SheetEntry {
    uint32_t position = 0;
    bool worksheet = false;
    std::u16string name;
};

// Serves one read of one stream. It keeps a view of the stream and a reference to the caller's
// error text, so both must outlive it.
class WorkbookReader {
public:
    WorkbookReader(std::string_view stream, std::string& error) : stream(stream), error(error) {}

    bool read(std::vector<ReadSheet>& sheets) {
        if (!readGlobals()) return false;
        // Each sheet reads only up to where the next one begins, so sheets can neither overlap nor
        // make the reader go over the same records twice.
        std::vector<uint32_t> starts;
        for (const SheetEntry& e : entries) starts.push_back(e.position);
        std::sort(starts.begin(), starts.end());
        // The search for the next start below skips equal ones, so two entries with one position
        // would both read the same records.
        if (std::adjacent_find(starts.begin(), starts.end()) != starts.end())
            return damaged("two of its sheets start at the same place.");
        for (const SheetEntry& e : entries) {
            if (!e.worksheet) continue;
            // With starts 1000, 3000 and 5000, the sheet at 1000 ends at 3000 and the one at 5000
            // at the end of the stream. The sheets keep the order of the list, not that of their
            // positions.
            auto after = std::upper_bound(starts.begin(), starts.end(), e.position);
            const size_t end = after == starts.end() ? stream.size() : *after;
            ReadSheet sheet;
            sheet.name = e.name;
            if (!readSheet(e.position, end, sheet)) return false;
            sheets.push_back(std::move(sheet));
        }
        return true;
    }

private:
    // Always false, so that a caller can set the message and leave in one statement.
    bool damaged(const char* what) {
        error = std::string("The workbook file is damaged: ") + what;
        return false;
    }

    bool readGlobals() {
        RecordStream records(stream, 0, stream.size());
        Record r;
        // The size test covers the two fields read from this record right after.
        if (!records.next(r) || r.type != kBof || r.data.size() < 4) {
            error = "The file is not an Excel 97-2003 workbook.";
            return false;
        }
        if (Get16(r.data, 0) != kBiff8 || Get16(r.data, 2) != kGlobalsKind) {
            error = "The workbook is in a format older than Excel 97-2003, which cannot be read.";
            return false;
        }
        while (records.next(r) && r.type != kEof) {
            switch (r.type) {
            case kFilePass:
                // Stops here, because the contents of the records that follow are encrypted and
                // would be taken for damage or wrong values.
                error = "The workbook is protected with a password and cannot be read.";
                return false;
            case kFormat: {
                std::u16string text;
                if (r.data.size() < 2 || !RecordString(r.data, 2, text)) return damaged("a number format is cut short.");
                dateFormats[Get16(r.data, 0)] = IsDateFormat(text);
                break;
            }
            case kXf:
                if (r.data.size() < 4) return damaged("a cell format is cut short.");
                // Cell records name a format by its place in this list, so each XF record must add
                // exactly one entry, in file order.
                xfFormats.push_back(Get16(r.data, 2));
                break;
            case kBoundSheet: {
                if (r.data.size() < 8) return damaged("an entry of its sheet list is cut short.");
                SheetEntry e;
                e.position = Get32(r.data, 0);
                // Byte 5 is the kind of sheet; others, such as charts, are listed but not read.
                e.worksheet = static_cast<uint8_t>(r.data[5]) == 0;
                ContinuedData d;
                d.add(r.data.substr(6));
                // A sheet's name has an 8-bit length, so RecordString, which reads a 16-bit one,
                // does not fit here.
                uint8_t count = 0, flags = 0;
                if (!d.u8(count) || !d.u8(flags) || !d.chars(count, (flags & 1) != 0, e.name))
                    return damaged("a sheet name is cut short.");
                // From here on a position is known to lie inside the stream, which readSheet
                // relies on for its range.
                if (e.position >= stream.size()) return damaged("a sheet lies outside the file.");
                entries.push_back(std::move(e));
                break;
            }
            case kSst: {
                // The table may be far longer than one record can hold, so all CONTINUE records
                // right behind it are gathered before the first text is read.
                ContinuedData d;
                d.add(r.data);
                while (records.nextIs(kContinue) && records.next(r)) d.add(r.data);
                if (!readSharedStrings(d)) return false;
                break;
            }
            default:
                break;
            }
        }
        if (records.broken) return damaged("a record runs past the end of the file.");
        return true;
    }

    // A text's place in strings is the index that cells use, so empty texts are stored too and
    // none may be left out.
    bool readSharedStrings(ContinuedData& d) {
        uint32_t total = 0, unique = 0;
        if (!d.u32(total) || !d.u32(unique)) return damaged("its table of texts is cut short.");
        // A table holding fewer texts than it counts keeps those it has; each text takes at least
        // three bytes, so the loop ends with the data.
        for (uint32_t i = 0; i < unique && !d.atEnd(); ++i) {
            uint16_t count = 0, runs = 0;
            uint8_t flags = 0;
            uint32_t extra = 0;
            std::u16string text;
            // The order of the tests is the order of the bytes: length, flags, the optional
            // counts, the characters, then 4 bytes for each formatting run and the phonetic data.
            // The last two are skipped to reach the next text.
            if (!d.u16(count) || !d.u8(flags) || ((flags & 8) && !d.u16(runs)) || ((flags & 4) && !d.u32(extra)) ||
                !d.chars(count, (flags & 1) != 0, text) || !d.skip(4ull * runs) || !d.skip(extra))
                return damaged("a text in its table of texts is cut short.");
            strings.push_back(std::move(text));
        }
        return true;
    }

    // Goes from the cell's XF number to its format number. A format defined in the file wins over
    // the built-in meaning of the same number, and an unknown XF counts as no date.
    bool isDate(uint16_t xf) const {
        if (xf >= xfFormats.size()) return false;
        const uint16_t format = xfFormats[xf];
        auto it = dateFormats.find(format);
        return it != dateFormats.end() ? it->second : IsBuiltInDateFormat(format);
    }

    static void storeNumber(YExcel::BasicExcelCell& cell, double v, bool date) {
        // A date of 45000.0 becomes the integer 45000, while 45000.5, with a time of day, stays a
        // double, as does a plain 3.0. The bound keeps the cast within int.
        if (date && v == std::floor(v) && std::fabs(v) < 2147483647.0) cell.SetInteger(static_cast<int>(v));
        else cell.SetDouble(v);
    }

    void storeRk(YExcel::BasicExcelCell& cell, uint32_t rk, uint16_t xf) const {
        const bool integer = (rk & 2) != 0, hundredths = (rk & 1) != 0;
        // The two low bits are flags and the other 30 the number; shifting the signed value keeps
        // its sign. An rk of 402 gives 100, and 49383 gives 12345, which its hundredths bit turns
        // into 123.45.
        const int32_t whole = static_cast<int32_t>(rk) >> 2;
        if (integer && !hundredths && !isDate(xf)) {
            cell.SetInteger(whole);
            return;
        }
        double v = 0;
        if (integer) {
            v = whole;
        } else {
            // The 30 bits are the top of a double whose other bits are zero: 0x3FF00000 gives 1.0.
            const uint64_t bits = static_cast<uint64_t>(rk & 0xFFFFFFFCu) << 32;
            std::memcpy(&v, &bits, sizeof v);
        }
        if (hundredths) v /= 100;
        // A value that is not finite leaves the cell empty.
        if (std::isfinite(v)) storeNumber(cell, v, isDate(xf));
    }

    // The cell of a sheet, or null outside the format's columns.
    static YExcel::BasicExcelCell* cellAt(ReadSheet& sheet, uint32_t row, uint32_t col) {
        if (row >= kMaxRows || col >= kMaxCols) return nullptr;
        // Row 2, column 3 gives 515. Cells are appended as the records come, so the list may be
        // unsorted and name a key twice.
        const uint32_t key = static_cast<uint32_t>(row * kMaxCols + col);
        // A cell named again right away (a formula's text after the formula) is the one just made.
        if (!sheet.cells.empty() && sheet.cells.back().first == key) return &sheet.cells.back().second;
        return &sheet.cells.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::tuple<>()).second;
    }

    bool readSheet(size_t begin, size_t end, ReadSheet& sheet) {
        RecordStream records(stream, begin, end);
        Record r;
        // The range starts at a position taken from the file, so the kind in the BOF record is
        // what proves that a worksheet begins there.
        if (!records.next(r) || r.type != kBof || r.data.size() < 4 || Get16(r.data, 2) != kWorksheetKind)
            return damaged("a sheet does not start where the sheet list says.");
        int depth = 1;  // charts inside a sheet bring their own BOF ... EOF
        bool formulaText = false;
        uint32_t formulaRow = 0, formulaCol = 0;
        while (depth > 0 && records.next(r)) {
            if (r.type == kBof) ++depth;
            if (r.type == kEof) --depth;
            // Records of an embedded chart come at depth 2 or more and must not land among the
            // sheet's cells. The sheet's own EOF brings the depth to 0 and ends the loop.
            if (depth != 1 || r.type == kBof) continue;
            const std::string_view d = r.data;
            // The smallest size of each record whose fields are read at fixed places below,
            // checked once for all of them. 0 means no fixed size: the record is ignored or, as
            // with STRING, checks itself while reading.
            const size_t need = r.type == kNumber ? 14 : r.type == kRk || r.type == kLabelSst ? 10
                              : r.type == kMulRk ? 12 : r.type == kFormula ? 20 : r.type == kBoolErr ? 8
                              : r.type == kLabel || r.type == kRString ? 9 : r.type == kDimensions ? 14 : 0;
            if (d.size() < need) return damaged("a cell record is cut short.");
            const uint32_t row = need ? Get16(d, 0) : 0, col = need ? Get16(d, 2) : 0;
            const uint16_t xf = need >= 6 ? Get16(d, 4) : 0;
            YExcel::BasicExcelCell* cell = nullptr;
            switch (r.type) {
            case kDimensions:
                // The file gives one past the last row and column; the limits keep a wrong count
                // from claiming more than a sheet can hold.
                sheet.declaredRows = std::min<size_t>(Get32(d, 4), kMaxRows);
                sheet.declaredCols = std::min<size_t>(Get16(d, 10), kMaxCols);
                break;
            case kNumber: {
                const double v = GetDouble(d, 6);
                if (std::isfinite(v) && (cell = cellAt(sheet, row, col))) storeNumber(*cell, v, isDate(xf));
                break;
            }
            case kRk:
                if ((cell = cellAt(sheet, row, col))) storeRk(*cell, Get32(d, 6), xf);
                break;
            case kMulRk:
                // Pairs of a 2-byte XF and a 4-byte number start at byte 4, and the last 2 bytes
                // of the record are no pair. A record of 18 bytes holds two: they end at 10 and
                // 16, and 16 is the limit.
                for (size_t i = 0; 4 + 6 * i + 6 <= d.size() - 2; ++i)
                    if ((cell = cellAt(sheet, row, col + static_cast<uint32_t>(i))))
                        storeRk(*cell, Get32(d, 6 + 6 * i), Get16(d, 4 + 6 * i));
                break;
            case kLabelSst: {
                const uint32_t index = Get32(d, 6);
                if (index >= strings.size()) return damaged("a cell names a text that its table of texts lacks.");
                if ((cell = cellAt(sheet, row, col))) cell->SetWString(strings[index].c_str());
                break;
            }
            case kLabel:
            case kRString: {
                std::u16string text;
                if (!RecordString(d, 6, text)) return damaged("a text cell is cut short.");
                if ((cell = cellAt(sheet, row, col))) cell->SetWString(text.c_str());
                break;
            }
            case kBoolErr:
                // Byte 7 tells an error value from a truth value; errors make no cell.
                if (d[7] == 0 && (cell = cellAt(sheet, row, col))) cell->SetInteger(d[6] != 0 ? 1 : 0);
                break;
            case kFormula:
                // A new formula ends the wait for the text of the one before, so a later STRING
                // record cannot fill the wrong cell.
                formulaText = false;
                // 0xFFFF in the last two bytes of the result marks that it is no number; its first
                // byte then names the kind. An error, kind 2, stores nothing.
                if (Get16(d, 12) != 0xFFFF) {
                    const double v = GetDouble(d, 6);
                    if (std::isfinite(v) && (cell = cellAt(sheet, row, col))) storeNumber(*cell, v, isDate(xf));
                } else if (d[6] == 0) {  // a text: the STRING record after the formula holds it
                    formulaText = true;
                    formulaRow = row;
                    formulaCol = col;
                } else if (d[6] == 1) {
                    if ((cell = cellAt(sheet, row, col))) cell->SetInteger(d[8] != 0 ? 1 : 0);
                } else if (d[6] == 3) {
                    if ((cell = cellAt(sheet, row, col))) cell->SetWString(u"");
                }
                break;
            case kString: {
                ContinuedData text;
                text.add(d);
                while (records.nextIs(kContinue) && records.next(r)) text.add(r.data);
                uint16_t count = 0;
                uint8_t flags = 0;
                std::u16string value;
                if (!text.u16(count) || !text.u8(flags) || !text.chars(count, (flags & 1) != 0, value))
                    return damaged("the text of a formula is cut short.");
                // The text carries no row or column of its own, so it goes to the cell remembered
                // from the formula. Without a waiting formula it is read and dropped.
                if (formulaText && (cell = cellAt(sheet, formulaRow, formulaCol))) cell->SetWString(value.c_str());
                formulaText = false;
                break;
            }
            default:
                break;
            }
        }
        if (records.broken) return damaged("a record runs past the end of its sheet.");
        return true;
    }

    std::string_view stream;
    std::string& error;
    std::vector<SheetEntry> entries;
    std::vector<std::u16string> strings;
    std::vector<uint16_t> xfFormats;
    std::unordered_map<uint16_t, bool> dateFormats;
};

} // namespace

bool ReadWorkbookStream(std::string_view stream, std::vector<ReadSheet>& sheets, std::string& error) {
    sheets.clear();
    WorkbookReader reader(stream, error);
    if (reader.read(sheets)) return true;
    // A failure in a later sheet must not leave the caller with the sheets read before it.
    sheets.clear();
    return false;
}

} // namespace compat::workbook
