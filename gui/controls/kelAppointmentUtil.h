// The planner behind the salon's search for free appointment times: one day of bookings laid out
// on a grid of 96 quarter hours per schedulee (a stylist), and the search of that grid for openings
// long enough for a service. A plain object that lives while one search runs; it draws nothing.
//
// Calling order: addSchedulee for everybody; then per date setScheduleeHours(Text),
// clearAppointments, addAppointment(Text) per booking, layoutDay, findOpenings (any number of times).
//
// Rules of the grid:
//   1. The slot of a time is hour * 4 + minute / 15; a day has the slots 0 to 95.
//   2. A booking takes every slot it touches: from the slot of its start to the slot that holds its
//      last minute (start + length - 1). A booking of no length takes none.
//   3. An opening needs the requested length rounded up to whole quarter hours of free slots, and
//      those slots lie within the schedulee's working hours (from the first whole quarter hour at or
//      after the start to the last one that ends by the end); start equal to end means no hours.
// So no opening ever overlaps a booking or runs past the end of the working day.
#pragma once

#include <cstdint>
#include <vector>

#include "core/kelString.h"

class kelAppointmentUtil {
public:
    static constexpr int32_t slotCount = 96;

    struct COpening {
        kelString scheduleeKey;
        kelString scheduleeName;
        int32_t hour = 0;
        int32_t minute = 0;
        int32_t lengthMinutes = 0;
    };

    struct CSchedulee {
        kelString key;
        kelString name;
        int32_t startHour = 0;
        int32_t endHour = 0;
        int32_t startMinute = 0;
        int32_t endMinute = 0;
        int32_t slots[slotCount] = {};
        std::vector<COpening> freeBlocks;
    };

    struct CAppointment {
        kelString scheduleeKey;
        int32_t hour = 0;
        int32_t minute = 0;
        kelString date;
        int32_t lengthMinutes = 0;
    };

    kelAppointmentUtil() = default;
    virtual ~kelAppointmentUtil() = default;

    // Keys compare ignoring case; a key already present keeps its first entry.
    void addSchedulee(const kelString& key, const kelString& name);
    void setScheduleeHours(const kelString& key, int32_t startHour, int32_t startMinute, int32_t endHour,
                           int32_t endMinute);
    // "HHMM" texts; anything but two four-character texts changes nothing.
    void setScheduleeHoursText(const kelString& key, const kelString& start, const kelString& end);
    void clearAppointments();
    void addAppointment(const kelString& scheduleeKey, int32_t hour, int32_t minute, const kelString& date,
                        int32_t lengthMinutes);
    // Nothing unless the time has 4 and the date 8 characters.
    void addAppointmentText(const kelString& scheduleeKey, const kelString& time, const kelString& date,
                            int32_t lengthMinutes);
    // Rebuilds every schedulee's slots and free blocks for the date; always 1.
    int32_t layoutDay(const kelString& date);
    // Every quarter hour from which the needed slots are free, starting at or after earliest and
    // before latest, by schedulee in the order of adding, then by time. An empty key means everybody.
    std::vector<COpening> findOpenings(const kelString& key, const kelString& earliest,
                                       const kelString& latest, int32_t minutesNeeded) const;
    // -1 unless the text has 4 characters; not range-checked ("2500" gives 100).
    static int32_t timeToSlot(const kelString& text);

    const std::vector<CSchedulee>& getSchedulees() const { return schedulees; }
    const std::vector<CAppointment>& getAppointments() const { return appointments; }

private:
    CSchedulee* findSchedulee(const kelString& key);

    std::vector<CSchedulee> schedulees;
    std::vector<CAppointment> appointments;
};
