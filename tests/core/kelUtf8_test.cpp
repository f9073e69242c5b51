#include <gtest/gtest.h>

#include <string>

#include "core/kelString.h"
#include "core/kelUtf8.h"

TEST(kelUtf8, RoundTripsEveryPlane) {
    const std::u16string text = u"a\u00e9\u20ac\U0001F600z";
    const std::string bytes = wideToUtf8(text);
    EXPECT_EQ(bytes, "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80z");
    EXPECT_EQ(utf8ToWide(bytes), text);
    const kelString s = kelString::fromUtf8(bytes);
    EXPECT_EQ(s.length(), 6);  // the emoji takes two code units
    EXPECT_EQ(s.toUtf8(), bytes);
    EXPECT_EQ(kelString().toUtf8(), "");
}

TEST(kelUtf8, BrokenInputBecomesReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u16string expected;
    };
    const Case cases[] = {
        {"a\xff" "b", u"a\uFFFDb"},                    // a byte that never starts a sequence
        {"\xc3", u"\uFFFD"},                           // cut short at the end
        {"\xe2\x82" "a", u"\uFFFDa"},                  // cut short before an ASCII byte
        {"\xc0\xaf", u"\uFFFD\uFFFD"},                 // overlong form
        {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},       // an encoded surrogate half
        {"\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {std::string("ab\0cd", 5), u"ab"},              // stops at the first zero byte
    };
    for (const auto& c : cases) EXPECT_EQ(utf8ToWide(std::string_view(c.bytes)), c.expected);
    EXPECT_EQ(wideToUtf8(std::u16string_view(u"x\xD800y")), "x\xef\xbf\xbdy");  // lone surrogate
    EXPECT_EQ(wideToUtf8(std::u16string_view(u"\xDC00\xD800")), "\xef\xbf\xbd\xef\xbf\xbd");
    EXPECT_EQ(utf8ToWide(static_cast<const char*>(nullptr)), u"");
    EXPECT_EQ(wideToUtf8(static_cast<const char16_t*>(nullptr)), "");
    EXPECT_TRUE(kelString(u"old").setUtf8(static_cast<const char*>(nullptr)).isEmpty());
}
