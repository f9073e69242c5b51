// Dates and times as fixed-width digit texts: YYYYMMDD dates ("19000101" means no date), HHMM and
// HHMMSS times, HHMMSSmmm audit times and 14/17-digit stamps; display dates MM/DD/YYYY. Stored texts
// sort in time order. Every today/now function reads one clock, which tests may stop at a moment.
#pragma once

#include <cstdint>

#include "core/kelString.h"

// One reading of the local clock.
struct kelClockReading {
    int32_t year = 1900;
    int32_t month = 1;
    int32_t day = 1;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t millisecond = 0;
};

// The local clock, or the stopped moment while an override is set.
kelClockReading readClock();
void setClockOverride(const kelClockReading& moment);
void clearClockOverride();

// The order of the three parts of a display date: "MONTH", "DAY", "YEAR" (kelApplication::getDateOrder
// answers the same). Result 1.
int getDisplayDateOrder(kelString& first, kelString& second, kelString& third);

// Clock.
void getTodayDate(int32_t& year, int32_t& month, int32_t& day);
kelString textDateToday();       // YYYYMMDD
kelString displayDateToday();    // MM/DD/YYYY
kelString textTimeNow();         // HHMMSS
kelString textTimeNowMs();       // HHMMSSmmm
kelString textTimestampNow();    // YYYYMMDDHHMMSS
kelString textTimestampNowMs();  // YYYYMMDDHHMMSSmmm
kelString displayTimestampNow(); // MM/DD/YYYY-HH:MM:SS
// textTimestampNowMs as ASCII into the caller's 17 bytes (no zero), for the database layer's audit
// columns: the calendar part is worked out once per second, not for every row.
void textTimestampNowMs(char (&stamp)[17]);

// Conversion.
void splitTextDate(const kelString& date, int32_t& year, int32_t& month, int32_t& day);
// Stored date or stamp to display text; an empty or pre-1900 text shows today.
kelString formatTextDate(const kelString& stored);
kelString formatTextTime(const kelString& hhmm);
kelString formatHourMinute(const kelString& hour, const kelString& minute);
kelString formatTextTimestamp(const kelString& stamp);
kelString parseDisplayDate(const kelString& display);
// A typed or imported date as YYYYMMDD, only for a date that isValidDate accepts; an empty text for
// everything else, so that a caller can always tell failure from success.
kelString parseDateInput(const kelString& input);
kelString makeTextTime(int32_t hour, int32_t minute);
void splitTextTime(const kelString& hhmm, int32_t& hour, int32_t& minute);
void splitDisplayTime(const kelString& hmm, int32_t& hour, int32_t& minute);

// Calendar. Months run 1 to 12; weekdays 0 (Sunday) to 6.
bool isLeapYear(int32_t year);
int32_t daysInMonth(int32_t year, int32_t month);
// Years 1900 to 9999.
bool isValidDate(int32_t year, int32_t month, int32_t day);
// Julian calendar before 15 October 1582, Gregorian from then on.
int32_t julianDayNumber(int32_t month, int32_t day, int32_t year);
kelString weekdayName(int32_t year, int32_t month, int32_t day);
int32_t firstWeekdayOfMonth(int32_t year, int32_t month, int32_t day);
void nextTextDate(kelString& date);
void previousTextDate(kelString& date);
// Nothing when days < 1. Computed with day numbers (any count costs the same) and kept within years
// 1 to 9999; a text that is no calendar date stays as it is.
void addDaysToTextDate(kelString& date, int32_t days);
void subtractDaysFromTextDate(kelString& date, int32_t days);
// 0 unless from < to, both 8 characters and both from 1900 on.
int32_t daysBetweenTextDates(const kelString& from, const kelString& to);
// Negative when the second moment is earlier on the same day; 0 for texts that do not fit.
int64_t secondsBetween(const kelString& date1, const kelString& time1, const kelString& date2,
                       const kelString& time2);
void elapsedTime(const kelString& date1, const kelString& time1, const kelString& date2, const kelString& time2,
                 int32_t& hours, int32_t& minutes, int32_t& seconds, int32_t& days);
void minutesBetween(int32_t hour1, int32_t minute1, int32_t hour2, int32_t minute2, int32_t& minutes);
// No wrap at 24 hours. Result 1.
int addMinutesToTime(int32_t hour, int32_t minute, int32_t minutesToAdd, int32_t& newHour, int32_t& newMinute);
