#include "compat/workbook/Biff8Writer.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <string_view>
#include <functional>

#include "compat/workbook/LittleEndian.h"
#include "compat/Utf8.h"

namespace compat::workbook {
namespace {

// Record types.
constexpr uint16_t kBof = 0x0809;
constexpr uint16_t kEof = 0x000A;
constexpr uint16_t kCodepage = 0x0042;
constexpr uint16_t kWindow1 = 0x003D;
constexpr uint16_t kDateMode = 0x0022;
constexpr uint16_t kFont = 0x0031;
constexpr uint16_t kXf = 0x00E0;
constexpr uint16_t kStyle = 0x0293;
constexpr uint16_t kBoundSheet = 0x0085;
constexpr uint16_t kSst = 0x00FC;
constexpr uint16_t kContinue = 0x003C;
constexpr uint16_t kExtSst = 0x00FF;
constexpr uint16_t kDimensions = 0x0200;
constexpr uint16_t kWindow2 = 0x023E;
constexpr uint16_t kLabelSst = 0x00FD;
constexpr uint16_t kNumber = 0x0203;
constexpr uint16_t kRk = 0x027E;
constexpr uint16_t kBlank = 0x0201;

constexpr size_t kMaxRecordData = 8224;
constexpr uint16_t kCellXf = 15;  // the first cell format after the 15 style formats
// What two records hold of one string (a header of 3 bytes, then a flag byte): a string that two
// records can hold never spans three, which simple readers that follow one CONTINUE record need.
constexpr size_t TwoRecordText(size_t charSize) { return (kMaxRecordData - 3) / charSize + (kMaxRecordData - 1) / charSize; }

void Record(std::string& out, uint16_t type, const std::string& data) {
    Put16(out, type);
    Put16(out, static_cast<uint32_t>(data.size()));
    out += data;
}

std::string Bof(uint16_t kind) {
    std::string d;
    Put16(d, 0x0600);  // BIFF8
    Put16(d, kind);    // 0x0005 workbook globals, 0x0010 worksheet
    Put16(d, 0x0DBB);  // build
    Put16(d, 0x07CC);  // year
    Put32(d, 0);       // file history
    Put32(d, 0x0006);  // lowest BIFF version that may read it
    return d;
}

bool FitsLatin1(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x100; });
}

// A short string (8-bit length), as sheet and font names are stored.
void PutShortString(std::string& out, std::u16string_view text) {
    Put8(out, static_cast<uint32_t>(text.size()));
    bool compressed = FitsLatin1(text);
    Put8(out, compressed ? 0 : 1);
    for (char16_t c : text) compressed ? Put8(out, c) : Put16(out, c);
}

std::string Font() {
    std::string d;
    Put16(d, 200);     // height in twentieths of a point: 10 pt
    Put16(d, 0);       // no italic, strike-out, outline
    Put16(d, 0x7FFF);  // automatic colour
    Put16(d, 400);     // normal weight
    Put16(d, 0);       // no super- or subscript
    Put8(d, 0);        // no underline
    Put8(d, 0);        // family
    Put8(d, 0);        // character set
    Put8(d, 0);
    PutShortString(d, u"Arial");
    return d;
}

std::string Xf(bool style, uint8_t usedAttributes) {
    std::string d;
    Put16(d, 0);                         // font 0
    Put16(d, 0);                         // number format "General"
    Put16(d, style ? 0xFFF5 : 0x0001);   // locked; a style format, or a cell format of style 0
    Put8(d, 0x20);                       // aligned to the bottom
    Put8(d, 0);                          // no rotation
    Put8(d, 0);                          // no indent
    Put8(d, usedAttributes);
    Put32(d, 0);                         // no borders
    Put32(d, 0);                         // no borders, no pattern
    Put16(d, 0x20C0);                    // pattern colours: system window text and background
    return d;
}

std::string Window1() {
    std::string d;
    Put16(d, 0);
    Put16(d, 0);
    Put16(d, 0x4000);  // width
    Put16(d, 0x2000);  // height
    Put16(d, 0x0038);  // scroll bars and sheet tabs shown
    Put16(d, 0);       // active sheet
    Put16(d, 0);       // first visible tab
    Put16(d, 1);       // selected sheets
    Put16(d, 0x0258);  // width of the tab area
    return d;
}

std::string Window2(bool first) {
    std::string d;
    // Grid lines, headers, zeros, default header colour, outline symbols; the first sheet is selected
    // and shown.
    Put16(d, first ? 0x06B6 : 0x00B6);
    Put16(d, 0);     // top row
    Put16(d, 0);     // left column
    Put32(d, 0x40);  // grid line colour: automatic
    Put16(d, 0);     // zoom in page break preview: default
    Put16(d, 0);     // zoom in normal view: default
    Put32(d, 0);
    return d;
}

// The shared string table: every distinct text of the workbook once, in order of first use. The texts
// are views of the cells' own (or of the converted 8-bit ones kept here), which outlive the table. They
// are found again through an open-addressed index of text numbers, sized once for every text cell at
// less than half full: no node per text to make and free.
struct SharedStrings {
    explicit SharedStrings(size_t textCells) {
        size_t slots = 16;
        while (slots < 2 * textCells) slots <<= 1;
        index.assign(slots, 0);
        texts.reserve(textCells);
    }
    std::vector<std::u16string_view> texts;
    std::vector<uint32_t> index;  // 0 for a free slot, else the text's number + 1
    std::deque<std::u16string> converted;
    uint32_t uses = 0;

    uint32_t add(std::u16string_view text) {
        ++uses;
        const size_t mask = index.size() - 1;
        for (size_t slot = std::hash<std::u16string_view>()(text) & mask;; slot = (slot + 1) & mask) {
            if (index[slot] == 0) {
                texts.push_back(text);
                index[slot] = static_cast<uint32_t>(texts.size());
                return index[slot] - 1;
            }
            if (texts[index[slot] - 1] == text) return index[slot] - 1;
        }
    }
};

bool IsText(const YExcel::BasicExcelCell& cell) {
    return cell.Type() == YExcel::BasicExcelCell::STRING || cell.Type() == YExcel::BasicExcelCell::WSTRING;
}

bool IsEmptyText(const YExcel::BasicExcelCell& cell) {
    return cell.Type() == YExcel::BasicExcelCell::STRING ? *cell.GetString() == 0 : cell.GetWStringView().empty();
}

// The cell's text: a UTF-16 one as it is held, an 8-bit one converted and kept by the table.
std::u16string_view TextOf(const YExcel::BasicExcelCell& cell, SharedStrings& strings) {
    if (cell.Type() != YExcel::BasicExcelCell::STRING) return cell.GetWStringView();
    return strings.converted.emplace_back(Utf8ToUtf16(cell.GetString()));
}

// Characters onto out: one byte each when compressed, else two, little-endian.
void PutCharacters(std::string& out, std::u16string_view text, bool compressed) {
    const size_t at = out.size();
    out.resize(at + text.size() * (compressed ? 1 : 2));
    char* to = out.data() + at;
    for (char16_t c : text) {
        *to++ = static_cast<char>(c & 0xFF);
        if (!compressed) *to++ = static_cast<char>(c >> 8);
    }
}

// Writes SST and its CONTINUE records at the end of out. A string's characters may run on into the next
// record, which then starts with the string's compression flag again; a string's header is never split,
// and a string that two records hold spans no more than two.
// The stream positions of every bucket-th string go into EXTSST.
void WriteSharedStrings(std::string& out, const SharedStrings& strings) {
    const uint32_t unique = static_cast<uint32_t>(strings.texts.size());
    const uint32_t bucket = std::max<uint32_t>(8, (unique + 127) / 128);
    std::vector<std::pair<uint32_t, uint16_t>> buckets;  // stream position, offset inside its record

    size_t recordStart = out.size();
    auto beginRecord = [&](uint16_t type) {
        recordStart = out.size();
        Put16(out, type);
        Put16(out, 0);
    };
    auto endRecord = [&] {
        size_t length = out.size() - recordStart - 4;
        out[recordStart + 2] = static_cast<char>(length & 0xFF);
        out[recordStart + 3] = static_cast<char>(length >> 8);
    };
    auto room = [&] { return kMaxRecordData - (out.size() - recordStart - 4); };

    beginRecord(kSst);
    Put32(out, strings.uses);
    Put32(out, unique);
    for (uint32_t i = 0; i < unique; ++i) {
        const std::u16string_view text = strings.texts[i];
        const bool compressed = FitsLatin1(text);
        const size_t charSize = compressed ? 1 : 2;
        // Here when the header and a first character fit, and a text that two records hold then needs
        // no third; else the string starts a record of its own.
        const size_t fitHere = room() >= 3 ? (room() - 3) / charSize : 0;
        const bool thirdRecord = text.size() > fitHere && (text.size() - fitHere) * charSize > kMaxRecordData - 1;
        if (fitHere == 0 || (thirdRecord && text.size() <= TwoRecordText(charSize))) {
            endRecord();
            beginRecord(kContinue);
        }
        if (i % bucket == 0)
            buckets.emplace_back(static_cast<uint32_t>(out.size()), static_cast<uint16_t>(out.size() - recordStart));
        Put16(out, static_cast<uint32_t>(text.size()));
        Put8(out, compressed ? 0 : 1);
        size_t written = 0;
        while (written < text.size()) {
            size_t fit = std::min(text.size() - written, room() / charSize);
            PutCharacters(out, text.substr(written, fit), compressed);
            written += fit;
            if (written < text.size()) {
                endRecord();
                beginRecord(kContinue);
                Put8(out, compressed ? 0 : 1);
            }
        }
    }
    endRecord();

    std::string ext;
    Put16(ext, bucket);
    for (const auto& [position, offset] : buckets) {
        Put32(ext, position);
        Put16(ext, offset);
        Put16(ext, 0);
    }
    Record(out, kExtSst, ext);
}

// A 30-bit integer RK value, or false when the number does not fit.
bool IntegerRk(int value, uint32_t& rk) {
    if (value < -(1 << 29) || value >= (1 << 29)) return false;
    rk = (static_cast<uint32_t>(value) << 2) | 0x2;
    return true;
}

// A cell record: its type, length and header (row, column, format), then its value of valueBytes,
// little-endian, all appended at once.
void PutCell(std::string& out, uint16_t type, uint32_t key, uint64_t value, uint32_t valueBytes) {
    unsigned char record[18];
    const uint32_t columns = YExcel::BasicExcelCells::columnsPerRow;
    const uint32_t header[] = {type, 6 + valueBytes, key / columns, key % columns, kCellXf};
    for (size_t i = 0; i < 5; ++i) {
        record[2 * i] = static_cast<unsigned char>(header[i] & 0xFF);
        record[2 * i + 1] = static_cast<unsigned char>(header[i] >> 8);
    }
    for (uint32_t i = 0; i < valueBytes; ++i) record[10 + i] = static_cast<unsigned char>(value >> (8 * i));
    out.append(reinterpret_cast<const char*>(record), 10 + valueBytes);
}

uint64_t DoubleBits(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void WriteSheet(std::string& out, const YExcel::BasicExcelWorksheet& sheet, bool first,
                const std::vector<uint32_t>& stringIndexes, size_t& nextString) {
    Record(out, kBof, Bof(0x0010));
    std::string dims;
    Put32(dims, 0);
    Put32(dims, static_cast<uint32_t>(sheet.GetTotalRows()));
    Put16(dims, 0);
    Put16(dims, static_cast<uint32_t>(sheet.GetTotalCols()));
    Put16(dims, 0);
    Record(out, kDimensions, dims);

    for (const auto& [key, cell] : sheet.Cells()) {
        switch (cell.Type()) {
        case YExcel::BasicExcelCell::INT: {
            uint32_t rk = 0;
            if (IntegerRk(cell.GetInteger(), rk)) PutCell(out, kRk, key, rk, 4);
            else PutCell(out, kNumber, key, DoubleBits(cell.GetInteger()), 8);
            break;
        }
        case YExcel::BasicExcelCell::DOUBLE:
            PutCell(out, kNumber, key, DoubleBits(cell.GetDouble()), 8);
            break;
        case YExcel::BasicExcelCell::STRING:
        case YExcel::BasicExcelCell::WSTRING:
            // An empty text is a blank cell, as Excel keeps it; readers stumble over empty shared strings.
            if (IsEmptyText(cell)) PutCell(out, kBlank, key, 0, 0);
            else PutCell(out, kLabelSst, key, stringIndexes[nextString++], 4);
            break;
        default:
            break;  // empty cells are not written
        }
    }
    Record(out, kWindow2, Window2(first));
    Record(out, kEof, {});
}

} // namespace

std::string BuildWorkbookStream(const std::vector<std::unique_ptr<YExcel::BasicExcelWorksheet>>& sheets) {
    size_t cells = 0, textCells = 0;
    for (const auto& sheet : sheets) {
        cells += sheet->Cells().size();
        for (const auto& [key, cell] : sheet->Cells()) textCells += IsText(cell) ? 1 : 0;
    }
    SharedStrings strings(textCells);
    std::vector<uint32_t> stringIndexes;  // one per text cell, in the order the sheets write them
    stringIndexes.reserve(textCells);
    for (const auto& sheet : sheets)
        for (const auto& [key, cell] : sheet->Cells())
            if (IsText(cell) && !IsEmptyText(cell)) stringIndexes.push_back(strings.add(TextOf(cell, strings)));

    std::string out;
    // The cell records (at most 18 bytes each) after the globals.
    out.reserve(4096 + cells * 18);
    Record(out, kBof, Bof(0x0005));
    std::string codepage;
    Put16(codepage, 1200);  // UTF-16
    Record(out, kCodepage, codepage);
    Record(out, kWindow1, Window1());
    std::string dateMode;
    Put16(dateMode, 0);  // dates count from 1900
    Record(out, kDateMode, dateMode);
    // Four fonts, as readers expect; font number 4 does not exist in the format.
    for (int i = 0; i < 4; ++i) Record(out, kFont, Font());
    Record(out, kXf, Xf(true, 0x00));
    for (int i = 1; i < 15; ++i) Record(out, kXf, Xf(true, 0xF4));
    Record(out, kXf, Xf(false, 0x00));
    std::string style;
    Put16(style, 0x8000);  // built-in style on format 0
    Put8(style, 0);        // "Normal"
    Put8(style, 0xFF);
    Record(out, kStyle, style);

    std::vector<size_t> sheetPositionFields;
    for (const auto& sheet : sheets) {
        std::string d;
        Put32(d, 0);  // stream position of the sheet's BOF, filled in below
        Put8(d, 0);   // visible
        Put8(d, 0);   // worksheet
        PutShortString(d, sheet->GetName());
        sheetPositionFields.push_back(out.size() + 4);
        Record(out, kBoundSheet, d);
    }
    WriteSharedStrings(out, strings);
    Record(out, kEof, {});

    size_t nextString = 0;
    for (size_t i = 0; i < sheets.size(); ++i) {
        Patch32(out, sheetPositionFields[i], static_cast<uint32_t>(out.size()));
        WriteSheet(out, *sheets[i], i == 0, stringIndexes, nextString);
    }
    return out;
}

} // namespace compat::workbook
