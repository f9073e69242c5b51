#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/kelIniFile.h"
#include "support/TempHome.h"

namespace {

class IniFileTest : public ::testing::Test {
protected:
    std::string file(const std::string& name) const { return home.root().string() + "/" + name; }
    kelString name(const std::string& n) const { return kelString::fromUtf8(file(n)); }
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
    EXPECT_FALSE(ini.setValue(u"S", u"k", u"v"));
    ASSERT_TRUE(ini.saveAs(name("new.ini"), false));
    EXPECT_EQ(read("new.ini"), "[S]\r\nk=v\r\n");
}

TEST_F(IniFileTest, ReadsLinesAsTheFormatSays) {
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
        {u"Connection", u"[Theme]", ""},
        {u"Connection", u"; note", ""},
        {u"Connection", u"Tab\t", "x\t"},
        {u"ConnectionType", u"SqlDialect", "SQLITE"},
        {u"Open", u"k", "v"},
        {u"Connection", u"Lost", ""},
        {u"Missing", u"Key", ""},
        {u"Connection", u"Missing", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ini.getValue(c.section, c.key).toUtf8(), c.value) << kelString(c.key);
    ASSERT_EQ(ini.getSections().size(), 3u);
    const auto& connection = ini.getSections()[0].entries;
    ASSERT_EQ(connection.size(), 6u);  // " = x", blank and space-only lines give nothing
    EXPECT_EQ(connection[2].first.toUtf8(), "Port");
    EXPECT_TRUE(connection[2].second.isEmpty());
}

TEST_F(IniFileTest, NonAsciiAndLongLinesSurviveARoundTrip) {
    const std::string longValue(1000, 'x');
    kelIniFile ini;
    ini.setValue(u"Connection", u"DatabaseName", u"/home/J\u00fcrgen/L\u00e4den/\u5e97.db");
    ini.setValue(u"Connection", u"UserName", u"M\u00fcller \U0001F600");
    ini.setValue(u"Connection", u"Long", kelString::fromUtf8(longValue));
    ASSERT_TRUE(ini.saveAs(name("round.ini"), true));
    const std::string bytes = read("round.ini");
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
    EXPECT_TRUE(ini.setValue(u" a ", u"K", u"changed"));
    EXPECT_FALSE(ini.setValue(u"A", u"new", u"n"));
    EXPECT_FALSE(ini.setValue(u"C", u"c", u" spaced "));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(read("a.ini"), "[A]\r\nk=changed\r\nk=2\r\nnew=n\r\n[B]\r\nx=1\r\n[C]\r\nc= spaced \r\n");
}

TEST_F(IniFileTest, FailuresLeaveFilesAndObjectAlone) {
    kelIniFile ini;
    EXPECT_FALSE(ini.load(name("missing.ini")));
    EXPECT_FALSE(ini.load(kelString::fromUtf8(home.root().string())));  // a folder is no settings file
    EXPECT_FALSE(ini.save());  // nothing was loaded
    write("keep.ini", "[K]\nv=1\n");
    EXPECT_FALSE(ini.saveAs(name("keep.ini"), true));  // no sections
    ini.setValue(u"S", u"k", u"v");
    EXPECT_FALSE(ini.saveAs(name("keep.ini"), false));
    EXPECT_FALSE(ini.saveAs(kelString(), true));
    EXPECT_EQ(read("keep.ini"), "[K]\nv=1\n");
    EXPECT_FALSE(ini.saveAs(name("no/such/folder.ini"), true));

    ASSERT_TRUE(ini.load(name("keep.ini")));
    EXPECT_FALSE(ini.load(name("missing.ini")));
    EXPECT_EQ(ini.getValue(u"K", u"v").toUtf8(), "1");
    EXPECT_TRUE(ini.save());  // still the loaded name
    EXPECT_EQ(read("keep.ini"), "[K]\r\nv=1\r\n");
}
