/*
 * Checks the date and time functions around the stored text form, bare digits such as 20240315 and
 * 0905, whose order as text is also their order in time. Other forms are turned into it or made
 * from it, and the calendar functions step and measure on it. Functions that need the present
 * moment read a clock that the StoppedClock fixture overrides, so tests that expect a fixed
 * "today" must use that fixture. Bad input is answered in differing ways, by unchanged text, empty
 * text, zero or -1, and the tables fix which function does which.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/kelDateTime.h"

namespace {

// Stops the clock at 7 March 2025, 09:05:04.032 for the length of a test.
class StoppedClock : public ::testing::Test {
protected:
    // Month, day, hour, minute and second all have one digit, and the milliseconds two, so a
    // missing leading zero shows in every text.
    void SetUp() override { setClockOverride({2025, 3, 7, 9, 5, 4, 32}); }
    // The override outlives the test object, so without this step later tests of the real clock
    // would read the stopped one.
    void TearDown() override { clearClockOverride(); }
};

} // namespace

TEST_F(StoppedClock, EveryClockTextReadsTheSameZeroPaddedMoment) {
    EXPECT_EQ(textDateToday().toUtf8(), "20250307");
    EXPECT_EQ(displayDateToday().toUtf8(), "03/07/2025");
    EXPECT_EQ(textTimeNow().toUtf8(), "090504");
    EXPECT_EQ(textTimeNowMs().toUtf8(), "090504032");
    EXPECT_EQ(textTimestampNow().toUtf8(), "20250307090504");
    EXPECT_EQ(textTimestampNowMs().toUtf8(), "20250307090504032");
    EXPECT_EQ(displayTimestampNow().toUtf8(), "03/07/2025-09:05:04");
    int32_t y, m, d;
    getTodayDate(y, m, d);
    // Packs the three numbers into one for a single comparison: 2025 * 10000 + 3 * 100 + 7.
    EXPECT_EQ(y * 10000 + m * 100 + d, 20250307);
}

TEST(DateText, RealClockGivesAPlausibleStamp) {
    kelString stamp = textTimestampNowMs();
    // 8 digits of date, 6 of time and 3 of milliseconds.
    ASSERT_EQ(stamp.length(), 17);
    EXPECT_GE(stamp.left(8).compareTo(u"20240101"), 0);
}

TEST_F(StoppedClock, DisplayConversions) {
    struct Case {
        const char16_t* in;
        const char* date;
    };
    // The length selects the form: 8 digits give the date, 12 add the minutes, 14 the seconds, but
    // 17 give the date alone. Text of other lengths or already in display form passes unchanged.
    // Empty text and dates before 1900 turn into today, so the result cannot tell a caller that
    // the date was missing.
    const Case cases[] = {
        {u"20240315", "03/15/2024"},        {u"202403151230", "03/15/2024-12:30"},
        {u"20240315123045", "03/15/2024-12:30:45"}, {u"20240315123045123", "03/15/2024"},
        {u"03/15/2024", "03/15/2024"},      {u"abc", "abc"},
        {u"", "03/07/2025"},                {u"18991231", "03/07/2025"},
        {u"19000101", "01/01/1900"},        {u"2024031", "2024031"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatTextDate(c.in).toUtf8(), c.date) << kelString(c.in);

    // Unlike formatTextDate, this keeps the time of a 17-digit stamp; the milliseconds are cut
    // off, so 45.999 stays 45.
    EXPECT_EQ(formatTextTimestamp(u"20240315123045999").toUtf8(), "03/15/2024-12:30:45");
    EXPECT_EQ(formatTextTimestamp(u"2024").toUtf8(), "2024");
    // Three digits are read as if a zero stood in front, and seconds are dropped.
    EXPECT_EQ(formatTextTime(u"930").toUtf8(), "09:30");
    EXPECT_EQ(formatTextTime(u"093015").toUtf8(), "09:30");
    EXPECT_EQ(formatHourMinute(u"9", u"5").toUtf8(), "09:05");
    EXPECT_EQ(formatHourMinute(u"", u"").toUtf8(), "00:00");
    // Longer parts keep their last two digits: 123 becomes 23 and 305 becomes 05.
    EXPECT_EQ(formatHourMinute(u"123", u"305").toUtf8(), "23:05");
    EXPECT_EQ(parseDisplayDate(u"03/15/2024").toUtf8(), "20240315");
    // Only the full ten-character form is converted; anything else comes back as it was, so the
    // result is not sure to be a stored date.
    EXPECT_EQ(parseDisplayDate(u"3/15/2024").toUtf8(), "3/15/2024");
}

TEST(DateText, ParseDateInput) {
    struct Case {
        const char16_t* in;
        const char* out;
    };
    // The separator decides the order: slashes mean month first, dots day first, dashes year
    // first. With dashes, a middle number that cannot be a month is taken as the day, so
    // 2024-15-03 is 15 March.
    const Case cases[] = {
        {u"3/15/2024", "20240315"},  {u"15.3.2024", "20240315"}, {u"2024-03-15", "20240315"},
        {u"2024-15-03", "20240315"}, {u"20240315", "20240315"},  {u" 2/29/2024 ", "20240229"},
        // Every failure is an empty text, so that no caller can take it for a date.
        {u"2024315", ""},            {u"abc", ""},                {u"3/15/24", ""},
        {u"13/13/2024", ""},         {u"2024-13-13", ""},         {u"3-15", ""},
        // Days that their month does not have are no dates.
        {u"2/31/2024", ""},          {u"0/0/2024", ""},           {u"2/29/2023", ""},
        {u"4/31/2024", ""},          {u"20240231", ""},           {u"2024-02-00", ""},
        {u"20240230", ""},
        // Only years that the stored form holds: 1900 to 9999.
        {u"1/1/248", ""},            {u"2/2/99999", ""},          {u"18991231", ""},
        {u"12/31/1899", ""},         {u"1/1/1900", "19000101"},   {u"12/31/9999", "99991231"},
    };
    for (const auto& c : cases) EXPECT_EQ(parseDateInput(c.in).toUtf8(), c.out) << kelString(c.in);
}

TEST(DateText, Calendar) {
    EXPECT_TRUE(isValidDate(2024, 2, 29));
    EXPECT_FALSE(isValidDate(2023, 2, 29));
    EXPECT_FALSE(isValidDate(2024, 4, 0));
    EXPECT_FALSE(isValidDate(1899, 12, 31));
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_EQ(daysInMonth(2024, 13), 0);
    // Takes month, day, year, unlike isValidDate and weekdayName, which start with the year.
    EXPECT_EQ(julianDayNumber(1, 1, 2000), 2451545);
    EXPECT_EQ(julianDayNumber(10, 15, 1582) - julianDayNumber(10, 4, 1582), 1);  // the calendar change
    // 1 March follows the possible leap day, so a wrong century rule would shift these names by
    // one day: 1900 and 2100 have no 29 February, 2000 has one.
    EXPECT_EQ(weekdayName(1900, 3, 1).toUtf8(), "Thursday");
    EXPECT_EQ(weekdayName(2100, 3, 1).toUtf8(), "Monday");
    EXPECT_EQ(weekdayName(2000, 3, 1).toUtf8(), "Wednesday");
    // The day does not change the answer, as 31 March was a Sunday, but it must exist in the
    // month: 30 February gives -1.
    EXPECT_EQ(firstWeekdayOfMonth(2024, 3, 31), 5);  // 1 March 2024 was a Friday
    EXPECT_EQ(firstWeekdayOfMonth(2024, 2, 30), -1);
    EXPECT_EQ(firstWeekdayOfMonth(2024, 13, 1), -1);

    struct Step {
        const char16_t* from;
        int days;  // positive: forward, negative: back
        const char* to;
    };
    const Step steps[] = {
        {u"20241231", 1, "20250101"}, {u"20240301", -1, "20240229"}, {u"20230301", -1, "20230228"},
        {u"20250101", -1, "20241231"}, {u"20240220", 10, "20240301"}, {u"20240110", 0, "20240110"},
    };
    for (const auto& s : steps) {
        kelString d = s.from;
        // The single-day functions and the general one have to agree across the ends of months and
        // years; each changes the text in place.
        if (s.days == 1) nextTextDate(d);
        else if (s.days == -1) previousTextDate(d);
        else addDaysToTextDate(d, s.days);
        EXPECT_EQ(d.toUtf8(), s.to) << kelString(s.from);
    }
    kelString d = u"20240301";
    // 366 days lead back to the same day of the year before, because 29 February 2024 lies
    // between.
    subtractDaysFromTextDate(d, 366);
    EXPECT_EQ(d.toUtf8(), "20230301");
    // A negative count is ignored and does not turn into a step forward.
    subtractDaysFromTextDate(d, -5);
    EXPECT_EQ(d.toUtf8(), "20230301");
}

TEST(DateText, DayStepsOfAnySizeStayEightDigits) {
    // Any count costs the same, and the result never runs past the stored form.
    struct Case {
        const char16_t* from;
        int32_t days;  // positive: forward, negative: back
        const char* to;
    };
    // Results stop at 00010101 and 99991231, the ends of what eight digits can hold. Stepping back
    // may pass 1900, although date input may not. A date that does not exist, such as 20240231,
    // and empty text stay as they are.
    const Case cases[] = {
        {u"20240101", 1000000, "47611128"},       {u"20240101", INT32_MAX, "99991231"},
        {u"99991230", 5, "99991231"},             {u"20240101", -INT32_MAX, "00010101"},
        {u"19000101", -1, "18991231"},            {u"20000229", 365 * 4 + 1, "20040229"},
        {u"20240231", 1, "20240231"},             {u"", 3, ""},
    };
    for (const Case& c : cases) {
        kelString d = c.from;
        // The count is negated for the way back, so a row may go down to -INT32_MAX but not to
        // INT32_MIN, whose negation does not fit.
        if (c.days > 0) addDaysToTextDate(d, c.days);
        else subtractDaysFromTextDate(d, -c.days);
        EXPECT_EQ(d.toUtf8(), c.to) << kelString(c.from) << " " << c.days;
    }
    // Huge years reach the day number only from program arguments; they must not overflow.
    EXPECT_EQ(weekdayName(2024, 3, 1).toUtf8(), "Friday");
    const int32_t extremes[] = {INT32_MAX, INT32_MIN, 99999999, -99999999};
    for (int32_t year : extremes) {
        (void)julianDayNumber(1, 1, year);
        (void)julianDayNumber(INT32_MAX, INT32_MAX, year);
        // Only asks for some name, as the years are far outside the calendar's normal range.
        EXPECT_FALSE(weekdayName(year, 6, 15).isEmpty());
    }
}

TEST(DateText, DaysAndSecondsBetween) {
    struct Days {
        const char16_t *from, *to;
        int32_t days;
    };
    // A reversed pair, a date before 1900 and a malformed date all give 0, the same as equal
    // dates. 1900 to 2000 is 100 * 365 days and 24 leap days, 36524.
    const Days days[] = {
        {u"20240101", u"20240101", 0}, {u"20240301", u"20240201", 0}, {u"20240228", u"20240301", 2},
        {u"20230228", u"20230301", 1}, {u"18991231", u"19000101", 0}, {u"20231231", u"20240101", 1},
        {u"20200101", u"20210101", 366}, {u"19000101", u"20000101", 36524}, {u"2024010", u"20240102", 0},
    };
    for (const auto& c : days) EXPECT_EQ(daysBetweenTextDates(c.from, c.to), c.days) << kelString(c.from);

    struct Seconds {
        const char16_t *d1, *t1, *d2, *t2;
        int64_t seconds;
    };
    // Times of four and six digits may be mixed; five digits are malformed and give 0. An earlier
    // time on the same day gives a negative result, 12:00:00 to 11:30 being -1800, but an earlier
    // day gives 0.
    const Seconds seconds[] = {
        {u"20240101", u"2300", u"20240102", u"0100", 7200},
        {u"20240101", u"120000", u"20240101", u"1130", -1800},
        {u"20240101", u"12000", u"20240101", u"1130", 0},
        {u"20240101", u"120000", u"20240101", u"11300", 0},
        {u"20240102", u"0000", u"20240101", u"0100", 0},
        {u"19000101", u"0000", u"20240101", u"0000", 45290LL * 86400},  // past 32 bits
    };
    for (const auto& c : seconds) EXPECT_EQ(secondsBetween(c.d1, c.t1, c.d2, c.t2), c.seconds) << kelString(c.t1);

    // The 7 shows that elapsedTime really writes the days, since the expected value is 0.
    int32_t h, m, s, dd = 7;
    elapsedTime(u"20240101", u"235930", u"20240102", u"010545", h, m, s, dd);
    // From 23:59:30 to 01:05:45 is 1 hour, 6 minutes and 15 seconds.
    EXPECT_EQ(h * 10000 + m * 100 + s, 10615);
    EXPECT_EQ(dd, 0);
    int32_t minutes;
    minutesBetween(10, 30, 9, 45, minutes);
    EXPECT_EQ(minutes, -45);
    EXPECT_EQ(addMinutesToTime(23, 50, 20, h, m), 1);
    // The hour is not wrapped at midnight: 23:50 and 20 minutes give hour 24, minute 10.
    EXPECT_EQ(h * 100 + m, 2410);
}

TEST(DateText, TimePieces) {
    int32_t h = -1, m = -1;
    splitTextTime(u"0905", h, m);
    EXPECT_EQ(h * 100 + m, 905);
    splitTextTime(u"905", h, m);
    // Three digits are refused here, though formatTextTime takes them; the 9 and 5 of the call
    // before must be overwritten with zeros.
    EXPECT_EQ(h + m, 0);
    splitDisplayTime(u"9:05", h, m);
    EXPECT_EQ(h * 100 + m, 905);
    splitDisplayTime(u"11", h, m);
    // Without a colon the text is whole hours, and the minutes are set to 0.
    EXPECT_EQ(h * 100 + m, 1100);
    EXPECT_EQ(makeTextTime(7, 5).toUtf8(), "0705");
    int32_t y, mo, d;
    splitTextDate(u"2024031", y, mo, d);
    // The three variables start without a value, so the function has to set them even for a date
    // it refuses.
    EXPECT_EQ(y + mo + d, 0);
}
