// The colour value of the theme, the components and every painter: clamping, the strict text form
// that the theme file and the colour settings store, and similarity.
#include <gtest/gtest.h>

#include "core/kelColor.h"

TEST(kelColor, ChannelConstructorAndAssignmentClampButTextConstructorDoesNot) {
    // Values outside 0 to 255 move to the nearer end: 300 becomes 255 and -5 becomes 0.
    const kelColor clamped(300, -5, 128);
    EXPECT_EQ(clamped.red, 255);
    EXPECT_EQ(clamped.green, 0);
    EXPECT_EQ(clamped.blue, 128);

    // The text constructor keeps the numbers as read, so a colour built this way can hold channels
    // out of range until it is assigned.
    const kelColor raw(kelString(u"300,-5,128"));
    EXPECT_EQ(raw.red, 300);
    EXPECT_EQ(raw.green, -5);
    EXPECT_EQ(raw.blue, 128);

    kelColor assigned;
    // Has to be an assignment to an existing object; initialising from raw would call the copy
    // constructor instead.
    assigned = raw;
    EXPECT_EQ(assigned.red, 255);
    EXPECT_EQ(assigned.green, 0);

    for (const char16_t* text : {u"10,20", u"1,2,3,4", u""}) {
        // Text without exactly three parts gives black.
        const kelColor c{kelString(text)};
        EXPECT_EQ(c.red + c.green + c.blue, 0);
    }
}

TEST(kelColor, ParseIsStrictAndLeavesTheColourOnFailure) {
    struct Case {
        const char16_t* text;
        int result;
        int r, g, b;
    } cases[] = {
        {u"10 , 20, 30", 1, 10, 20, 30},
        {u"0,0,0", 1, 0, 0, 0},
        {u"255,255,255", 1, 255, 255, 255},
        {u"300,-5,128", 0, 1, 2, 3},
        {u"10,20", 0, 1, 2, 3},
        {u"1,2,3,4", 0, 1, 2, 3},
        {u"", 0, 1, 2, 3},
        {u"256,0,0", 0, 1, 2, 3},
    };
    for (const auto& c : cases) {
        // Starts from a recognisable colour, so a failed parse that had already stored some
        // channels would show. Blanks around the numbers are accepted, while 256 is refused and
        // not clamped.
        kelColor colour(1, 2, 3);
        EXPECT_EQ(kelColor::parse(kelString(c.text), colour), c.result) << kelString(c.text);
        EXPECT_EQ(colour.red, c.r) << kelString(c.text);
        EXPECT_EQ(colour.green, c.g) << kelString(c.text);
        EXPECT_EQ(colour.blue, c.b) << kelString(c.text);
    }
}

TEST(kelColor, TextFormAndSimilarity) {
    EXPECT_TRUE(kelColor(231, 231, 169).toString().compareTo(u"231,231,169") == 0);
    const kelColor grey(100, 100, 100);
    // Every channel must differ by less than 20, in either direction: 19 up and 19 down still
    // pass, 20 in a single channel does not.
    EXPECT_TRUE(grey.isSimilar(kelColor(119, 81, 100)));
    EXPECT_FALSE(grey.isSimilar(kelColor(120, 100, 100)));
    EXPECT_FALSE(grey.isSimilar(kelColor(100, 80, 100)));
}
