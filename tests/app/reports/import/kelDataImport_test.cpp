// The import reader on real files: pipe-delimited text files written byte for byte by the tests (the
// field rules, line ends, encodings, the bound on a line) and workbooks written through kelExcel and
// the workbook kit, each read back through FreeXL too, so that a number the reader shows as "7" is the
// 7 that another reader finds in the file.
#include <gtest/gtest.h>

#include <freexl.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/reports/import/kelDataImport.h"
#include "compat/workbook/BasicExcel.h"
#include "core/kelExcel.h"
#include "support/TempHome.h"

namespace {

using Rows = std::vector<std::vector<std::u16string>>;

// Keeps a copy of every row as plain u16strings, so that whole results compare with one EXPECT_EQ.
// Rows add up over calls and are never cleared, so a recorder used for a second import still holds
// the rows of the first.
class Recorder : public kelDataImportListener {
public:
    // The default of -1 can never equal a row count, so such a recorder takes all rows.
    explicit Recorder(int stopAfter = -1) : stopAfter(stopAfter) {}
    int rowRead(std::vector<kelString> row) override {
        std::vector<std::u16string> fields;
        for (const kelString& f : row) fields.emplace_back(f.view());
        rows.push_back(fields);
        // The row is stored before the answer is given, so the row that reaches the limit is kept.
        // With stopAfter 2 the first row returns 1 and the second returns 0, which asks the reader
        // to stop.
        return static_cast<int>(rows.size()) == stopAfter ? 0 : 1;
    }
    Rows rows;
    int stopAfter;
};

class kelDataImportTest : public ::testing::Test {
protected:
    kelString write(const char* name, const std::string& bytes) {
        const auto path = home.root() / name;
        // Binary mode keeps CR, LF and zero bytes exactly as given. The unnamed stream closes at
        // the end of the statement, so the bytes are in the file before a reader opens it; a
        // second write under the same name replaces the first.
        std::ofstream(path, std::ios::binary) << bytes;
        return kelString::fromUtf8(path.string());
    }
    kelString path(const char* name) const { return kelString::fromUtf8((home.root() / name).string()); }
    static std::string u8(const std::u16string& text) { return kelString(std::u16string_view(text)).toUtf8(); }
    static std::vector<std::u16string> texts(const std::vector<kelString>& values) {
        std::vector<std::u16string> out;
        for (const kelString& v : values) out.emplace_back(v.view());
        return out;
    }

    // Members are destroyed in reverse order, so the reader goes before the folder its files lie
    // in.
    corvanta::test::TempHome home;
    kelDataImport reader;
};

} // namespace

TEST_F(kelDataImportTest, TextLinesSplitIntoFieldsByTheFileFormat) {
    const std::u16string long5000(5000, u'x');
    // The zero-byte case passes its length of 12, because a string built from the bare literal
    // would end at the zero; the delimiter behind that zero is not seen, so the row has one field,
    // "ab". The byte-order mark stands in a literal of its own, since the "a" after it would
    // otherwise be read as part of the last hex escape.
    struct Case {
        const char* what;
        std::string bytes;
        Rows rows;
    } cases[] = {
        {"empty fields between and after delimiters", "X||Z|\n", {{u"X", u"", u"Z", u""}}},
        {"spaces stay, but the last field loses its leading ones", "  a  |  b  \n", {{u"  a  ", u"b  "}}},
        {"the last field of the file loses its trailing spaces too", "  a  |  b  ", {{u"  a  ", u"b"}}},
        {"quotes are ordinary characters", "\"a|b\"\n", {{u"\"a", u"b\""}}},
        {"an empty line is one empty field", "x|y\n\nz|w\n", {{u"x", u"y"}, {u""}, {u"z", u"w"}}},
        {"a long line is one row", std::string(5000, 'x') + "\n", {{long5000}}},
        {"UTF-8 is decoded", "Jos\xC3\xA9|\xE2\x82\xAC 5\n", {{u"Jos\u00e9", u"\u20ac 5"}}},
        {"a byte-order mark is no character", "\xEF\xBB\xBF" "a|b\n", {{u"a", u"b"}}},
        {"any other file is Windows-1252", "Jos\xE9|\x80 5\n", {{u"Jos\u00e9", u"\u20ac 5"}}},
        {"CR LF line ends leave no CR", "a|b  \r\nc|d\r\n", {{u"a", u"b  "}, {u"c", u"d"}}},
        {"a last line without its line end", "a|b\nc|d", {{u"a", u"b"}, {u"c", u"d"}}},
        {"a zero byte ends its line's text", std::string("ab\0cd|e\nf|g\n", 12), {{u"ab"}, {u"f", u"g"}}},
    };
    // Each case needs at least one expected row, because rows[0] also serves as the expected
    // header: "X||Z|" must give 4 fields from both calls.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const kelString file = write("data.txt", c.bytes);
        Recorder recorder;
        EXPECT_EQ(reader.importTextRows(file, u'|', &recorder), 1);
        EXPECT_EQ(recorder.rows, c.rows);
        std::vector<kelString> header;
        EXPECT_EQ(reader.readTextHeader(file, u'|', header), static_cast<int>(c.rows[0].size()));
        EXPECT_EQ(texts(header), c.rows[0]);
    }
}

TEST_F(kelDataImportTest, EmptyMissingStoppedAndOverlongFiles) {
    // The list starts with a value in it, so finding it empty afterwards shows that the reader
    // clears old content even when the file has no line.
    std::vector<kelString> header{kelString(u"left over")};
    Recorder recorder;
    const kelString empty = write("empty.txt", "");
    EXPECT_EQ(reader.readTextHeader(empty, u'|', header), 0);
    EXPECT_TRUE(header.empty());
    // An empty file is a successful import of no rows (1), while a missing one fails (0). The
    // header call returns 0 for both and can't tell them apart.
    EXPECT_EQ(reader.importTextRows(empty, u'|', &recorder), 1);
    EXPECT_TRUE(recorder.rows.empty());

    EXPECT_EQ(reader.readTextHeader(path("missing.txt"), u'|', header), 0);
    EXPECT_EQ(reader.importTextRows(path("missing.txt"), u'|', &recorder), 0);
    EXPECT_NE(reader.getLastError().toUtf8().find("could not be opened"), std::string::npos) << reader.getLastError();
    // This same file was imported with 1 above, so the 0 comes from the missing listener alone.
    EXPECT_EQ(reader.importTextRows(empty, u'|', nullptr), 0);
    EXPECT_EQ(reader.readTextHeader(kelString(), u'|', header), 0);

    // A listener that stops at the second row gets no third; the read still succeeded.
    Recorder stopper(2);
    EXPECT_EQ(reader.importTextRows(write("three.txt", "1|a\n2|b\n3|c\n"), u'|', &stopper), 1);
    EXPECT_EQ(stopper.rows, (Rows{{u"1", u"a"}, {u"2", u"b"}}));

    // A line past the bound ends the reading with its reason; the rows before it were handed over.
    Recorder bounded;
    // One byte more than the bound, line end not counted. The cast comes first, so the addition is
    // done in size_t.
    const std::string overlong(static_cast<size_t>(kelDataImport::maxLineBytes) + 1, 'y');
    EXPECT_EQ(reader.importTextRows(write("big.txt", "1|a\n" + overlong + "\n3|c\n"), u'|', &bounded), 0);
    EXPECT_EQ(bounded.rows, (Rows{{u"1", u"a"}}));
    EXPECT_NE(reader.getLastError().toUtf8().find("Line 2 of the file is longer than"), std::string::npos)
        << reader.getLastError();
}

TEST_F(kelDataImportTest, NumbersReadAsTheirShortestText) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{7, "7"},          {12.5, "12.5"}, {5551234567.0, "5551234567"}, {-3, "-3"},
                 {-0.0, "0"},       {0.1, "0.1"},   {1e20, "100000000000000000000"},    {1.5e-7, "0.00000015"},
                 {1234567.125, "1234567.125"}};
    // The text never has an exponent or a negative zero: 1e20 is written out with its 20 zeros,
    // 1.5e-7 as 0.00000015, and -0.0 as "0".
    for (const auto& c : cases) EXPECT_EQ(kelDataImport::numberText(c.value).toUtf8(), c.text) << c.value;
}

TEST_F(kelDataImportTest, SheetRowsOfAWorkbookAsAnotherReaderFindsThem) {
    // Row 0 blank, row 1 of floating numbers and a text with spaces, row 2 of integers and a blank.
    kelExcel out;
    out.newWorkbook();
    ASSERT_TRUE(out.setCellNumber(u"Sheet1", 1, 0, 7.0));
    ASSERT_TRUE(out.setCellNumber(u"Sheet1", 1, 1, 12.5));
    ASSERT_TRUE(out.setCellNumber(u"Sheet1", 1, 2, 5551234567.0));
    ASSERT_TRUE(out.setCellText(u"Sheet1", 2, 0, u"  Jos\u00e9  "));
    ASSERT_TRUE(out.saveAs(path("book.xls")));

    std::vector<kelString> header;
    // The width belongs to the sheet and not to its first row: row 0 has no cells, yet it gives 3
    // empty fields because row 1 reaches column 2.
    EXPECT_EQ(reader.readExcelHeader(path("book.xls"), u"Sheet1", header), 3);
    EXPECT_EQ(texts(header), (std::vector<std::u16string>{u"", u"", u""}));
    Recorder recorder;
    EXPECT_EQ(reader.importExcelRows(path("book.xls"), u"Sheet1", &recorder), 1);
    // Sheet text loses its spaces at both ends, unlike the first field of a text line, which keeps
    // them.
    EXPECT_EQ(recorder.rows, (Rows{{u"", u"", u""}, {u"7", u"12.5", u"5551234567"}, {u"Jos\u00e9", u"", u""}}));

    // FreeXL finds the same numbers stored as floating values.
    const void* handle = nullptr;
    ASSERT_EQ(freexl_open(path("book.xls").toUtf8().c_str(), &handle), FREEXL_OK);
    freexl_select_active_worksheet(handle, 0);
    const double expected[] = {7.0, 12.5, 5551234567.0};
    for (unsigned short column = 0; column < 3; ++column) {
        FreeXL_CellValue value{};
        ASSERT_EQ(freexl_get_cell_value(handle, 1, column, &value), FREEXL_OK);
        EXPECT_EQ(value.type, FREEXL_CELL_DOUBLE);
        // Exact comparison is sound here, since 7, 12.5 and 5551234567 all have an exact double
        // form.
        EXPECT_EQ(value.value.double_value, expected[column]);
    }
    freexl_close(handle);

    // An integer cell, as other programs write them, reads as its digits too.
    YExcel::BasicExcel kit;
    kit.New(1);
    kit.GetWorksheet(size_t{0})->Cell(0, 0)->SetInteger(42);
    kit.GetWorksheet(size_t{0})->Cell(0, 1)->SetString("x");
    ASSERT_TRUE(kit.SaveAs(path("ints.xls").toUtf8().c_str()));
    // The header still holds three fields from the first workbook; a count of 2 and the two texts
    // show that it is replaced, not appended to.
    EXPECT_EQ(reader.readExcelHeader(path("ints.xls"), u"Sheet1", header), 2);
    EXPECT_EQ(texts(header), (std::vector<std::u16string>{u"42", u"x"}));
}

TEST_F(kelDataImportTest, AWorkbookThatDeclaresTheWholeSheetIsReadToItsLastStoredRowAndColumn) {
    // Three rows of two columns in a file of a few kilobytes that declares all 65,536 x 256 cells, as a
    // sheet formatted to its end is written.
    YExcel::BasicExcel kit;
    kit.New(1);
    YExcel::BasicExcelWorksheet* sheet = kit.GetWorksheet(size_t{0});
    const char* names[] = {"Ada", "Bob", "Cy"};
    for (int row = 0; row < 3; ++row) {
        sheet->Cell(row, 0)->SetString(names[row]);
        sheet->Cell(row, 1)->SetInteger(row + 1);
    }
    // Asking for the cell, without giving it a value, is enough to stretch the declared size to
    // 65,536 rows and 256 columns, counted from zero here.
    sheet->Cell(65535, 255);
    ASSERT_TRUE(kit.SaveAs(path("declared.xls").toUtf8().c_str()));
    // The size and the FreeXL dimensions prove the premise first: the file declares 16,777,216
    // cells but stores hardly any. Without them the test could pass on an ordinary small sheet.
    EXPECT_LT(std::filesystem::file_size(path("declared.xls").toUtf8()), 8u * 1024);
    const void* handle = nullptr;
    ASSERT_EQ(freexl_open(path("declared.xls").toUtf8().c_str(), &handle), FREEXL_OK);
    freexl_select_active_worksheet(handle, 0);
    unsigned int declaredRows = 0;
    unsigned short declaredColumns = 0;
    freexl_worksheet_dimensions(handle, &declaredRows, &declaredColumns);
    freexl_close(handle);
    EXPECT_EQ(declaredRows, 65536u);
    EXPECT_EQ(declaredColumns, 256u);

    // Every cell the reader hands over is one it visited: 3 rows of 2, not 65,536 of 256.
    std::vector<kelString> header;
    EXPECT_EQ(reader.readExcelHeader(path("declared.xls"), u"Sheet1", header), 2);
    EXPECT_EQ(texts(header), (std::vector<std::u16string>{u"Ada", u"1"}));
    Recorder recorder;
    EXPECT_EQ(reader.importExcelRows(path("declared.xls"), u"Sheet1", &recorder), 1);
    EXPECT_EQ(recorder.rows, (Rows{{u"Ada", u"1"}, {u"Bob", u"2"}, {u"Cy", u"3"}}));
}

TEST_F(kelDataImportTest, AWorkbookWithoutTheSheetOrDamagedGivesNoColumns) {
    YExcel::BasicExcel kit;
    kit.New(1);
    // After the renaming no sheet is called "Sheet1", the name asked for below.
    ASSERT_TRUE(kit.RenameWorksheet(size_t{0}, "Data"));
    kit.GetWorksheet(size_t{0})->Cell(0, 0)->SetString("x");
    ASSERT_TRUE(kit.SaveAs(path("other.xls").toUtf8().c_str()));
    std::vector<kelString> header;
    EXPECT_EQ(reader.readExcelHeader(path("other.xls"), u"Sheet1", header), 0);
    EXPECT_TRUE(header.empty());
    Recorder recorder;
    // A missing sheet counts as a successful import of no rows, whereas the damaged file below
    // returns 0. The header call gives 0 for both.
    EXPECT_EQ(reader.importExcelRows(path("other.xls"), u"Sheet1", &recorder), 1);
    EXPECT_TRUE(recorder.rows.empty());

    const kelString damaged = write("damaged.xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    EXPECT_EQ(reader.readExcelHeader(damaged, u"Sheet1", header), 0);
    EXPECT_EQ(reader.getLastError().compareTo(u"The file is not an Excel 97-2003 workbook."), 0) << reader.getLastError();
    EXPECT_EQ(reader.importExcelRows(damaged, u"Sheet1", &recorder), 0);
}
