// The year that a calendar's keys type over its year cell: Delete starts it at 0, each digit is
// appended while it has fewer than four, Backspace drops the last one, and losing the focus drops
// it. The calendars share this so that both answer the keys alike.
#pragma once

#include <cstdint>

class kelCalendarYearEntry {
public:
    // The year the year cell shows: the one being typed, else the selected one.
    int32_t shown(int32_t year) const { return typed >= 0 ? typed : year; }
    // The typed year after the key, or -1 when the key leaves it as it is.
    int32_t afterDigit(char16_t c, int32_t year) const;
    int32_t afterBackspace(int32_t year) const;
    // Stores the typed year; 1 when it is one a calendar accepts as its selected year.
    int32_t type(int32_t value);
    // Drops the typed year; 1 when one was being typed (the cell then needs painting again).
    int32_t end();

private:
    // -1 while no year is being typed.
    int32_t typed = -1;
};
