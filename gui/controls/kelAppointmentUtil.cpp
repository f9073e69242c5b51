/*
 * Turns bookings and working hours into quarter-hour slots and searches these for start times.
 * Bookings are only collected at first; layoutDay marks them in each schedulee's slots and derives
 * the free blocks, and findOpenings reads both. A booking added or cleared later therefore shows
 * only after the next layoutDay. Working hours are applied in the search, not in the grid, so
 * changing them needs no new layout. They also stay from one date to the next until they are set
 * again.
 */
#include "gui/controls/kelAppointmentUtil.h"

#include <algorithm>

#include "core/kelDateTime.h"

namespace {

// Both divisions cut down to the quarter hour: 9:50 gives 9 * 4 + 3 = 39, the slot that starts at
// 9:45. The result is not range-checked, so callers guard their indexes.
int32_t slotOf(int32_t hour, int32_t minute) {
    return hour * 4 + minute / 15;
}

// An "HHMM" text read part by part; an empty part reads 0.
void splitHourMinute(const kelString& text, int32_t& hour, int32_t& minute) {
    kelString h = text.substring(0, 2), m = text.substring(2, 2);
    hour = h.stripLeadingZeros().toLong();
    minute = m.stripLeadingZeros().toLong();
}

// The working hours as a range of whole slots [first, end); empty when the day has no hours.
void workingSlots(const kelAppointmentUtil::CSchedulee& s, int32_t& first, int32_t& end) {
    const int32_t startMinutes = s.startHour * 60 + s.startMinute;
    const int32_t endMinutes = s.endHour * 60 + s.endMinute;
    first = std::max(0, (startMinutes + 14) / 15);
    end = std::min(kelAppointmentUtil::slotCount, endMinutes / 15);
    if (endMinutes <= startMinutes || startMinutes < 0) end = first;
}

} // namespace

// The pointer leads into the vector, so it must not be kept across an addSchedulee, which may move
// the entries.
kelAppointmentUtil::CSchedulee* kelAppointmentUtil::findSchedulee(const kelString& key) {
    for (CSchedulee& s : schedulees) {
        if (s.key.equalsIgnoreCase(key)) return &s;
    }
    return nullptr;
}

// A new schedulee has the hours 0:00 to 0:00 and no free blocks, so findOpenings gives nothing for
// it until its hours are set and layoutDay has run.
void kelAppointmentUtil::addSchedulee(const kelString& key, const kelString& name) {
    if (findSchedulee(key) != nullptr) return;
    CSchedulee s;
    s.key = key;
    s.name = name;
    schedulees.push_back(std::move(s));
}

void kelAppointmentUtil::setScheduleeHours(const kelString& key, int32_t startHour, int32_t startMinute,
                                           int32_t endHour, int32_t endMinute) {
    CSchedulee* s = findSchedulee(key);
    if (s == nullptr) return;
    s->startHour = startHour;
    s->startMinute = startMinute;
    s->endHour = endHour;
    s->endMinute = endMinute;
}

void kelAppointmentUtil::setScheduleeHoursText(const kelString& key, const kelString& start,
                                               const kelString& end) {
    if (start.length() != 4 || end.length() != 4) return;
    int32_t sh = 0, sm = 0, eh = 0, em = 0;
    splitHourMinute(start, sh, sm);
    splitHourMinute(end, eh, em);
    setScheduleeHours(key, sh, sm, eh, em);
}

void kelAppointmentUtil::clearAppointments() {
    appointments.clear();
}

// The key is not checked here; layoutDay passes over a booking whose schedulee it does not find.
void kelAppointmentUtil::addAppointment(const kelString& scheduleeKey, int32_t hour, int32_t minute,
                                        const kelString& date, int32_t lengthMinutes) {
    appointments.push_back(CAppointment{scheduleeKey, hour, minute, date, lengthMinutes});
}

// The date is kept as text and layoutDay compares it as text, so both must be written in the same
// form.
void kelAppointmentUtil::addAppointmentText(const kelString& scheduleeKey, const kelString& time,
                                            const kelString& date, int32_t lengthMinutes) {
    if (time.length() != 4 || date.length() != 8) return;
    int32_t hour = 0, minute = 0;
    splitHourMinute(time, hour, minute);
    addAppointment(scheduleeKey, hour, minute, date, lengthMinutes);
}

int32_t kelAppointmentUtil::timeToSlot(const kelString& text) {
    if (text.length() != 4) return -1;
    int32_t hour = 0, minute = 0;
    splitHourMinute(text, hour, minute);
    return slotOf(hour, minute);
}

int32_t kelAppointmentUtil::layoutDay(const kelString& date) {
    for (CSchedulee& s : schedulees) {
        s.freeBlocks.clear();
        std::fill(std::begin(s.slots), std::end(s.slots), 0);
    }
    for (const CAppointment& a : appointments) {
        if (!a.date.equalsIgnoreCase(date)) continue;
        const int32_t start = slotOf(a.hour, a.minute);
        // A negative start would write before the beginning of the slots array.
        if (start < 0 || a.lengthMinutes <= 0) continue;
        const int32_t startMinutes = a.hour * 60 + a.minute;
        // The minute at which a booking ends is still free, hence the - 1: 9:00 for 30 minutes
        // ends in minute 569, slot 37, and leaves 9:30 open. 9:10 for 30 minutes ends in minute
        // 579 and takes the slots 36 to 38.
        const int32_t lastMinute = startMinutes + a.lengthMinutes - 1;
        const int32_t last = lastMinute / 15;
        CSchedulee* s = findSchedulee(a.scheduleeKey);
        if (s == nullptr) continue;
        // A booking that runs past midnight is cut at the last slot of the day.
        for (int32_t slot = start; slot <= last && slot < slotCount; ++slot)
            s->slots[slot] = 1;
    }
    for (CSchedulee& s : schedulees) {
        for (int32_t slot = 0; slot < slotCount;) {
            if (s.slots[slot] != 0) {
                ++slot;
                continue;
            }
            int32_t run = 0;
            while (slot + run < slotCount && s.slots[slot + run] == 0)
                ++run;
            // Each block is the longest run of free slots, so two blocks never touch; a day
            // without bookings gives a single block of 1440 minutes.
            s.freeBlocks.push_back(COpening{s.key, s.name, slot / 4, (slot % 4) * 15, 15 * run});
            slot += run;
        }
    }
    return 1;
}

std::vector<kelAppointmentUtil::COpening> kelAppointmentUtil::findOpenings(const kelString& key,
                                                                           const kelString& earliest,
                                                                           const kelString& latest,
                                                                           int32_t minutesNeeded) const {
    std::vector<COpening> result;
    // A text of the wrong length gives -1: as earliest it sets no lower bound, as latest it lets
    // no opening through.
    const int32_t e = timeToSlot(earliest);
    const int32_t l = timeToSlot(latest);
    // 50 minutes need (50 + 14) / 15 = 4 slots.
    const int32_t need = minutesNeeded > 0 ? (minutesNeeded + 14) / 15 : 0;
    for (const CSchedulee& s : schedulees) {
        if (!key.isEmpty() && !key.equalsIgnoreCase(s.key)) continue;
        int32_t workFirst = 0, workEnd = 0;
        workingSlots(s, workFirst, workEnd);
        for (const COpening& block : s.freeBlocks) {
            if (block.lengthMinutes < minutesNeeded) continue;
            // The search starts at the latest of the block's start, the earliest time asked for
            // and the start of work; workFirst is at least 0, so c is never negative.
            int32_t c = std::max({slotOf(block.hour, block.minute), e, workFirst});
            int32_t endHour = 0, endMinute = 0;
            addMinutesToTime(block.hour, block.minute, block.lengthMinutes, endHour, endMinute);
            const int32_t end = std::min(slotOf(endHour, endMinute), workEnd);
            for (; c < end && c < l; ++c) {
                // Later starts in this block would fit even less. Openings may overlap each other:
                // a block from 10:00 to 11:00 offers 30 minutes at 10:00, 10:15 and 10:30.
                if (c + need > end) break;
                bool free = true;
                for (int32_t k = c; k < c + need; ++k) {
                    if (k >= slotCount || s.slots[k] != 0) {
                        free = false;
                        break;
                    }
                }
                if (!free) break;
                if (c >= 0 && c < slotCount) {
                    const int32_t hour = (15 * c) / 60;
                    // The opening carries the length asked for, not the one rounded up to slots.
                    result.push_back(COpening{s.key, s.name, hour, 15 * c - 60 * hour, minutesNeeded});
                }
            }
        }
    }
    return result;
}
