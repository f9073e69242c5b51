/*
 * Checks the settings file class from parsing to saving, mostly by comparing exact bytes on disk.
 * Tests write raw bytes or call setValue, save, and then read the file back either as bytes or
 * through a second kelIniFile. save() needs a name from an earlier successful load, while saveAs()
 * is given one and a flag that permits overwriting. The last tests cover what happens to an
 * existing file when a save is killed or the disk limit is hit, and the permissions of a new file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/kelIniFile.h"
#include "support/ChildProcess.h"
#include "support/TempHome.h"

namespace {

// GoogleTest builds a new fixture object for each test, so each has its own TempHome and file
// names can repeat between tests.
class IniFileTest : public ::testing::Test {
protected:
    std::string file(const std::string& name) const { return home.root().string() + "/" + name; }
    kelString name(const std::string& n) const { return kelString::fromUtf8(file(n)); }
    // Binary mode keeps line ends as given. The temporary stream closes at the end of the
    // statement, so the bytes are written out before a test loads the file.
    void write(const std::string& n, const std::string& bytes) const { std::ofstream(file(n), std::ios::binary) << bytes; }
    std::string read(const std::string& n) const {
        std::ifstream in(file(n), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    corvanta::test::TempHome home;
};

} // namespace

TEST_F(IniFileTest, SetValueThenSaveWritesExactBytes) {
    kelIniFile ini;
    // False here means the pair was added, not that the call failed; replacing an existing value
    // gives true.
    EXPECT_FALSE(ini.setValue(u"S", u"k", u"v"));
    ASSERT_TRUE(ini.saveAs(name("new.ini"), false));
    EXPECT_EQ(read("new.ini"), "[S]\r\nk=v\r\n");
}

TEST_F(IniFileTest, ReadsLinesAsTheFormatSays) {
    // A line splits at its first '=', so the password is "a=b". Spaces around names and values are
    // trimmed but tabs are kept, hence the key "Tab\t". A header's name is trimmed, text after ']'
    // is ignored, and "[Open" counts as a header without its bracket. Entries before the first
    // header are dropped.
    write("shop.ini",
          "Lost=before any section\n"
          "[Connection]\r\n"
          " DatabaseName = /srv/shop.db \r\n"
          "Password=a=b\n"
          "Port\n"
          " = x\n"
          "\n"
          "   \n"
          "  [Theme]\n"
          "; note\n"
          "Tab\t= x\t\n"
          "[ CONNECTIONTYPE ]junk\n"
          "SqlDialect=SQLITE\r"
          "\n[Open\n"
          "k=v");
    kelIniFile ini;
    ASSERT_TRUE(ini.load(name("shop.ini")));
    struct Case {
        const char16_t *section, *key;
        const char* value;
    };
    const Case cases[] = {
        {u"connection", u"DATABASENAME", "/srv/shop.db"},
        {u"Connection", u"Password", "a=b"},
        // An indented header starts its section; it is no key of the section before it.
        {u"Theme", u"; note", ""},
        {u"Theme", u"Tab\t", "x\t"},
        {u"Connection", u"[Theme]", ""},
        {u"Connection", u"Tab\t", ""},
        {u"ConnectionType", u"SqlDialect", "SQLITE"},
        {u"Open", u"k", "v"},
        {u"Connection", u"Lost", ""},
        {u"Missing", u"Key", ""},
        {u"Connection", u"Missing", ""},
    };
    // getValue gives empty text both for a missing key and for an empty value, so the entry lists
    // are checked separately below.
    for (const auto& c : cases) EXPECT_EQ(ini.getValue(c.section, c.key).toUtf8(), c.value) << kelString(c.key);
    // Connection, Theme, CONNECTIONTYPE and Open, in file order.
    ASSERT_EQ(ini.getSections().size(), 4u);
    EXPECT_EQ(ini.getSections()[1].name.toUtf8(), "Theme");
    const auto& connection = ini.getSections()[0].entries;
    ASSERT_EQ(connection.size(), 3u);  // " = x", blank and space-only lines give nothing
    // A line without '=' is kept as a key with an empty value.
    EXPECT_EQ(connection[2].first.toUtf8(), "Port");
    EXPECT_TRUE(connection[2].second.isEmpty());
}

TEST_F(IniFileTest, AnIndentedHeaderStartsItsSectionAndIsSavedAsAHeader) {
    write("shop.ini", "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n  [Connection] \r\nDatabaseName=/srv/shop.db\r\n");
    kelIniFile ini;
    ASSERT_TRUE(ini.load(name("shop.ini")));
    EXPECT_EQ(ini.getValue(u"Connection", u"DatabaseName").toUtf8(), "/srv/shop.db");
    EXPECT_TRUE(ini.getValue(u"CONNECTIONTYPE", u"DatabaseName").isEmpty());
    ASSERT_TRUE(ini.save());
    // The header is written back without its indentation or trailing space.
    EXPECT_EQ(read("shop.ini"), "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n[Connection]\r\nDatabaseName=/srv/shop.db\r\n");
}

TEST_F(IniFileTest, NonAsciiAndLongLinesSurviveARoundTrip) {
    // Long enough to show a reader that cuts lines at a short fixed length.
    const std::string longValue(1000, 'x');
    kelIniFile ini;
    ini.setValue(u"Connection", u"DatabaseName", u"/home/J\u00fcrgen/L\u00e4den/\u5e97.db");
    // The last character lies outside the 16-bit range: two units in memory, four bytes in the
    // file.
    ini.setValue(u"Connection", u"UserName", u"M\u00fcller \U0001F600");
    ini.setValue(u"Connection", u"Long", kelString::fromUtf8(longValue));
    ASSERT_TRUE(ini.saveAs(name("round.ini"), true));
    const std::string bytes = read("round.ini");
    // The file is UTF-8, where the u with diaeresis takes the two bytes C3 BC.
    EXPECT_NE(bytes.find("DatabaseName=/home/J\xC3\xBCrgen/"), std::string::npos);

    kelIniFile back;
    ASSERT_TRUE(back.load(name("round.ini")));
    EXPECT_EQ(back.getValue(u"connection", u"databasename").compareTo(u"/home/J\u00fcrgen/L\u00e4den/\u5e97.db"), 0);
    EXPECT_EQ(back.getValue(u"Connection", u"UserName").compareTo(u"M\u00fcller \U0001F600"), 0);
    EXPECT_EQ(back.getValue(u"Connection", u"Long").toUtf8(), longValue);
    ASSERT_EQ(back.getSections().size(), 1u);
    EXPECT_EQ(back.getSections()[0].entries.size(), 3u);
    ASSERT_TRUE(back.save());
    EXPECT_EQ(read("round.ini"), bytes);  // byte for byte the same
}

TEST_F(IniFileTest, SetValueChangesTheFirstEntryOrAppendsToItsSection) {
    write("a.ini", "[A]\nk=1\nk=2\n[B]\nx=1\n");
    kelIniFile ini;
    ASSERT_TRUE(ini.load(name("a.ini")));
    // Section and key match without regard to case, and the section name is trimmed. With two
    // entries named k, the first one changes and k=2 stays.
    EXPECT_TRUE(ini.setValue(u" a ", u"K", u"changed"));
    EXPECT_FALSE(ini.setValue(u"A", u"new", u"n"));
    EXPECT_FALSE(ini.setValue(u"C", u"c", u" spaced "));
    ASSERT_TRUE(ini.save());
    // The new key lands at the end of [A], ahead of [B], while the unknown section C goes to the
    // end of the file. The spaces around " spaced " are written as given.
    EXPECT_EQ(read("a.ini"), "[A]\r\nk=changed\r\nk=2\r\nnew=n\r\n[B]\r\nx=1\r\n[C]\r\nc= spaced \r\n");
}

TEST_F(IniFileTest, FailuresLeaveFilesAndObjectAlone) {
    kelIniFile ini;
    EXPECT_FALSE(ini.load(name("missing.ini")));
    EXPECT_FALSE(ini.load(kelString::fromUtf8(home.root().string())));  // a folder is no settings file
    EXPECT_FALSE(ini.save());  // nothing was loaded
    write("keep.ini", "[K]\nv=1\n");
    // An object without sections must not replace a file that has content.
    EXPECT_FALSE(ini.saveAs(name("keep.ini"), true));  // no sections
    ini.setValue(u"S", u"k", u"v");
    EXPECT_FALSE(ini.saveAs(name("keep.ini"), false));
    EXPECT_FALSE(ini.saveAs(kelString(), true));
    EXPECT_EQ(read("keep.ini"), "[K]\nv=1\n");
    EXPECT_FALSE(ini.saveAs(name("no/such/folder.ini"), true));

    ASSERT_TRUE(ini.load(name("keep.ini")));
    // A failed load keeps both the values and the file name of the last good one, which the save
    // below relies on.
    EXPECT_FALSE(ini.load(name("missing.ini")));
    EXPECT_EQ(ini.getValue(u"K", u"v").toUtf8(), "1");
    EXPECT_TRUE(ini.save());  // still the loaded name
    // Saving unchanged values still turns the line feeds into CR LF.
    EXPECT_EQ(read("keep.ini"), "[K]\r\nv=1\r\n");
}

TEST_F(IniFileTest, AByteOrderMarkDoesNotHideTheFirstSection) {
    // Were the three mark bytes read as text, the first line would not start with '[', and
    // SqlDialect would be dropped as an entry before any section.
    write("bom.ini", "\xEF\xBB\xBF[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n[Connection]\r\nServer=s\r\n");
    kelIniFile ini;
    ASSERT_TRUE(ini.load(name("bom.ini")));
    EXPECT_EQ(ini.getValue(u"CONNECTIONTYPE", u"SqlDialect").toUtf8(), "SQLITE");
    EXPECT_EQ(ini.getValue(u"Connection", u"Server").toUtf8(), "s");
}

TEST_F(IniFileTest, LineBreaksAndSectionLikeKeysAreRefused) {
    kelIniFile ini;
    ASSERT_EQ(ini.setValue(u"Connection", u"Server", u"db.local"), kelIniFile::valueAdded);
    struct Case {
        const char16_t *section, *key, *value;
    };
    // Each row would read back as something other than what was set: a line break starts a new
    // line, "[Theme]" becomes a header, "Server=evil.example" splits into the key Server, and a
    // key of spaces trims to nothing.
    const Case refused[] = {
        // A database name carrying a second line would override Server when read back.
        {u"Connection", u"DatabaseName", u"/srv/shop.db\nServer=evil.example"},
        {u"Connection", u"DatabaseName", u"/srv/shop.db\r[CONNECTIONTYPE]"},
        {u"Connection", u"Data\nServer", u"x"},
        {u"Connection", u"[Theme]", u"x"},
        {u"Connection", u"Server=evil.example", u"x"},
        {u"Connection", u"  ", u"x"},
        {u"Conn\nection", u"k", u"x"},
        {u"Conn]ection", u"k", u"x"},
    };
    for (const Case& c : refused) {
        EXPECT_EQ(ini.setValue(c.section, c.key, c.value), kelIniFile::valueRefused) << kelString(c.key);
    }
    ASSERT_TRUE(ini.saveAs(name("safe.ini"), true));
    // A refused call leaves no trace, not even a new section.
    EXPECT_EQ(read("safe.ini"), "[Connection]\r\nServer=db.local\r\n");
    kelIniFile back;
    ASSERT_TRUE(back.load(name("safe.ini")));
    EXPECT_EQ(back.getValue(u"Connection", u"Server").toUtf8(), "db.local");
    EXPECT_EQ(ini.setValue(u"Connection", u"Server", u"a=b [c]"), kelIniFile::valueReplaced)
        << "'=' and brackets inside a value read back as they are";
}

namespace {

// Two versions of a settings file large enough that a save takes a while.
kelIniFile settingsVersion(char mark) {
    // Two versions differ in one character per line and have equal length, so a mixture of them
    // shows in a byte comparison but not in the size.
    kelIniFile ini;
    for (int i = 0; i < 1000; ++i) {
        ini.setValue(u"Connection", kelString(u"Key") + kelString(i), kelString(u"value ") + kelString(char16_t(mark)) +
                                                                           kelString(u" of line ") + kelString(i));
    }
    return ini;
}

std::string bytesOf(kelIniFile ini, const std::string& path) {
    // An ASSERT macro returns without a value and cannot be used in a function that returns a
    // string, so this one reports and carries on.
    EXPECT_TRUE(ini.saveAs(kelString::fromUtf8(path), true));
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST_F(IniFileTest, AKillDuringASaveLeavesTheOldFileOrTheNewOneWhole) {
    const std::string one = bytesOf(settingsVersion('1'), file("one.ini"));
    const std::string two = bytesOf(settingsVersion('2'), file("two.ini"));
    const kelString target = name("shop.ini");
    // Built before the loop so that the repeated work is saving alone. The first save writes
    // version 2 over the version 1 on disk, and later ones alternate.
    kelIniFile versions[2] = {settingsVersion('2'), settingsVersion('1')};
    const uint32_t seed = std::random_device()();
    for (uint32_t round = 0; round < 12; ++round) {
        // Every round starts again from a known whole file.
        write("shop.ini", one);
        const int64_t delay = corvanta::test::killRepeatedWorkAtRandomMoment(
            [&](int n) { versions[n % 2].saveAs(target, true); }, 5000, seed + round);
        const std::string left = read("shop.ini");
        // Either version is fine, as the kill may come before or after a save takes effect; a
        // shortened or mixed file is not.
        EXPECT_TRUE(left == one || left == two)
            << "killed after " << delay << " us (seed " << seed + round << "): " << left.size() << " bytes left";
    }
}

TEST_F(IniFileTest, AFullDiskFailsTheSaveAndKeepsTheOldFile) {
    write("shop.ini", "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n");
    // The thousand entries need at least 21 bytes each, far beyond the limit of 4096, so the save
    // must fail. The result tells the outcomes apart: 2 for a failed load, 1 for a save that
    // claimed success, 0 for the failure expected.
    const int result = corvanta::test::runWithFileSizeLimit(4096, [&] {
        kelIniFile ini;
        if (!ini.load(name("shop.ini"))) return 2;
        for (int i = 0; i < 1000; ++i) ini.setValue(u"Connection", kelString(u"Key") + kelString(i), u"a longer value");
        return ini.save() ? 1 : 0;
    });
    EXPECT_EQ(result, 0) << "the save reports the failure";
    EXPECT_EQ(read("shop.ini"), "[CONNECTIONTYPE]\r\nSqlDialect=SQLITE\r\n");
    // No half-written temporary file is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(home.root())) ++files;
    // The one file counted is shop.ini itself.
    EXPECT_EQ(files, 1);
}

TEST_F(IniFileTest, ASavedFileIsTheOwnersAlone) {
    kelIniFile ini;
    ini.setValue(u"Connection", u"Password", u"kelenc1:x");
    ASSERT_TRUE(ini.saveAs(name("new.ini"), false));
    struct stat info {};
    ASSERT_EQ(::stat(file("new.ini").c_str(), &info), 0);
    // The mask removes the file type bits and leaves the permissions: read and write for the
    // owner, nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(ini.saveAs(name("new.ini"), false)) << "without overwrite an existing file stays";
}
