/*
 * Exercises kelString from construction to concatenation, comparing mostly the UTF-8 form of the
 * result so that a failure prints readably. Each test builds its own values and shares nothing
 * with the others, so their order does not matter. Larger rule sets sit in local Case tables
 * walked by one loop. Null pointers, zero characters and positions outside the text have fixed
 * answers here that callers may rely on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/kelString.h"

namespace {

std::vector<std::string> utf8All(const std::vector<kelString>& texts) {
    std::vector<std::string> out;
    for (const auto& t : texts) out.push_back(t.toUtf8());
    return out;
}

// Reduces a comparison result to -1, 0 or 1, for -7 as 0 - 1, where only the direction of the
// difference is checked.
int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

TEST(kelString, ConstructionTreatsNullAndZeroCharacterAsEmpty) {
    const char16_t* none = nullptr;
    EXPECT_TRUE(kelString(none).isEmpty());
    EXPECT_TRUE(kelString(char16_t(0)).isEmpty());
    EXPECT_EQ(kelString(u'x').toUtf8(), "x");
    kelString s(u"abc");
    s = none;
    EXPECT_EQ(s.length(), 0);
    // This check is fatal because the next line reads through the pointer.
    ASSERT_NE(s.getBuffer(), nullptr);
    EXPECT_EQ(s.getBuffer()[0], u'\0');
    s = u'q';
    EXPECT_EQ(s.toUtf8(), "q");
    s = char16_t(0);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(kelString().fill(u'-', 3).toUtf8(), "---");
    EXPECT_TRUE(kelString(u"x").fill(u'-', 0).isEmpty());
}

TEST(kelString, CopiesAreIndependentAndSelfAssignmentIsHarmless) {
    kelString a(u"abc");
    kelString b(a);
    b.setCharAt(0, u'X');
    EXPECT_EQ(a.toUtf8(), "abc");
    EXPECT_EQ(b.toUtf8(), "Xbc");
    a = a;
    EXPECT_EQ(a.toUtf8(), "abc");
    // Assigning from the text's own buffer must not read freed memory.
    a.assign(a.getBuffer() + 1);
    EXPECT_EQ(a.toUtf8(), "bc");
    kelString moved(std::move(b));
    EXPECT_EQ(moved.toUtf8(), "Xbc");
    EXPECT_TRUE(b.isEmpty());
}

TEST(kelString, CharacterAccessAnswersZeroOutsideTheText) {
    kelString s(u"a1é");
    EXPECT_EQ(s.charAt(-1), 0);
    EXPECT_EQ(s.charAt(3), 0);
    EXPECT_EQ(s.charCodeAt(2), 0xE9u);
    EXPECT_EQ(s.upperCharAt(0), u'A');
    EXPECT_EQ(s.upperCharAt(2), u'é');  // only a-z change
    EXPECT_EQ(s.isDigitAt(1), 1);
    EXPECT_EQ(s.isDigitAt(0), 0);
    EXPECT_EQ(s.isLetterOrDigitAt(2), 1);
    EXPECT_EQ(s.isLetterOrDigitAt(9), 0);
    // Writing outside the text is ignored and does not lengthen it.
    s.setCharAt(5, u'z');
    EXPECT_EQ(s.length(), 3);
    EXPECT_TRUE(kelString::isPrintable(u'é'));
    EXPECT_TRUE(kelString::isPrintable(u' '));
    EXPECT_FALSE(kelString::isPrintable(u'\t'));
    EXPECT_FALSE(kelString::isLetterOrDigit(u'-'));
}

TEST(kelString, ComparisonsFollowTheirOwnRules) {
    struct Case {
        const char16_t* a;
        const char16_t* b;
        int exact;
        int ignoringCase;
    };
    // Code units are compared as unsigned values, so U+FFFF sorts after a. Ignoring case folds
    // towards lower case: _ (0x5F) lies above A (0x41) but below a (0x61), which turns its result
    // from 1 to -1. The accented pair é and É is not folded together.
    const Case cases[] = {
        {u"abc", u"", 1, 1},     {u"", u"abc", -1, -1}, {u"", u"", 0, 0},     {u"a", u"b", -1, -1},
        {u"ABC", u"abc", -1, 0}, {u"_", u"a", -1, -1},  {u"_", u"A", 1, -1},  {u"ab", u"abc", -1, -1},
        {u"é", u"É", 1, 1},      {u"b", u"A", 1, 1},    {u"\uFFFF", u"a", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kelString(c.a).toUtf8() + " vs " + kelString(c.b).toUtf8());
        EXPECT_EQ(kelString(c.a).compareTo(c.b), c.exact);
        EXPECT_EQ(kelString(c.a).compareTo(kelString(c.b)), c.exact);
        EXPECT_EQ(sign(kelString(c.a).compareToIgnoreCase(c.b)), c.ignoringCase);
        EXPECT_EQ(kelString(c.a).equalsIgnoreCase(kelString(c.b)), c.ignoringCase == 0);
    }
    const char16_t* none = nullptr;
    EXPECT_TRUE(kelString().equalsIgnoreCase(none));
    EXPECT_FALSE(kelString(u"a").equalsIgnoreCase(none));
    EXPECT_EQ(kelString(u"a").compareTo(none), 1);
}

TEST(kelString, SearchHonoursStartAndCase) {
    const kelString hello(u"hello");
    EXPECT_EQ(hello.indexOf(u"L", 0, false), 2);
    EXPECT_EQ(hello.indexOf(u"L", 0, true), -1);
    // A negative start counts as 0, and the start itself is included: from 3 the second l is found
    // at 3.
    EXPECT_EQ(hello.indexOf(u"l", -5, true), 2);
    EXPECT_EQ(hello.indexOf(u"l", 3, true), 3);
    EXPECT_EQ(hello.indexOf(u"l", 5, true), -1);
    // An empty needle is not found, unlike in std::u16string, where find would return the start.
    EXPECT_EQ(hello.indexOf(u"", 0, true), -1);
    EXPECT_EQ(hello.indexOf(u"hello!", 0, true), -1);
    EXPECT_EQ(hello.indexOf(u"LLO", 0, false), 2);
    EXPECT_EQ(hello.indexOf(u"lo", 4, true), -1);  // would run past the end

    EXPECT_TRUE(hello.startsWith(u"HE", false));
    EXPECT_FALSE(hello.startsWith(u"HE", true));
    EXPECT_TRUE(hello.endsWith(u"llo", true));
    EXPECT_FALSE(hello.endsWith(u"", true));
    EXPECT_FALSE(hello.endsWith(u"ohello", true));
    EXPECT_TRUE(hello.contains(u"HELLO", false));
    EXPECT_FALSE(hello.contains(u"HELLO", true));
    EXPECT_TRUE(hello.contains(u"ell", true));

    // The leftover 99 shows that findAll clears the list first. Matches may overlap, so the search
    // moves on by one character after a hit: aa lies in aaaa at 0, 1 and 2.
    std::vector<int32_t> hits{99};
    EXPECT_EQ(kelString(u"aaaa").findAll(u"aa", hits, true), 3);
    EXPECT_EQ(hits, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(kelString(u"aaaa").findAll(u"", hits, true), 0);
    EXPECT_TRUE(hits.empty());
}

TEST(kelString, PiecesClampTheirRanges) {
    struct Case {
        kelString got;
        const char* expected;
    };
    const kelString abc(u"abc"), abcdef(u"abcdef");
    // The second argument of substring is a count, with -1 meaning up to the end, so (1, 2) gives
    // bc. Too large a count is cut to what is left, but a negative start gives an empty text
    // instead of being raised to 0.
    const Case cases[] = {
        {abc.left(0), ""},           {abc.right(-1), ""},        {abc.left(10), "abc"},
        {abc.left(2), "ab"},         {abc.right(2), "bc"},       {abc.right(9), "abc"},
        {abcdef.substring(2, -1), "cdef"}, {abcdef.substring(4, 10), "ef"}, {abc.substring(3, 1), ""},
        {abc.substring(-1, 2), ""},  {abc.substring(1, 0), ""},  {abcdef.substring(1, 2), "bc"},
        {kelString().left(3), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got.toUtf8(), c.expected);
}

TEST(kelString, EditingInPlace) {
    kelString s(u"abc");
    s.insert(10, u'x');
    EXPECT_EQ(s.toUtf8(), "abcx");
    // The edits return the text itself, so the second insert already sees the > in front; a zero
    // character inserts nothing.
    s.insert(0, u'>').insert(2, char16_t(0));
    EXPECT_EQ(s.toUtf8(), ">abcx");
    s.deleteCharAt(5).deleteCharAt(-1);
    EXPECT_EQ(s.toUtf8(), ">abcx");
    s.deleteCharAt(0);
    EXPECT_EQ(s.toUtf8(), "abcx");
    s.append(kelString()).append(static_cast<const char16_t*>(nullptr)).append(char16_t(0)).append(u'!');
    EXPECT_EQ(s.toUtf8(), "abcx!");
    s += u"?";
    EXPECT_EQ(s.toUtf8(), "abcx!?");

    kelString padded(u"7");
    // The number is the final width, not the count of added characters, and a longer text is not
    // cut.
    EXPECT_EQ(padded.padLeft(3, u'0').toUtf8(), "007");
    EXPECT_EQ(kelString(u"1234").padLeft(3, u'0').toUtf8(), "1234");
    EXPECT_EQ(kelString(u"ab").padRight(4, u'.').toUtf8(), "ab..");
    EXPECT_EQ(kelString(u"ab").padRight(0, u'.').toUtf8(), "ab");

    EXPECT_EQ(kelString(u"mIxEd é").toUpper().toUtf8(), "MIXED é");
    EXPECT_EQ(kelString(u"MiXeD É").toLower().toUtf8(), "mixed É");
    EXPECT_EQ(kelString(u"hELLO wORLD").capitalize().toUtf8(), "Hello world");
    EXPECT_TRUE(kelString().capitalize().isEmpty());
}

TEST(kelString, ReplaceAllMatchesIgnoringCaseAndNeverRescansTheReplacement) {
    struct Case {
        const char16_t* text;
        const char16_t* find;
        const char16_t* replacement;
        const char* expected;
    };
    // Searching resumes behind the inserted text. Otherwise the a in xa would match again without
    // end, and aaa would not stop at six characters. Likewise, taking ab out of aabb leaves a new
    // ab that stays.
    const Case cases[] = {
        {u"a b a", u"A", u"xa", "xa b xa"},
        {u"aabb", u"ab", u"", "ab"},
        {u"Admin", u"admin", u"root", "root"},
        {u"Admin", u"admins", u"root", "Admin"},
        {u"abc", u"", u"x", "abc"},
        {u"1.000,00", u".", u"", "1000,00"},
        {u"aaa", u"a", u"aa", "aaaaaa"},
    };
    for (const auto& c : cases) EXPECT_EQ(kelString(c.text).replaceAll(c.find, c.replacement).toUtf8(), c.expected);
}

TEST(kelString, TrimmingRemovesSpacesOnly) {
    EXPECT_EQ(kelString(u"  a b  ").trim().toUtf8(), "a b");
    EXPECT_EQ(kelString(u"\ta ").trim().toUtf8(), "\ta");
    EXPECT_EQ(kelString(u"  a ").trimLeft().toUtf8(), "a ");
    EXPECT_TRUE(kelString(u"   ").trim().isEmpty());

    kelString s(u" 00120 ");
    // The call trims the spaces from s itself but returns the text without zeros as a separate
    // value, so s still holds 00120 on the next line.
    EXPECT_EQ(s.stripLeadingZeros().toUtf8(), "120");
    EXPECT_EQ(s.toUtf8(), "00120");
    EXPECT_TRUE(kelString(u"000").stripLeadingZeros().isEmpty());
    EXPECT_EQ(kelString(u"0 7").stripLeadingZeros().toUtf8(), "7");
}

TEST(kelString, TokenizeAndSplit) {
    struct Case {
        const char16_t* text;
        const char16_t* at;
        bool tokenize;
        std::vector<std::string> expected;
    };
    // With tokenize, each character of the second text is a delimiter, a run of them counts as one
    // and no empty piece follows the last, yet a leading delimiter keeps the empty piece before
    // it. With split, the whole separator is matched ignoring case and empty pieces stay: a~~b~
    // gives a, an empty piece, b and another empty piece.
    const Case cases[] = {
        {u"a,,b,", u",", true, {"a", "b"}},
        {u",a", u",", true, {"", "a"}},
        {u"|a||b|", u"|", true, {"", "a", "b"}},
        {u"a b;c", u" ;", true, {"a", "b", "c"}},
        {u"whole", u"", true, {"whole"}},
        {u"", u"", true, {""}},
        {u"", u",", true, {}},
        {u"a~|~b~|~", u"~|~", false, {"a", "b", ""}},
        {u"a~~b~", u"~", false, {"a", "", "b", ""}},
        {u"~a", u"~", false, {"", "a"}},
        {u"aXbxc", u"x", false, {"a", "b", "c"}},
        {u"", u"~", false, {}},
        {u"none", u"~", false, {"none"}},
        {u"abc", u"", false, {"abc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kelString(c.text).toUtf8());
        // The stale entry must vanish, as both calls replace the list rather than add to it.
        std::vector<kelString> out{kelString(u"stale")};
        if (c.tokenize)
            kelString(c.text).tokenize(out, c.at);
        else
            kelString(c.text).split(out, c.at);
        EXPECT_EQ(utf8All(out), c.expected);
    }
}

TEST(kelString, ConcatenationSkipsEmptyOperands) {
    const kelString a(u"a");
    const char16_t* none = nullptr;
    EXPECT_EQ((a + kelString(u"b") + u"c" + u'd').toUtf8(), "abcd");
    EXPECT_EQ((u"x" + a).toUtf8(), "xa");
    EXPECT_EQ((u'y' + a).toUtf8(), "ya");
    EXPECT_EQ((a + none + char16_t(0)).toUtf8(), "a");
    EXPECT_EQ((char16_t(0) + a).toUtf8(), "a");
}

TEST(kelString, LongTextsStayContiguousAndTerminated) {
    kelString s;
    for (int i = 0; i < 1000; ++i) s.append(u'a' + char16_t(i % 26));
    EXPECT_EQ(s.length(), 1000);
    EXPECT_EQ(s.getBuffer()[1000], u'\0');
    // 999 % 26 is 11, so the last character is l.
    EXPECT_EQ(s.charAt(999), u'a' + char16_t(999 % 26));
}
