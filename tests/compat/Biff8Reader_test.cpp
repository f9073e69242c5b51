// The workbook kit's reader on files that other programs write or that were damaged: hand-built BIFF8
// streams in real compound files, the fixture of another spreadsheet program with the byte changes
// that crashed the old reader, and a fixed-seed run of damaged copies (the sanitizers watch every read).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "compat/Utf8.h"
#include "compat/workbook/BasicExcel.h"
#include "compat/workbook/CompoundFile.h"
#include "compat/workbook/LittleEndian.h"
#include "support/TempHome.h"

using namespace compat::workbook;
using YExcel::BasicExcel;
using YExcel::BasicExcelCell;

namespace {

std::string Rec(uint16_t type, const std::string& data) {
    std::string out;
    Put16(out, type);
    Put16(out, static_cast<uint32_t>(data.size()));
    return out + data;
}

std::string Bof(uint16_t kind, uint16_t version = 0x0600) {
    std::string d;
    Put16(d, version);
    Put16(d, kind);
    d.append(12, '\0');
    return Rec(0x0809, d);
}

std::string Eof() { return Rec(0x000A, {}); }

std::string Cell(uint16_t row, uint16_t col, uint16_t xf) {
    std::string d;
    Put16(d, row);
    Put16(d, col);
    Put16(d, xf);
    return d;
}

std::string Number(uint16_t row, uint16_t col, uint16_t xf, double v) {
    std::string d = Cell(row, col, xf);
    PutDouble(d, v);
    return Rec(0x0203, d);
}

std::string Rk(uint16_t row, uint16_t col, uint16_t xf, uint32_t rk) {
    std::string d = Cell(row, col, xf);
    Put32(d, rk);
    return Rec(0x027E, d);
}

std::string Chars(std::u16string_view text, bool wide) {
    std::string d;
    for (char16_t c : text) wide ? Put16(d, c) : Put8(d, c);
    return d;
}

// A record's unicode string: 16-bit length, flags, characters.
std::string UnicodeString(std::u16string_view text, bool wide) {
    std::string d;
    Put16(d, static_cast<uint32_t>(text.size()));
    Put8(d, wide ? 1 : 0);
    return d + Chars(text, wide);
}

std::string Format(uint16_t index, std::u16string_view text) {
    std::string d;
    Put16(d, index);
    return Rec(0x041E, d + UnicodeString(text, false));
}

std::string Xf(uint16_t format) {
    std::string d;
    Put16(d, 0);
    Put16(d, format);
    d.append(16, '\0');
    return Rec(0x00E0, d);
}

std::string Formula(uint16_t row, uint16_t col, uint16_t xf, const std::string& result) {
    std::string d = Cell(row, col, xf) + result;
    d.append(14, '\0');  // flags, chain word, an empty expression
    return Rec(0x0006, d);
}

std::string SpecialResult(uint8_t kind, uint8_t value) {
    std::string r(8, '\0');
    r[0] = static_cast<char>(kind);
    r[2] = static_cast<char>(value);
    r[6] = r[7] = '\xFF';
    return r;
}

struct Sheet {
    std::u16string name;
    std::string body;       // the records between the sheet's BOF and EOF
    uint8_t type = 0;       // 0 worksheet, 2 chart
    bool bofAndEof = true;  // false: the body is the whole substream
};

// A workbook stream: BOF, the globals, the sheet list, the globals that follow it, EOF, the sheets.
std::string BuildStream(const std::string& globals, const std::vector<Sheet>& sheets, const std::string& after = {}) {
    std::string out = Bof(0x0005) + globals;
    std::vector<size_t> fields;
    for (const Sheet& s : sheets) {
        std::string d;
        Put32(d, 0);
        Put8(d, 0);
        Put8(d, s.type);
        Put8(d, static_cast<uint32_t>(s.name.size()));
        Put8(d, 1);
        d += Chars(s.name, true);
        fields.push_back(out.size() + 4);
        out += Rec(0x0085, d);
    }
    out += after + Eof();
    for (size_t i = 0; i < sheets.size(); ++i) {
        Patch32(out, fields[i], static_cast<uint32_t>(out.size()));
        out += sheets[i].bofAndEof ? Bof(sheets[i].type == 2 ? 0x0020 : 0x0010) + sheets[i].body + Eof() : sheets[i].body;
    }
    return out;
}

class Biff8ReaderTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return (home.root() / name).string(); }
    std::string writeFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }
    std::string writeWorkbook(const std::string& name, const std::string& stream) const {
        return writeFile(name, BuildCompoundFile(u"Workbook", stream));
    }
    corvanta::test::TempHome home;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Loading must end with an answer; a refused file says why, a loaded one can be read cell by cell.
void LoadSafely(const std::string& file, const std::string& what) {
    BasicExcel book;
    if (!book.Load(file.c_str())) {
        EXPECT_FALSE(book.GetLastError().empty()) << what;
        EXPECT_EQ(book.GetTotalWorkSheets(), 0u) << what;
        return;
    }
    EXPECT_TRUE(book.GetLastError().empty()) << what;
    for (size_t i = 0; i < book.GetTotalWorkSheets(); ++i) {
        auto* sheet = book.GetWorksheet(i);
        EXPECT_LE(sheet->GetTotalRows(), 65536u);
        EXPECT_LE(sheet->GetTotalCols(), 256u);
        for (const auto& [key, cell] : sheet->Cells()) (void)std::u16string(cell.GetWString());
    }
}

const std::filesystem::path kFixture = std::filesystem::path(CORVANTA_TESTS_DIR) / "core" / "data" / "OtherProgram.xls";

} // namespace

TEST_F(Biff8ReaderTest, RecordsOfOtherProgramsReadAsTheirValues) {
    // Cell formats: 0 General, 1 a built-in date, 2 elapsed hours, 3 a number with a quoted "d", 4 a
    // written-out date.
    std::string globals = Format(164, u"[h]:mm") + Format(165, u"0.00\"d\"") + Format(166, u"yyyy\\-mm\\-dd");
    for (uint16_t f : {0, 14, 164, 165, 166}) globals += Xf(f);

    // The shared texts: an empty one, one with rich-text runs and phonetic data, and one of 20000
    // characters over three CONTINUE records that change between one and two bytes a character.
    const std::u16string longText = std::u16string(8000, u'a') + std::u16string(4000, u'\u0436') + std::u16string(8000, u'b');
    std::string sst;
    Put32(sst, 3);
    Put32(sst, 3);
    sst += UnicodeString(u"", false);
    Put16(sst, 4);
    Put8(sst, 0x0C);
    Put16(sst, 1);   // one formatting run
    Put32(sst, 4);   // four bytes of phonetic data
    sst += Chars(u"Rich", false) + std::string(4, '\1') + std::string(4, '\2');
    Put16(sst, 20000);
    Put8(sst, 0);
    sst += std::string(8000, 'a');
    std::string sstRecords = Rec(0x00FC, sst) + Rec(0x003C, "\1" + Chars(std::u16string(4000, u'\u0436'), true)) +
                             Rec(0x003C, std::string(1, '\0') + std::string(8000, 'b'));

    std::string body;
    std::string dims;
    Put32(dims, 0);
    Put32(dims, 5);
    Put16(dims, 0);
    Put16(dims, 7);
    Put16(dims, 0);
    body += Rec(0x0200, dims);
    body += Number(0, 0, 0, 2.5) + Number(0, 1, 1, 44941) + Number(0, 2, 2, 1.25) + Number(0, 3, 3, 3);
    body += Rk(0, 4, 0, (7u << 2) | 2) + Rk(0, 5, 0, (1234u << 2) | 3) + Rk(0, 6, 0, 0x3FE00000);
    std::string mulrk = Cell(1, 0, 0).substr(0, 4);
    const std::pair<uint16_t, int> mulrkCells[] = {{0, 1}, {4, 2}, {0, -3}};
    for (auto [xf, value] : mulrkCells) {
        Put16(mulrk, xf);
        Put32(mulrk, (static_cast<uint32_t>(value) << 2) | 2);
    }
    Put16(mulrk, 2);
    body += Rec(0x00BD, mulrk);
    body += Rec(0x0204, Cell(2, 0, 0) + UnicodeString(u"Label \u00e9", false));
    body += Rec(0x0204, Cell(2, 1, 0) + UnicodeString(u"\u65e5\u672c", true));
    body += Rec(0x0205, Cell(2, 2, 0) + std::string("\1\0", 2)) + Rec(0x0205, Cell(2, 3, 0) + std::string("\7\1", 2));
    std::string fortyTwo;
    PutDouble(fortyTwo, 42.0);
    body += Formula(3, 0, 0, fortyTwo);
    std::string formulaText;  // twelve characters, the last four in a CONTINUE record two bytes wide
    Put16(formulaText, 12);
    Put8(formulaText, 0);
    formulaText += Chars(u"Formula ", false);
    body += Formula(3, 1, 0, SpecialResult(0, 0)) + Rec(0x0207, formulaText) +
            Rec(0x003C, "\1" + Chars(u"t\u00eaxt", true));
    body += Formula(3, 2, 0, SpecialResult(1, 0)) + Formula(3, 3, 0, SpecialResult(3, 0)) +
            Formula(3, 4, 0, SpecialResult(2, 7));
    for (uint32_t i = 0; i < 3; ++i) {
        std::string d = Cell(4, static_cast<uint16_t>(i), 0);
        Put32(d, i);
        body += Rec(0x00FD, d);
    }
    body += Bof(0x0020) + Number(9, 9, 0, 99) + Eof();  // a chart inside the sheet: not cells of it

    const std::string file = writeWorkbook(
        "other.xls", BuildStream(globals, {{u"Data", body}, {u"Chart", {}, 2}}, sstRecords));
    BasicExcel book;
    ASSERT_TRUE(book.Load(file.c_str())) << book.GetLastError();
    ASSERT_EQ(book.GetTotalWorkSheets(), 1u) << "a chart sheet holds no cells";
    auto* sheet = book.GetWorksheet("Data");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetTotalRows(), 5u);
    EXPECT_EQ(sheet->GetTotalCols(), 7u);

    struct Case {
        int row, col, type;
        double number;
        std::u16string text;
    };
    const Case cases[] = {
        {0, 0, BasicExcelCell::DOUBLE, 2.5, {}},     {0, 1, BasicExcelCell::INT, 44941, {}},  // a whole date
        {0, 2, BasicExcelCell::DOUBLE, 1.25, {}},    {0, 3, BasicExcelCell::DOUBLE, 3, {}},   // quoted d: no date
        {0, 4, BasicExcelCell::INT, 7, {}},          {0, 5, BasicExcelCell::DOUBLE, 12.34, {}},
        {0, 6, BasicExcelCell::DOUBLE, 0.5, {}},     {1, 0, BasicExcelCell::INT, 1, {}},
        {1, 1, BasicExcelCell::INT, 2, {}},          {1, 2, BasicExcelCell::INT, -3, {}},
        {2, 0, BasicExcelCell::WSTRING, 0, u"Label \u00e9"},
        {2, 1, BasicExcelCell::WSTRING, 0, u"\u65e5\u672c"},
        {2, 2, BasicExcelCell::INT, 1, {}},          {2, 3, -1, 0, {}},  // an error value is no cell
        {3, 0, BasicExcelCell::DOUBLE, 42, {}},      {3, 1, BasicExcelCell::WSTRING, 0, u"Formula t\u00eaxt"},
        {3, 2, BasicExcelCell::INT, 0, {}},          {3, 3, BasicExcelCell::WSTRING, 0, u""},
        {3, 4, -1, 0, {}},                           {4, 0, BasicExcelCell::WSTRING, 0, u""},
        {4, 1, BasicExcelCell::WSTRING, 0, u"Rich"}, {4, 2, BasicExcelCell::WSTRING, 0, longText},
        {9, 9, -1, 0, {}},
    };
    for (const Case& c : cases) {
        const BasicExcelCell* cell = sheet->FindCell(c.row, c.col);
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        if (c.type < 0) {
            EXPECT_EQ(cell, nullptr);
            continue;
        }
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Type(), c.type);
        if (c.type == BasicExcelCell::INT) {
            EXPECT_EQ(cell->GetInteger(), c.number);
        } else if (c.type == BasicExcelCell::DOUBLE) {
            EXPECT_DOUBLE_EQ(cell->GetDouble(), c.number);
        } else {
            EXPECT_TRUE(cell->GetWString() == c.text);
        }
    }
}

// Other programs need not write a sheet's cells in order, and may name a cell twice: the sheet holds
// each cell once, in order, with the last value given to it.
TEST_F(Biff8ReaderTest, CellsOutOfOrderOrGivenTwiceReadAsTheirLastValue) {
    const uint32_t infinity = 0x7FF00000;  // an RK whose number is not finite: it names the cell, no value
    std::string body = Number(5, 1, 0, 1) + Number(0, 3, 0, 2) + Rk(5, 1, 0, infinity) + Number(0, 3, 0, 3) +
                       Rk(2, 0, 0, (9u << 2) | 2) + Rk(7, 7, 0, infinity) + Number(0, 0, 0, 4);
    body += Rec(0x0204, Cell(2, 0, 0) + UnicodeString(u"over", false));
    const std::string file = writeWorkbook("unordered.xls", BuildStream({}, {{u"Data", body}}));
    BasicExcel book;
    ASSERT_TRUE(book.Load(file.c_str())) << book.GetLastError();
    auto* sheet = book.GetWorksheet("Data");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetTotalRows(), 8u) << "a cell named without a value still counts";
    EXPECT_EQ(sheet->GetTotalCols(), 8u);
    EXPECT_EQ(sheet->GetStoredRows(), 6u);
    EXPECT_EQ(sheet->GetStoredCols(), 4u);

    std::vector<uint32_t> keys;
    for (const auto& [key, cell] : sheet->Cells()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<uint32_t>{0, 3, 2 * 256, 5 * 256 + 1, 7 * 256 + 7}));
    EXPECT_DOUBLE_EQ(sheet->FindCell(0, 0)->GetDouble(), 4);
    EXPECT_DOUBLE_EQ(sheet->FindCell(0, 3)->GetDouble(), 3) << "the later value";
    EXPECT_TRUE(sheet->FindCell(2, 0)->GetWString() == std::u16string(u"over")) << "the later value";
    EXPECT_DOUBLE_EQ(sheet->FindCell(5, 1)->GetDouble(), 1) << "named again without a value, it keeps its own";
    EXPECT_EQ(sheet->FindCell(7, 7)->Type(), BasicExcelCell::UNDEFINED);
}

TEST_F(Biff8ReaderTest, DamagedOrForeignFilesAreRefusedWithTheirReason) {
    const Sheet empty{u"Sheet1", {}};
    std::string labelSst = Cell(0, 0, 0);
    Put32(labelSst, 5);
    std::string emptySst;
    Put32(emptySst, 0);
    Put32(emptySst, 0);
    std::string truncated = BuildStream({}, {{u"Sheet1", Number(0, 0, 0, 1)}});
    truncated.resize(truncated.size() - 10);
    std::string twoAtOnePlace = BuildStream({}, {empty, {u"Sheet2", {}}});
    {
        // The first entry of the sheet list points where the second one does.
        const size_t first = twoAtOnePlace.find(std::string("\x85\x00", 2)) + 4;
        const size_t second = twoAtOnePlace.find(std::string("\x85\x00", 2), first) + 4;
        twoAtOnePlace.replace(first, 4, twoAtOnePlace.substr(second, 4));
    }
    std::string outside = BuildStream({}, {empty});
    outside.replace(outside.find(std::string("\x85\x00", 2)) + 4, 4, std::string("\xFF\xFF\x00\x00", 4));

    struct Case {
        const char* name;
        std::string file;
        const char* reason;
    };
    const Case cases[] = {
        {"text", "name;price\n", "not an Excel 97-2003 workbook"},
        {"no workbook stream", BuildCompoundFile(u"Book", BuildStream({}, {empty})), "not an Excel 97-2003 workbook"},
        {"older format", BuildCompoundFile(u"Workbook", Bof(0x0005, 0x0500) + Eof()), "older than Excel 97-2003"},
        {"password", BuildCompoundFile(u"Workbook", BuildStream(Rec(0x002F, std::string(6, '\0')), {empty})),
         "protected with a password"},
        {"missing shared text",
         BuildCompoundFile(u"Workbook", BuildStream({}, {{u"Sheet1", Rec(0x00FD, labelSst)}}, Rec(0x00FC, emptySst))),
         "damaged"},
        {"cut short", BuildCompoundFile(u"Workbook", truncated), "damaged"},
        {"two sheets at one place", BuildCompoundFile(u"Workbook", twoAtOnePlace), "damaged"},
        {"sheet outside", BuildCompoundFile(u"Workbook", outside), "damaged"},
        {"compound header only", BuildCompoundFile(u"Workbook", "x").substr(0, 512), "damaged"},
    };
    for (const Case& c : cases) {
        const std::string file = writeFile("bad.xls", c.file);
        BasicExcel book;
        book.New(1);
        EXPECT_FALSE(book.Load(file.c_str())) << c.name;
        EXPECT_NE(book.GetLastError().find(c.reason), std::string::npos) << c.name << ": " << book.GetLastError();
        EXPECT_EQ(book.GetTotalWorkSheets(), 0u) << c.name;
    }

    // Something that is no regular file is refused at once instead of waited for.
    ASSERT_EQ(mkfifo(path("pipe.xls").c_str(), 0600), 0);
    BasicExcel book;
    EXPECT_FALSE(book.Load(path("pipe.xls").c_str()));
    EXPECT_NE(book.GetLastError().find("not a regular file"), std::string::npos);
}

TEST_F(Biff8ReaderTest, AWorkbookOfSixtyFiveThousandSheetsLoadsInOnePass) {
    std::vector<Sheet> sheets;
    for (int i = 0; i < 65536; ++i)
        sheets.push_back({compat::Utf8ToUtf16("S" + std::to_string(i)), i % 1000 == 0 ? Number(0, 0, 0, i) : ""});
    BasicExcel book;
    ASSERT_TRUE(book.Load(writeWorkbook("many.xls", BuildStream({}, sheets)).c_str())) << book.GetLastError();
    ASSERT_EQ(book.GetTotalWorkSheets(), 65536u);
    EXPECT_EQ(book.GetWorksheet("S65000")->FindCell(0, 0)->GetDouble(), 65000.0);
    EXPECT_EQ(book.GetWorksheet(size_t{65535})->GetName(), u"S65535");
}

TEST_F(Biff8ReaderTest, TheFixtureWithTheBytesThatBrokeTheOldReaderGivesAnAnswer) {
    const std::string original = ReadAll(kFixture.string());
    ASSERT_EQ(original.size(), 6144u);
    const std::vector<std::vector<std::pair<size_t, char>>> changes = {
        {{4187, '\x00'}, {4386, '\x24'}},
        {{5185, '\x93'}, {5189, '\x10'}},
        {{2425, '\xFF'}, {2426, '\xFF'}},
    };
    for (const auto& change : changes) {
        std::string bytes = original;
        for (auto [offset, value] : change) bytes[offset] = value;
        LoadSafely(writeFile("changed.xls", bytes), "offset " + std::to_string(change[0].first));
    }
}

TEST_F(Biff8ReaderTest, DamagedCopiesOfTheFixturesNeverReadOutsideTheFile) {
    // Two fixtures: the other program's (its workbook in the mini stream) and one of ours (shared
    // texts over CONTINUE records, two sheets, the stream in ordinary sectors).
    BasicExcel ours;
    ours.New(2);
    for (int r = 0; r < 40; ++r) {
        ours.GetWorksheet(size_t{0})->Cell(r, 0)->SetWString(std::u16string(300 + r * 7, r % 2 ? u'x' : u'\u0416').c_str());
        ours.GetWorksheet(size_t{1})->Cell(r, r % 5)->SetDouble(r * 1.5);
        ours.GetWorksheet(size_t{1})->Cell(r, 6)->SetInteger(r - 20);
    }
    ASSERT_TRUE(ours.SaveAs(path("ours.xls").c_str()));
    const std::vector<std::string> fixtures = {ReadAll(kFixture.string()), ReadAll(path("ours.xls"))};

    std::mt19937 random(17);  // a fixed seed and count: every run tries the same copies
    constexpr int kCopiesPerFixture = 1500;
    for (size_t f = 0; f < fixtures.size(); ++f) {
        for (int copy = 0; copy < kCopiesPerFixture; ++copy) {
            std::string bytes = fixtures[f];
            const int changes = 1 + static_cast<int>(random() % 4);
            for (int i = 0; i < changes; ++i) {
                // Mostly single bytes, sometimes a word set to a large value, now and then the file cut.
                const size_t at = random() % bytes.size();
                switch (random() % 8) {
                case 0: bytes[at] = '\xFF'; if (at + 1 < bytes.size()) bytes[at + 1] = '\xFF'; break;
                case 1: bytes.resize(std::max<size_t>(at, 1)); break;
                default: bytes[at] = static_cast<char>(random() & 0xFF); break;
                }
            }
            LoadSafely(writeFile("copy.xls", bytes), "fixture " + std::to_string(f) + " copy " + std::to_string(copy));
            if (HasFailure()) return;
        }
    }
}
