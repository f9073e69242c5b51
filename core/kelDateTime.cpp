#include "core/kelDateTime.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>
#include <optional>
#include <vector>

namespace {

std::optional<kelClockReading> clockOverride;

kelString padded(int32_t value, int width) { return kelString().setInt(value, width, u'0'); }

// A display date of the three parts in the display order, joined by "/".
kelString displayDate(const kelString& year, const kelString& month, const kelString& day) {
    kelString order[3];
    getDisplayDateOrder(order[0], order[1], order[2]);
    kelString out;
    for (int i = 0; i < 3; ++i) {
        if (i) out.append(u'/');
        if (order[i].equalsIgnoreCase(u"YEAR")) out.append(year);
        else if (order[i].equalsIgnoreCase(u"MONTH")) out.append(month);
        else out.append(day);
    }
    return out;
}

kelString writeTextDate(int32_t year, int32_t month, int32_t day) {
    return kelString(year) + padded(month, 2) + padded(day, 2);
}

// Days from 1 January 1900 (day 1) to the date, counting whole years and months before it.
int64_t dayIndex(int32_t year, int32_t month, int32_t day) {
    auto leapsUpTo = [](int64_t y) { return y / 4 - y / 100 + y / 400; };
    int64_t days = 365LL * (year - 1900) + leapsUpTo(year - 1) - leapsUpTo(1899);
    for (int32_t m = 1; m < month; ++m) days += daysInMonth(year, m);
    return days + day;
}

int32_t digitsAt(const kelString& text, int start, int count) { return text.substring(start, count).toInt(); }

// The local calendar of the second, without milliseconds.
kelClockReading localReading(time_t second) {
    struct tm local {};
    localtime_r(&second, &local);
    kelClockReading r;
    r.year = local.tm_year + 1900;
    r.month = local.tm_mon + 1;
    r.day = local.tm_mday;
    r.hour = local.tm_hour;
    r.minute = local.tm_min;
    r.second = local.tm_sec;
    return r;
}

} // namespace

kelClockReading readClock() {
    if (clockOverride) return *clockOverride;
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    kelClockReading r = localReading(now.tv_sec);
    r.millisecond = static_cast<int32_t>(now.tv_nsec / 1000000);
    return r;
}

void setClockOverride(const kelClockReading& moment) { clockOverride = moment; }
void clearClockOverride() { clockOverride.reset(); }

int getDisplayDateOrder(kelString& first, kelString& second, kelString& third) {
    first = u"MONTH";
    second = u"DAY";
    third = u"YEAR";
    return 1;
}

void getTodayDate(int32_t& year, int32_t& month, int32_t& day) {
    kelClockReading now = readClock();
    year = now.year;
    month = now.month;
    day = now.day;
}

kelString textDateToday() {
    kelClockReading now = readClock();
    return padded(now.year, 4) + padded(now.month, 2) + padded(now.day, 2);
}

kelString displayDateToday() {
    kelClockReading now = readClock();
    return displayDate(padded(now.year, 4), padded(now.month, 2), padded(now.day, 2));
}

kelString textTimeNow() {
    kelClockReading now = readClock();
    return padded(now.hour, 2) + padded(now.minute, 2) + padded(now.second, 2);
}

kelString textTimeNowMs() {
    kelClockReading now = readClock();
    return padded(now.hour, 2) + padded(now.minute, 2) + padded(now.second, 2) + padded(now.millisecond, 3);
}

// One reading for both halves, so a stamp taken at midnight cannot mix two days.
kelString textTimestampNow() {
    kelClockReading now = readClock();
    return padded(now.year, 4) + padded(now.month, 2) + padded(now.day, 2) + padded(now.hour, 2) +
           padded(now.minute, 2) + padded(now.second, 2);
}

kelString textTimestampNowMs() {
    kelClockReading now = readClock();
    return padded(now.year, 4) + padded(now.month, 2) + padded(now.day, 2) + padded(now.hour, 2) +
           padded(now.minute, 2) + padded(now.second, 2) + padded(now.millisecond, 3);
}

namespace {

void writeDigits(char* out, int32_t value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
}

void writeStamp(char (&stamp)[17], const kelClockReading& r) {
    writeDigits(stamp, r.year, 4);
    writeDigits(stamp + 4, r.month, 2);
    writeDigits(stamp + 6, r.day, 2);
    writeDigits(stamp + 8, r.hour, 2);
    writeDigits(stamp + 10, r.minute, 2);
    writeDigits(stamp + 12, r.second, 2);
    writeDigits(stamp + 14, r.millisecond, 3);
}

} // namespace

void textTimestampNowMs(char (&stamp)[17]) {
    if (clockOverride) {
        writeStamp(stamp, *clockOverride);
        return;
    }
    // The local calendar (localtime_r) is the costly part; within one second of the clock it is the same.
    static time_t cachedSecond = -1;
    static char cachedCalendar[14];
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    if (now.tv_sec != cachedSecond) {
        char full[17];
        writeStamp(full, localReading(now.tv_sec));
        std::copy(full, full + 14, cachedCalendar);
        cachedSecond = now.tv_sec;
    }
    std::copy(cachedCalendar, cachedCalendar + 14, stamp);
    writeDigits(stamp + 14, int32_t(now.tv_nsec / 1000000), 3);
}

kelString displayTimestampNow() {
    kelClockReading now = readClock();
    return displayDate(padded(now.year, 4), padded(now.month, 2), padded(now.day, 2)) + u"-" + padded(now.hour, 2) +
           u":" + padded(now.minute, 2) + u":" + padded(now.second, 2);
}

void splitTextDate(const kelString& date, int32_t& year, int32_t& month, int32_t& day) {
    if (date.length() < 8) {
        year = month = day = 0;
        return;
    }
    year = digitsAt(date, 0, 4);
    month = digitsAt(date, 4, 2);
    day = digitsAt(date, 6, 2);
}

kelString formatTextDate(const kelString& stored) {
    if (stored.contains(kelString(u"/"), true)) return stored;
    if (stored.compareToIgnoreCase(u"19000101") < 0) return displayDateToday();
    const int32_t n = stored.length();
    if (n != 8 && n != 12 && n != 14 && n != 17) return stored;
    kelString out = displayDate(stored.substring(0, 4), stored.substring(4, 2), stored.substring(6, 2));
    if (n == 12 || n == 14) out.append(u"-").append(stored.substring(8, 2)).append(u":").append(stored.substring(10, 2));
    if (n == 14) out.append(u":").append(stored.substring(12, 2));
    return out;
}

kelString formatTextTime(const kelString& hhmm) {
    kelString t = hhmm.left(4);
    t.padLeft(4, u'0');
    return t.left(2) + u":" + t.substring(2, 2);
}

kelString formatHourMinute(const kelString& hour, const kelString& minute) {
    auto two = [](const kelString& part) {
        if (part.length() == 0) return kelString(u"00");
        if (part.length() == 1) return u"0" + part;
        return part.right(2);
    };
    return two(hour) + u":" + two(minute);
}

kelString formatTextTimestamp(const kelString& stamp) {
    if (stamp.contains(kelString(u"/"), true)) return stamp;
    if (stamp.length() < 14) return stamp;
    return stamp.substring(4, 2) + u"/" + stamp.substring(6, 2) + u"/" + stamp.substring(0, 4) + u"-" +
           stamp.substring(8, 2) + u":" + stamp.substring(10, 2) + u":" + stamp.substring(12, 2);
}

kelString parseDisplayDate(const kelString& display) {
    if (display.length() != 10) return display;
    kelString order[3];
    getDisplayDateOrder(order[0], order[1], order[2]);
    kelString year, month, day;
    int position = 0;
    for (const auto& part : order) {
        const bool isYear = part.equalsIgnoreCase(u"YEAR");
        const int width = isYear ? 4 : 2;
        kelString piece = display.substring(position, width);
        if (isYear) year = piece;
        else if (part.equalsIgnoreCase(u"MONTH")) month = piece;
        else day = piece;
        position += width + 1;
    }
    return year + month + day;
}

kelString parseDateInput(const kelString& input) {
    std::vector<kelString> groups;
    kelString current;
    for (int i = 0; i < input.length(); ++i) {
        char16_t c = input.charAt(i);
        if (c >= u'0' && c <= u'9') {
            current.append(c);
        } else if (current.length()) {
            groups.push_back(current);
            current = kelString();
        }
    }
    if (current.length()) groups.push_back(current);

    int32_t year = 0, month = 0, day = 0;
    if (groups.size() == 1) {
        if (groups[0].length() != 8) return kelString();
        splitTextDate(groups[0], year, month, day);
    } else if (groups.size() == 3) {
        const int32_t a = groups[0].toInt(), b = groups[1].toInt(), c = groups[2].toInt();
        if (c > 99) {
            year = c;
            if (a <= 12) {
                month = a;
                day = b;
            } else {
                if (b > 12) return kelString();
                day = a;
                month = b;
            }
        } else if (a > 99) {
            year = a;
            month = b;
            day = c;
            if (b > 12) {
                if (c > 12) return kelString();
                month = c;
                day = b;
            }
        } else {
            return kelString();  // two-digit years are not accepted
        }
    } else {
        return kelString();
    }
    // Only a date that exists and fits the stored form (years 1900 to 9999) is taken.
    if (!isValidDate(year, month, day)) return kelString();
    return padded(year, 4) + padded(month, 2) + padded(day, 2);
}

kelString makeTextTime(int32_t hour, int32_t minute) { return padded(hour, 2) + padded(minute, 2); }

void splitTextTime(const kelString& hhmm, int32_t& hour, int32_t& minute) {
    hour = minute = 0;
    if (hhmm.length() != 4) return;
    hour = digitsAt(hhmm, 0, 2);
    minute = digitsAt(hhmm, 2, 2);
}

void splitDisplayTime(const kelString& hmm, int32_t& hour, int32_t& minute) {
    std::vector<kelString> parts;
    hmm.tokenize(parts, kelString(u":"));
    hour = parts.size() > 0 ? parts[0].toInt() : 0;
    minute = parts.size() > 1 ? parts[1].toInt() : 0;
}

bool isLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t daysInMonth(int32_t year, int32_t month) {
    static const int32_t lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    if (month == 2 && isLeapYear(year)) return 29;
    return lengths[month - 1];
}

bool isValidDate(int32_t year, int32_t month, int32_t day) {
    // Four-digit years only: a stored date is eight digits.
    return year >= 1900 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

int32_t julianDayNumber(int32_t month, int32_t day, int32_t year) {
    // In 64 bits and clamped: a huge year (from a typed or imported date) must not overflow.
    int64_t y = year, m = int64_t(month) + 1;
    if (month <= 2) {
        y = int64_t(year) - 1;
        m = int64_t(month) + 13;
    }
    const double days = std::floor(365.25 * double(y)) + std::floor(30.6001 * double(m)) + double(day) + 1720995.0;
    int64_t jdn = int64_t(std::clamp(days, -9.0e15, 9.0e15));
    if (int64_t(day) + 31 * (int64_t(month) + 12 * int64_t(year)) >= 588829) {
        const int64_t a = y / 100;
        jdn = jdn + 2 - a + a / 4;
    }
    return int32_t(std::clamp<int64_t>(jdn, INT32_MIN, INT32_MAX));
}

kelString weekdayName(int32_t year, int32_t month, int32_t day) {
    static const char16_t* const names[] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                            u"Thursday", u"Friday", u"Saturday"};
    int32_t weekday = int32_t((int64_t(julianDayNumber(month, day, year)) + 1) % 7);
    if (weekday < 0) weekday += 7;
    return kelString(names[weekday]);
}

int32_t firstWeekdayOfMonth(int32_t year, int32_t month, int32_t day) {
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return -1;
    const int32_t weekday = int32_t((int64_t(julianDayNumber(month, 1, year)) + 1) % 7);
    return weekday < 0 ? weekday + 7 : weekday;
}

void nextTextDate(kelString& date) {
    int32_t year, month, day;
    splitTextDate(date, year, month, day);
    if (++day > daysInMonth(year, month)) {
        day = 1;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    date = writeTextDate(year, month, day);
}

void previousTextDate(kelString& date) {
    int32_t year, month, day;
    splitTextDate(date, year, month, day);
    if (--day < 1) {
        if (--month < 1) {
            month = 12;
            --year;
        }
        day = daysInMonth(year, month);
    }
    date = writeTextDate(year, month, day);
}

namespace {

// Days since 1 March of year 0 in the proleptic Gregorian calendar, and back (Howard Hinnant's
// days-from-civil): constant time for any count of days.
int64_t civilDayNumber(int64_t year, int64_t month, int64_t day) {
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

void civilDate(int64_t number, int32_t& year, int32_t& month, int32_t& day) {
    const int64_t era = (number >= 0 ? number : number - 146096) / 146097;
    const int64_t dayOfEra = number - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    day = int32_t(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = int32_t(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = int32_t(yearOfEra + era * 400 + (month <= 2));
}

// Moves a date by a number of days, kept within 0001-01-01 and 9999-12-31 so that it stays eight
// digits. A text that is no calendar date is left as it is.
void moveTextDate(kelString& date, int64_t days) {
    int32_t year, month, day;
    splitTextDate(date, year, month, day);
    if (date.length() != 8 || year < 1 || year > 9999 || day < 1 || day > daysInMonth(year, month)) return;
    const int64_t first = civilDayNumber(1, 1, 1), last = civilDayNumber(9999, 12, 31);
    civilDate(std::clamp(civilDayNumber(year, month, day) + days, first, last), year, month, day);
    date = padded(year, 4) + padded(month, 2) + padded(day, 2);
}

} // namespace

void addDaysToTextDate(kelString& date, int32_t days) {
    if (days >= 1) moveTextDate(date, days);
}

void subtractDaysFromTextDate(kelString& date, int32_t days) {
    if (days >= 1) moveTextDate(date, -int64_t(days));
}

int32_t daysBetweenTextDates(const kelString& from, const kelString& to) {
    if (from.compareToIgnoreCase(to) >= 0 || from.length() != 8 || to.length() != 8) return 0;
    int32_t y1, m1, d1, y2, m2, d2;
    splitTextDate(from, y1, m1, d1);
    splitTextDate(to, y2, m2, d2);
    if (y1 < 1900 || y2 < 1900) return 0;
    return static_cast<int32_t>(dayIndex(y2, m2, d2) - dayIndex(y1, m1, d1));
}

int64_t secondsBetween(const kelString& date1, const kelString& time1, const kelString& date2,
                       const kelString& time2) {
    if (date1.compareToIgnoreCase(date2) > 0 || date1.length() != 8 || date2.length() != 8) return 0;
    const int32_t n1 = time1.length(), n2 = time2.length();
    if (n1 != 4 && n1 != 6) return 0;
    if (n1 == 6 && n2 != 4 && n2 != 6) return 0;
    int32_t h1 = digitsAt(time1, 0, 2), mi1 = digitsAt(time1, 2, 2), s1 = n1 == 6 ? digitsAt(time1, 4, 2) : 0;
    int32_t h2 = digitsAt(time2, 0, 2), mi2 = digitsAt(time2, 2, 2), s2 = n2 == 6 ? digitsAt(time2, 4, 2) : 0;
    if (h1 < 0) h1 = 0;
    if (h2 > 24) h2 = 24;
    const int64_t days = daysBetweenTextDates(date1, date2);
    return days * 86400 + (h2 * 3600 + mi2 * 60 + s2) - (h1 * 3600 + mi1 * 60 + s1);
}

void elapsedTime(const kelString& date1, const kelString& time1, const kelString& date2, const kelString& time2,
                 int32_t& hours, int32_t& minutes, int32_t& seconds, int32_t& days) {
    const int64_t total = secondsBetween(date1, time1, date2, time2);
    hours = static_cast<int32_t>(total / 3600);
    minutes = static_cast<int32_t>((total % 3600) / 60);
    seconds = static_cast<int32_t>(total % 60);
    days = 0;
}

void minutesBetween(int32_t hour1, int32_t minute1, int32_t hour2, int32_t minute2, int32_t& minutes) {
    minutes = (hour2 - hour1) * 60 - minute1 + minute2;
}

int addMinutesToTime(int32_t hour, int32_t minute, int32_t minutesToAdd, int32_t& newHour, int32_t& newMinute) {
    const int32_t total = hour * 60 + minute + minutesToAdd;
    newHour = total / 60;
    newMinute = total % 60;
    return 1;
}
