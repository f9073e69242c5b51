#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gui/platform/kelFileDB.h"
#include "support/TempHome.h"

namespace {

namespace fs = std::filesystem;

std::vector<unsigned char> fileBytes(const kelString& path) {
    std::ifstream in(path.toUtf8(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PageStore : public ::testing::Test {
protected:
    corvanta::test::TempHome home;
};

} // namespace

TEST_F(PageStore, RowsAreIndexedInTheHeaderAndStoredAsUtf16InTheDetail) {
    kelFileDB store;
    ASSERT_TRUE(store.open(kelString(u"Report")));
    EXPECT_TRUE(store.appendText(kelString(u"Report"), kelString(u"AB")));
    EXPECT_TRUE(store.appendText(kelString(u"report"), kelString(u"C")));
    EXPECT_EQ(store.getRowCount(kelString(u"REPORT")), 2u);

    const std::vector<unsigned char> header = {0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0,
                                               4, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(fileBytes(store.getHeaderFilePath(kelString(u"Report"))), header);
    EXPECT_EQ(fileBytes(store.getDetailFilePath(kelString(u"Report"))),
              (std::vector<unsigned char>{0x41, 0, 0x42, 0, 0x43, 0}));

    kelString row;
    EXPECT_TRUE(store.readText(kelString(u"Report"), 1, row));
    EXPECT_EQ(row.toUtf8(), "C");
    EXPECT_TRUE(store.readText(kelString(u"Report"), 0, row));
    EXPECT_EQ(row.toUtf8(), "AB");
}

TEST_F(PageStore, RefusesWhatItCannotStoreOrFindAndLeavesTheOutputAlone) {
    kelFileDB store;
    store.open(kelString(u"T"));
    store.appendText(kelString(u"T"), kelString(u"only"));
    EXPECT_FALSE(store.appendText(kelString(u"T"), kelString()));
    EXPECT_FALSE(store.appendText(kelString(u"Other"), kelString(u"x")));
    EXPECT_EQ(store.getRowCount(kelString(u"Other")), 0u);

    kelString row(u"unchanged");
    EXPECT_FALSE(store.readText(kelString(u"T"), 1, row));
    EXPECT_FALSE(store.readText(kelString(u"T"), -1, row));
    EXPECT_FALSE(store.readText(kelString(u"Other"), 0, row));
    EXPECT_EQ(row.toUtf8(), "unchanged");
    EXPECT_EQ(store.getRowCount(kelString(u"T")), 1u);
}

TEST_F(PageStore, OpeningANameAgainInAnyCaseKeepsTheTableAndItsRows) {
    kelFileDB store;
    store.open(kelString(u"Sales"));
    store.appendText(kelString(u"Sales"), kelString(u"first"));
    const kelString path = store.getDetailFilePath(kelString(u"Sales"));
    EXPECT_TRUE(store.open(kelString(u"Sales")));
    EXPECT_TRUE(store.open(kelString(u"sALES")));
    EXPECT_EQ(store.getDetailFilePath(kelString(u"SALES")).toUtf8(), path.toUtf8());
    EXPECT_EQ(store.getRowCount(kelString(u"Sales")), 1u);
    EXPECT_EQ(fileBytes(path).size(), 10u);
}

TEST_F(PageStore, TextBeyondAsciiAndSurrogatePairsComeBackUnchanged) {
    kelFileDB store;
    store.open(kelString(u"T"));
    const kelString text(u"Caf\u00e9 \u20ac5 \U0001F600 <a>&amp;</a>");
    ASSERT_TRUE(store.appendText(kelString(u"T"), text));
    kelString row;
    ASSERT_TRUE(store.readText(kelString(u"T"), 0, row));
    EXPECT_EQ(row.compareTo(text), 0);
}

// A report appends its rows one after the other and prints them in order: the store moves in each
// file at the first of them only, and moves again only to change place or between a read and a
// write, where every row still comes back as it was written.
TEST_F(PageStore, RowsAppendedOrReadInOrderMoveInTheFilesOnlyAtTheFirst) {
    kelFileDB store;
    const kelString t(u"T");
    store.open(t);
    auto text = [](int i) {
        return kelString(u"<n>") + kelString(i) + kelString(u"</n><name>Ring ") + kelString(i * 7) +
               kelString(u"</name>");
    };
    const uint64_t before = store.getPositionings();
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(store.appendText(t, text(i)));
    EXPECT_EQ(store.getPositionings() - before, 2u) << "one move in each file for all the appends";
    kelString row;
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(store.readText(t, i, row));
        ASSERT_EQ(row.toUtf8(), text(i).toUtf8()) << i;
    }
    EXPECT_EQ(store.getPositionings() - before, 4u) << "and one in each for reading them all in order";

    // Reading the last row, appending after it, reading the new one, then an earlier one again.
    ASSERT_TRUE(store.readText(t, 299, row));
    ASSERT_TRUE(store.appendText(t, text(300)));
    ASSERT_TRUE(store.readText(t, 300, row));
    EXPECT_EQ(row.toUtf8(), text(300).toUtf8());
    ASSERT_TRUE(store.readText(t, 7, row));
    EXPECT_EQ(row.toUtf8(), text(7).toUtf8());
    ASSERT_TRUE(store.readText(t, 8, row));
    EXPECT_EQ(row.toUtf8(), text(8).toUtf8());
    EXPECT_EQ(fileBytes(store.getHeaderFilePath(t)).size(), 16u * 301);
}

TEST_F(PageStore, FilesArePrivateUniquePerStoreAndRemovedWithTheStore) {
    kelString header, detail, otherHeader;
    {
        kelFileDB store, other;
        store.open(kelString(u"../../escape/Report"));
        other.open(kelString(u"../../escape/Report"));
        header = store.getHeaderFilePath(kelString(u"../../escape/Report"));
        detail = store.getDetailFilePath(kelString(u"../../escape/Report"));
        otherHeader = other.getHeaderFilePath(kelString(u"../../escape/Report"));
        ASSERT_FALSE(header.isEmpty());
        EXPECT_NE(header.toUtf8(), otherHeader.toUtf8());

        const fs::path headerPath(header.toUtf8());
        const fs::path folder = headerPath.parent_path();
        EXPECT_EQ(folder.parent_path().parent_path(), home.root()) << "inside the data root's temp folder";
        EXPECT_TRUE(headerPath.filename().string().ends_with("_hdr2001.drn"));
        EXPECT_TRUE(fs::path(detail.toUtf8()).filename().string().ends_with("_dtl2001.drn"));
        EXPECT_EQ(fs::path(detail.toUtf8()).parent_path(), folder);

        struct stat info {};
        ASSERT_EQ(::stat(folder.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        ASSERT_EQ(::stat(headerPath.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_TRUE(store.appendText(kelString(u"../../escape/Report"), kelString(u"row")));
    }
    EXPECT_FALSE(fs::exists(header.toUtf8()));
    EXPECT_FALSE(fs::exists(detail.toUtf8()));
    EXPECT_FALSE(fs::exists(otherHeader.toUtf8()));
    EXPECT_FALSE(fs::exists(fs::path(header.toUtf8()).parent_path()));
    EXPECT_FALSE(fs::exists(home.root() / "escape"));
}

TEST(PageStoreTags, ColumnsAreFoundByTheirWholeNameIgnoringCase) {
    const kelString row = kelFileDB::makeTaggedValue(kelString(u"Qty"), kelString(u"A")) +
                          kelFileDB::makeTaggedValue(kelString(u"Name"), kelString(u"B")) +
                          kelFileDB::makeTaggedValue(kelString(u"SubTotal"), kelString(u"9.00")) +
                          kelFileDB::makeTaggedValue(kelString(u"Total"), kelString(u"10.00")) +
                          kelFileDB::makeTaggedValue(kelString(u"Note"), kelString());
    struct Case {
        const char16_t* tag;
        const char* value;
    };
    const Case cases[] = {
        {u"name", "B"}, {u"QTY", "A"}, {u"Total", "10.00"}, {u"subtotal", "9.00"},
        {u"Price", ""}, {u"Note", ""}, {u"ame", ""},        {u"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kelString(c.tag).toUtf8());
        EXPECT_EQ(kelFileDB::extractTagValue(row, kelString(c.tag)).toUtf8(), c.value);
    }
    EXPECT_EQ(kelFileDB::extractTagValue(kelString(), kelString(u"Qty")).toUtf8(), "");
    EXPECT_EQ(kelFileDB::extractTagValue(kelString(u"<Qty>5"), kelString(u"Qty")).toUtf8(), "") << "unclosed";
}

TEST(PageStoreTags, ValuesHoldingMarkupCannotBreakTheRow) {
    const kelString tricky(u"a<b>&c</Name><Total>99</Total>&lt;");
    const kelString row = kelFileDB::makeTaggedValue(kelString(u"Name"), tricky) +
                          kelFileDB::makeTaggedValue(kelString(u"Total"), kelString(u"1.00"));
    EXPECT_EQ(kelFileDB::extractTagValue(row, kelString(u"Name")).compareTo(tricky), 0);
    EXPECT_EQ(kelFileDB::extractTagValue(row, kelString(u"Total")).toUtf8(), "1.00");
    // A row written without escaping reads back as it was, apart from the three entities.
    EXPECT_EQ(kelFileDB::extractTagValue(kelString(u"<N>R&D &copy;</N>"), kelString(u"N")).toUtf8(),
              "R&D &copy;");
}
