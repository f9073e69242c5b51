/*
 * Builds workbooks with BasicExcel, saves them in a temporary folder and checks what is read back.
 * The usual path is New, Cell with a setter, SaveAs, then Load into a second BasicExcel and
 * FindCell, which gives null where nothing is stored. FreeXlFile reads some of the same files
 * through FreeXL, so that a mistake shared by the kit's writer and reader does not go unnoticed.
 * The other tests deal with the limits of the format and with saves and loads that must fail
 * without harming what is already on disk.
 */
#include <gtest/gtest.h>

#include <freexl.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "compat/workbook/BasicExcel.h"
#include "compat/Utf8.h"
#include "support/TempHome.h"

using YExcel::BasicExcel;
using YExcel::BasicExcelCell;
using YExcel::BasicExcelWorksheet;

namespace {

// Reads a saved file with FreeXL alone, so that the writer is checked by a reader of its own.
class FreeXlFile {
public:
    explicit FreeXlFile(const std::string& path) { opened = freexl_open(path.c_str(), &handle) == FREEXL_OK; }
    // Goes by the handle and not by the result of opening, so a handle that was set is released
    // even if opening reported an error.
    ~FreeXlFile() {
        if (handle) freexl_close(handle);
    }
    bool ok() const { return opened; }
    unsigned int sheetCount() const {
        // Stays 0 if the call fails, so the caller's comparison fails rather than reading an unset
        // number.
        unsigned int count = 0;
        freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count);
        return count;
    }
    std::string sheetName(unsigned short index) const {
        const char* name = nullptr;
        // A failed call or a null name becomes "?", because a std::string must not be built from a
        // null pointer.
        return freexl_get_worksheet_name(handle, index, &name) == FREEXL_OK && name ? name : "?";
    }
    // Makes the sheet the active one, which cell() then reads from, so call it before cell() and
    // again for every other sheet. The rows and columns returned are counts, one more than the
    // highest index used.
    void select(unsigned short index, unsigned int& rows, unsigned short& cols) const {
        ASSERT_EQ(freexl_select_active_worksheet(handle, index), FREEXL_OK);
        ASSERT_EQ(freexl_worksheet_dimensions(handle, &rows, &cols), FREEXL_OK);
    }
    FreeXL_CellValue cell(unsigned int row, unsigned short col) const {
        // Zeroed first, so that a failed read still returns defined contents.
        FreeXL_CellValue value{};
        EXPECT_EQ(freexl_get_cell_value(handle, row, col, &value), FREEXL_OK);
        return value;
    }
    // FreeXL has two types for text, one for shared strings and one for text kept in the cell, and
    // both are accepted. Anything else gives a marker that differs from the texts the tests
    // expect.
    static std::string text(const FreeXL_CellValue& v) {
        bool isText = v.type == FREEXL_CELL_SST_TEXT || v.type == FREEXL_CELL_TEXT;
        return isText && v.value.text_value ? v.value.text_value : "<not text>";
    }

private:
    const void* handle = nullptr;
    bool opened = false;
};

class BasicExcelTest : public ::testing::Test {
protected:
    // Returned as a string by value; a c_str() taken from it holds until the end of the statement,
    // which is enough for the calls below.
    std::string path(const char* name) const { return (home.root() / name).string(); }
    // GoogleTest makes a new fixture object for each test, so every test gets a folder of its own.
    corvanta::test::TempHome home;
};

} // namespace

TEST_F(BasicExcelTest, SavedCellsAndSheetsReadBackThroughFreeXlAndTheKit) {
    BasicExcel book;
    book.New(1);
    BasicExcelWorksheet* first = book.GetWorksheet("Sheet1");
    ASSERT_NE(first, nullptr);
    first->Cell(0, 0)->SetWString(u"Name");
    first->Cell(0, 1)->SetWString(u"Caf\u00e9 \u00ff");          // Latin-1: stored one byte per character
    first->Cell(0, 2)->SetWString(u"\u65e5\u672c \u20ac \U0001F600");  // needs UTF-16
    first->Cell(1, 0)->SetDouble(2.5);
    first->Cell(1, 1)->SetInteger(7);
    first->Cell(1, 2)->SetInteger(-3);
    first->Cell(2, 0)->SetInteger(1 << 30);  // too wide for an RK integer: written as a NUMBER
    first->Cell(2, 1)->SetString("\xc3\xa9t\xc3\xa9");  // 8-bit text of the kit is UTF-8
    first->Cell(2, 2)->SetDouble(7.0);
    first->Cell(3, 4)->SetWString(u"Name");  // the same text again: one shared string
    ASSERT_NE(book.AddWorksheet("Prices"), nullptr);
    BasicExcelWorksheet* third = book.AddWorksheet(u"\u00dcbersicht");
    ASSERT_NE(third, nullptr);
    // An empty text in the fifth row and second column: it still counts towards the sheet's size,
    // which reads as 5 rows and 2 columns below.
    third->Cell(4, 1)->SetWString(u"");
    ASSERT_TRUE(book.SaveAs(path("book.xls").c_str()));

    FreeXlFile file(path("book.xls"));
    ASSERT_TRUE(file.ok());
    ASSERT_EQ(file.sheetCount(), 3u);
    EXPECT_EQ(file.sheetName(0), "Sheet1");
    EXPECT_EQ(file.sheetName(1), "Prices");
    // The literal is split because the b and e that follow are hexadecimal digits and would be
    // taken into the escape.
    EXPECT_EQ(file.sheetName(2), "\xc3\x9c" "bersicht");
    unsigned int rows = 0;
    unsigned short cols = 0;
    file.select(0, rows, cols);
    // The cell furthest out is (3, 4), which makes 4 rows and 5 columns even though most cells
    // between are unset.
    EXPECT_EQ(rows, 4u);
    EXPECT_EQ(cols, 5u);
    EXPECT_EQ(FreeXlFile::text(file.cell(0, 0)), "Name");
    EXPECT_EQ(FreeXlFile::text(file.cell(0, 1)), "Caf\xc3\xa9 \xc3\xbf");
    EXPECT_EQ(FreeXlFile::text(file.cell(0, 2)), "\xe6\x97\xa5\xe6\x9c\xac \xe2\x82\xac \xf0\x9f\x98\x80");
    EXPECT_EQ(FreeXlFile::text(file.cell(2, 1)), "\xc3\xa9t\xc3\xa9");
    EXPECT_EQ(FreeXlFile::text(file.cell(3, 4)), "Name");
    FreeXL_CellValue v = file.cell(1, 0);
    ASSERT_EQ(v.type, FREEXL_CELL_DOUBLE);
    EXPECT_EQ(v.value.double_value, 2.5);
    v = file.cell(1, 1);
    ASSERT_EQ(v.type, FREEXL_CELL_INT);
    EXPECT_EQ(v.value.int_value, 7);
    v = file.cell(1, 2);
    ASSERT_EQ(v.type, FREEXL_CELL_INT);
    EXPECT_EQ(v.value.int_value, -3);
    // An RK integer has 30 bits with its sign and ends at 536870911; 1 << 30 is 1073741824 and
    // therefore comes back as a double.
    v = file.cell(2, 0);
    ASSERT_EQ(v.type, FREEXL_CELL_DOUBLE);
    EXPECT_EQ(v.value.double_value, 1073741824.0);
    EXPECT_EQ(file.cell(2, 2).type, FREEXL_CELL_DOUBLE) << "a whole number stored as a double stays one";
    EXPECT_EQ(file.cell(3, 0).type, FREEXL_CELL_NULL);
    file.select(1, rows, cols);
    EXPECT_EQ(rows, 0u);
    file.select(2, rows, cols);
    EXPECT_EQ(rows, 5u);
    EXPECT_EQ(cols, 2u);

    BasicExcel loaded;
    ASSERT_TRUE(loaded.Load(path("book.xls").c_str()));
    ASSERT_EQ(loaded.GetTotalWorkSheets(), 3u);
    // ASCII names come back in the 8-bit form, others in UTF-16 only.
    EXPECT_STREQ(loaded.GetWorksheet(size_t{1})->GetAnsiSheetName(), "Prices");
    EXPECT_EQ(loaded.GetWorksheet("\xc3\x9c" "bersicht"), nullptr);
    BasicExcelWorksheet* overview = loaded.GetWorksheet(u"\u00dcbersicht");
    ASSERT_NE(overview, nullptr);
    EXPECT_STREQ(overview->GetAnsiSheetName(), "");
    BasicExcelWorksheet* sheet = loaded.GetWorksheet("Sheet1");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetTotalRows(), 4u);
    EXPECT_EQ(sheet->GetTotalCols(), 5u);
    ASSERT_NE(sheet->FindCell(0, 2), nullptr);
    EXPECT_EQ(std::u16string(sheet->FindCell(0, 2)->GetWString()), u"\u65e5\u672c \u20ac \U0001F600");
    EXPECT_EQ(sheet->FindCell(1, 0)->Type(), BasicExcelCell::DOUBLE);
    EXPECT_EQ(sheet->FindCell(1, 1)->Type(), BasicExcelCell::INT);
    EXPECT_EQ(sheet->FindCell(1, 1)->GetInteger(), 7);
    // FindCell only looks: a cell inside the used area that was never set gives null.
    EXPECT_EQ(sheet->FindCell(3, 0), nullptr);
}

// A sheet filled backwards, with cells overwritten by other kinds of value, is the sheet filled in
// order: the same file byte for byte, and the same cells read back.
TEST_F(BasicExcelTest, CellsFilledOutOfOrderOrOverwrittenSaveAsTheSheetFilledInOrder) {
    struct Value {
        size_t row, col;
        int kind;  // 0 integer, 1 double, 2 UTF-16 text, 3 8-bit text, 4 left empty
    };
    std::vector<Value> values;
    // 7 has no common factor with 40, nor 5 with 6, so each of the 240 cells comes up exactly
    // once, only out of order. Row 1 and column 2 of the loop, for example, give cell (7, 4) with
    // kind 3.
    for (size_t row = 0; row < 40; ++row)
        for (size_t col = 0; col < 6; ++col) values.push_back({row * 7 % 40, col * 5 % 6, int((row + col) % 5)});
    auto fill = [](BasicExcelWorksheet& sheet, const Value& v, int kind) {
        BasicExcelCell* cell = sheet.Cell(v.row, v.col);
        ASSERT_NE(cell, nullptr);
        const std::string text = "r" + std::to_string(v.row) + " c" + std::to_string(v.col) + " \xc3\xa9";
        switch (kind) {
        case 0: cell->SetInteger(int(v.row * 10 + v.col)); break;
        // Eighths are exact in binary, so the value survives saving and loading without rounding.
        case 1: cell->SetDouble(v.row + v.col / 8.0); break;
        case 2: cell->SetWString(compat::Utf8ToUtf16(text).c_str()); break;
        case 3: cell->SetString(text.c_str()); break;
        default: break;
        }
    };
    BasicExcel inOrder, backwards;
    inOrder.New(1);
    backwards.New(1);
    std::vector<Value> sorted = values;
    std::sort(sorted.begin(), sorted.end(), [](const Value& a, const Value& b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
    // size_t{0} picks the overload that takes an index; a plain 0 could just as well be a null
    // name.
    for (const Value& v : sorted) fill(*inOrder.GetWorksheet(size_t{0}), v, v.kind);
    for (auto v = sorted.rbegin(); v != sorted.rend(); ++v) {
        // Another kind of value first, then the cell's own.
        fill(*backwards.GetWorksheet(size_t{0}), *v, (v->kind + 2) % 4);
        fill(*backwards.GetWorksheet(size_t{0}), *v, v->kind);
        // For kind 4 the second fill sets nothing, so the value of the first is still there and
        // has to be erased.
        if (v->kind == 4) backwards.GetWorksheet(size_t{0})->Cell(v->row, v->col)->EraseContents();
    }
    ASSERT_TRUE(inOrder.SaveAs(path("in-order.xls").c_str())) << inOrder.GetLastError();
    ASSERT_TRUE(backwards.SaveAs(path("backwards.xls").c_str())) << backwards.GetLastError();
    std::ifstream a(path("in-order.xls"), std::ios::binary), b(path("backwards.xls"), std::ios::binary);
    const std::string first((std::istreambuf_iterator<char>(a)), {}), second((std::istreambuf_iterator<char>(b)), {});
    // Comparing bytes also catches leftovers that reading the cells would miss, such as an
    // overwritten text still in the shared strings. EXPECT_TRUE keeps two binary files out of the
    // failure message.
    EXPECT_TRUE(first == second) << "the two files differ";

    BasicExcel loaded;
    ASSERT_TRUE(loaded.Load(path("backwards.xls").c_str())) << loaded.GetLastError();
    const BasicExcelWorksheet* sheet = loaded.GetWorksheet(size_t{0});
    EXPECT_EQ(sheet->GetTotalRows(), 40u);
    EXPECT_EQ(sheet->GetTotalCols(), 6u);
    for (const Value& v : sorted) {
        SCOPED_TRACE(std::to_string(v.row) + "," + std::to_string(v.col));
        const BasicExcelCell* cell = sheet->FindCell(v.row, v.col);
        // An erased cell must be gone after loading, not come back as an empty one.
        if (v.kind == 4) {
            EXPECT_EQ(cell, nullptr);
            continue;
        }
        ASSERT_NE(cell, nullptr);
        // Kinds 2 and 3 carry the same text, set once as UTF-16 and once as UTF-8, so one expected
        // value serves both.
        const std::u16string text = compat::Utf8ToUtf16("r" + std::to_string(v.row) + " c" + std::to_string(v.col) + " \xc3\xa9");
        if (v.kind == 0) {
            EXPECT_EQ(cell->GetInteger(), int(v.row * 10 + v.col));
        } else if (v.kind == 1) {
            EXPECT_DOUBLE_EQ(cell->GetDouble(), v.row + v.col / 8.0);
        } else {
            EXPECT_TRUE(cell->GetWString() == text);
        }
    }
}

TEST_F(BasicExcelTest, SharedStringsRunningOverSeveralRecordsReadBack) {
    // Enough text to need CONTINUE records, with strings split inside their characters in both the
    // one-byte and the two-byte form.
    BasicExcel book;
    book.New(1);
    BasicExcelWorksheet* sheet = book.GetWorksheet(size_t{0});
    std::vector<std::u16string> texts;
    for (int i = 0; i < 1500; ++i) {
        std::u16string text = compat::Utf8ToUtf16("row " + std::to_string(i) + " ");
        // The filler runs from 0 to 36 characters, so the record ends fall at varying places
        // within the texts. Every third text has a character beyond Latin-1 and needs two bytes
        // each: number 39 ends in 39 % 37 = 2 of them.
        text.append(static_cast<size_t>(i % 37), i % 3 == 0 ? u'\u0416' : u'x');
        texts.push_back(text);
    }
    // The longest texts that two records hold, which FreeXL (following one CONTINUE record) reads too.
    texts.push_back(std::u16string(16444, u'a'));
    // The last character forces two bytes on the whole text of 8221 characters. A record holds
    // 8224 bytes; 3 go to the text's header in the first and 1 to the flag that opens the second,
    // which leaves room for 4110 + 4111 = 8221.
    texts.push_back(std::u16string(8220, u'\u00e4') + u"\u0416");
    for (size_t i = 0; i < texts.size(); ++i) sheet->Cell(i, 0)->SetWString(texts[i].c_str());
    ASSERT_TRUE(book.SaveAs(path("strings.xls").c_str()));

    FreeXlFile file(path("strings.xls"));
    ASSERT_TRUE(file.ok());
    unsigned int rows = 0;
    unsigned short cols = 0;
    file.select(0, rows, cols);
    ASSERT_EQ(rows, texts.size());
    BasicExcel loaded;
    ASSERT_TRUE(loaded.Load(path("strings.xls").c_str()));
    for (size_t i = 0; i < texts.size(); ++i) {
        // Fatal, so that one shifted text does not bring a message for every row after it.
        ASSERT_EQ(FreeXlFile::text(file.cell(static_cast<unsigned int>(i), 0)), compat::Utf16ToUtf8(texts[i]))
            << "row " << i;
        ASSERT_TRUE(loaded.GetWorksheet(size_t{0})->FindCell(i, 0)->GetWString() == texts[i]) << "row " << i;
    }
}

TEST_F(BasicExcelTest, TextsUpToTheFormatsLimitAreWrittenWholeAndLongerOnesAreRefused) {
    // Only BasicExcel reads these back, since each of them runs on past a single CONTINUE record.
    // The limit counts UTF-16 units: 32765 and a surrogate pair make exactly 32767.
    const std::vector<std::u16string> texts = {
        std::u16string(16445, u'a'),                      // one more than two records hold
        std::u16string(32767, u'z'),                      // the format's limit, one byte a character
        std::u16string(32767, u'\u0416'),                 // and two bytes a character
        std::u16string(32765, u'x') + u"\U0001F600",      // a surrogate pair at the very end
        std::u16string(5000, u'y') + std::u16string(5000, u'\u00e4') + std::u16string(5000, u'\u20ac'),
    };
    BasicExcel book;
    book.New(1);
    BasicExcelWorksheet* sheet = book.GetWorksheet(size_t{0});
    for (size_t i = 0; i < texts.size(); ++i) sheet->Cell(i, 1)->SetWString(texts[i].c_str());
    ASSERT_TRUE(book.SaveAs(path("long.xls").c_str())) << book.GetLastError();
    EXPECT_EQ(book.GetLastError(), "");
    BasicExcel loaded;
    ASSERT_TRUE(loaded.Load(path("long.xls").c_str())) << loaded.GetLastError();
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_TRUE(loaded.GetWorksheet(size_t{0})->FindCell(i, 1)->GetWString() == texts[i]) << "row " << i;

    // One character over the limit: nothing is written and the old file stays as it was.
    std::ifstream before(path("long.xls"), std::ios::binary);
    // The bytes are taken before the save that must fail, to be compared with the file afterwards.
    const std::string old((std::istreambuf_iterator<char>(before)), {});
    // Cell counts from 0 and the message from 1, so (6, 2) is named as row 7, column 3.
    sheet->Cell(6, 2)->SetString(std::string(32768, 'q').c_str());
    EXPECT_FALSE(book.SaveAs(path("long.xls").c_str()));
    EXPECT_EQ(book.GetLastError(),
              "The text in row 7, column 3 of sheet \"Sheet1\" has 32768 characters; a workbook cell holds at most 32767.");
    std::ifstream after(path("long.xls"), std::ios::binary);
    EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(after)), {}) == old);
}

TEST_F(BasicExcelTest, AFailedSaveKeepsTheOldWorkbookAndASuccessfulOneItsPermissions) {
    BasicExcel book;
    book.New(1);
    book.GetWorksheet(size_t{0})->Cell(0, 0)->SetWString(u"old");
    ASSERT_TRUE(book.SaveAs(path("book.xls").c_str()));
    // Set on the file after the first save, so that the last check can tell kept permissions from
    // those of a newly made file.
    ASSERT_EQ(::chmod(path("book.xls").c_str(), 0640), 0);

    // A file size limit makes the writing fail halfway (as a full disk would), even for root.
    for (size_t r = 0; r < 3000; ++r) book.GetWorksheet(size_t{0})->Cell(r, 1)->SetDouble(r + 0.5);
    struct rlimit previous {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // By default SIGXFSZ ends the process when a write passes the limit; ignored, it lets the
    // write fail with an error that SaveAs can report.
    void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    // Only the soft limit is lowered, so the process may raise it again afterwards.
    small.rlim_cur = 20000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked further down: a fatal check at this point would leave the
    // test with the limit and the signal handler still changed for whatever runs next.
    const bool saved = book.SaveAs(path("book.xls").c_str());
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(saved);
    EXPECT_NE(book.GetLastError().find("cannot be written"), std::string::npos) << book.GetLastError();

    BasicExcel old;
    ASSERT_TRUE(old.Load(path("book.xls").c_str())) << "the old workbook is still there";
    EXPECT_TRUE(old.GetWorksheet(size_t{0})->FindCell(0, 0)->GetWString() == std::u16string(u"old"));
    // Column 1 was filled only after the first save, so finding nothing there proves that this is
    // the earlier workbook.
    EXPECT_EQ(old.GetWorksheet(size_t{0})->FindCell(0, 1), nullptr);
    size_t files = 0;
    // Adds 1 for each regular file in the folder, so a temporary file left by the failed save
    // would make it 2.
    for (const auto& entry : std::filesystem::directory_iterator(home.root())) files += entry.is_regular_file();
    EXPECT_EQ(files, 1u) << "no half-written file is left behind";

    // The same book saves again once the limit is lifted; the failure has cost it none of its
    // cells.
    ASSERT_TRUE(book.SaveAs(path("book.xls").c_str()));
    struct stat info {};
    ASSERT_EQ(::stat(path("book.xls").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    ASSERT_TRUE(old.Load(path("book.xls").c_str()));
    EXPECT_EQ(old.GetWorksheet(size_t{0})->FindCell(2999, 1)->GetDouble(), 2999.5);
}

TEST_F(BasicExcelTest, LargeWorkbookWithAFatListBeyondTheHeaderReadsBack) {
    // Over 109 FAT sectors (about 7 MB of stream), so the compound file needs DIFAT sectors.
    BasicExcel book;
    book.New(1);
    BasicExcelWorksheet* sheet = book.GetWorksheet(size_t{0});
    // 65536 rows of 8 numbers make 524288 cells. The header lists 109 FAT sectors, and each maps
    // 128 sectors of 512 bytes, so the list overflows beyond 109 x 128 x 512 = 7143424 bytes.
    for (size_t r = 0; r < BasicExcelWorksheet::maxRows; ++r)
        for (size_t c = 0; c < 8; ++c) sheet->Cell(r, c)->SetDouble(static_cast<double>(r) + c / 10.0);
    ASSERT_TRUE(book.SaveAs(path("large.xls").c_str()));

    FreeXlFile file(path("large.xls"));
    ASSERT_TRUE(file.ok());
    unsigned int rows = 0;
    unsigned short cols = 0;
    file.select(0, rows, cols);
    EXPECT_EQ(rows, 65536u);
    EXPECT_EQ(cols, 8u);
    // The last row and column, so the end of the stream has to be found through the whole sector
    // chain.
    FreeXL_CellValue last = file.cell(65535, 7);
    ASSERT_EQ(last.type, FREEXL_CELL_DOUBLE);
    // The number was computed as 65535 + 7 / 10.0, which may differ from the literal in its last
    // bits.
    EXPECT_DOUBLE_EQ(last.value.double_value, 65535.7);
    EXPECT_DOUBLE_EQ(file.cell(30000, 3).value.double_value, 30000.3);
}

TEST_F(BasicExcelTest, SheetNamesFollowTheFormatsRules) {
    BasicExcel book;
    book.New(2);
    EXPECT_STREQ(book.GetWorksheet(size_t{1})->GetAnsiSheetName(), "Sheet2");
    EXPECT_EQ(book.GetWorksheet(u"Sheet1"), nullptr) << "an 8-bit name is not found as a UTF-16 one";
    struct Case {
        const char16_t* name;
        bool allowed;
    };
    // An accepted name joins the book at once, so each case is also tried against those before it.
    // The first long name has 31 characters, the most that is allowed.
    const Case cases[] = {
        {u"", false},         {u"sheet1", false},  // taken, ignoring case
        {u"a:b", false},      {u"a/b", false},    {u"a[b]", false}, {u"a?", false}, {u"a*", false},
        {u"'quoted'", false}, {u"0123456789012345678901234567890", true},
        {u"01234567890123456789012345678901", false},  // 32 characters
        {u"Pr\u00e9vu", true},
    };
    for (const auto& c : cases) {
        BasicExcelWorksheet* added = book.AddWorksheet(c.name);
        EXPECT_EQ(added != nullptr, c.allowed) << compat::Utf16ToUtf8(c.name);
    }
    // Renamed through UTF-16, the sheet loses its 8-bit name although the new one is plain ASCII,
    // and is then found by its UTF-16 name.
    EXPECT_TRUE(book.RenameWorksheet(0, u"First"));
    EXPECT_STREQ(book.GetWorksheet(size_t{0})->GetAnsiSheetName(), "");
    EXPECT_EQ(book.GetWorksheet(u"First"), book.GetWorksheet(size_t{0}));
    // The clash is noticed regardless of case and also between an 8-bit name and a UTF-16 one.
    EXPECT_FALSE(book.RenameWorksheet(1, "FIRST"));
    // Rows end at 65535 and columns at 255; an index beyond gives null, so a caller must check
    // before setting a value.
    EXPECT_EQ(book.GetWorksheet(size_t{0})->Cell(65536, 0), nullptr);
    EXPECT_EQ(book.GetWorksheet(size_t{0})->Cell(0, 256), nullptr);
}

TEST_F(BasicExcelTest, FilesThatAreNoWorkbookDoNotLoadAndNothingUnwritableIsSaved) {
    { std::ofstream(path("notes.xls")) << "just some text, not a workbook\n"; }
    BasicExcel book;
    book.New(1);
    EXPECT_FALSE(book.Load(path("missing.xls").c_str()));
    // A failed Load also drops the sheet the book had before.
    EXPECT_EQ(book.GetTotalWorkSheets(), 0u);
    EXPECT_FALSE(book.Load(path("notes.xls").c_str()));

    // This relies on the failed loads above having left the book without a sheet.
    EXPECT_FALSE(book.SaveAs(path("empty.xls").c_str())) << "a workbook needs a sheet";
    book.New(1);
    EXPECT_FALSE(book.SaveAs(path("no-such-folder/book.xls").c_str()));
    // The failed save into a folder that does not exist leaves the book usable, and a sheet
    // without cells is enough for a valid file.
    EXPECT_TRUE(book.SaveAs(path("blank.xls").c_str()));
    BasicExcel blank;
    ASSERT_TRUE(blank.Load(path("blank.xls").c_str()));
    ASSERT_EQ(blank.GetTotalWorkSheets(), 1u);
    EXPECT_EQ(blank.GetWorksheet(size_t{0})->GetTotalRows(), 0u);
}
