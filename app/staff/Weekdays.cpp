/*
 * Turns a day's name into its number, and a day's number into its opening and closing time. The
 * names and the settings fields stand in two tables of seven rows, Sunday first, so that a day's
 * number less one is its row in both; a change of order in one needs the same change in the other.
 */
#include "app/staff/Weekdays.h"

#include "core/kelDateTime.h"
#include "records/BusinessSettings.h"

namespace {

// Pointers to members, not values: a row names the four fields of one day and works on whichever
// settings object is passed.
struct DayHours {
    kelString BusinessSettings::*startHour;
    kelString BusinessSettings::*startMinute;
    kelString BusinessSettings::*endHour;
    kelString BusinessSettings::*endMinute;
};

using B = BusinessSettings;
// In the order of Weekdays().
const DayHours dayHours[7] = {
    {&B::SundayStartHour, &B::SundayStartMinute, &B::SundayEndHour, &B::SundayEndMinute},
    {&B::MondayStartHour, &B::MondayStartMinute, &B::MondayEndHour, &B::MondayEndMinute},
    {&B::TuesdayStartHour, &B::TuesdayStartMinute, &B::TuesdayEndHour, &B::TuesdayEndMinute},
    {&B::WednesdayStartHour, &B::WednesdayStartMinute, &B::WednesdayEndHour, &B::WednesdayEndMinute},
    {&B::ThursdayStartHour, &B::ThursdayStartMinute, &B::ThursdayEndHour, &B::ThursdayEndMinute},
    {&B::FridayStartHour, &B::FridayStartMinute, &B::FridayEndHour, &B::FridayEndMinute},
    {&B::SaturdayStartHour, &B::SaturdayStartMinute, &B::SaturdayEndHour, &B::SaturdayEndMinute},
};

kelString timeOf(kelString hour, kelString minute) {
    return makeTextTime(hour.stripLeadingZeros().toInt(), minute.stripLeadingZeros().toInt());
}

} // namespace

const std::array<Weekday, 7>& Weekdays() {
    static const std::array<Weekday, 7> days{{{1, u"Sunday"},
                                              {2, u"Monday"},
                                              {3, u"Tuesday"},
                                              {4, u"Wednesday"},
                                              {5, u"Thursday"},
                                              {6, u"Friday"},
                                              {7, u"Saturday"}}};
    return days;
}

// The 0 for an unknown name is outside 1 to 7, so BusinessHoursOf answers it with two empty times.
int32_t WeekdayNumber(const kelString& name) {
    for (const Weekday& day : Weekdays()) {
        if (name.equalsIgnoreCase(day.name)) return day.number;
    }
    return 0;
}

void BusinessHoursOf(const BusinessSettings& settings, int32_t dayNumber, kelString& start, kelString& end) {
    // Cleared before the range check, so that a refused number does not leave the caller's earlier
    // values standing.
    start = kelString();
    end = kelString();
    if (dayNumber < 1 || dayNumber > 7) return;
    // Day 2 reads row 1, Monday.
    const DayHours& day = dayHours[dayNumber - 1];
    start = timeOf(settings.*day.startHour, settings.*day.startMinute);
    end = timeOf(settings.*day.endHour, settings.*day.endMinute);
}
