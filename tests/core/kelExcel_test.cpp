/*
 * Checks kelExcel by writing workbooks and reading them back, with itself and with the FreeXL
 * library as an independent reader. Two further sources, a file made directly with the BasicExcel
 * kit and one saved by another spreadsheet program, cover cell forms that kelExcel's own setters
 * do not produce. Sheets are addressed by name, rows and columns from zero. Reads outside the data
 * give empty text or a zero count, while failed loads and saves return false and may leave a
 * reason in getLastError.
 */
#include <gtest/gtest.h>

#include <freexl.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "compat/workbook/BasicExcel.h"
#include "core/kelExcel.h"
#include "support/TempHome.h"

namespace {

// Each test gets its own temporary folder, so file names such as notes.xls can be used in several
// tests without meeting.
class kelExcelTest : public ::testing::Test {
protected:
    kelString path(const char* name) const { return kelString::fromUtf8((home.root() / name).string()); }
    corvanta::test::TempHome home;
};

} // namespace

TEST_F(kelExcelTest, WrittenWorkbookReadsBackThroughKelExcelAndFreeXl) {
    kelExcel out;
    EXPECT_EQ(out.newWorkbook(), 1);
    const kelString sheet = out.getSheetName(0);
    EXPECT_EQ(sheet.compareTo(u"Sheet1"), 0);
    EXPECT_TRUE(out.getSheetName(-1).isEmpty());
    EXPECT_TRUE(out.getSheetName(1).isEmpty());
    EXPECT_TRUE(out.setCellText(sheet, 0, 0, u"SKU"));
    EXPECT_TRUE(out.setCellText(sheet, 0, 1, u"Beschreibung \u00e4\u00df \u20ac"));
    EXPECT_TRUE(out.setCellNumber(sheet, 1, 1, 2.5));
    EXPECT_TRUE(out.setCellNumber(sheet, 2, 1, 7.0));
    EXPECT_TRUE(out.setCellNumber(sheet, 3, 2, -0.000001));
    // The counts are the highest used index plus one, not the number of filled cells: the last
    // entry is at row 3, column 2, which gives 4 rows and 3 columns.
    EXPECT_EQ(out.getRowCount(sheet), 4);
    EXPECT_EQ(out.getColumnCount(sheet), 3);
    EXPECT_FALSE(out.setCellText(u"Sheet2", 0, 0, u"x")) << "no such sheet";
    EXPECT_FALSE(out.setCellText(sheet, -1, 0, u"x"));
    // This workbook format has 256 columns, so 255 is the last valid index and 256 is the first to
    // be refused.
    EXPECT_FALSE(out.setCellNumber(sheet, 0, 256, 1.0));
    ASSERT_TRUE(out.saveAs(path("output_1.xls")));

    // A second object is used so that the values can only come from the saved file, not from cells
    // still in memory.
    kelExcel in;
    ASSERT_TRUE(in.load(path("output_1.xls")));
    EXPECT_EQ(in.getSheetName(0).compareTo(u"Sheet1"), 0);
    EXPECT_EQ(in.getRowCount(u"Sheet1"), 4);
    EXPECT_EQ(in.getColumnCount(u"Sheet1"), 3);
    struct Case {
        int row, column;
        const char16_t* text;
    };
    // Numbers come back as text with five decimals, so -0.000001 rounds to zero. The last rows
    // read a blank cell inside the used area, one far outside it and a negative row; all give
    // empty text.
    const Case cases[] = {
        {0, 0, u"SKU"},     {0, 1, u"Beschreibung \u00e4\u00df \u20ac"},
        {1, 1, u"2.50000"}, {2, 1, u"7.00000"},
        {3, 2, u"0.00000"},  // a zero result shows no minus sign
        {1, 0, u""},        {99, 99, u""},
        {-1, 0, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(in.getCellText(u"Sheet1", c.row, c.column).compareTo(c.text), 0) << c.row << "," << c.column;
    EXPECT_TRUE(in.getCellText(u"Prices", 0, 0).isEmpty());
    EXPECT_EQ(in.getRowCount(u"Prices"), 0);
    EXPECT_EQ(in.getColumnCount(u"Prices"), 0);

    // FreeXL shares no code with the writer. If kelExcel wrote and read the same mistake, only
    // this part would notice.
    const void* handle = nullptr;
    ASSERT_EQ(freexl_open(path("output_1.xls").toUtf8().c_str(), &handle), FREEXL_OK);
    unsigned int sheets = 0;
    freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets);
    EXPECT_EQ(sheets, 1u);
    const char* name = nullptr;
    freexl_get_worksheet_name(handle, 0, &name);
    EXPECT_STREQ(name, "Sheet1");
    unsigned int rows = 0;
    unsigned short columns = 0;
    freexl_select_active_worksheet(handle, 0);
    freexl_worksheet_dimensions(handle, &rows, &columns);
    EXPECT_EQ(rows, 4u);
    EXPECT_EQ(columns, 3u);
    FreeXL_CellValue value{};
    freexl_get_cell_value(handle, 0, 1, &value);
    // The type says which member of the value union is filled, so it must be confirmed before the
    // text or the number is read.
    ASSERT_EQ(value.type, FREEXL_CELL_SST_TEXT);
    EXPECT_STREQ(value.value.text_value, "Beschreibung \xc3\xa4\xc3\x9f \xe2\x82\xac");
    freexl_get_cell_value(handle, 1, 1, &value);
    ASSERT_EQ(value.type, FREEXL_CELL_DOUBLE);
    EXPECT_EQ(value.value.double_value, 2.5);
    freexl_close(handle);
}

TEST_F(kelExcelTest, ReadsIntegersEightBitTextsAndSheetsNamedOnlyInUtf16) {
    // A file as other programs write them: an integer cell, a text stored one byte per character and a
    // sheet whose name is not ASCII, which the kit knows by its UTF-16 name only.
    YExcel::BasicExcel kit;
    // The typed zero makes it plain that an index is meant, because a bare 0 is also a null
    // pointer constant.
    kit.New(1);
    kit.GetWorksheet(size_t{0})->Cell(0, 0)->SetInteger(7);
    // Five bytes, but three characters once decoded as UTF-8. The read below expects the three.
    kit.GetWorksheet(size_t{0})->Cell(0, 1)->SetString("\xc3\xa9t\xc3\xa9");
    // The only cell of this sheet is at row 2, column 3, so the sheet must report 3 rows and 4
    // columns although the rest is blank.
    kit.AddWorksheet(u"\u00dcbersicht")->Cell(2, 3)->SetInteger(-42);
    ASSERT_TRUE(kit.SaveAs(path("import.xls").toUtf8().c_str()));

    kelExcel in;
    ASSERT_TRUE(in.load(path("import.xls")));
    EXPECT_EQ(in.getCellText(u"Sheet1", 0, 0).compareTo(u"7"), 0);
    EXPECT_EQ(in.getCellText(u"Sheet1", 0, 1).compareTo(u"\u00e9t\u00e9"), 0);
    EXPECT_EQ(in.getSheetName(1).compareTo(u"\u00dcbersicht"), 0);
    EXPECT_EQ(in.getRowCount(u"\u00dcbersicht"), 3);
    EXPECT_EQ(in.getColumnCount(u"\u00dcbersicht"), 4);
    EXPECT_EQ(in.getCellText(u"\u00dcbersicht", 2, 3).compareTo(u"-42"), 0);
    // Writing has to find the sheet by this name too, not just reading.
    EXPECT_TRUE(in.setCellText(u"\u00dcbersicht", 0, 0, u"found by its UTF-16 name"));
}

TEST_F(kelExcelTest, WorkbookOfAnotherSpreadsheetProgramReadsCellByCell) {
    // Written by LibreOffice Calc from a small table; dates and times are day numbers with a date
    // format in the file, so they read as numbers.
    const auto file = std::filesystem::path(CORVANTA_TESTS_DIR) / "core" / "data" / "OtherProgram.xls";
    kelExcel in;
    ASSERT_TRUE(in.load(kelString::fromUtf8(file.string())));
    const kelString sheet = in.getSheetName(0);
    EXPECT_EQ(sheet.compareTo(u"other"), 0);
    ASSERT_EQ(in.getRowCount(sheet), 3);
    ASSERT_EQ(in.getColumnCount(sheet), 6);
    // Whole numbers stored as integers read without decimals, the others with five. The fraction
    // is the part of the day: 08:30 is 30600 of 86400 seconds, or 0.354166..., shown as 0.35417,
    // and 06:00 is .25.
    const char16_t* expected[3][6] = {
        {u"Name", u"Amount", u"Count", u"When", u"At", u"Time"},
        {u"Caf\u00e9", u"2.50000", u"7", u"44941", u"44941.57326", u"0.35417"},  // 2023-01-15 13:45:30, 08:30
        {u"Total", u"1234567.12500", u"-12", u"1", u"61.25000", u"0.99999"},      // 1899-12-31, 1900-03-01 06:00
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(in.getCellText(sheet, r, c).compareTo(expected[r][c]), 0)
                << r << "," << c << ": " << in.getCellText(sheet, r, c);
}

TEST_F(kelExcelTest, UnreadableFilesAndUnwritablePlacesFail) {
    { std::ofstream(path("notes.xls").toUtf8()) << "name;price\n"; }
    kelExcel excel;
    EXPECT_FALSE(excel.load(path("missing.xls")));
    EXPECT_FALSE(excel.load(path("notes.xls")));
    // Failed loads must not leave a half-read sheet behind. The save that follows relies on this,
    // as it expects a workbook without sheets.
    EXPECT_TRUE(excel.getSheetName(0).isEmpty());
    EXPECT_FALSE(excel.saveAs(path("nothing.xls"))) << "a workbook without a sheet is not written";
    // Now there is a sheet to write, so the next save can fail only because its folder does not
    // exist.
    excel.newWorkbook();
    EXPECT_FALSE(excel.saveAs(path("no-folder/output_1.xls")));
}

TEST_F(kelExcelTest, ATextOverTheCellLimitOrADamagedFileFailsWithItsReason) {
    kelExcel out;
    out.newWorkbook();
    // Exactly 32767 characters is still allowed; this fixes the limit as inclusive.
    EXPECT_TRUE(out.setCellText(u"Sheet1", 0, 0, kelString(std::u16string(32767, u'n').c_str())));
    ASSERT_TRUE(out.saveAs(path("notes.xls")));
    EXPECT_TRUE(out.getLastError().isEmpty());
    // The setter takes the long text without complaint. The length is checked in saveAs, so
    // callers have to look at its result.
    EXPECT_TRUE(out.setCellText(u"Sheet1", 1, 0, kelString(std::u16string(40000, u'n').c_str())));
    EXPECT_FALSE(out.saveAs(path("notes.xls")));
    // The message counts from one as a user does: row index 1 and column index 0 become row 2,
    // column 1.
    EXPECT_EQ(out.getLastError().compareTo(u"The text in row 2, column 1 of sheet \"Sheet1\" has 40000 characters; "
                                           u"a workbook cell holds at most 32767."),
              0)
        << out.getLastError();

    kelExcel in;
    // The refused save used the same path as the good one, so this load shows that the check comes
    // before the old file is touched.
    ASSERT_TRUE(in.load(path("notes.xls"))) << "the file saved before is kept";
    EXPECT_EQ(in.getCellText(u"Sheet1", 0, 0).length(), 32767);
    { std::ofstream(path("short.xls").toUtf8(), std::ios::binary) << std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8); }
    // The file holds eight bytes and nothing after them. A matching beginning alone must not pass
    // as a workbook, and the reason must be there for the caller.
    EXPECT_FALSE(in.load(path("short.xls")));
    EXPECT_EQ(in.getLastError().compareTo(u"The file is not an Excel 97-2003 workbook."), 0) << in.getLastError();
}
